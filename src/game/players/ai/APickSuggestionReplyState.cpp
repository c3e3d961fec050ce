/*
 * Answers the suggestion found in the game history with a card from the seat's hand. _Act narrows
 * the hand to the matching cards, evaluates the seat's sheet, lets the strategy's response picker
 * choose and registers the reply. Without a game, a seat or a suggestion it returns with nothing
 * registered.
 */
#include "game/players/ai/APickSuggestionReplyState.h"

#include <memory>

#include "core/logging/M.h"
#include "game/actions/ActionSuggest.h"
#include "game/actions/ActionSuggestionReply.h"
#include "game/ai/AIViriSheet.h"
#include "game/ai/components/AIDecisionComponents.h"
#include "game/logic/ActionFilter.h"
#include "game/logic/GameContext.h"
#include "game/players/ai/AIStateSupport.h"
#include "game/players/common/SeatStateSupport.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

using QztLogger::M;

namespace Vesko::Logic {

void APickSuggestionReplyState::_Act(GameContext& gameContext) {
  const Data::GameData* game = gameContext.GetGameData();
  auto seat = AIStates::GetSeat(gameContext, m_PlayerId, kLogChannel);
  if (!game || !seat) return;
  auto found = game->GameHistory().FindAction(*ActionTypeFilter::Of<Action::ActionSuggest>());
  // The cast passes a null pointer through, so the one check below covers both nothing found and
  // an action of another type.
  auto suggest = std::dynamic_pointer_cast<Action::ActionSuggest>(found);
  if (!suggest) {
    M::LogError(kLogChannel, "player " + m_PlayerId + ": no suggestion to answer this turn");
    return;
  }
  const Data::GameCardSet suggestion = suggest->Suggestion();
  const std::string& suggester = suggest->PlayerId();
  // A hand of A, B, C against a suggestion of B, C, D leaves B, C, the cards the seat may show.
  const Data::GameCardSet crosscheck = seat->CardHand().Intersection(suggestion);

  Utils::SeededRandom rng = AIStates::MakeEngineSeededRandom();
  // Has to come before Pick, which chooses by the sheet that this call evaluates.
  AIStates::EvaluateSheet(gameContext, *seat);
  AI::AIViriSheet* sheet = AIStates::GetViriSheet(*seat, kLogChannel);
  const AI::IResponsePicker* picker = AIStates::GetSeatComponents(gameContext, m_PlayerId).ResponsePicker;
  Data::GameCardSet shown;
  if (picker && sheet) {
    shown = picker->Pick(rng, suggester, crosscheck, *sheet);
  } else {
    M::LogWarning(kLogChannel, "player " + m_PlayerId + ": no response picker or sheet, showing the first card");
    // Taken from the matching cards and not from the whole hand, so the fallback still answers the
    // suggestion.
    shown = Data::GameCardSet(crosscheck.Lowest());
  }
  RegisterSeatAction(gameContext,
                     std::make_shared<Action::ActionSuggestionReply>(m_PlayerId, suggestion, shown, suggester),
                     kLogChannel);
}

}  // namespace Vesko::Logic
