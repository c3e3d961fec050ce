#pragma once
// What input modules read: the pointer, touches, named axes and buttons.
// The default reads the engine's input state; a module can be given another
// (a virtual cursor, a remote device, a test script) with SetInputOverride.
//
// Named axes and buttons of the default:
//   "Horizontal"  left/right arrows, A/D, and the gamepad's left stick and pad
//   "Vertical"    up/down arrows, W/S, and the same on the gamepad (up is +1)
//   "Submit"      Return, Space, gamepad south button
//   "Cancel"      Escape, gamepad east button
//
// Text fields read typed text, the IME's uncommitted composition and editing
// keys through it too, and switch text input on and off with it (the default
// goes to SDL, see SdlTextInput).

#include <string>
#include <string_view>

#include "engine/input/KeyCode.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

namespace Engine::UI {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position{0.0f};  // pixels, origin bottom-left
  Vector2 deltaPosition{0.0f};
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

class BaseInput {
public:
  virtual ~BaseInput() = default;

  virtual bool mousePresent() const;
  // Pixels, origin bottom-left.
  virtual Vector2 mousePosition() const;
  virtual Vector2 mouseScrollDelta() const;
  // 0 left, 1 right, 2 middle.
  virtual bool GetMouseButton(int button) const;
  virtual bool GetMouseButtonDown(int button) const;
  virtual bool GetMouseButtonUp(int button) const;

  virtual bool touchSupported() const;
  virtual int touchCount() const;
  virtual Touch GetTouch(int index) const;

  // -1..1 with no smoothing.
  virtual float GetAxisRaw(std::string_view axisName) const;
  virtual bool GetButtonDown(std::string_view buttonName) const;

  // --- text ---
  // Text committed this frame (UTF-8), typed or from the IME.
  virtual std::string inputString() const;
  // The IME's text still being composed (UTF-8), and the caret in it in
  // code points.
  virtual std::string compositionString() const;
  virtual int compositionCursorPos() const;
  virtual bool GetKey(KeyCode key) const;
  virtual bool GetKeyDown(KeyCode key) const;
  // Text input on, with the screen rectangle (pixels, origin bottom-left) of
  // the field being edited, where the IME puts its candidate window.
  virtual void StartTextInput(const Rect& screenRect);
  virtual void StopTextInput();
  // Process-wide clipboard text (UTF-8).
  virtual std::string clipboard() const;
  virtual void SetClipboard(const std::string& text);
};

}  // namespace Engine::UI
