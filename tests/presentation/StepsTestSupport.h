#pragma once
// Shared pieces of the presentation step tests: frames of a chosen length,
// playing a queue to its end, and an in-game view that records what the
// view steps ask of it.

#include <gtest/gtest.h>

#include <string>

#include "engine/math/MathTypes.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Component.h"
#include "engine/tween/Glidex.h"
#include "game/feedback/FeedbackController.h"
#include "presentation/steps/common/IFeedbackView.h"

namespace StepsTesting {

class FakeView : public Engine::Cloneable<FakeView>, public Vesko::Feedback::Common::IFeedbackView {
public:
  void SetVisible(bool state) override { visible = state; }
  void SetInteractable(bool state) override { interactable = state; }
  void Cleanup() override { ++cleanups; }
  void SetPosition(const Engine::Vector2& value) override { position = value; }
  void SetScale(const Engine::Vector3& value) override { scale = value; }
  void SetRotation(const Engine::Quaternion& value) override { rotation = value; }
  void Dispose() override { ++disposals; }

  std::string State() const {
    return "visible " + std::to_string(visible) + " interactable " + std::to_string(interactable) + " cleanups " +
           std::to_string(cleanups) + " disposals " + std::to_string(disposals) + " position " +
           std::to_string(position.x) + "," + std::to_string(position.y) + " scale " + std::to_string(scale.x) +
           " rotation " + std::to_string(rotation.w) + "," + std::to_string(rotation.z);
  }

  bool visible = false;
  bool interactable = false;
  int cleanups = 0;
  int disposals = 0;
  Engine::Vector2 position{0.0f};
  Engine::Vector3 scale{1.0f};
  Engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

class FrameTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    Engine::Tween::Glidex::ResetForTests();
  }
  void TearDown() override {
    Engine::Tween::Glidex::ResetForTests();
    Engine::FrameLoop::ResetForTests();
  }

  // One frame of the loop (time, routines, tweens) of that length.
  static void Frame(float seconds = 0.1f) { Engine::FrameLoop::Step(seconds); }

  // Frames of 0.1 s with one controller update each, until it drains;
  // false when it has not within the limit.
  static bool PlayToEnd(Vesko::Feedback::FeedbackController& controller, int maxFrames = 200) {
    for (int i = 0; i < maxFrames; ++i) {
      Frame();
      controller.OnUpdate();
      if (controller.IsFinished()) return true;
    }
    return false;
  }
};

}  // namespace StepsTesting
