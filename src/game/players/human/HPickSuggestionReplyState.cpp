/*
 * Lets the seat answer the suggestion made in the current turn with one of its own cards. Enter
 * searches the game history for that suggestion and remembers who made it and which cards it
 * named; the handler then tests each pick against those cards and the seat's hand. A pick that
 * passes becomes an ActionSuggestionReply, and other picks are logged and dropped.
 */
#include "game/players/human/HPickSuggestionReplyState.h"

#include "core/logging/M.h"
#include "game/actions/ActionSuggest.h"
#include "game/actions/ActionSuggestionReply.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/logic/ActionFilter.h"
#include "game/logic/ActionHistory.h"
#include "game/logic/GameContext.h"
#include "game/players/common/SeatStateSupport.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::Logic {

void HPickSuggestionReplyState::Enter(GameContext& gameContext) {
  m_GameContext = &gameContext;
  // Exit keeps the suggester and the cards, so they are reset here; otherwise a search that finds
  // nothing would leave the previous visit's suggestion in force.
  m_Intent = nullptr;
  m_SuggestingPlayerId.clear();
  m_Suggestion = Data::GameCardSet();
  if (const Data::GameData* game = gameContext.GetGameData()) {
    // The default halt keeps the search inside the current turn.
    const auto found = game->GameHistory().FindAction(*ActionTypeFilter::Of<Action::ActionSuggest>());
    if (const auto* suggest = dynamic_cast<const Action::ActionSuggest*>(found.get())) {
      m_SuggestingPlayerId = suggest->PlayerId();
      m_Suggestion = suggest->Suggestion();
    }
  }
  // The state is entered even so, but the handler refuses every pick as long as the suggester is
  // empty.
  if (m_SuggestingPlayerId.empty())
    QztLogger::M::LogError("HPickSuggestionReplyState", "Seat " + m_PlayerId + " must answer but no suggestion was made this turn");
  // Subscribed only after the search, so that a pick is never tested against an outdated
  // suggestion.
  _Subscribe(gameContext, true);
  _RaiseState(gameContext, &Events::State::StateEventDispatchers::PickSuggestionReplyStateDispatcher, true);
}

void HPickSuggestionReplyState::Exit(GameContext& gameContext) {
  _Subscribe(gameContext, false);
  _RaiseState(gameContext, &Events::State::StateEventDispatchers::PickSuggestionReplyStateDispatcher, false);
  m_Intent = nullptr;
  m_GameContext = nullptr;
}

void HPickSuggestionReplyState::_Subscribe(GameContext& gameContext, bool subscribe) {
  Events::EventDispatcherRegistry* registry = _Registry(gameContext);
  if (!registry) return;
  auto& input = registry->InputDispachers;
  Follow<&HPickSuggestionReplyState::_OnSuggestionReplyPicked>(input.SuggestionCardToRevealPickedDispatcher, this, subscribe);
}

void HPickSuggestionReplyState::_OnSuggestionReplyPicked(const Data::GameCardId& reply) {
  // The intent is not forgotten when it is registered, so this test also blocks a second answer
  // until Exit clears it.
  if (m_Intent || !m_GameContext) return;
  if (m_SuggestingPlayerId.empty()) {
    QztLogger::M::LogError("HPickSuggestionReplyState", "Seat " + m_PlayerId + " has no suggestion of this turn to answer");
    return;
  }
  // Only a card of the suggestion that this seat holds answers it; anything
  // else would show a card the suggestion did not ask for.
  const Data::GameData* game = m_GameContext->GetGameData();
  // Without game data the seat is null too, and the test below rejects the pick.
  const auto seat = game ? game->GetPlayerById(m_PlayerId) : nullptr;
  const Data::GameCardSet card(reply);
  // With a suggestion of cards A, B and C and a hand of B and D, only B passes: A and C are not in
  // the hand, D was not suggested.
  if (reply.Value() == 0 || card.GetNumCards() != 1 || !m_Suggestion.Contains(reply) || !seat ||
      !seat->CardHand().Contains(reply)) {
    QztLogger::M::LogWarning("HPickSuggestionReplyState", "Seat " + m_PlayerId + " cannot answer with card " +
                                                             std::to_string(reply.Value()) + "; ignored");
    return;
  }
  m_Intent = std::make_shared<Action::ActionSuggestionReply>(m_PlayerId, m_Suggestion, card, m_SuggestingPlayerId);
}

}  // namespace Vesko::Logic
