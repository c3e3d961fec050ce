/*
 * Turns the player's choice at the end of the turn into a state change for the seat. One handler
 * asks for Ready, the other for the accusation step, and both fill the same m_Intent, so only the
 * first choice counts while it is pending. Exit clears the slot, which lets a seat that comes back
 * after a cancelled accusation choose again.
 */
#include "game/players/human/HPickTurnEndOptionState.h"

#include "game/actions/ActionSetPlayerStates.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "game/players/common/SeatStateSupport.h"

namespace Vesko::Logic {

void HPickTurnEndOptionState::Enter(GameContext& gameContext) {
  m_GameContext = &gameContext;
  _Subscribe(gameContext, true);
  _RaiseState(gameContext, &Events::State::StateEventDispatchers::PickTurnEndOptionStateDispatcher, true);
}

void HPickTurnEndOptionState::Exit(GameContext& gameContext) {
  _Subscribe(gameContext, false);
  _RaiseState(gameContext, &Events::State::StateEventDispatchers::PickTurnEndOptionStateDispatcher, false);
  m_Intent = nullptr;
  m_GameContext = nullptr;
}

void HPickTurnEndOptionState::_Subscribe(GameContext& gameContext, bool subscribe) {
  Events::EventDispatcherRegistry* registry = _Registry(gameContext);
  if (!registry) return;
  auto& input = registry->InputDispachers;
  Follow<&HPickTurnEndOptionState::_OnReadyToEndTurnOption>(input.EndTurnOptionSelectedDispatcher, this, subscribe);
  Follow<&HPickTurnEndOptionState::_OnAccusationOption>(input.AccusationOptionSelectedDispatcher, this, subscribe);
}

void HPickTurnEndOptionState::_OnReadyToEndTurnOption() {
  if (m_Intent) return;
  // Ready as the target is what ends the turn; the follow-up question state uses the same action
  // with PickTurnEndOption to come here.
  m_Intent = std::make_shared<Action::ActionSetPlayerState_Ready>(m_PlayerId, Players::EPlayerState::Ready);
}

void HPickTurnEndOptionState::_OnAccusationOption() {
  if (m_Intent) return;
  m_Intent = std::make_shared<Action::ActionSetPlayerState_PickAccusation>(m_PlayerId);
}

}  // namespace Vesko::Logic
