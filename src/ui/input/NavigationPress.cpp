/*
 * Polls the keys first and then each pad, returning at the first press found.
 */
#include "ui/input/NavigationPress.h"

#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/InputControl.h"

namespace Vesko::UI::Input {

bool NavigationPressedThisFrame() {
  using Engine::KeyCode;
  for (KeyCode key : {KeyCode::Tab, KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow,
                      KeyCode::Return, KeyCode::KeypadEnter, KeyCode::Space})
    if (Engine::Input::GetKeyDown(key)) return true;
  for (const Engine::Gamepad* pad : Engine::Gamepad::all()) {
    if (pad->buttonSouth().WasPressedThisFrame()) return true;
    // The d-pad and the stick are read through their children, so that each direction counts as a
    // press of its own; children that are not buttons are skipped.
    for (const Engine::InputControl* directions : {&pad->dpad(), &pad->leftStick()})
      for (const auto& direction : directions->children())
        if (direction->isButton() && direction->WasPressedThisFrame()) return true;
  }
  return false;
}

}  // namespace Vesko::UI::Input
