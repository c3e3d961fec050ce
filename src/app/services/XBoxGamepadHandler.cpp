/*
 * Leaves pairing to explicit calls: automatic scheme switching is off from construction, and Init
 * drops the paired devices before it starts forwarding input events.
 */
#include "app/services/XBoxGamepadHandler.h"

namespace Vesko {

XBoxGamepadHandler::XBoxGamepadHandler(Engine::PlayerInput& playerInput) : PlatformGamepadHandler(playerInput) {
  playerInput.SetNeverAutoSwitchControlSchemes(true);
}

void XBoxGamepadHandler::Init() {
  _UnpairAllDevices();
  _ForwardPlayerInputEvents();
}

void XBoxGamepadHandler::SetCurrentGamepad(Engine::Gamepad* gamepad) {
  _SetCurrentGamepadUnpairingFirst(gamepad);
}

}  // namespace Vesko
