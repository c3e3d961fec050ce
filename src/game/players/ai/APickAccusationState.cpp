/*
 * Turns the hypothesis kept in the seat's sheet into an accusation if the deck accepts it as a
 * suggestion set, and otherwise into a return to the end-of-turn choice.
 */
#include "game/players/ai/APickAccusationState.h"

#include <memory>

#include "game/actions/ActionAccuse.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/ai/AIViriSheet.h"
#include "game/logic/GameContext.h"
#include "game/players/ai/AIStateSupport.h"
#include "game/players/common/SeatStateSupport.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::Logic {

void APickAccusationState::_Act(GameContext& gameContext) {
  const Data::GameData* game = gameContext.GetGameData();
  auto seat = AIStates::GetSeat(gameContext, m_PlayerId, kLogChannel);
  const AI::AIViriSheet* sheet = seat ? AIStates::GetViriSheet(*seat, kLogChannel) : nullptr;
  // A missing seat or sheet yields an empty set here, which is left to the deck's check like any
  // other.
  const Data::GameCardSet hypothesis = sheet ? sheet->AccusationHypothesis() : Data::GameCardSet();
  Action::BaseAction::Ptr action;
  // A missing game or deck takes the else branch too, so one action is registered whichever way
  // this goes.
  if (game && game->CardDeck() && game->CardDeck()->IsValidSuggestionSet(hypothesis))
    action = std::make_shared<Action::ActionAccuse>(m_PlayerId, hypothesis);
  else
    action = std::make_shared<Action::ActionSetPlayerState_PickTurnEndOption>(m_PlayerId);
  RegisterSeatAction(gameContext, std::move(action), kLogChannel);
}

}  // namespace Vesko::Logic
