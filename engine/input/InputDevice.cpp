/*
 * Keeps a device's layouts, name and controls, and turns control paths into controls. Lookups try
 * the controls added up front before the on-demand hook, and an actuation is stamped here before
 * it is handed to the input system.
 */
#include "engine/input/InputDevice.h"

#include "engine/input/CaseInsensitive.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/Time.h"

namespace Engine {

InputDevice::InputDevice(std::vector<std::string> layouts, std::string displayName)
    : m_Layouts(std::move(layouts)), m_DisplayName(std::move(displayName)) {
  // layout() and the name below read the front entry, so the list must not be empty.
  if (m_Layouts.empty()) m_Layouts.emplace_back("Device");
  m_Name = m_Layouts.front();
}

InputDevice::~InputDevice() = default;

bool InputDevice::IsOfLayout(std::string_view layout) const {
  if (Detail::EqualsIgnoringCase(m_Name, layout)) return true;
  for (const std::string& l : m_Layouts)
    if (Detail::EqualsIgnoringCase(l, layout)) return true;
  return false;
}

InputControl* InputDevice::TryGetChildControl(std::string_view path) const {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  if (path.empty()) return nullptr;
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& control : m_Controls) {
    // For "leftStick/up" the head is "leftStick", and that control looks up "up" itself. The first
    // control matching the head settles the result, even when its child is missing.
    if (!control->IsNamed(head)) continue;
    if (slash == std::string_view::npos) return control.get();
    return control->TryGetChildControl(path.substr(slash + 1));
  }
  return CreateControlOnDemand(path);
}

InputControl& InputDevice::AddControl(std::string name, InputControlType type, InputControlReader reader) {
  m_Controls.push_back(std::make_unique<InputControl>(*this, nullptr, std::move(name), type, std::move(reader)));
  return *m_Controls.back();
}

void InputDevice::NotifyActuated() {
  m_LastUpdateTime = Time::realtimeSinceStartup();
  if (m_Added) InputSystem::NotifyActuated(*this);
}

}  // namespace Engine
