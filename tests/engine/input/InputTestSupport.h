#pragma once
// Shared pieces of the input tests: a clean input system and frame loop per
// test, and a gamepad whose motor commands are recorded.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/FrameLoop.h"

namespace InputTesting {

struct MotorCommand {
  float low, high;
  std::uint32_t durationMs;
  bool operator==(const MotorCommand&) const = default;
};

class RecordingHaptics : public Engine::Gamepad::Haptics {
public:
  explicit RecordingHaptics(std::shared_ptr<std::vector<MotorCommand>> log) : m_Log(std::move(log)) {}
  bool Rumble(float low, float high, std::uint32_t durationMs) override {
    m_Log->push_back({low, high, durationMs});
    return true;
  }

private:
  std::shared_ptr<std::vector<MotorCommand>> m_Log;
};

// A connected gamepad; its motor commands go to *log when given.
inline Engine::Gamepad* AddGamepad(Engine::GamepadType type = Engine::GamepadType::Xbox,
                                   std::shared_ptr<std::vector<MotorCommand>> log = nullptr,
                                   const char* displayName = "Test Pad") {
  std::unique_ptr<Engine::Gamepad::Haptics> haptics;
  if (log) haptics = std::make_unique<RecordingHaptics>(log);
  auto pad = std::make_shared<Engine::Gamepad>(displayName, type, std::move(haptics));
  return static_cast<Engine::Gamepad*>(Engine::InputSystem::AddDevice(pad));
}

class InputTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    Engine::InputSystem::ResetForTests();
  }
  void TearDown() override {
    Engine::FrameLoop::ResetForTests();
    Engine::InputSystem::ResetForTests();
  }
  static void Step(float dt = 1.0f / 60.0f) { Engine::FrameLoop::Step(dt); }
};

}  // namespace InputTesting
