/*
 * Drives a Touchscreen directly with begin, move and end calls and checks what each frame makes of
 * them. Calls between frames show nothing until Input::BeginFrame(), which settles one phase per
 * touch. An ended touch is therefore still listed for one frame before its place is given up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "InputTestSupport.h"
#include "engine/input/Input.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/Touchscreen.h"

using namespace Engine;

namespace {

class TouchscreenTest : public InputTesting::InputTest {
protected:
  void SetUp() override {
    InputTest::SetUp();
    screen = std::make_shared<Touchscreen>();
    InputSystem::AddDevice(screen);
  }
  // The phases in the order of touches(), so one comparison checks both how many touches there are
  // and the state of each.
  std::vector<TouchPhase> Phases() const {
    std::vector<TouchPhase> out;
    for (const TouchState& t : screen->touches()) out.push_back(t.phase);
    return out;
  }
  std::shared_ptr<Touchscreen> screen;
};

TEST_F(TouchscreenTest, TouchesGoThroughTheirPhasesFrameByFrame) {
  screen->BeginTouch(42, {10, 20});
  EXPECT_TRUE(screen->touches().empty());  // nothing before the frame
  Input::BeginFrame();
  ASSERT_EQ(screen->touchCount(), 1);
  const TouchState first = screen->touches()[0];
  EXPECT_EQ(first.phase, TouchPhase::Began);
  // Touch ids are counted from 1 as touches begin and are not the caller's finger ids: finger 42
  // becomes 1 and finger 43 becomes 2.
  EXPECT_EQ(first.touchId, 1);
  EXPECT_EQ(first.position, glm::vec2(10, 20));

  Input::BeginFrame();
  EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Stationary}));
  screen->MoveTouch(42, {15, 18});
  screen->BeginTouch(43, {300, 300});
  Input::BeginFrame();
  EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Moved, TouchPhase::Began}));
  // From (10, 20) to (15, 18), while the start position stays where the finger came down.
  EXPECT_EQ(screen->touches()[0].delta, glm::vec2(5, -2));
  EXPECT_EQ(screen->touches()[0].startPosition, glm::vec2(10, 20));
  EXPECT_EQ(screen->touches()[1].touchId, 2);
  EXPECT_EQ(screen->primaryTouch().touchId, 1);  // the first finger stays primary

  screen->EndTouch(42, {15, 18});
  Input::BeginFrame();
  EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Ended, TouchPhase::Stationary}));
  Input::BeginFrame();
  EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Stationary}));
  EXPECT_EQ(screen->primaryTouch().phase, TouchPhase::None);  // the second never became primary
  // The last argument ends the touch as Canceled instead of Ended.
  screen->EndTouch(43, {300, 300}, true);
  Input::BeginFrame();
  EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Canceled}));
  Input::BeginFrame();
  EXPECT_TRUE(screen->touches().empty());
}

TEST_F(TouchscreenTest, ATapBetweenFramesStillBeginsAndEndsAndDrivesPress) {
  InputActionMap map("UI_Core");
  InputAction& click = map.AddAction("Click", InputActionType::Button, "<Touchscreen>/press");
  InputAction& point = map.AddAction("Point", InputActionType::PassThrough, "<Touchscreen>/primaryTouch/position");
  map.Enable();

  screen->BeginTouch(1, {50, 60});
  // Both calls fall before one frame. The end is held back to the next frame so that the press is
  // seen, but its position already counts: x reads 52 and not 50.
  screen->EndTouch(1, {52, 60});
  Input::BeginFrame();
  EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Began}));
  EXPECT_TRUE(click.WasPressedThisFrame());
  EXPECT_EQ(point.ReadValue<glm::vec2>(), glm::vec2(52, 60));
  Input::BeginFrame();
  EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Ended}));
  EXPECT_TRUE(click.WasReleasedThisFrame());
  Input::BeginFrame();
  EXPECT_EQ(screen->touchCount(), 0);
}

TEST_F(TouchscreenTest, MoreFingersThanSlotsAndBadPositionsAreIgnored) {
  // Finger f lies at x = f and the first ones get the slots, so touch9 must read x 9; the two
  // beyond the limit push nobody out.
  for (int f = 0; f < Touchscreen::kMaxTouches + 2; ++f) screen->BeginTouch(f, {1.0f * f, 0});
  screen->BeginTouch(99, {std::nanf(""), 0});
  screen->MoveTouch(1000, {1, 1});  // unknown finger
  Input::BeginFrame();
  EXPECT_EQ(screen->touchCount(), Touchscreen::kMaxTouches);
  ASSERT_NE(screen->TryGetChildControl("touch9/position"), nullptr);
  EXPECT_EQ(screen->TryGetChildControl("touch9/position")->ReadValue().vector, glm::vec2(9, 0));
}

}  // namespace
