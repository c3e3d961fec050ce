/*
 * Collects either a follow-up question or the wish to go on, and leaves the matching action in
 * m_Intent. The two handlers share that one slot, so whichever input arrives first shuts out the
 * other until the intent is cleared. Enter and Exit bracket the subscriptions and raise the same
 * state event with true and false.
 */
#include "game/players/human/HPickFollowUpQuestionState.h"

#include "game/actions/ActionFollowUpQuestion.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "game/players/common/SeatStateSupport.h"

namespace Vesko::Logic {

void HPickFollowUpQuestionState::Enter(GameContext& gameContext) {
  m_GameContext = &gameContext;
  _Subscribe(gameContext, true);
  _RaiseState(gameContext, &Events::State::StateEventDispatchers::PickReadyOrFollowUpStateDispatcher, true);
}

void HPickFollowUpQuestionState::Exit(GameContext& gameContext) {
  _Subscribe(gameContext, false);
  _RaiseState(gameContext, &Events::State::StateEventDispatchers::PickReadyOrFollowUpStateDispatcher, false);
  m_Intent = nullptr;
  m_GameContext = nullptr;
}

void HPickFollowUpQuestionState::_Subscribe(GameContext& gameContext, bool subscribe) {
  Events::EventDispatcherRegistry* registry = _Registry(gameContext);
  if (!registry) return;
  auto& input = registry->InputDispachers;
  // The same flag adds and removes both handlers, so an input added here is also dropped on Exit.
  Follow<&HPickFollowUpQuestionState::_OnFollowUpButtonConfirmButtonClicked>(input.FollowUpQuestionConfirmedDispatcher, this, subscribe);
  Follow<&HPickFollowUpQuestionState::_OnReadyToEndTurnOption>(input.ConfirmReadySelectedDispatcher, this, subscribe);
}

void HPickFollowUpQuestionState::_OnFollowUpButtonConfirmButtonClicked(const std::string& pickedPlayer,
                                                                 const Data::GameCardSet& questionToAsk) {
  // A question without a player or without cards is ignored and sets no intent, so the player can
  // still complete it or decline.
  if (pickedPlayer.empty() || m_Intent || questionToAsk.Empty()) return;
  m_Intent = std::make_shared<Action::ActionFollowUpQuestion>(m_PlayerId, pickedPlayer, questionToAsk);
}

void HPickFollowUpQuestionState::_OnReadyToEndTurnOption() {
  if (m_Intent) return;
  // The second argument sets where the seat goes: PickTurnEndOption here, so declining the
  // question does not yet pass the turn on.
  m_Intent = std::make_shared<Action::ActionSetPlayerState_Ready>(m_PlayerId, Players::EPlayerState::PickTurnEndOption);
}

}  // namespace Vesko::Logic
