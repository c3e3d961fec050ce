/*
 * Steps the frame loop by chosen frame lengths and compares what tweens write after each frame
 * with values worked out by hand. A tween's first tick applies its start value and uses no time,
 * so a 1 s tween stepped by 0.5 s ends on its third frame, and the tables count on that. Tweens
 * live in static state shared by the tests; the fixture clears it on both sides of each one.
 * Starting at -1 lets several tests tell a setter that never ran from one that wrote 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "../ui/core/UITestSupport.h"
#include "engine/math/Quat.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "support/TestSupport.h"

namespace {

using namespace Engine;
using Engine::Tween::EGlidexEase;
using Engine::Tween::EGlidexLoop;
using Engine::Tween::EvaluateEase;
using Engine::Tween::Glidex;
using Engine::Tween::GlidexDescr;

// Tween callbacks hold references to a test's local variables, so leftover tweens have to go
// before another test steps the loop. On the way out they are cleared ahead of the base class's
// teardown.
class GlidexTest : public UITesting::UITest {
protected:
  void SetUp() override {
    UITest::SetUp();
    Glidex::ResetForTests();
    UseLongFrames();
  }
  void TearDown() override {
    Glidex::ResetForTests();
    UITest::TearDown();
  }
  // Frames as long as the cases need (the clock caps them at 1/3 s otherwise).
  static void UseLongFrames() { Time::SetMaximumDeltaTime(10.0f); }
  // Steps frames of dt, recording the value after each.
  static std::vector<float> Frames(int count, float dt, const float& value) {
    std::vector<float> seen;
    for (int i = 0; i < count; ++i) {
      FrameLoop::Step(dt);
      seen.push_back(value);
    }
    return seen;
  }
};

// ASSERT_EQ returns from this helper alone, so on a length mismatch the calling test goes on, but
// expected is never read past its end. The frame number in the message counts from 0.
void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected, const std::string& label) {
  ASSERT_EQ(actual.size(), expected.size()) << label;
  for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << label << " frame " << i;
}

TEST_F(GlidexTest, AValueTweenPlaysFrameByFrameOnItsClock) {
  struct Case {
    std::string label;
    float delay;
    bool unscaled;
    float timeScale;
    std::vector<float> values;  // after each 0.25 s frame
    // -1 means that the tween is still running after the listed frames.
    int completesAfter;         // frames
  };
  // With a 0.5 s delay, two 0.25 s frames leave the value at -1, the third shows the start and the
  // seventh reaches 1. At half speed a frame is worth 0.125 s, so five frames, the first of them
  // free, get to 0.5. Unscaled time ignores the time scale and matches the plain case.
  const std::vector<Case> cases = {
      // The first tick shows the start and takes no time.
      {"plain", 0.0f, false, 1.0f, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f}, 5},
      {"delayed", 0.5f, false, 1.0f, {-1.0f, -1.0f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f}, 7},
      {"half speed", 0.0f, false, 0.5f, {0.0f, 0.125f, 0.25f, 0.375f, 0.5f}, -1},
      {"unscaled at half speed", 0.0f, true, 0.5f, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}, 5},
  };
  for (const Case& c : cases) {
    Glidex::ResetForTests();
    FrameLoop::ResetForTests();
    // The frame cap is lifted again after each FrameLoop reset. The time scale is then set for
    // each case, so that half speed does not carry over into the next one.
    UseLongFrames();
    Time::SetTimeScale(c.timeScale);
    float value = -1.0f;
    int completions = 0;
    int completedAt = -1;
    const int id = Glidex::Value(nullptr, [&value](float v) { value = v; }, 0.0f, 1.0f, 1.0f)
                       .SetDelay(c.delay)
                       .SetUnscaledTime(c.unscaled)
                       .SetOnComplete([&] { ++completions; })
                       .Id();
    std::vector<float> seen;
    for (std::size_t frame = 0; frame < c.values.size(); ++frame) {
      FrameLoop::Step(0.25f);
      seen.push_back(value);
      // Keeps the first completion's frame, counted from 1. The completions check further down
      // catches a callback that runs twice.
      if (completions == 1 && completedAt < 0) completedAt = static_cast<int>(frame) + 1;
    }
    ExpectNear(seen, c.values, c.label);
    EXPECT_EQ(completedAt, c.completesAfter) << c.label;
    EXPECT_LE(completions, 1) << c.label;
    // An id stays valid exactly as long as its tween has not completed.
    EXPECT_EQ(Glidex::IsTweening(id), c.completesAfter < 0) << c.label;
  }
}

TEST_F(GlidexTest, LoopsPlayOnceRestartOrGoBackAndForth) {
  struct Case {
    std::string label;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*setLoop)(GlidexDescr&);
    std::vector<float> values;  // 0.5 s frames of a 1 s tween from 0 to 1
    int completesAfter;
  };
  // Two clamped passes last 2 s, four frames after the free one, so they complete on frame 5.
  // Where the first pass ends the value is already back at 0, and 1 appears only at the very end.
  // One ping-pong means there and back, so it also takes 2 s and ends at 0.
  const std::vector<Case> cases = {
      {"no loop", [](GlidexDescr&) {}, {0.0f, 0.5f, 1.0f, 1.0f}, 3},
      {"once", [](GlidexDescr& d) { d.SetLoopOnce(); }, {0.0f, 0.5f, 1.0f, 1.0f}, 3},
      {"clamp twice", [](GlidexDescr& d) { d.SetLoopClamp(2); }, {0.0f, 0.5f, 0.0f, 0.5f, 1.0f, 1.0f}, 5},
      {"ping-pong once", [](GlidexDescr& d) { d.SetLoopPingPong(1); }, {0.0f, 0.5f, 1.0f, 0.5f, 0.0f, 0.0f}, 5},
      {"ping-pong for ever", [](GlidexDescr& d) { d.SetLoopPingPong(); },
       {0.0f, 0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 0.5f, 0.0f}, -1},
  };
  for (const Case& c : cases) {
    Glidex::ResetForTests();
    float value = -1.0f;
    int completedAt = -1;
    // Declared outside the loop because the completion callback captures it by reference and reads
    // the number of the frame being stepped.
    int frame = 0;
    GlidexDescr& descr = Glidex::Value(nullptr, [&value](float v) { value = v; }, 0.0f, 1.0f, 1.0f);
    descr.SetOnComplete([&] { completedAt = frame; });
    c.setLoop(descr);
    std::vector<float> seen;
    for (frame = 1; frame <= static_cast<int>(c.values.size()); ++frame) {
      FrameLoop::Step(0.5f);
      seen.push_back(value);
    }
    ExpectNear(seen, c.values, c.label);
    EXPECT_EQ(completedAt, c.completesAfter) << c.label;
  }
}

// The low 16 bits of an id are the slot, and the upper bits tell apart the tweens that have used
// it. The first id has slot 0 and is still positive, so its upper bits are not zero. The second
// has the same slot and a different id, which is what makes the first one stale.
TEST_F(GlidexTest, IdsNameOneTweenForItsLifeAndSteerIt) {
  float a = 0.0f;
  const int first = Glidex::Value(nullptr, [&a](float v) { a = v; }, 0.0f, 1.0f, 1.0f).Id();
  EXPECT_EQ(first & 0xFFFF, 0);  // the slot
  EXPECT_GT(first, 0);
  Glidex::Cancel(first);
  EXPECT_FALSE(Glidex::IsTweening(first));
  FrameLoop::Step(0.5f);  // the freed slot is reused
  float b = 0.0f;
  const int second = Glidex::Value(nullptr, [&b](float v) { b = v; }, 0.0f, 1.0f, 1.0f).Id();
  EXPECT_EQ(second & 0xFFFF, first & 0xFFFF);
  EXPECT_NE(second, first);
  EXPECT_EQ(Glidex::Descr(first), nullptr);  // a stale id never names the newer tween
  ASSERT_NE(Glidex::Descr(second), nullptr);
  EXPECT_EQ(Glidex::Descr(second)->LoopType(), EGlidexLoop::NotUsed);

  FrameLoop::Step(0.25f);  // start
  FrameLoop::Step(0.25f);
  EXPECT_NEAR(b, 0.25f, 1e-5f);
  Glidex::Pause(second);
  // The 0.75 s spent paused must not count: after resuming, one more frame gives 0.5 and not a
  // jump to the end.
  Frames(3, 0.25f, b);
  EXPECT_NEAR(b, 0.25f, 1e-5f);
  Glidex::Resume(second);
  FrameLoop::Step(0.25f);
  EXPECT_NEAR(b, 0.5f, 1e-5f);
  EXPECT_EQ(a, 0.0f);  // the cancelled tween never ran
  EXPECT_EQ(Glidex::RunningCount(), 1);
}

TEST_F(GlidexTest, ATweenCreatedPausedWaitsUntilResumed) {
  float value = -1.0f;
  // Paused straight after creation, before any tick, so the tween has not used its free first
  // frame. That frame comes after the resume: 2, then 3, then 4.
  GlidexDescr& descr = Glidex::Value(nullptr, [&value](float v) { value = v; }, 2.0f, 4.0f, 1.0f).Pause();
  const int id = descr.Id();
  Frames(3, 0.5f, value);
  EXPECT_EQ(value, -1.0f);  // not even its start was applied
  Glidex::Resume(id);
  ExpectNear(Frames(3, 0.5f, value), {2.0f, 3.0f, 4.0f}, "resumed");
  EXPECT_FALSE(Glidex::IsTweening(id));
}

TEST_F(GlidexTest, CancellingAnObjectsTweensLeavesOthersAndCompletesNone) {
  SceneObject* card = SceneObject::Create("Card");
  SceneObject* other = SceneObject::Create("Other");
  // The alpha tween targets a component and the scale tween targets the object itself. Cancelling
  // by object has to find both.
  auto* group = card->AddComponent<UI::CanvasGroup>();
  int completions = 0;
  const int scale = Glidex::Scale(card, Vector3(2.0f), 1.0f).SetOnComplete([&] { ++completions; }).Id();
  const int alpha = Glidex::Alpha(group, 0.0f, 1.0f).SetOnComplete([&] { ++completions; }).Id();
  const int kept = Glidex::MoveLocalX(other, 5.0f, 1.0f).Id();
  FrameLoop::Step(0.5f);
  EXPECT_TRUE(Glidex::IsTweening(card));
  Glidex::Cancel(card);
  EXPECT_FALSE(Glidex::IsTweening(card));
  EXPECT_FALSE(Glidex::IsTweening(scale));
  EXPECT_FALSE(Glidex::IsTweening(alpha));
  EXPECT_TRUE(Glidex::IsTweening(kept));
  // The earlier step was this tween's start frame, so the 2 s here are more than its 1 s needs.
  Frames(4, 0.5f, other->transform()->localPosition().x);
  EXPECT_EQ(completions, 0);
  EXPECT_FLOAT_EQ(other->transform()->localPosition().x, 5.0f);
  // Cancel by id may ask for the completion callback.
  int asked = 0;
  const int id = Glidex::Value(nullptr, [](float) {}, 0.0f, 1.0f, 1.0f).SetOnComplete([&] { ++asked; }).Id();
  // The second argument asks for completion; without it, as in the cancel by object above, the
  // callbacks stay silent.
  Glidex::Cancel(id, true);
  EXPECT_EQ(asked, 1);
}

TEST_F(GlidexTest, ATweenWhoseTargetIsDestroyedStopsQuietly) {
  SceneObject* card = SceneObject::Create("Card");
  UI::RectTransform* rect = UITesting::MakeRect("Image");
  auto* image = rect->sceneObject()->AddComponent<UI::Image>();
  int completions = 0;
  const int onObject = Glidex::RotateAround(card, Vector3(0, 1, 0), 90.0f, 1.0f)
                           .SetOnComplete([&] { ++completions; })
                           .Id();
  const int onComponent = Glidex::Color(image, Color(1, 0, 0, 1), 1.0f).SetOnComplete([&] { ++completions; }).Id();
  FrameLoop::Step(0.25f);
  ASSERT_NE(Glidex::Descr(onObject), nullptr);
  EXPECT_EQ(Glidex::Descr(onObject)->Target(), card->transform());
  // One target goes by deferred destruction and the other at once. Both ids have to stop resolving
  // before the next frame.
  Object::Destroy(card);
  Object::DestroyImmediate(image);
  // Already gone for a caller in the same frame.
  EXPECT_EQ(Glidex::Descr(onObject), nullptr);
  EXPECT_EQ(Glidex::Descr(onComponent), nullptr);
  FrameLoop::Step(0.25f);
  // Longer than the whole tween, so one that had survived would complete here and show up in the
  // count.
  FrameLoop::Step(2.0f);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(Glidex::RunningCount(), 0);
}

TEST_F(GlidexTest, HelpersMoveTheirPropertyFromWhereItIsWhenTheyStart) {
  SceneObject* object = SceneObject::Create("Object");
  UI::RectTransform* rect = UITesting::MakeRect("Rect");
  auto* image = rect->sceneObject()->AddComponent<UI::Image>();
  auto* group = rect->sceneObject()->AddComponent<UI::CanvasGroup>();
  object->transform()->SetLocalScale(Vector3(1.0f));
  object->transform()->SetLocalPosition(Vector3(2.0f, 7.0f, 0.0f));
  rect->SetSizeDelta(Vector2(100.0f, 50.0f));
  image->SetColor(Color(1.0f, 1.0f, 1.0f, 1.0f));
  group->SetAlpha(1.0f);

  // None of these calls names a start value; each tween picks up the property as set above.
  // Halfway through, scale 1 to 3 gives 2, x 2 to 4 gives 3, width 100 to 200 gives 150 and green
  // 1 to 0.5 gives 0.75.
  Glidex::Scale(object, Vector3(3.0f), 1.0f);
  Glidex::MoveLocalX(object, 4.0f, 1.0f);
  Glidex::RotateAround(object, Vector3(0, 1, 0), 180.0f, 1.0f);
  Glidex::Size(rect, Vector2(200.0f, 150.0f), 1.0f);
  Glidex::Color(image, Color(0.0f, 0.5f, 1.0f, 0.5f), 1.0f);
  Glidex::Alpha(group, 0.0f, 1.0f);
  FrameLoop::Step(0.5f);  // start
  FrameLoop::Step(0.5f);  // halfway
  EXPECT_NEAR(object->transform()->localScale().x, 2.0f, 1e-5f);
  EXPECT_NEAR(object->transform()->localPosition().x, 3.0f, 1e-5f);
  EXPECT_NEAR(object->transform()->localPosition().y, 7.0f, 1e-5f);  // only x moves
  // Turned 90 degrees about y, the z axis points along x, so an x of 1 means a quarter turn in the
  // positive direction.
  const Vector3 forward = object->transform()->rotation() * Vector3(0, 0, 1);
  EXPECT_NEAR(forward.x, 1.0f, 1e-4f);  // a quarter of the half turn about up
  EXPECT_NEAR(rect->sizeDelta().x, 150.0f, 1e-3f);
  EXPECT_NEAR(rect->sizeDelta().y, 100.0f, 1e-3f);
  EXPECT_NEAR(image->color().g, 0.75f, 1e-5f);
  EXPECT_NEAR(image->color().a, 0.75f, 1e-5f);
  EXPECT_NEAR(group->alpha(), 0.5f, 1e-5f);
  FrameLoop::Step(0.5f);
  EXPECT_NEAR(object->transform()->localScale().z, 3.0f, 1e-5f);
  EXPECT_NEAR(rect->sizeDelta().y, 150.0f, 1e-3f);
  EXPECT_NEAR(image->color().b, 1.0f, 1e-5f);
  EXPECT_NEAR(group->alpha(), 0.0f, 1e-5f);
  EXPECT_EQ(Glidex::RunningCount(), 0);

  // Alpha on a graphic keeps its colour; colours stay in range whatever the curve.
  image->SetColor(Color(0.2f, 0.4f, 0.6f, 1.0f));
  // This curve dips below 0 early on, which would carry an alpha going from 1 to 0 above 1 if it
  // were not limited.
  Glidex::Alpha(image, 0.0f, 1.0f).SetEase(EGlidexEase::EaseInBack);
  Frames(3, 0.25f, image->color().a);
  EXPECT_NEAR(image->color().r, 0.2f, 1e-5f);
  EXPECT_LE(image->color().a, 1.0f);
}

// Two scale tweens, a callback and a 0.1 s delay make a sequence of 0.3 s, the callback taking no
// time. In 0.05 s frames the scale climbs for two, holds for two and falls for two after the start
// frame. The second tween is created while the scale is still 1 but plays from 1.3, where the
// first one leaves it.
TEST_F(GlidexTest, ASequencePlaysItsPartsInTurnAndChainsTheirStarts) {
  SceneObject* button = SceneObject::Create("Button");
  std::vector<std::string> calls;
  GlidexDescr& up = Glidex::Scale(button, Vector3(1.3f), 0.1f).SetOnComplete([&] { calls.push_back("up done"); });
  GlidexDescr& down = Glidex::Scale(button, Vector3(1.0f), 0.1f);
  const int upId = up.Id();
  GlidexDescr& pulse = Glidex::Sequence();
  pulse.Append(up).AppendCallback([&] { calls.push_back("between"); }).AppendDelay(0.1f).Append(down);
  pulse.SetOnComplete([&] { calls.push_back("pulse done"); });
  const int pulseId = pulse.Id();
  EXPECT_FLOAT_EQ(pulse.Duration(), 0.3f);

  // Later readings through x see the scale change only if localScale() returns a reference to the
  // stored vector. With a copy, x would stay at its first value.
  const float& x = button->transform()->localScale().x;
  ExpectNear(Frames(6, 0.05f, x), {1.0f, 1.15f, 1.3f, 1.3f, 1.3f, 1.15f}, "pulse");
  EXPECT_EQ(calls, (std::vector<std::string>{"up done", "between"}));
  FrameLoop::Step(0.05f);
  EXPECT_FLOAT_EQ(x, 1.0f);
  EXPECT_EQ(calls.back(), "pulse done");
  EXPECT_FALSE(Glidex::IsTweening(pulseId));
  EXPECT_FALSE(Glidex::IsTweening(upId));  // the parts go with their sequence

  // A looping sequence (there and back) plays its parts backwards too.
  float value = -1.0f;
  // One pass takes 1 s: 0 up to 1, then down to 0.5. The way back starts with the second part
  // reversed, so after 0.5 come 0.75 and 1.
  GlidexDescr& glow = Glidex::Sequence();
  glow.Append(Glidex::Value(nullptr, [&value](float v) { value = v; }, 0.0f, 1.0f, 0.5f))
      .Append(Glidex::Value(nullptr, [&value](float v) { value = v; }, 1.0f, 0.5f, 0.5f))
      .SetLoopPingPong();
  ExpectNear(Frames(7, 0.25f, value), {0.0f, 0.5f, 1.0f, 0.75f, 0.5f, 0.75f, 1.0f}, "glow");
  // A ping-pong without a count never ends by itself, so it is cancelled here.
  Glidex::Cancel(glow.Id());
  EXPECT_EQ(Glidex::RunningCount(), 0);
}

TEST_F(GlidexTest, UpdateLastPutsATweenAtItsEndWithoutCompletingIt) {
  SceneObject* object = SceneObject::Create("Object");
  int completions = 0;
  const int id = Glidex::MoveLocalX(object, 8.0f, 2.0f).SetDelay(1.0f).SetOnComplete([&] { ++completions; }).Id();
  FrameLoop::Step(0.1f);
  // The tween is still in its 1 s delay, and the last update has to put the object at 8 all the
  // same. The cancel that follows keeps the long frame from completing it.
  Glidex::Descr(id)->UpdateLast();
  Glidex::Cancel(id);
  EXPECT_FLOAT_EQ(object->transform()->localPosition().x, 8.0f);
  FrameLoop::Step(3.0f);
  EXPECT_EQ(completions, 0);

  float value = 0.0f;
  GlidexDescr& pulse = Glidex::Value(nullptr, [&value](float v) { value = v; }, 1.0f, 2.0f, 1.0f).SetLoopPingPong();
  Frames(2, 0.5f, value);
  // Two frames have brought the value to 1.5, so a result of 1 comes from this call.
  pulse.UpdateLast();  // back and forth ends where it began
  EXPECT_FLOAT_EQ(value, 1.0f);
}

// Notes the same variable once in Update and once in LateUpdate, which shows on which side of each
// the tween tick falls. The source pointer is read without a check, so it has to be set before the
// first frame.
class LateReader : public Cloneable<LateReader> {
public:
  const float* source = nullptr;
  float inUpdate = -1.0f;
  float inLateUpdate = -1.0f;

protected:
  void Update() override { inUpdate = *source; }
  void LateUpdate() override { inLateUpdate = *source; }
};

TEST_F(GlidexTest, TweensAreTickedAfterUpdateAndBeforeLateUpdate) {
  float value = -1.0f;
  auto* reader = SceneObject::Create("Reader")->AddComponent<LateReader>();
  reader->source = &value;
  Glidex::Value(nullptr, [&value](float v) { value = v; }, 0.0f, 1.0f, 1.0f);
  FrameLoop::Step(0.5f);
  FrameLoop::Step(0.5f);
  // In the second frame Update still sees the 0 written by the first tick, while LateUpdate sees
  // the 0.5 written in between.
  EXPECT_FLOAT_EQ(reader->inUpdate, 0.0f);
  EXPECT_FLOAT_EQ(reader->inLateUpdate, 0.5f);
}

TEST_F(GlidexTest, AThrowingCallbackCancelsOnlyItsTween) {
  float kept = 0.0f;
  const int bad = Glidex::Value(nullptr, [](float v) {
                    // The first tick passes 0 and goes through; the second passes 0.5 and throws.
                    // The other tween, created after this one, must still reach 1 on the third
                    // frame.
                    if (v > 0.0f) throw std::runtime_error("broken view");
                  }, 0.0f, 1.0f, 1.0f).Id();
  Glidex::Value(nullptr, [&kept](float v) { kept = v; }, 0.0f, 1.0f, 1.0f);
  Testing::LogCapture log;
  Frames(3, 0.5f, kept);
  EXPECT_FLOAT_EQ(kept, 1.0f);
  EXPECT_FALSE(Glidex::IsTweening(bad));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "broken view"));
}

TEST_F(GlidexTest, CallbacksMayCancelAndStartTweens) {
  float second = -1.0f;
  int secondId = -1;
  int selfId = -1;
  // The callback reads selfId by reference. That works because the setter first runs in a later
  // tick, when the assignment is done. The secondId test keeps it from starting more than one
  // tween.
  selfId = Glidex::Value(nullptr, [&](float v) {
             if (v >= 0.5f && secondId < 0) {
               Glidex::Cancel(selfId);
               secondId = Glidex::Value(nullptr, [&second](float w) { second = w; }, 10.0f, 20.0f, 1.0f).Id();
             }
           }, 0.0f, 1.0f, 1.0f).Id();
  FrameLoop::Step(0.5f);
  FrameLoop::Step(0.5f);  // the callback cancels its own tween and starts another
  EXPECT_FALSE(Glidex::IsTweening(selfId));
  // The cancelled tween's callback was still running when the new one was created, so the new one
  // must not be put in the same slot.
  EXPECT_NE(secondId & 0xFFFF, selfId & 0xFFFF);  // its slot was still in use
  EXPECT_EQ(second, -1.0f);                       // made during the tick: it starts on the next
  ExpectNear(Frames(3, 0.5f, second), {10.0f, 15.0f, 20.0f}, "second");

  // The same from a forced last update, outside the tick.
  int lastId = -1;
  int laterId = -1;
  lastId = Glidex::Value(nullptr, [&](float v) {
             if (v >= 1.0f && laterId < 0) {
               Glidex::Cancel(lastId);
               laterId = Glidex::Value(nullptr, [](float) {}, 0.0f, 1.0f, 1.0f).Id();
             }
           }, 0.0f, 1.0f, 1.0f).Id();
  // Forces the value to 1, which makes the callback cancel the very tween whose method is on the
  // stack.
  Glidex::Descr(lastId)->UpdateLast();
  EXPECT_FALSE(Glidex::IsTweening(lastId));
  EXPECT_TRUE(Glidex::IsTweening(laterId));
  EXPECT_NE(laterId & 0xFFFF, lastId & 0xFFFF);
}

TEST_F(GlidexTest, TweensTickAgainAfterTheFrameLoopDroppedItsHooks) {
  float leftover = -1.0f;
  Glidex::Value(nullptr, [&leftover](float v) { leftover = v; }, 0.0f, 1.0f, 10.0f);
  FrameLoop::ResetForTests();  // takes the tick hook; the tween above lives on
  UseLongFrames();
  float value = -1.0f;
  Glidex::Value(nullptr, [&value](float v) { value = v; }, 0.0f, 1.0f, 1.0f);
  ExpectNear(Frames(2, 0.5f, value), {0.0f, 0.5f}, "after the reset");
  // The old tween had not ticked before the reset, so of these two frames the first is its start
  // and the second adds 0.5 s of 10 s, which is 0.05.
  EXPECT_NEAR(leftover, 0.05f, 1e-5f);  // ticked again too
}

TEST(GlidexEaseTest, CurvesEndExactlyAndKeepTheirShape) {
  // Walks the enum by number up to EaseOutBack, so a curve declared after that one is not covered.
  // The ends are compared exactly, because rounding there would leave a finished tween just short
  // of its target.
  for (int e = 0; e <= static_cast<int>(EGlidexEase::EaseOutBack); ++e) {
    const auto ease = static_cast<EGlidexEase>(e);
    EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f) << e;
    EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f) << e;
  }
  struct Case {
    EGlidexEase ease;
    float t;
    float expected;
  };
  // The "out" curves mirror the "in" ones: at 0.5, quad gives 1 - 0.25 = 0.75 and quint 1 -
  // 0.03125 = 0.96875. The in-out quad is 2 x 0.0625 = 0.125 at a quarter and 1 - 0.125 = 0.875 at
  // three quarters.
  const std::vector<Case> cases = {
      {EGlidexEase::Linear, 0.3f, 0.3f},         {EGlidexEase::EaseInQuad, 0.5f, 0.25f},
      {EGlidexEase::EaseOutQuad, 0.5f, 0.75f},   {EGlidexEase::EaseInOutQuad, 0.25f, 0.125f},
      {EGlidexEase::EaseInOutQuad, 0.75f, 0.875f}, {EGlidexEase::EaseInCubic, 0.5f, 0.125f},
      {EGlidexEase::EaseOutCubic, 0.5f, 0.875f}, {EGlidexEase::EaseInOutCubic, 0.5f, 0.5f},
      {EGlidexEase::EaseInQuart, 0.5f, 0.0625f}, {EGlidexEase::EaseOutQuint, 0.5f, 0.96875f},
      {EGlidexEase::EaseOutSine, 0.5f, std::sqrt(0.5f)}, {EGlidexEase::EaseOutCirc, 0.5f, std::sqrt(0.75f)},
  };
  for (const Case& c : cases) EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);
  // The back curves leave the 0 to 1 range on purpose: the "in" one pulls back first and the "out"
  // one overshoots.
  EXPECT_LT(EvaluateEase(EGlidexEase::EaseInBack, 0.2f), 0.0f);
  EXPECT_GT(EvaluateEase(EGlidexEase::EaseOutBack, 0.6f), 1.0f);
}

}  // namespace
