// The tween-library step: when it finishes, what it does with a tween still
// running when it ends, and the creator's own completion callback.

#include "presentation/steps/common/FeedbackLT.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Glidex.h"
#include "game/feedback/FeedbackController.h"
#include "presentation/StepsTestSupport.h"
#include "support/TestSupport.h"

namespace {

using Engine::SceneObject;
using Engine::Vector3;
using Engine::Tween::Glidex;
using Engine::Tween::GlidexDescr;
using Vesko::Feedback::FeedbackController;
using Vesko::Feedback::FeedbackLT;

// Runs the tween-library step both on its own and inside a controller, with the library ticked by
// the inherited Frame. A test builds a step from a creator or a ready tween, starts it, advances
// frames and then asks the step and the library separately whether the tween is over. Asking both
// matters because a finished step and a stopped tween are different things: a step may finish
// while its tween plays on.
class FeedbackLTTest : public StepsTesting::FrameTest {
protected:
  // One frame: the library ticks its tweens, then the step is asked.
  static bool FinishedAfterFrame(FeedbackLT& step) {
    // The library must tick first: asking the step before the frame would report the tween's state
    // one frame late and shift the counts below.
    Frame();
    step.OnUpdate();
    return step.IsFinished();
  }
};

TEST_F(FeedbackLTTest, NoTweenNullCreatorsAndNoWaitingFinishAtOnce) {
  // Waiting is switched on here and in the next step, yet both finish at once: without a tween
  // there is nothing to wait for, and a step that kept waiting would block its queue.
  FeedbackLT nullCreator(FeedbackLT::Creator{}, true);
  EXPECT_EQ(nullCreator.TweenId(), FeedbackLT::kNoTween);
  EXPECT_EQ(FeedbackLT::kNoTween, 2147483647);
  nullCreator.OnStart();
  EXPECT_TRUE(nullCreator.IsFinished());

  FeedbackLT createsNothing([]() -> GlidexDescr* { return nullptr; }, true);
  createsNothing.OnStart();
  EXPECT_TRUE(createsNothing.IsFinished());

  SceneObject* card = SceneObject::Create("Card");
  FeedbackLT notWaiting([card] { return &Glidex::Scale(card, Vector3(2), 1.0f); }, false);
  notWaiting.OnStart();
  EXPECT_TRUE(notWaiting.IsFinished());
  notWaiting.OnEnd();  // a step that does not wait leaves its tween playing
  EXPECT_TRUE(Glidex::IsTweening(notWaiting.TweenId()));
  // A 1.0 s tween needs the start tick and ten frames of 0.1 s; the twelfth is spare. Reaching
  // scale 2 proves that OnEnd left the tween alone.
  for (int i = 0; i < 12; ++i) Frame();
  EXPECT_EQ(card->transform()->localScale(), Vector3(2));
}

TEST_F(FeedbackLTTest, AWaitingStepFinishesWithItsTween) {
  SceneObject* card = SceneObject::Create("Card");
  FeedbackLT step([card] { return &Glidex::Scale(card, Vector3(2), 0.5f); }, true);
  step.OnStart();
  EXPECT_FALSE(step.IsFinished());
  // Starts at 1 because the loop's last call, the one that returns true, does not increment. Five
  // false answers take the count from 1 to 6.
  int frames = 1;
  while (!FinishedAfterFrame(step) && frames < 100) ++frames;
  EXPECT_EQ(frames, 6);  // the start tick, then five of 0.1 s
  EXPECT_EQ(card->transform()->localScale(), Vector3(2));
}

TEST_F(FeedbackLTTest, VanishedTweensAndDestroyedTargetsCountAsFinished) {
  SceneObject* cancelled = SceneObject::Create("Cancelled");
  FeedbackLT cancelledStep([cancelled] { return &Glidex::Scale(cancelled, Vector3(2), 5.0f); }, true);
  cancelledStep.OnStart();
  EXPECT_FALSE(FinishedAfterFrame(cancelledStep));
  // No frame runs between the cancel and the question, so the step has to look up the tween's
  // state when asked instead of relying on its last update. The destroyed target below is tested
  // the same way.
  Glidex::Cancel(cancelledStep.TweenId());
  EXPECT_TRUE(cancelledStep.IsFinished());

  SceneObject* destroyed = SceneObject::Create("Destroyed");
  FeedbackLT destroyedStep([destroyed] { return &Glidex::Scale(destroyed, Vector3(2), 5.0f); }, true);
  destroyedStep.OnStart();
  EXPECT_FALSE(FinishedAfterFrame(destroyedStep));
  Engine::Object::DestroyImmediate(destroyed);
  EXPECT_TRUE(destroyedStep.IsFinished());

  // A value tween on no object has no target to lose.
  float value = 0.0f;
  FeedbackLT untargeted([&value] { return &Glidex::Value(nullptr, [&value](float v) { value = v; }, 0, 1, 5.0f); },
                        true);
  untargeted.OnStart();
  EXPECT_FALSE(FinishedAfterFrame(untargeted));
}

TEST_F(FeedbackLTTest, ACreatorsOwnCompletionCallbackIsLoggedAndReplaced) {
  // Must exist before OnStart, since the error is expected as soon as the creator has run.
  Testing::LogCapture log;
  bool ownCallback = false;
  FeedbackLT step(
      [&ownCallback] {
        return &Glidex::Value(nullptr, [](float) {}, 0, 1, 0.2f).SetOnComplete([&ownCallback] { ownCallback = true; });
      },
      true);
  step.OnStart();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, FeedbackLT::kOwnOnCompleteError));
  int frames = 0;
  while (!FinishedAfterFrame(step) && frames < 100) ++frames;
  EXPECT_TRUE(step.IsFinished());
  // The tween has completed by now, so a callback that was still attached would have set the flag.
  EXPECT_FALSE(ownCallback);
}

TEST_F(FeedbackLTTest, AReadyTweenWaitsPausedUntilTheStepStarts) {
  float value = 0.0f;
  GlidexDescr& tween = Glidex::Value(nullptr, [&value](float v) { value = v; }, 0, 1, 0.3f);
  FeedbackLT step(tween, true);
  // Five frames of 0.1 s outlast the 0.3 s tween. Had it not been held back, value would already
  // be 1 here.
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(value, 0.0f);
  step.OnStart();
  EXPECT_FALSE(step.IsFinished());
  int frames = 0;
  while (!FinishedAfterFrame(step) && frames < 100) ++frames;
  EXPECT_TRUE(step.IsFinished());
  EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(FeedbackLTTest, EndingAWaitingStepEarlyBringsAOncePlayingTweenToItsEndAndCancelsIt) {
  SceneObject* card = SceneObject::Create("Card");
  SceneObject* pulse = SceneObject::Create("Pulse");
  // Shared pointers keep both steps readable after the controller is done with them, so that their
  // tween ids can still be queried.
  auto once = std::make_shared<FeedbackLT>([card] { return &Glidex::Scale(card, Vector3(3), 2.0f); }, true);
  auto looping = std::make_shared<FeedbackLT>(
      [pulse] { return &Glidex::Scale(pulse, Vector3(1.5f), 0.4f).SetLoopPingPong(); }, true);

  FeedbackController skipping;
  skipping.SetSkipMode(true);
  skipping.Add(once);
  skipping.Add(looping);
  // One 0.1 s frame is far too short for the 2 s scale, so the full scale of 3 can come only from
  // ending the step.
  Frame();
  skipping.OnUpdate();
  EXPECT_TRUE(skipping.IsFinished());
  EXPECT_EQ(card->transform()->localScale(), Vector3(3));
  EXPECT_FALSE(Glidex::IsTweening(once->TweenId()));
  EXPECT_TRUE(Glidex::IsTweening(looping->TweenId()));  // a loop is left to run
}

TEST_F(FeedbackLTTest, TweenIdsBeyondTheLibrarysSlotsAreOutOfBounds) {
  const int id = Glidex::Value(nullptr, [](float) {}, 0, 1, 1.0f).Id();
  EXPECT_FALSE(FeedbackLT::_TweenIdOutOfBounds(id));
  // The limit is exclusive: the capacity itself is already out of bounds.
  EXPECT_TRUE(FeedbackLT::_TweenIdOutOfBounds(Glidex::Capacity()));
  EXPECT_TRUE(FeedbackLT::_TweenIdOutOfBounds(FeedbackLT::kNoTween));
}

}  // namespace
