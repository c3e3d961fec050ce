#pragma once
// Devices by layout name, each resolving its control names, so binding paths
// like "<Keyboard>/escape" or "<Mouse>/position" find a reader. Keyboard and
// Mouse are built in; further devices (gamepads, touch) register here and
// bindings that named them start working without being re-added.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/InputControl.h"

namespace Engine {

class InputDevices {
public:
  using Resolver = std::function<std::optional<InputControlReader>(std::string_view control)>;

  // Replaces a device of the same name (names match ignoring case).
  static void Register(std::string device, Resolver resolver);
  static void Unregister(std::string_view device);
  static bool IsRegistered(std::string_view device);
  // Moves on whenever the set of devices changes, so bindings re-resolve.
  static std::uint64_t Generation();

  enum class Resolution { Resolved, Malformed, UnknownDevice, UnknownControl };
  // "<Device>/control"; on Resolved, reader is set.
  static Resolution Resolve(std::string_view path, InputControlReader& reader);
};

}  // namespace Engine
