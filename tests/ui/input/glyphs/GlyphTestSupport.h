#pragma once
// Input for the glyph tests: a clean input system per test, and a device
// whose first control has a parent and aliases (no real gamepad control has
// both).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/FrameLoop.h"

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
  return static_cast<Engine::Gamepad*>(
      Engine::InputSystem::AddDevice(std::make_shared<Engine::Gamepad>(displayName, type)));
}

class GlyphTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    Engine::InputSystem::ResetForTests();
  }
  void TearDown() override {
    Engine::FrameLoop::ResetForTests();
    Engine::InputSystem::ResetForTests();
  }
};

}  // namespace GlyphTesting
