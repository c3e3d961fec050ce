#pragma once
// A control scheme: a named way of playing ("KeyboardMouse", "Gamepad",
// "Touch", "Pen") with the devices it needs and the binding group its
// bindings carry.
//
// Requirements are device paths ("<Keyboard>"); an optional one is paired
// when present; one marked isOR is an alternative to the requirement before
// it (either satisfies the pair).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class InputDevice;

struct InputDeviceRequirement {
  std::string controlPath;  // "<Gamepad>"
  bool isOptional = false;
  bool isOR = false;
  bool Matches(const InputDevice& device) const;
};

class InputControlScheme {
public:
  InputControlScheme() = default;
  // An empty binding group means the name.
  InputControlScheme(std::string name, std::vector<InputDeviceRequirement> requirements, std::string bindingGroup = {});

  // Empty for "no scheme".
  const std::string& name() const { return m_Name; }
  const std::string& bindingGroup() const { return m_BindingGroup; }
  const std::vector<InputDeviceRequirement>& deviceRequirements() const { return m_Requirements; }
  bool empty() const { return m_Name.empty(); }

  // Some requirement names a layout of the device.
  bool SupportsDevice(const InputDevice& device) const;
  // Devices from available that satisfy the requirements, starting with
  // preferred (which must fit a requirement); none when a required device is
  // missing. Optional ones are taken when present.
  std::optional<std::vector<InputDevice*>> PickDevicesFrom(const std::vector<InputDevice*>& available,
                                                           InputDevice* preferred = nullptr) const;

  // The first scheme that supports the device and can be completed from
  // available; null when none.
  static const InputControlScheme* FindControlSchemeForDevice(const InputDevice& device,
                                                              const std::vector<InputControlScheme>& schemes,
                                                              const std::vector<InputDevice*>& available);

  bool operator==(const InputControlScheme& other) const { return m_Name == other.m_Name; }

private:
  std::string m_Name;
  std::string m_BindingGroup;
  std::vector<InputDeviceRequirement> m_Requirements;
};

}  // namespace Engine
