/*
 * Holds automatic scheme switching off from construction until the last step of Init, so that
 * start-up pairing settles first.
 */
#include "app/services/EditorGamepadHandler.h"

#include <vector>

#include "engine/input/Gamepad.h"

namespace Vesko {

EditorGamepadHandler::EditorGamepadHandler(Engine::PlayerInput& playerInput) : PlatformGamepadHandler(playerInput) {
  playerInput.SetNeverAutoSwitchControlSchemes(true);
}

void EditorGamepadHandler::Init() {
  const std::vector<Engine::Gamepad*> gamepads = Engine::Gamepad::all();
  // Pairing comes before forwarding, so control changes it raises do not pass through this
  // handler; the explicit Invoke below reports the outcome.
  if (!gamepads.empty()) SetCurrentGamepad(gamepads.front());
  _ForwardPlayerInputEvents();
  _LogDeviceLossAndRegain();
  Engine::PlayerInput* playerInput = m_PlayerInput.get();
  if (playerInput == nullptr) return;
  onControlsChanged.Invoke(*playerInput);
  playerInput->SetNeverAutoSwitchControlSchemes(false);
}

}  // namespace Vesko
