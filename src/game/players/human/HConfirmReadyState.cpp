/*
 * Turns the player's confirmation into a ready action that the inherited Update registers on the
 * next logic pass. Enter stores the context, subscribes the input and announces the state; Exit
 * reverses this and drops an unregistered choice.
 */
#include "game/players/human/HConfirmReadyState.h"

#include "game/actions/ActionSetPlayerStates.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "game/players/common/SeatStateSupport.h"

namespace Vesko::Logic {

void HConfirmReadyState::Enter(GameContext& gameContext) {
  m_GameContext = &gameContext;
  _Subscribe(gameContext, true);
  _RaiseState(gameContext, &Events::State::StateEventDispatchers::ConfirmReadyStateDispatcher, true);
}

void HConfirmReadyState::Exit(GameContext& gameContext) {
  _Subscribe(gameContext, false);
  _RaiseState(gameContext, &Events::State::StateEventDispatchers::ConfirmReadyStateDispatcher, false);
  // A confirmation still pending here belongs to this stay. Kept, it would be registered at the
  // next Enter without the player confirming anything.
  m_Intent = nullptr;
  m_GameContext = nullptr;
}

void HConfirmReadyState::_Subscribe(GameContext& gameContext, bool subscribe) {
  Events::EventDispatcherRegistry* registry = _Registry(gameContext);
  if (!registry) return;
  auto& input = registry->InputDispachers;
  Follow<&HConfirmReadyState::_OnConfirmReady>(input.ConfirmReadySelectedDispatcher, this, subscribe);
}

void HConfirmReadyState::_OnConfirmReady() {
  // Repeated presses before the next Update collapse into the first, so one ready action is
  // registered.
  if (m_Intent) return;
  // Idle: the seat's stored next state stays what the turn's action set.
  m_Intent = std::make_shared<Action::ActionSetPlayerState_Ready>(m_PlayerId, Players::EPlayerState::Idle);
}

}  // namespace Vesko::Logic
