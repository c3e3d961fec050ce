#pragma once
// Binding paths to controls. "<Keyboard>/escape" names the control
// "escape" of every connected device whose name or layouts hold "Keyboard";
// "<Gamepad>/leftStick/up" goes through child controls.
//
// Scripted devices: Register gives a device of that name whose controls
// come from a resolver, asked once per control name; bindings that named it
// start working without being re-added.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputControl.h"

namespace Engine {

class InputDevices {
public:
  using Resolver = std::function<std::optional<InputControlReader>(std::string_view control)>;

  // Replaces a scripted device of the same name (names match ignoring case).
  static void Register(std::string device, Resolver resolver);
  // A scripted device of that name, else any device of that name.
  static void Unregister(std::string_view device);
  // A connected device of that name or layout.
  static bool IsRegistered(std::string_view device);
  // Moves on whenever the set of devices changes, so bindings re-resolve.
  static std::uint64_t Generation();

  enum class Resolution { Resolved, Malformed, UnknownDevice, UnknownControl };
  // "<Device>/control"; on Resolved, reader reads the strongest of the
  // controls the path names (edges from any of them).
  static Resolution Resolve(std::string_view path, InputControlReader& reader);
  // The controls themselves, in device order; among limits the devices
  // searched (null: every connected device).
  static Resolution ResolveControls(std::string_view path, std::vector<InputControl*>& controls,
                                    const std::vector<InputDevice*>* among = nullptr);
  // Splits "<Device>/control/child" into its device and control parts.
  static bool ParsePath(std::string_view path, std::string_view& device, std::string_view& control);
};

}  // namespace Engine
