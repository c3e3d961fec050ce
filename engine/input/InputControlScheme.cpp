/*
 * Decides whether a set of devices can satisfy a control scheme. Each requirement compares the
 * layout in its path with a device, and PickDevicesFrom walks the requirements in order, giving
 * each group a device that no earlier group took. FindControlSchemeForDevice runs that pick scheme
 * by scheme, so list order decides between schemes that both fit.
 */
#include "engine/input/InputControlScheme.h"

#include <algorithm>

#include "engine/input/InputDevice.h"

namespace Engine {

namespace {

// "<Gamepad>" or "<Gamepad>/..." gives "Gamepad".
std::string_view DeviceLayoutOf(std::string_view path) {
  // An empty result makes Matches fail, so a malformed path such as "Gamepad" or "<>" fits no
  // device.
  if (path.size() < 3 || path.front() != '<') return {};
  const std::size_t close = path.find('>');
  if (close == std::string_view::npos) return {};
  return path.substr(1, close - 1);
}

}  // namespace

bool InputDeviceRequirement::Matches(const InputDevice& device) const {
  const std::string_view layout = DeviceLayoutOf(controlPath);
  return !layout.empty() && device.IsOfLayout(layout);
}

InputControlScheme::InputControlScheme(std::string name, std::vector<InputDeviceRequirement> requirements,
                                       std::string bindingGroup)
    : m_Name(std::move(name)),
      m_BindingGroup(bindingGroup.empty() ? m_Name : std::move(bindingGroup)),
      m_Requirements(std::move(requirements)) {}

bool InputControlScheme::SupportsDevice(const InputDevice& device) const {
  return std::any_of(m_Requirements.begin(), m_Requirements.end(),
                     [&](const InputDeviceRequirement& r) { return r.Matches(device); });
}

std::optional<std::vector<InputDevice*>> InputControlScheme::PickDevicesFrom(
    const std::vector<InputDevice*>& available, InputDevice* preferred) const {
  std::vector<InputDevice*> picked;
  auto take = [&](const InputDeviceRequirement& r) -> InputDevice* {
    // Preferred is tried before the available list and need not be in it. The search of picked
    // keeps one device from meeting two groups, so two "<Gamepad>" requirements need two gamepads.
    if (preferred && r.Matches(*preferred) &&
        std::find(picked.begin(), picked.end(), preferred) == picked.end())
      return preferred;
    for (InputDevice* d : available)
      if (d && d->added() && r.Matches(*d) && std::find(picked.begin(), picked.end(), d) == picked.end()) return d;
    return nullptr;
  };
  if (preferred && !SupportsDevice(*preferred)) return std::nullopt;
  // Requirements joined by isOR form one group; a group is met by any member.
  for (std::size_t i = 0; i < m_Requirements.size();) {
    std::size_t end = i + 1;
    while (end < m_Requirements.size() && m_Requirements[end].isOR) ++end;
    InputDevice* found = nullptr;
    bool optional = true;
    for (std::size_t j = i; j < end && !found; ++j) {
      // A group may go unmet only when all its members are optional: an optional "<Pen>" joined
      // with a required "<Touch>" still fails the pick if neither is there.
      optional &= m_Requirements[j].isOptional;
      found = take(m_Requirements[j]);
    }
    if (found)
      picked.push_back(found);
    else if (!optional)
      return std::nullopt;
    i = end;
  }
  // Another device may have met an earlier alternative of the group, leaving preferred out; such a
  // pick counts as none.
  if (preferred && std::find(picked.begin(), picked.end(), preferred) == picked.end()) return std::nullopt;
  return picked;
}

const InputControlScheme* InputControlScheme::FindControlSchemeForDevice(
    const InputDevice& device, const std::vector<InputControlScheme>& schemes,
    const std::vector<InputDevice*>& available) {
  for (const InputControlScheme& s : schemes) {
    if (!s.SupportsDevice(device)) continue;
    if (s.PickDevicesFrom(available, const_cast<InputDevice*>(&device))) return &s;
  }
  return nullptr;
}

}  // namespace Engine
