/*
 * Gives the UI its view of the input devices, mostly by forwarding to Input for mouse and keys and
 * to SdlTextInput for text entry and the clipboard. GetAxisRaw and GetButtonDown do more: they
 * merge keyboard keys with gamepad controls. Those controls are kept in one shared set that checks
 * the device generation at each use.
 */
#include "engine/ui/events/BaseInput.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/input/Input.h"
#include "engine/input/InputDevices.h"
#include "engine/ui/events/SdlTextInput.h"

namespace Engine::UI {

namespace {

// Gamepad controls come from whichever device back-end registered
// "<Gamepad>"; they are looked up again whenever the device set changes.
struct GamepadControls {
  // The largest 64-bit value stands for "not looked up yet", so the first Refresh finds a
  // different generation and resolves the controls.
  std::uint64_t generation = ~std::uint64_t{0};
  InputControlReader leftStick, dpad, south, east;

  void Refresh() {
    const std::uint64_t now = InputDevices::Generation();
    if (now == generation) return;
    generation = now;
    auto resolve = [](const char* path, InputControlReader& out) {
      // Emptied first, so a control that no longer resolves does not keep its old reader. Users of
      // the readers must test them before calling.
      out = {};
      InputControlReader reader;
      if (InputDevices::Resolve(path, reader) == InputDevices::Resolution::Resolved) out = std::move(reader);
    };
    resolve("<Gamepad>/leftStick", leftStick);
    resolve("<Gamepad>/dpad", dpad);
    resolve("<Gamepad>/buttonSouth", south);
    resolve("<Gamepad>/buttonEast", east);
  }
};

// One set serves every BaseInput. Fetching it through here keeps it current, at the cost of one
// comparison while the devices stay the same.
GamepadControls& Gamepad() {
  static GamepadControls controls;
  controls.Refresh();
  return controls;
}

// A key held, or tapped between two frames (pressed and already released,
// as a quick press on a slow frame is): it pushes for this frame.
bool Pushed(KeyCode key) { return Input::GetKey(key) || Input::GetKeyDown(key); }

// Opposite directions cancel to 0, and two keys for the same direction count once: Left and A
// together still give -1.
float KeyAxis(KeyCode negative, KeyCode positive, KeyCode negative2, KeyCode positive2) {
  float v = 0.0f;
  if (Pushed(negative) || Pushed(negative2)) v -= 1.0f;
  if (Pushed(positive) || Pushed(positive2)) v += 1.0f;
  return v;
}

// Keeps the sign of the larger magnitude: -0.3 and 0.8 give 0.8. On a tie the first argument wins.
float Strongest(float a, float b) { return std::fabs(a) >= std::fabs(b) ? a : b; }

}  // namespace

bool BaseInput::mousePresent() const { return true; }
Vector2 BaseInput::mousePosition() const { return Input::mousePosition(); }
Vector2 BaseInput::mouseScrollDelta() const { return Input::mouseScrollDelta(); }
bool BaseInput::GetMouseButton(int button) const { return Input::GetMouseButton(button); }
bool BaseInput::GetMouseButtonDown(int button) const { return Input::GetMouseButtonDown(button); }
bool BaseInput::GetMouseButtonUp(int button) const { return Input::GetMouseButtonUp(button); }

// Touch is reported as unsupported, and the two methods below agree with that: no touches, and a
// default Touch for whatever index is asked.
bool BaseInput::touchSupported() const { return false; }
int BaseInput::touchCount() const { return 0; }
Touch BaseInput::GetTouch(int /*index*/) const { return Touch{}; }

// Knows two axis names and returns 0 for others. The value is positive to the right and upwards.
float BaseInput::GetAxisRaw(std::string_view axisName) const {
  const bool horizontal = axisName == "Horizontal";
  if (!horizontal && axisName != "Vertical") return 0.0f;
  float value = horizontal ? KeyAxis(KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D)
                           : KeyAxis(KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::S, KeyCode::W);
  GamepadControls& pad = Gamepad();
  // The keys are the starting value, so they win ties against the pad: D held with the stick at -1
  // gives 1, while with no key down a stick at -0.4 gives -0.4. Controls that did not resolve are
  // skipped.
  for (const InputControlReader* reader : {&pad.leftStick, &pad.dpad}) {
    if (!*reader) continue;
    const Vector2 v = (*reader)().vector;
    value = Strongest(value, horizontal ? v.x : v.y);
  }
  return std::clamp(value, -1.0f, 1.0f);
}

// True only in the frame of the press, so holding a key or button does not repeat it. Names other
// than the two below give false.
bool BaseInput::GetButtonDown(std::string_view buttonName) const {
  GamepadControls& pad = Gamepad();
  if (buttonName == "Submit") {
    return Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space) ||
           (pad.south && pad.south().pressedThisFrame);
  }
  if (buttonName == "Cancel") {
    return Input::GetKeyDown(KeyCode::Escape) || (pad.east && pad.east().pressedThisFrame);
  }
  return false;
}

std::string BaseInput::inputString() const { return Input::inputString(); }
// Text still being composed comes from SdlTextInput, separately from the typed characters that
// inputString takes from Input.
std::string BaseInput::compositionString() const { return SdlTextInput::compositionString(); }
int BaseInput::compositionCursorPos() const { return SdlTextInput::compositionCursor(); }
bool BaseInput::GetKey(KeyCode key) const { return Input::GetKey(key); }
bool BaseInput::GetKeyDown(KeyCode key) const { return Input::GetKeyDown(key); }
void BaseInput::StartTextInput(const Rect& screenRect) { SdlTextInput::Start(screenRect); }
void BaseInput::StopTextInput() { SdlTextInput::Stop(); }
std::string BaseInput::clipboard() const { return SdlTextInput::clipboard(); }
void BaseInput::SetClipboard(const std::string& text) { SdlTextInput::SetClipboard(text); }

}  // namespace Engine::UI
