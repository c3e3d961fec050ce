/*
 * Waits for one input, the suggested cards, and turns it into an ActionSuggest for this seat.
 * Enter subscribes the handler and raises the state event; Exit reverses both and clears the
 * intent, so that the next visit starts with an empty slot.
 */
#include "game/players/human/HPickSuggestionState.h"

#include "game/actions/ActionSuggest.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "game/players/common/SeatStateSupport.h"

namespace Vesko::Logic {

void HPickSuggestionState::Enter(GameContext& gameContext) {
  m_GameContext = &gameContext;
  _Subscribe(gameContext, true);
  _RaiseState(gameContext, &Events::State::StateEventDispatchers::PickSuggestionStateDispatcher, true);
}

void HPickSuggestionState::Exit(GameContext& gameContext) {
  _Subscribe(gameContext, false);
  _RaiseState(gameContext, &Events::State::StateEventDispatchers::PickSuggestionStateDispatcher, false);
  m_Intent = nullptr;
  m_GameContext = nullptr;
}

void HPickSuggestionState::_Subscribe(GameContext& gameContext, bool subscribe) {
  Events::EventDispatcherRegistry* registry = _Registry(gameContext);
  if (!registry) return;
  auto& input = registry->InputDispachers;
  Follow<&HPickSuggestionState::_OnSuggestionChosen>(input.SuggestionPickedDispatcher, this, subscribe);
}

void HPickSuggestionState::_OnSuggestionChosen(const Data::GameCardSet& suggestion) {
  // The first suggestion stands: a second one, such as from a double press, is dropped while the
  // intent is pending. The cards are passed on as they come, without a check here.
  if (m_Intent) return;
  m_Intent = std::make_shared<Action::ActionSuggest>(m_PlayerId, suggestion);
}

}  // namespace Vesko::Logic
