/*
 * Leaves pairing alone at start-up: Init hooks up the events first and then raises one control
 * change, so listeners must be added before Init to learn the starting scheme.
 */
#include "app/services/PS4GamepadHandler.h"

namespace Vesko {

PS4GamepadHandler::PS4GamepadHandler(Engine::PlayerInput& playerInput) : PlatformGamepadHandler(playerInput) {
  playerInput.SetNeverAutoSwitchControlSchemes(true);
}

void PS4GamepadHandler::Init() {
  _ForwardPlayerInputEvents();
  _LogDeviceLossAndRegain();
  if (Engine::PlayerInput* playerInput = m_PlayerInput.get()) onControlsChanged.Invoke(*playerInput);
}

void PS4GamepadHandler::SetCurrentGamepad(Engine::Gamepad* gamepad) {
  _SetCurrentGamepadUnpairingFirst(gamepad);
}

}  // namespace Vesko
