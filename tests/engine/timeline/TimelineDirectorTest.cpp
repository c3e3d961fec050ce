// The timeline director: a timeline with one track of each kind, played at
// 60 frames a second, and the file's errors.

#include <gtest/gtest.h>

#include <cmath>

#include "../scene/SceneTestSupport.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/AnimationHash.h"
#include "engine/render/Camera.h"
#include "engine/scene/RecordingAnimator.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelineAudio.h"
#include "engine/timeline/TimelineDirector.h"
#include "support/TestSupport.h"

using namespace Engine;

namespace {

// Clip times are in seconds and turn into the frame numbers the tests expect: at 60 frames a
// second 0.5 is frame 30, 0.75 is 45, 1.0 is 60, 1.25 is 75, 1.5 is 90 and 1.8 is 108. The end at
// 2.0 is frame 120, so RunTo(130) goes ten frames past it.
constexpr const char* kTimeline = R"({
  "duration": 2.0,
  "tracks": [
    {"kind": "activation", "binding": "Door", "clips": [{"start": 0.5, "end": 1.5}]},
    {"kind": "animation", "binding": "p1", "clips": [{"start": 0.0, "state": "Idle"},
                                                       {"start": 0.75, "state": "Walk", "blendIn": 0.2}]},
    {"kind": "camera", "clips": [{"start": 1.0, "end": 1.8, "camera": "Shot"}]},
    {"kind": "audio", "binding": "Door", "clips": [{"start": 0.5, "sound": "door_open"}]},
    {"kind": "signal", "clips": [{"start": 1.25, "signal": "Reveal"}]}
  ]})";

// Builds a small cutscene whose door, shot and figure slot sit under the director's object, and
// records what happens with the frame it happened on. The tests then compare whole lists, so an
// extra or repeated event fails as surely as a missing one.
class TimelineDirectorTest : public SceneTesting::SceneTest {
protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The audio handler and the recorded cues are static and outlive a test, so both are cleared
    // before anything plays.
    TimelineAudio::SetHandler(nullptr);
    TimelineAudio::ClearRecorded();
    SceneObject* cam = SceneObject::Create("Main Camera");
    cam->AddComponent<Camera>();
    brain = cam->AddComponent<CameraBrain>();
    // A cut of zero length leaves no blend between cameras, so the live camera's name changes on
    // the frame a shot starts or ends.
    brain->defaultBlend = {CameraBlendStyle::Cut, 0.0f};
    SceneObject* overview = SceneObject::Create("Overview");
    overview->AddComponent<VirtualCamera>();

    root = SceneObject::Create("Cutscene");
    director = root->AddComponent<TimelineDirector>();
    director->asset = TimelineAsset::FromJson(kTimeline);
    door = SceneObject::Create("Door", root);
    // The door starts inactive to agree with doorActive, so the first change recorded is the one
    // the activation clip makes.
    door->SetActive(false);
    SceneObject* shot = SceneObject::Create("Shot", root);
    // With the shot's camera disabled, Overview is live until the camera clip begins.
    shot->AddComponent<VirtualCamera>()->SetEnabled(false);
    // The figure slot is named, and its model placed in it, only just
    // before Play.
    figure = SceneObject::Create("slot", root);
    animator = SceneObject::Create("Model", figure)->AddComponent<RecordingAnimator>();
    director->Stopped().Add([this](ITimeline&) { stops.push_back(director->time()); });
    director->SignalRaised().Add([this](const std::string& s) { signals.push_back(s + "@" + Now()); });
  }
  void TearDown() override {
    TimelineAudio::ClearRecorded();
    SceneTest::TearDown();
  }
  // Rounds instead of truncating, because time is a sum of 1/60 steps: a signal at 1.2499999 s has
  // to read as frame 75, not 74.
  std::string Now() const { return std::to_string(static_cast<int>(std::lround(director->time() * 60.0))); }
  // Runs frames of 1/60 s until the frame number (counted from Play).
  void RunTo(int frame) {
    // The target is absolute, since played carries over between calls: RunTo(60) and then
    // RunTo(130) step 60 and 70 frames. Events are stamped played + 1 because the counter goes up
    // only after the frame's checks.
    for (; played < frame; ++played) {
      Step(1.0f / 60.0f);
      const bool active = door->activeSelf();
      if (active != doorActive) doorChanges.push_back((active ? "on@" : "off@") + std::to_string(played + 1));
      doorActive = active;
      if (brain->liveCameraName() != live) {
        live = brain->liveCameraName();
        cuts.push_back(live + "@" + std::to_string(played + 1));
      }
    }
  }

  SceneObject* root = nullptr;
  SceneObject* door = nullptr;
  SceneObject* figure = nullptr;
  RecordingAnimator* animator = nullptr;
  TimelineDirector* director = nullptr;
  CameraBrain* brain = nullptr;
  int played = 0;
  bool doorActive = false;
  // Empty at first, so the first camera to go live counts as a change and gives the "Overview@1"
  // entry.
  std::string live;
  std::vector<std::string> doorChanges, cuts, signals;
  std::vector<double> stops;
};

TEST_F(TimelineDirectorTest, PlaysEveryTrackKindAtItsTimeAndStopsOnceAtTheEnd) {
  ASSERT_NE(director->asset, nullptr);
  EXPECT_DOUBLE_EQ(director->Duration(), 2.0);
  // The asset was assigned while this object was still called "slot". That the animation track
  // finds it shows that names are matched no earlier than this.
  figure->SetName("p1");
  director->Play();
  EXPECT_TRUE(director->IsPlaying());
  EXPECT_EQ(animator->Describe(), (std::vector<std::string>{"Play Idle"}));  // a clip at 0 starts in Play
  RunTo(130);
  EXPECT_EQ(doorChanges, (std::vector<std::string>{"on@30", "off@90"}));
  EXPECT_EQ(cuts, (std::vector<std::string>{"Overview@1", "Shot@60", "Overview@108"}));
  EXPECT_EQ(TimelineAudio::recordedCues(), (std::vector<std::string>{"door_open"}));
  EXPECT_EQ(signals, (std::vector<std::string>{"Reveal@75"}));
  EXPECT_EQ(animator->Describe(), (std::vector<std::string>{"Play Idle", "CrossFade Walk 0.2"}));
  ASSERT_EQ(stops.size(), 1u);
  // The time reported at the stop is exactly the duration, with no overshoot from the last frame.
  EXPECT_DOUBLE_EQ(stops[0], 2.0);
  EXPECT_FALSE(director->IsPlaying());
}

TEST_F(TimelineDirectorTest, StopHalfwayRaisesStoppedOnceAndNothingAfter) {
  figure->SetName("p1");
  director->Play();
  RunTo(60);
  director->Stop();
  // A second Stop on a stopped director must not raise the event again.
  director->Stop();
  RunTo(130);
  ASSERT_EQ(stops.size(), 1u);
  // Sixty steps of a float 1/60 add up to about 1.0, hence the tolerance.
  EXPECT_NEAR(stops[0], 1.0, 1e-6);
  EXPECT_TRUE(signals.empty());
  // Idle at 0 and the cross-fade at 0.75 both came before the stop at 1.0.
  EXPECT_EQ(animator->Describe().size(), 2u);
  EXPECT_EQ(brain->liveCameraName(), "Overview");  // the shot ends with the timeline
  // The door's clip would have ended at 1.5, after the stop, so there is no "off" entry.
  EXPECT_EQ(doorChanges, (std::vector<std::string>{"on@30"}));  // activations stay as they are
}

TEST_F(TimelineDirectorTest, DisablingStopsAndPlayOnEnableRestarts) {
  figure->SetName("p1");
  // The component was enabled in SetUp before this flag was set, so the object is switched off and
  // on to give it a fresh enable.
  director->playOnEnable = true;
  root->SetActive(false);
  EXPECT_TRUE(stops.empty());  // it was not playing
  root->SetActive(true);
  EXPECT_TRUE(director->IsPlaying());
  RunTo(10);
  director->SetEnabled(false);
  EXPECT_EQ(stops.size(), 1u);
  EXPECT_FALSE(director->IsPlaying());
  director->SetEnabled(true);
  EXPECT_TRUE(director->IsPlaying());
  // Ten frames had already played, so a zero here means a restart and not a resume.
  EXPECT_DOUBLE_EQ(director->time(), 0.0);
}

TEST_F(TimelineDirectorTest, MissingBindingIsLoggedAndItsTrackSkipped) {
  Testing::LogCapture log;
  director->Play();  // the slot was never named "p1"
  RunTo(130);
  EXPECT_TRUE(log.Contains("no child 'p1'"));
  EXPECT_TRUE(animator->Calls().empty());
  // The other tracks still run to the end, which stops the timeline once as usual.
  EXPECT_EQ(stops.size(), 1u);
}

TEST_F(TimelineDirectorTest, AudioCuesReachAnInstalledHandlerOnce) {
  std::vector<std::string> heard;
  TimelineAudio::SetHandler([&](const std::string& sound, SceneObject* source) {
    heard.push_back(sound + (source != nullptr ? " from " + source->name() : ""));
  });
  director->Play();
  RunTo(130);
  // The handler holds a reference to the local list, so it has to be removed before the test
  // returns.
  TimelineAudio::SetHandler(nullptr);
  EXPECT_EQ(heard, (std::vector<std::string>{"door_open from Door"}));
  // A cue that goes to a handler is not recorded as well.
  EXPECT_TRUE(TimelineAudio::recordedCues().empty());
}

TEST(TimelineAssetTest, BadContentIsLoggedAndLeftOut) {
  Testing::LogCapture log;
  EXPECT_EQ(TimelineAsset::FromJson("[1, 2"), nullptr);
  EXPECT_EQ(TimelineAsset::FromJson(R"({"duration": -1})"), nullptr);
  // Two tracks fall out whole, the unknown kind and the activation without a binding. The other
  // two lose one clip each: the one that ends at 1 after starting at 2, and the one without a
  // sound.
  auto asset = TimelineAsset::FromJson(R"({"tracks": [
      {"kind": "fog", "clips": []},
      {"kind": "activation", "clips": [{"start": 0, "end": 1}]},
      {"kind": "activation", "binding": "A", "clips": [{"start": 2, "end": 1}, {"start": 0.5, "end": 3}]},
      {"kind": "audio", "clips": [{"start": 1}, {"start": 4, "sound": "s"}]}]})");
  ASSERT_NE(asset, nullptr);
  ASSERT_EQ(asset->tracks.size(), 2u);
  EXPECT_EQ(asset->tracks[0].clips.size(), 1u);
  EXPECT_EQ(asset->tracks[1].clips.size(), 1u);
  // The activation clip ends at 3, but the sound starts at 4 and has no end, so its start sets the
  // length.
  EXPECT_DOUBLE_EQ(asset->duration, 4.0);  // without a duration: the last clip
  EXPECT_TRUE(log.Contains("unknown kind \"fog\""));
  EXPECT_TRUE(log.Contains("has no binding"));
  EXPECT_TRUE(log.Contains("no end at or after its start"));
  EXPECT_TRUE(log.Contains("names no sound"));
}

}  // namespace
