/*
 * Implements the tree of named controls a device exposes: building it, finding controls by path
 * and reading their values. Each control owns its children and points back to its parent and
 * device, which must outlive it. The InputValues helpers build the values that readers return.
 */
#include "engine/input/InputControl.h"

#include <cmath>

#include "engine/input/CaseInsensitive.h"
#include "engine/input/InputDevice.h"

namespace Engine {

InputControl::InputControl(InputDevice& device, InputControl* parent, std::string name, InputControlType type,
                           InputControlReader reader)
    : m_Device(&device), m_Parent(parent), m_Name(std::move(name)), m_Type(type), m_Reader(std::move(reader)) {}

InputControl::~InputControl() = default;

std::string InputControl::path() const {
  // Recursion climbs to the top-level control, which puts the device name in front.
  std::string p = m_Parent ? m_Parent->path() : "/" + m_Device->name();
  p += '/';
  p += m_Name;
  return p;
}

void InputControl::SetDisplayNames(std::string displayName, std::string shortDisplayName) {
  m_DisplayName = std::move(displayName);
  m_ShortDisplayName = std::move(shortDisplayName);
}

bool InputControl::IsNamed(std::string_view name) const {
  if (Detail::EqualsIgnoringCase(m_Name, name)) return true;
  for (const std::string& alias : m_Aliases)
    if (Detail::EqualsIgnoringCase(alias, name)) return true;
  return false;
}

InputControl& InputControl::AddChild(std::string name, InputControlType type, InputControlReader reader) {
  m_Children.push_back(std::make_unique<InputControl>(*m_Device, this, std::move(name), type, std::move(reader)));
  // The child is held by pointer, so this reference stays valid when more children are added.
  return *m_Children.back();
}

InputControl* InputControl::TryGetChildControl(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& child : m_Children) {
    if (!child->IsNamed(head)) continue;
    if (slash == std::string_view::npos) return child.get();
    // The first child matching this part of the path decides the result; later siblings with the
    // same name or alias are not tried.
    return child->TryGetChildControl(path.substr(slash + 1));
  }
  return nullptr;
}

InputControlValue InputControl::ReadValue() const {
  if (!m_Device->added() || !m_Reader) return {};
  return m_Reader();
}

namespace InputValues {

InputControlValue Button(float value, bool pressedThisFrame, bool releasedThisFrame) {
  InputControlValue v;
  v.value = value;
  v.vector = {value, 0};
  v.pressedThisFrame = pressedThisFrame;
  v.releasedThisFrame = releasedThisFrame;
  return v;
}

InputControlValue Vector(glm::vec2 vector) {
  InputControlValue v;
  v.vector = vector;
  v.value = std::sqrt(vector.x * vector.x + vector.y * vector.y);
  return v;
}

InputControlValue Axis(float value) {
  InputControlValue v;
  // The magnitude lets axes compete by strength: -0.8 gives value 0.8 and beats 0.5, while
  // vector.x keeps the sign.
  v.value = std::fabs(value);
  v.vector = {value, 0};
  return v;
}

InputControlValue AnalogButton(float previous, float current) {
  // Edges come from crossing the press point, which itself counts as pressed: 0.4 to 0.5 is a
  // press, 0.6 to 0.9 is no edge, 0.5 to 0.4 is a release.
  const bool was = previous >= InputControl::kPressPoint;
  const bool is = current >= InputControl::kPressPoint;
  return Button(current, is && !was, was && !is);
}

}  // namespace InputValues

}  // namespace Engine
