// The HUD rectangles that make room for the viri sheet: anchors per mode,
// eased frame by frame, at once on inactive objects, interrupted adjustments
// and the untouched horizontal edge offsets.

#include <gtest/gtest.h>

#include <vector>

#include "engine/async/RoutineScheduler.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/LocalEventDispatchers.h"
#include "ui/utils/RectTransformExtensions.h"
#include "views/virisheet/ViriSheetModeLayoutAdjuster.h"

namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::RectTransform;
using Vesko::Utils::RectTransformExtensions;
using Vesko::View::EViriSheetMode;
using Vesko::View::ViriSheetModeAdjustment;
using Vesko::View::ViriSheetModeLayoutAdjuster;

// Exact in binary: four frames make the default 0.5 s transition.
constexpr float kFrame = 0.125f;
// Two different offsets, neither of them zero, so that a swapped or cleared edge shows up in
// ExpectEdgesKept.
constexpr float kLeft = 10.0f;
constexpr float kRight = 20.0f;

// Puts the adjuster on a banner under a canvas of 1000 x 500 and drives time by hand. Nothing is
// placed until a test calls Init, which lets a test change the screen or the override rectangle
// first.
class ViriSheetModeLayoutAdjusterTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    Engine::Screen::SetHeadlessSize(1920, 1080);
    canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<RectTransform>()->SetSizeDelta({1000.0f, 500.0f});
    object = SceneObject::Create("Banner", canvas);
    rect = object->AddComponent<RectTransform>();
    rect->SetAnchorMin({0.0f, 0.0f});
    // A max x of 0.5 is no mode's first target, so a rectangle that nobody moved can be told from
    // one that was placed.
    rect->SetAnchorMax({0.5f, 1.0f});
    RectTransformExtensions::SetLeftOffset(*rect, kLeft);
    RectTransformExtensions::SetRightOffset(*rect, kRight);
    // Edit gets two pairs in the list below: the first ends at a max x of 0.6, the second at 0.5,
    // so the value reached tells which one was used.
    adjuster = object->AddComponent<ViriSheetModeLayoutAdjuster>();
    // Compare has no pair.
    adjuster->SetAdjustments({{EViriSheetMode::Hide, {0.0f, 0.0f}, {1.0f, 1.0f}},
                              {EViriSheetMode::Overview, {0.0f, 0.0f}, {0.8f, 1.0f}},
                              {EViriSheetMode::Edit, {0.0f, 0.2f}, {0.6f, 1.0f}},
                              {EViriSheetMode::Edit, {0.5f, 0.5f}, {0.5f, 0.5f}}});
    // A first frame, so that the routines see a frame's delta.
    Engine::FrameLoop::Step(kFrame);
  }
  void TearDown() override {
    // Cleanup comes first, while the two dispatcher registries it was given are still alive. One
    // test has already called it by then, so a second call must do no harm.
    adjuster->Cleanup();
    Engine::FrameLoop::ResetForTests();
    Engine::Screen::ResetForTests();
  }

  // Hands over the addresses of the fixture's own registries. The first test calls it twice
  // without a Cleanup in between.
  void Init() { adjuster->Init(&registry, &local); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) Engine::FrameLoop::Step(kFrame);
  }
  // The offsets are measured from the anchors. When max x goes from 1.0 to 0.6 the right anchor
  // travels 400 units on this canvas, and the edge has to travel with it to keep its 20.
  void ExpectEdgesKept() const {
    EXPECT_FLOAT_EQ(RectTransformExtensions::GetLeftOffset(*rect), kLeft);
    EXPECT_FLOAT_EQ(RectTransformExtensions::GetRightOffset(*rect), kRight);
  }

  Vesko::Events::EventDispatcherRegistry registry;
  Vesko::Events::LocalEventDispatchers local;
  SceneObject* canvas = nullptr;
  SceneObject* object = nullptr;
  RectTransform* rect = nullptr;
  ViriSheetModeLayoutAdjuster* adjuster = nullptr;
};

TEST_F(ViriSheetModeLayoutAdjusterTest, InitPutsTheFirstModeAtOnceWithTheSettingsDuration) {
  struct Case {
    int width, height;
    float anchorMaxX;
  };
  // 16:9 starts hidden; 4:3 offers only the overview.
  for (const Case& c : std::vector<Case>{{1920, 1080, 1.0f}, {1024, 768, 0.8f}}) {
    SCOPED_TRACE(c.width);
    // The size is set before Init because Init picks the starting mode from the screen's shape.
    Engine::Screen::SetHeadlessSize(c.width, c.height);
    // Back to the starting anchor, so that the second case does not begin from the 1.0 the first
    // one left.
    rect->SetAnchorMax({0.5f, 1.0f});
    Init();
    EXPECT_FLOAT_EQ(rect->anchorMax().x, c.anchorMaxX);
    // No frame has run since Init, so the first placement cannot have been a transition.
    EXPECT_FALSE(adjuster->IsAdjusting());
    EXPECT_FLOAT_EQ(adjuster->Duration(), 0.5f);
    ExpectEdgesKept();
  }
}

TEST_F(ViriSheetModeLayoutAdjusterTest, AnimatedChangeEasesOutFrameByFrameKeepingHorizontalEdges) {
  Init();  // Hide: max (1, 1)
  adjuster->_OnViriSheetModeChanged(EViriSheetMode::Edit);
  // The first pair of a mode wins; e = 1 - (1 - t)^2 at t = 0, 0.25, 0.5, 0.75, then the target.
  const std::vector<float> eased{0.0f, 0.4375f, 0.75f, 0.9375f, 1.0f};
  // Each pass checks first and steps afterwards, so frame 0 sees the anchors still unmoved with
  // the adjustment already running. At frame 1, e = 0.4375 gives a max x of 1 - 0.4 x 0.4375 =
  // 0.825 and a min y of 0.0875.
  for (std::size_t frame = 0; frame < eased.size(); ++frame) {
    SCOPED_TRACE(frame);
    const float e = eased[frame];
    EXPECT_FLOAT_EQ(rect->anchorMax().x, 1.0f - 0.4f * e);
    EXPECT_FLOAT_EQ(rect->anchorMin().y, 0.2f * e);
    EXPECT_FLOAT_EQ(rect->anchorMin().x, 0.0f);
    ExpectEdgesKept();
    EXPECT_EQ(adjuster->IsAdjusting(), frame + 1 < eased.size());
    Step();
  }
  // The loop stepped once more after the target was reached; the anchor must not have drifted past
  // it.
  EXPECT_FLOAT_EQ(rect->anchorMax().x, 0.6f);
}

TEST_F(ViriSheetModeLayoutAdjusterTest, ModeWithoutAdjustmentLeavesTheRectangle) {
  Init();
  Step();
  for (bool instant : {false, true}) {
    adjuster->_OnViriSheetModeChanged(EViriSheetMode::Compare, instant);
    // One frame more than a whole transition takes, so a change started by mistake would show.
    Step(5);
    EXPECT_FLOAT_EQ(rect->anchorMax().x, 1.0f);
    EXPECT_FLOAT_EQ(rect->anchorMin().y, 0.0f);
    EXPECT_FALSE(adjuster->IsAdjusting());
  }
}

TEST_F(ViriSheetModeLayoutAdjusterTest, InactiveObjectAppliesAtOnceActiveUnderInactiveParentDoesNothing) {
  Init();
  object->SetActive(false);
  adjuster->_OnViriSheetModeChanged(EViriSheetMode::Edit);
  // Checked without a step: an object that is itself inactive goes straight to the target.
  EXPECT_FLOAT_EQ(rect->anchorMax().x, 0.6f);
  ExpectEdgesKept();

  // Now the object is active and only its parent is not. An animated change is dropped here, so
  // Edit's 0.6 stays even after enough frames for a transition.
  object->SetActive(true);
  canvas->SetActive(false);
  adjuster->_OnViriSheetModeChanged(EViriSheetMode::Overview);
  Step(5);
  EXPECT_FLOAT_EQ(rect->anchorMax().x, 0.6f);
  EXPECT_FALSE(adjuster->IsAdjusting());
  // Asked for at once, it still snaps under the inactive parent.
  adjuster->_OnViriSheetModeChanged(EViriSheetMode::Overview, true);
  EXPECT_FLOAT_EQ(rect->anchorMax().x, 0.8f);
}

TEST_F(ViriSheetModeLayoutAdjusterTest, ChangeHalfwayRunsTheRestOfTheTimeFromTheAnchorsReached) {
  Init();
  adjuster->_OnViriSheetModeChanged(EViriSheetMode::Edit);
  // Two of the four frames: t = 0.5, so e = 1 - 0.5 x 0.5 = 0.75.
  Step(2);
  ASSERT_FLOAT_EQ(adjuster->AdjustmentProgress(), 0.5f);
  ASSERT_FLOAT_EQ(rect->anchorMax().x, 0.7f);  // 1 - 0.4 x 0.75

  adjuster->_OnViriSheetModeChanged(EViriSheetMode::Hide);
  // Half of the 0.5 s was used, so 0.25 s is left for the way back.
  EXPECT_FLOAT_EQ(adjuster->Duration(), 0.25f);
  // Two frames of 0.125 s from 0.7 back to 1: e = 0, 0.75, then the target.
  const std::vector<float> trace{0.7f, 0.925f, 1.0f};
  // The new change eases from 0.7, not from Edit's 0.6. After one frame t = 0.125 / 0.25 = 0.5 and
  // e = 0.75, which gives 0.7 + 0.3 x 0.75 = 0.925.
  for (std::size_t frame = 0; frame < trace.size(); ++frame) {
    SCOPED_TRACE(frame);
    EXPECT_FLOAT_EQ(rect->anchorMax().x, trace[frame]);
    ExpectEdgesKept();
    Step();
  }
  EXPECT_FALSE(adjuster->IsAdjusting());

  // A change from rest takes the whole transition time again.
  adjuster->_OnViriSheetModeChanged(EViriSheetMode::Edit);
  EXPECT_FLOAT_EQ(adjuster->Duration(), 0.5f);
  // Three frames are 0.375 s. Had the shortened 0.25 s been kept, the adjustment would be over by
  // now.
  Step(3);
  EXPECT_TRUE(adjuster->IsAdjusting());
  Step();
  EXPECT_FLOAT_EQ(rect->anchorMax().x, 0.6f);
}

TEST_F(ViriSheetModeLayoutAdjusterTest, BothDispatchersReachItUntilCleanup) {
  Init();
  // The match's dispatcher carries only the mode, and the change is animated. The local one below
  // also carries the instant flag.
  registry.InputDispachers.ViriSheetModeChangeDispatcher.Dispatch(EViriSheetMode::Edit);
  EXPECT_TRUE(adjuster->IsAdjusting());
  Step(5);
  EXPECT_FLOAT_EQ(rect->anchorMax().x, 0.6f);
  local.LocalInputEventDispatchers.ViriSheetModeChangeDispatcher.Dispatch(EViriSheetMode::Overview, true);
  // Reached with no frame in between, so the flag came through the dispatcher.
  EXPECT_FLOAT_EQ(rect->anchorMax().x, 0.8f);
  local.LocalInputEventDispatchers.ViriSheetModeChangeDispatcher.Dispatch(EViriSheetMode::Hide, false);
  EXPECT_TRUE(adjuster->IsAdjusting());
  Step(5);
  EXPECT_FLOAT_EQ(rect->anchorMax().x, 1.0f);

  adjuster->Cleanup();
  registry.InputDispachers.ViriSheetModeChangeDispatcher.Dispatch(EViriSheetMode::Edit);
  // The instant flag would move the anchor at once and the animated change above within four
  // frames, so a subscription left on either dispatcher would be seen.
  local.LocalInputEventDispatchers.ViriSheetModeChangeDispatcher.Dispatch(EViriSheetMode::Edit, true);
  Step(5);
  EXPECT_FLOAT_EQ(rect->anchorMax().x, 1.0f);
}

TEST_F(ViriSheetModeLayoutAdjusterTest, OverrideRectangleMovesInsteadOfItsOwn) {
  SceneObject* other = SceneObject::Create("Other", canvas);
  RectTransform* otherRect = other->AddComponent<RectTransform>();
  // Set before Init, so that the first placement already goes to the other rectangle.
  adjuster->SetOverrideReferenceTransform(otherRect);
  Init();
  adjuster->_OnViriSheetModeChanged(EViriSheetMode::Overview, true);
  EXPECT_FLOAT_EQ(otherRect->anchorMax().x, 0.8f);
  // Still the fixture's starting anchor: Init's Hide placement, which would have made it 1.0, did
  // not touch it either.
  EXPECT_FLOAT_EQ(rect->anchorMax().x, 0.5f);
}

}  // namespace
