/*
 * Carries a human choice from an input handler to the game logic. A derived state's handler fills
 * m_Intent, and the next Update registers it and reports done. The helpers reach the event
 * registry and announce entering or leaving on the dispatcher the derived state names.
 */
#include "game/players/human/HIntentState.h"

#include "core/logging/M.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/StateEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"

namespace Vesko::Logic {

bool HIntentState::Update(GameContext& gameContext) {
  if (!m_Intent) return false;
  GameLogic* logic = gameContext.GetGameLogic();
  if (!logic) {
    // Keep the choice: a context without its game logic is a wiring fault
    // that must not eat the player's input.
    QztLogger::M::LogError("HumanPlayerState", "Seat " + m_PlayerId + " has no game logic to register its choice with");
    return false;
  }
  // This copy keeps the action alive after the member is cleared. Clearing comes before
  // registering, so a choice made during the call is not wiped afterwards.
  Action::BaseAction::Ptr intent = m_Intent;
  if (m_ForgetIntentOnRegister) m_Intent = nullptr;
  logic->RegisterAction(gameContext, intent, true);
  return true;
}

Events::EventDispatcherRegistry* HIntentState::_Registry(GameContext& gameContext) const {
  Events::EventDispatcherRegistry* registry = gameContext.GetEventDispatcher();
  if (!registry)
    QztLogger::M::LogError("HumanPlayerState", "Seat " + m_PlayerId + " has no event registry in its match context");
  return registry;
}

void HIntentState::_RaiseState(GameContext& gameContext, StateDispatcherField dispatcher, bool entered) const {
  if (Events::EventDispatcherRegistry* registry = _Registry(gameContext))
    (registry->StateDispatchers.*dispatcher).Dispatch(m_PlayerId, entered);
}

}  // namespace Vesko::Logic
