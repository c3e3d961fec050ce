/*
 * Picks a card for the latest viri card on behalf of a computer seat and registers the pick as an
 * action. _Act gathers the game, sheet and viri card, then branches on the card's target and type,
 * which settles both the picker method and the action that carries the result. Two branches pick
 * from the seat's hand, while the reveal-choice branch picks from a deck category. If a needed
 * piece is missing, the step ends without an action.
 */
#include "game/players/ai/AViriCardPickCardState.h"

#include <memory>

#include "core/logging/M.h"
#include "game/actions/ActionShowCardForViriCard.h"
#include "game/actions/ActionViriCardPickedSingleCardToBeRevealed.h"
#include "game/actions/ViriCardChoiceActions.h"
#include "game/ai/components/AIDecisionComponents.h"
#include "game/content/ViriCard.h"
#include "game/logic/GameContext.h"
#include "game/players/ai/AIStateSupport.h"
#include "game/players/common/SeatStateSupport.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/UNotes.h"

using QztLogger::M;

namespace Vesko::Logic {

void AViriCardPickCardState::_Act(GameContext& gameContext) {
  using DataStore::EViriCardTarget;
  const Data::GameData* game = gameContext.GetGameData();
  auto seat = AIStates::GetSeat(gameContext, m_PlayerId, kLogChannel);
  AI::AIViriSheet* sheet = seat ? AIStates::GetViriSheet(*seat, kLogChannel) : nullptr;
  if (!game || !sheet) return;
  const DataStore::ViriCard* viriCard = game->LatestViriCard().get();
  if (!viriCard) {
    M::LogError(kLogChannel, "player " + m_PlayerId + ": no viri card to pick a card for");
    return;
  }
  const AI::IViriCardPicker& picker = *AIStates::GetSeatComponents(gameContext, m_PlayerId).ViriCardPicker;
  Utils::SeededRandom rng = AIStates::MakeEngineSeededRandom();

  Action::BaseAction::Ptr action;
  // The target is tested before the type, so a RevealChoice card aimed at all players would take
  // this branch and reveal from the hand instead of naming a category card.
  if (viriCard->Target == EViriCardTarget::AllPlayers || viriCard->Target == EViriCardTarget::AllPlayersToLeftPlayer) {
    const Data::GameCardId card = picker.PickHandCard(rng, *sheet, viriCard);
    action = std::make_shared<Action::ActionCardPickedToRevealForViriCard>(m_PlayerId, card.Value());
  } else if (viriCard->Type == DataStore::EViriCardType::RevealChoice) {
    // For a reveal choice the target stands for a card category, so it is converted and looked up
    // in the deck. A missing deck and an absent category both give null and end the step below.
    const DataStore::ECardCategory categoryId = U::CastEViriCardTargetToCardCategory(viriCard->Target);
    const Data::GameCardDeck::Category* category = game->CardDeck() ? game->CardDeck()->GetCategory(categoryId) : nullptr;
    if (!category) {
      M::LogError(kLogChannel, "player " + m_PlayerId + ": the deck has no category for the viri card's target");
      return;
    }
    const Data::GameCardId card = picker.PickCard(m_PlayerId, rng, *sheet, category->CardSet);
    action = std::make_shared<Action::ActionViriCardPickedSingleCardToBeRevealed>(m_PlayerId, card.Value());
  } else {
    // The remaining cards have the seat show one of its own, through the same action and argument
    // pattern that AViriCardRespond uses.
    const Data::GameCardId card = picker.PickHandCard(rng, *sheet, viriCard);
    action = std::make_shared<Action::ActionShowCardForViriCard>(m_PlayerId, card.Value(), m_PlayerId, std::string());
  }
  RegisterSeatAction(gameContext, std::move(action), kLogChannel);
}

}  // namespace Vesko::Logic
