#pragma once
// Input for the glyph tests: the input tests' clean input system per test
// and their gamepads, and a device whose first control has a parent and
// aliases (no real gamepad control has both).

#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputDevice.h"
#include "engine/input/InputTestSupport.h"

namespace GlyphTesting {

// "<Gamepad>/stick/up" reaches its "up", a child of "stick", with the given aliases.
class StickDevice : public Engine::InputDevice {
public:
  explicit StickDevice(std::vector<std::string> aliases) : InputDevice({"Gamepad"}, "Stick Device") {
    auto none = [] { return Engine::InputControlValue{}; };
    Engine::InputControl& stick = AddControl("stick", Engine::InputControlType::Vector2, none);
    stick.AddChild("up", Engine::InputControlType::Button, none).SetAliases(std::move(aliases));
  }
};

inline Engine::Gamepad* AddGamepad(Engine::GamepadType type, const char* displayName = "Test Pad") {
  return InputTesting::AddGamepad(type, nullptr, displayName);
}

using GlyphTest = InputTesting::InputTest;

}  // namespace GlyphTesting
