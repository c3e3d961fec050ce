/*
 * Presents the mouse as controls that read the global Input state on demand, keeping only pointers
 * to those controls. Buttons share one reader factory, and position and scroll also carry x and y
 * child axes for bindings that need a single number. Since no values are cached, there is nothing
 * to publish per frame, and a reset is passed on to Input.
 */
#include "engine/input/Mouse.h"

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace Engine {

namespace {

// Returns a closure that outlives this call, hence the copy of b. Value, press and release come
// from three separate Input queries, so a release frame can report value 0 together with its up
// flag.
InputControlReader ButtonReader(MouseButton b) {
  return [b] {
    return InputValues::Button(Input::GetMouseButton(b) ? 1.0f : 0.0f, Input::GetMouseButtonDown(b),
                               Input::GetMouseButtonUp(b));
  };
}

}  // namespace

// "Pointer" is also listed by Pen, so the two devices have that name in common besides their own.
Mouse::Mouse() : InputDevice({"Mouse", "Pointer"}, "Mouse") {
  m_Left = &AddControl("leftButton", InputControlType::Button, ButtonReader(MouseButton::Left));
  m_Left->SetDisplayNames("Left Button", "LMB");
  m_Right = &AddControl("rightButton", InputControlType::Button, ButtonReader(MouseButton::Right));
  m_Right->SetDisplayNames("Right Button", "RMB");
  m_Middle = &AddControl("middleButton", InputControlType::Button, ButtonReader(MouseButton::Middle));
  m_Middle->SetDisplayNames("Middle Button", "MMB");
  m_Position = &AddControl("position", InputControlType::Vector2, [] { return InputValues::Vector(Input::mousePosition()); });
  m_Position->SetDisplayNames("Position");
  m_Delta = &AddControl("delta", InputControlType::Vector2, [] { return InputValues::Vector(Input::mousePositionDelta()); });
  m_Delta->SetDisplayNames("Delta");
  m_Scroll = &AddControl("scroll", InputControlType::Vector2, [] { return InputValues::Vector(Input::mouseScrollDelta()); });
  m_Scroll->SetDisplayNames("Scroll Wheel", "Wheel");
  // The child axes query Input themselves instead of going through the parent control, so a change
  // to how position or scroll is computed must be made in both places.
  m_Position->AddChild("x", InputControlType::Axis, [] { return InputValues::Axis(Input::mousePosition().x); });
  m_Position->AddChild("y", InputControlType::Axis, [] { return InputValues::Axis(Input::mousePosition().y); });
  m_Scroll->AddChild("y", InputControlType::Axis, [] { return InputValues::Axis(Input::mouseScrollDelta().y); });
  m_Scroll->AddChild("x", InputControlType::Axis, [] { return InputValues::Axis(Input::mouseScrollDelta().x); });
}

// Takes the first mouse registered, not the one used last as Pen::current does; null when there is
// none.
Mouse* Mouse::current() {
  auto mice = InputSystem::DevicesOfType<Mouse>();
  return mice.empty() ? nullptr : mice.front();
}

void Mouse::ResetState() { Input::ReleaseAll(); }

}  // namespace Engine
