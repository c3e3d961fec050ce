/*
 * Plays clips on a door through ClipPlayer and checks time, pose and events after each frame. A
 * ClipState holds the speed, time and wrap mode of one clip; Play starts it, Step moves it on and
 * writes the pose, and Stop rewinds it. Event calls land in the shared scene trace, which tests
 * clear between passes so that each comparison covers one pass. The last test fixes where
 * animation falls within a frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AnimationTestSupport.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/FrameLoop.h"
#include "support/TestSupport.h"

namespace {

using namespace Engine;
using namespace AnimationTesting;
using SceneTesting::Joined;
using SceneTesting::Trace;

// Player and probe share the door's root, while the leaf is a child that curves reach by its path
// "Leaf".
class ClipPlayerTest : public AnimationTest {
protected:
  // A door: the leaf turns 0 -> 90 degrees about Y over 1 s; Ping at 0.5 s
  // and at the end.
  void SetUp() override {
    AnimationTest::SetUp();
    door = SceneObject::Create("DoorRoot");
    leaf = SceneObject::Create("Leaf", door);
    door->AddComponent<EventProbe>();
    player = door->AddComponent<ClipPlayer>();
    auto clip = Clip("door_open", 1.0f,
                     {Line("Leaf", CurveTarget::Rotation, Q(Quat::Identity()), Q(Quat::Euler(0.0f, 90.0f, 0.0f)))});
    clip->AddEvent(Event(0.5f, "Ping", 0.5f));
    clip->AddEvent(Event(1.0f, "Ping", 1.0f));
    player->SetClip(clip);
    leaf->transform()->SetLocalRotation(Quat::Euler(0.0f, 45.0f, 0.0f));  // not the clip's pose
  }
  float LeafYaw() const { return Quat::EulerAngles(leaf->transform()->localRotation()).y; }
  // The default state belongs to the clip given to SetClip; clips added by AddClip are reached by
  // name.
  float Normalized() { return player->defaultState()->normalizedTime(); }

  SceneObject* door = nullptr;
  SceneObject* leaf = nullptr;
  ClipPlayer* player = nullptr;
};

TEST_F(ClipPlayerTest, DoorOpensForwardAndClosesBackwardFrameByFrame) {
  // Sample at 0 before any update shows the door closed.
  player->defaultState()->SetNormalizedTime(0.0f);
  // Sample writes the pose for the current time at once, replacing the 45 degrees from SetUp, and
  // fires no events.
  player->Sample();
  EXPECT_NEAR(LeafYaw(), 0.0f, 1e-3f);
  EXPECT_TRUE(Trace().empty());

  player->defaultState()->speed = 1.0f;
  ASSERT_TRUE(player->Play());
  // Four frames of 0.25 s reach the end. The two after it must leave the time and the pose where
  // they are.
  const float forward[] = {0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 1.0f};
  for (float expected : forward) {
    Step(0.25f);
    EXPECT_NEAR(Normalized(), expected, 1e-5f);
    EXPECT_NEAR(LeafYaw(), 90.0f * expected, 1e-2f);
  }
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(Joined(), "ping@0.5 ping@1");

  Trace().clear();
  ClipState* s = player->defaultState();
  s->speed = -1.0f;
  // Backward play is given the end as its start, so the first frame of 0.25 s leads to 0.75.
  s->SetNormalizedTime(1.0f);
  ASSERT_TRUE(player->Play());
  const float backward[] = {0.75f, 0.5f, 0.25f, 0.0f, 0.0f};
  for (float expected : backward) {
    Step(0.25f);
    EXPECT_NEAR(Normalized(), expected, 1e-5f);
  }
  // The first pose, and never below 0.
  EXPECT_NEAR(LeafYaw(), 0.0f, 1e-3f);
  EXPECT_FALSE(player->isPlaying());
  // Both events once on the way back too, in the order met.
  EXPECT_EQ(Joined(), "ping@1 ping@0.5");
}

// A finished Once clip stands at its last time, with nothing left to play. Play must therefore
// rewind it to the start of its direction: 0 for a positive speed, 1 for a negative one.
TEST_F(ClipPlayerTest, AnEndedOnceClipPlayedAgainStartsOverInItsDirection) {
  struct Case {
    float speed;
    float endsAt;
  };
  for (const Case c : {Case{1.0f, 1.0f}, Case{-1.0f, 0.0f}}) {
    SCOPED_TRACE(c.speed);
    ClipState* s = player->defaultState();
    s->speed = c.speed;
    s->SetNormalizedTime(c.speed > 0 ? 0.0f : 1.0f);
    player->Play();
    for (int i = 0; i < 4; ++i) Step(0.3f);
    EXPECT_FLOAT_EQ(Normalized(), c.endsAt);
    // Played again without a time: from the start of its direction.
    Trace().clear();
    player->Play();
    Step(0.25f);
    EXPECT_NEAR(Normalized(), c.speed > 0 ? 0.25f : 0.75f, 1e-5f);
    // 0.25 s and three frames of 0.3 s make 1.15 s, enough to end the 1 s clip once and meet each
    // event once.
    for (int i = 0; i < 3; ++i) Step(0.3f);
    EXPECT_EQ(Joined(), c.speed > 0 ? "ping@0.5 ping@1" : "ping@1 ping@0.5");
    Trace().clear();
  }
}

TEST_F(ClipPlayerTest, EventsFireOncePerPassEvenWhenOneFrameCrossesThemAll) {
  player->Play();
  // The fixture raises the longest allowed frame to 10 s, so these 5 s arrive uncut. The second
  // frame finds the clip ended and fires nothing.
  Step(5.0f);  // one frame past both events and the end
  Step(5.0f);
  EXPECT_EQ(Joined(), "ping@0.5 ping@1");
}

TEST_F(ClipPlayerTest, AMethodNobodyHasIsLoggedOnce) {
  player->clip()->AddEvent(Event(0.2f, "ANIMATION_Nobody"));
  Testing::LogCapture log;
  for (int pass = 0; pass < 3; ++pass) {
    // Stop puts the time back to 0, so each of the three passes crosses the event at 0.2 s again;
    // still only one line may be logged.
    player->Stop();
    player->Play();
    Step(0.3f);
  }
  int lines = 0;
  for (const auto& line : log.Lines()) lines += line.text.find("ANIMATION_Nobody") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "'ANIMATION_Nobody' of clip 'door_open' on 'DoorRoot'"));
}

TEST_F(ClipPlayerTest, ALoopPlayedStoppedAndRestarted) {
  auto spin = Clip("spin", 1.0f, {Line("Leaf", CurveTarget::Position, Vector4(0.0f), Vector4(4.0f, 0, 0, 0))}, WrapMode::Loop);
  spin->AddEvent(Event(0.0f, "Pong"));
  player->AddClip(spin);
  ASSERT_TRUE(player->Play("spin"));
  // The times wrap within one pass: 1.2 s reads 0.2 and 2.0 s reads 0. That makes two wraps, which
  // with the first frame gives three pongs.
  const float times[] = {0.4f, 0.8f, 0.2f, 0.6f, 0.0f};
  for (float t : times) {
    Step(0.4f);
    EXPECT_NEAR(player->GetState("spin")->normalizedTime(), t, 1e-4f);
  }
  // The event at the start, once per pass: at the first frame and at each wrap.
  EXPECT_EQ(Joined(), "pong pong pong");
  EXPECT_TRUE(player->IsPlaying("spin"));

  Step(0.4f);
  const float x = leaf->transform()->localPosition().x;
  // Stop rewinds the clock but does not write the pose for time 0, so the leaf stays where the
  // last frame put it.
  player->Stop();
  EXPECT_FALSE(player->isPlaying());
  EXPECT_FLOAT_EQ(player->GetState("spin")->normalizedTime(), 0.0f);
  Step(0.4f);
  EXPECT_FLOAT_EQ(leaf->transform()->localPosition().x, x);  // stopped: the pose stays

  Trace().clear();
  player->Play("spin");
  Step(0.25f);
  EXPECT_NEAR(leaf->transform()->localPosition().x, 1.0f, 1e-4f);
  // A restart meets the event at 0 s again, and 0.25 s of the way to 4 is x = 1.
  EXPECT_EQ(Joined(), "pong");
}

TEST_F(ClipPlayerTest, ClampForeverHoldsTheEndAndKeepsPlaying) {
  // The wrap mode set on the state is the one that counts; the clip itself was built as Once.
  player->defaultState()->wrapMode = WrapMode::ClampForever;
  player->Play();
  for (int i = 0; i < 4; ++i) Step(0.3f);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_FLOAT_EQ(Normalized(), 1.0f);
  // Moves the leaf out of its end pose, so the next check passes only if the held clip writes it
  // again.
  leaf->transform()->SetLocalRotation(Quat::Identity());
  Step(0.3f);
  EXPECT_NEAR(LeafYaw(), 90.0f, 1e-2f);  // still written
  EXPECT_EQ(Joined(), "ping@0.5 ping@1");
}

TEST_F(ClipPlayerTest, MaterialFloatAndActiveCurvesWriteTheRendererAndTheObject) {
  SceneObject* body = SceneObject::Create("Body", door);
  auto* renderer = body->AddComponent<MeshRenderer>();
  SceneObject* glow = SceneObject::Create("Glow", door);
  glow->SetActive(false);
  auto fade = Clip("fade", 1.0f,
                   {Line("Body", CurveTarget::MaterialFloat, Vector4(0.0f), Vector4(1.0f), 1.0f, "_FadeVertical"),
                    Line("Glow", CurveTarget::Active, Vector4(0.0f), Vector4(1.0f))});
  // Moves the second key to 0.5 s. An active curve steps, so Glow is still off at 0.25 s and on
  // from 0.5 s, while the fade runs over the full second.
  fade->curves[1].times = {0.0f, 0.5f};
  player->AddClip(fade);
  player->Play("fade");
  Step(0.25f);
  EXPECT_NEAR(renderer->propertyBlock().GetFloat("_FadeVertical"), 0.25f, 1e-5f);
  EXPECT_FALSE(glow->activeSelf());
  Step(0.25f);
  Step(0.25f);
  EXPECT_NEAR(renderer->propertyBlock().GetFloat("_FadeVertical"), 0.75f, 1e-5f);
  EXPECT_TRUE(glow->activeSelf());
}

TEST_F(ClipPlayerTest, CurvesOnMissingObjectsAreLoggedOnceAndTheRestPlays) {
  Testing::LogCapture log;
  auto clip = Clip("partial", 1.0f,
                   {Line("Nowhere", CurveTarget::Position, Vector4(0.0f), Vector4(1.0f)),
                    Line("Leaf", CurveTarget::Position, Vector4(0.0f), Vector4(2.0f, 0, 0, 0))});
  player->AddClip(clip);
  player->Play("partial");
  Step(0.25f);
  Step(0.25f);
  EXPECT_NEAR(leaf->transform()->localPosition().x, 1.0f, 1e-4f);
  // Two frames ran with the missing object, yet there is one warning, and the Leaf curve of the
  // same clip still played.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("animates 'Nowhere', which is not below it"));
  EXPECT_FALSE(player->Play("absent"));
}

// Records the frame's phases around the animation of a clip that moves X.
class PhaseProbe : public Cloneable<PhaseProbe, MeshRenderer> {
public:
  // Has to be set before the first frame, because X() uses it without a null check.
  SceneObject* watched = nullptr;

protected:
  void Update() override { Trace().push_back("update@" + X()); }
  void LateUpdate() override { Trace().push_back("late@" + X()); }
  void OnDidApplyAnimationProperties() override { Trace().push_back("applied@" + X()); }

private:
  // Position in quarters as a whole number, so the trace compares exactly: x = 0.25 gives "1".
  std::string X() const { return std::to_string(static_cast<int>(std::lround(watched->transform()->localPosition().x * 4))); }
};

TEST_F(ClipPlayerTest, FrameOrderIsUpdateAnimationAppliedHookThenLateUpdate) {
  SceneObject* body = SceneObject::Create("Body", door);
  auto* probe = body->AddComponent<PhaseProbe>();
  probe->watched = leaf;
  player->AddClip(Clip("move", 1.0f,
                       {Line("Leaf", CurveTarget::Position, Vector4(0.0f), Vector4(1.0f, 0, 0, 0)),
                        Line("Body", CurveTarget::MaterialFloat, Vector4(0.0f), Vector4(1.0f), 1.0f, "_Alpha")}));
  player->Play("move");
  // Added as brain, overlay, shift but expected as brain, shift, overlay: the order value decides,
  // not the order of adding.
  FrameLoop::AddHook(FrameHook::LateUpdate, [] { Trace().push_back("brain"); }, LateUpdateOrder::CameraBrain);
  FrameLoop::AddHook(FrameHook::LateUpdate, [] { Trace().push_back("overlay"); }, LateUpdateOrder::ProjectionOverlay);
  FrameLoop::AddHook(FrameHook::LateUpdate, [] { Trace().push_back("shift"); }, LateUpdateOrder::ProjectionShift);
  // An opening frame of 0 s whose trace is thrown away, so that the comparison covers exactly one
  // frame.
  Step(0.0f);
  Trace().clear();
  Step(0.25f);
  // Update still sees the old position, 0; the applied hook and LateUpdate see the 0.25 written in
  // between. The three frame hooks run before the component's LateUpdate.
  EXPECT_EQ(Joined(), "update@0 applied@1 brain shift overlay late@1");
}

}  // namespace
