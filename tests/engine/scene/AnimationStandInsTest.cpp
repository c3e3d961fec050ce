// The animator and timeline stand-ins: what the animator records and
// answers, and a timeline that stops after its content's length, once,
// only while its object is active.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/core/AnimationHash.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RecordingAnimator.h"
#include "engine/scene/RecordingTimeline.h"

namespace {

using Engine::AnimationHash;
using Engine::RecordingAnimator;
using Engine::RecordingTimeline;
using Engine::SceneObject;
using Strings = std::vector<std::string>;

class AnimationStandIns : public SceneTesting::SceneTest {};

TEST_F(AnimationStandIns, TheAnimatorRecordsStatesParametersAndClips) {
  SceneObject* object = SceneObject::Create("Token");
  auto* animator = object->AddComponent<RecordingAnimator>();
  animator->clips = {{"Token_Start", 0.8f}, {"Token_Stop", 0.5f}};
  Engine::IAnimator& asked = *animator;

  EXPECT_EQ(asked.CurrentStateHash(), 0);
  asked.CrossFade("Token_Start", 0.2f);
  asked.Play("Base.suspect_fadein");
  asked.Play(AnimationHash("victim_sitting"));
  asked.SetFloat(AnimationHash("MotionTime"), 0.25f);
  EXPECT_EQ(asked.CurrentStateHash(), AnimationHash("victim_sitting"));
  EXPECT_FLOAT_EQ(asked.GetFloat(AnimationHash("MotionTime")), 0.25f);
  EXPECT_FLOAT_EQ(asked.GetFloat(AnimationHash("MotionTimeEffects")), 0.0f);  // never set

  // Names given by hash only read as hashes until they are made known.
  const std::string sitting = "#" + std::to_string(AnimationHash("victim_sitting"));
  EXPECT_EQ(animator->Describe(), (Strings{"CrossFade Token_Start 0.2", "Play Base.suspect_fadein", "Play " + sitting,
                                           "SetFloat #" + std::to_string(AnimationHash("MotionTime")) + " 0.25"}));
  animator->KnowName("victim_sitting");
  animator->KnowName("MotionTime");
  EXPECT_EQ(animator->Describe()[2], "Play victim_sitting");
  EXPECT_EQ(animator->Describe()[3], "SetFloat MotionTime 0.25");

  EXPECT_FLOAT_EQ(asked.GetClipLength("Token_Stop"), 0.5f);
  EXPECT_FLOAT_EQ(asked.GetClipLength("Token_Travel"), 0.0f);
  EXPECT_FLOAT_EQ(asked.GetFirstClipLength(), 0.8f);
  animator->clips.clear();
  EXPECT_FLOAT_EQ(asked.GetFirstClipLength(), 0.0f);

  // A copy has the clips and names, not the calls or the state.
  animator->clips = {{"Token_Start", 0.8f}};
  auto* copy = Engine::Instantiate(animator);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->Calls().empty());
  EXPECT_EQ(copy->CurrentStateHash(), 0);
  EXPECT_FLOAT_EQ(copy->GetClipLength("Token_Start"), 0.8f);
  EXPECT_EQ(copy->NameOf(AnimationHash("MotionTime")), "MotionTime");
}

TEST_F(AnimationStandIns, ATimelineStopsOnceAfterItsContentsLength) {
  SceneObject* object = SceneObject::Create("Intro");
  auto* timeline = object->AddComponent<RecordingTimeline>();
  timeline->duration = 0.35;
  int stopped = 0;
  Engine::ITimeline* stoppedWith = nullptr;
  timeline->Stopped().Add([&](Engine::ITimeline& which) {
    ++stopped;
    stoppedWith = &which;
  });

  Engine::FrameLoop::Step(0.1f);
  EXPECT_FALSE(timeline->IsPlaying());  // not played yet
  timeline->Play();
  for (int frame = 0; frame < 3; ++frame) {
    Engine::FrameLoop::Step(0.1f);
    EXPECT_TRUE(timeline->IsPlaying()) << frame;
  }
  Engine::FrameLoop::Step(0.1f);  // 0.4 s played
  EXPECT_FALSE(timeline->IsPlaying());
  EXPECT_EQ(stopped, 1);
  EXPECT_EQ(stoppedWith, timeline);
  Engine::FrameLoop::Step(0.1f);
  timeline->Stop();  // no longer playing: nothing raised
  EXPECT_EQ(stopped, 1);
  EXPECT_EQ(timeline->Calls(), (Strings{"Play", "Stopped", "Stop"}));
}

TEST_F(AnimationStandIns, ATimelineWithoutContentStopsAtItsNextUpdateAndAnInactiveOneWaits) {
  SceneObject* object = SceneObject::Create("Arrest");
  auto* timeline = object->AddComponent<RecordingTimeline>();
  int stopped = 0;
  timeline->Stopped().Add([&](Engine::ITimeline&) { ++stopped; });
  timeline->Play();
  EXPECT_EQ(stopped, 0);
  Engine::FrameLoop::Step(0.1f);
  EXPECT_EQ(stopped, 1);

  // Inactive, it does not advance; stopping by hand raises the event too.
  timeline->duration = 0.1;
  object->SetActive(false);
  timeline->Play();
  Engine::FrameLoop::Step(0.5f);
  EXPECT_TRUE(timeline->IsPlaying());
  timeline->Stop();
  EXPECT_FALSE(timeline->IsPlaying());
  EXPECT_EQ(stopped, 2);
}

}  // namespace
