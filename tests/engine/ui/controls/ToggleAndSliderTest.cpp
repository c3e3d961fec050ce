/*
 * Drives toggles, a slider and a scrollbar through simulated pointer and axis input and checks the
 * values, notifications and selection that result. A test first places its controls on the canvas
 * that the shared fixture makes, and runs a frame so that they are laid out. It then changes the
 * input state or calls a setter, and runs further frames wherever the effect depends on input or
 * layout. The slider tests extend that fixture with a complete slider and a list of the values it
 * reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "tests/engine/ui/events/EventTestSupport.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

class ControlsTest : public UITesting::EventTest {
protected:
  void SetUp() override {
    EventTest::SetUp();
    canvas = MakeCanvas();
  }

  Canvas* canvas = nullptr;
};

TEST_F(ControlsTest, AToggleGroupKeepsOneOnUnlessSwitchingOffIsAllowed) {
  SceneObject* groupObject = SceneObject::Create("Group", canvas->sceneObject());
  auto* group = groupObject->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> log;
  for (int i = 0; i < 3; ++i) {
    // The boxes are 40 wide and start at x = 20, 80 and 140, so a click at (100, 40) hits the
    // centre of the second.
    Image* box = MakeImage("T" + std::to_string(i), canvas->sceneObject(), Rect(20.0f + 60.0f * i, 20, 40, 40));
    Toggle* t = box->sceneObject()->AddComponent<Toggle>();
    // The state is set before the listener is attached, so this call leaves no entry in the log.
    t->SetIsOn(i == 0);
    t->SetGroup(group);
    t->onValueChanged().Add([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
    toggles.push_back(t);
  }
  Frame();
  // Drops whatever joining the group and the first frame reported, so the comparison below sees
  // the click alone.
  log.clear();

  Click({100, 40});  // the second one
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[1]->isOn());
  // The order matters too: the old toggle reports off before the new one reports on.
  EXPECT_EQ(log, (std::vector<std::string>{"0-", "1+"}));
  EXPECT_EQ(group->GetFirstActiveToggle(), toggles[1]);

  Click({100, 40});  // the one that is on stays on
  EXPECT_TRUE(toggles[1]->isOn());
  EXPECT_EQ(group->ActiveToggles().size(), 1u);

  group->SetAllowSwitchOff(true);
  Click({100, 40});
  EXPECT_FALSE(group->AnyTogglesOn());

  // Losing the member that was on hands the state to another one.
  group->SetAllowSwitchOff(false);
  // Makes the third toggle the one that is on, so destroying it would leave the group with none.
  toggles[2]->SetIsOn(true);
  Object::DestroyImmediate(toggles[2]->sceneObject());
  EXPECT_TRUE(group->AnyTogglesOn());
  // The destroyed toggle has left the member list as well. The test's own vector still holds its
  // pointer, which must not be used from here on.
  EXPECT_EQ(group->toggles().size(), 2u);

  // A toggle that is no member is refused by the group.
  Image* stray = MakeImage("Stray", canvas->sceneObject(), Rect(300, 20, 40, 40));
  // It is never given a group, so the call below must not switch the real members off.
  Toggle* outsider = stray->sceneObject()->AddComponent<Toggle>();
  group->NotifyToggleOn(outsider);
  EXPECT_TRUE(group->AnyTogglesOn());
}

// A 200 x 20 slider at (100, 100): fill area and handle slide area fill it,
// the handle 20 wide.
class SliderTest : public ControlsTest {
protected:
  void SetUp() override {
    ControlsTest::SetUp();
    Image* track = MakeImage("Slider", canvas->sceneObject(), Rect(100, 100, 200, 20));
    slider = track->sceneObject()->AddComponent<Slider>();
    // Anchors from 0 to 1 with no size delta make a rect exactly as large as its parent.
    auto stretch = [](const char* name, SceneObject* parent) {
      SceneObject* o = SceneObject::Create(name, parent);
      auto* rt = o->AddComponent<RectTransform>();
      rt->SetAnchors(Vector2(0.0f), Vector2(1.0f));
      rt->SetSizeDelta(Vector2(0.0f));
      rt->SetAnchoredPosition(Vector2(0.0f));
      return rt;
    };
    RectTransform* fillArea = stretch("Fill Area", track->sceneObject());
    fill = stretch("Fill", fillArea->sceneObject());
    RectTransform* slideArea = stretch("Handle Slide Area", track->sceneObject());
    handle = stretch("Handle", slideArea->sceneObject());
    handle->SetSizeDelta(Vector2(20.0f, 0.0f));
    handle->sceneObject()->AddComponent<Image>();
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    // Records each reported value in order; a test clears the list before the part it wants to
    // check.
    slider->onValueChanged().Add([this](float v) { values.push_back(v); });
    Frame();
  }

  // Corners 0 and 2 are diagonally opposite, so the mean of their x is the centre.
  float HandleCenterX() const {
    const auto c = handle->GetWorldCorners();
    return (c[0].x + c[2].x) * 0.5f;
  }

  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  RectTransform* handle = nullptr;
  std::vector<float> values;
};

TEST_F(SliderTest, ThePointerSetsTheValueAndTheHandleFollows) {
  EXPECT_FLOAT_EQ(slider->value(), 0.0f);
  // The track runs from x = 100 to 300, so 250 gives (250 - 100) / 200 = 0.75. The handle is still
  // around x = 100, so the press lands on the bare track and the value jumps there.
  input->mouse = Vector2(250, 110);
  Frame();
  input->Press();
  Frame();
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  EXPECT_NEAR(HandleCenterX(), 250.0f, 0.01f);
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.75f);
  // No drag threshold: the first pixel moves it, and it stops at the end.
  input->mouse = Vector2(251, 110);
  Frame();
  EXPECT_NEAR(slider->value(), 0.755f, 1e-4f);
  // 390 is past the track's end at 300, so the value is held at 1.
  input->mouse = Vector2(390, 110);
  Frame();
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  input->Release();
  Frame();

  // Grabbing the handle off its centre does not make it jump.
  slider->SetValue(0.5f);
  // Lets the handle settle at its new place before the press. At 0.5 its centre is at 200 and it
  // covers 190 to 210, so 205 grabs it 5 units right of centre.
  Frame(0.5f);
  input->mouse = Vector2(205, 110);
  Frame();
  input->Press();
  Frame();
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  input->mouse = Vector2(225, 110);
  Frame();
  // The grab offset is kept: (225 - 5 - 100) / 200 = 0.6, where the bare pointer position would
  // give 0.625.
  EXPECT_NEAR(slider->value(), 0.6f, 1e-4f);
  input->Release();
  Frame();

  slider->SetDirection(Slider::Direction::RightToLeft);
  // 150 lies a quarter of the way from the left, which is 0.75 when measured from the right.
  Click({150, 110});
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
}

TEST_F(SliderTest, WholeNumbersStepWithMovesAndValuesClamp) {
  slider->SetMinValue(0.0f);
  slider->SetMaxValue(10.0f);
  slider->SetWholeNumbers(true);
  // Rounds to the nearest whole number, 4; the 42 further down is clamped to the maximum instead.
  slider->SetValue(3.6f);
  EXPECT_FLOAT_EQ(slider->value(), 4.0f);
  slider->SetValue(42.0f);
  EXPECT_FLOAT_EQ(slider->value(), 10.0f);
  values.clear();

  // Axis moves go to the selected object, so without this the slider would not receive them.
  eventSystem->SetSelectedGameObject(slider->sceneObject());
  // One call is one step: the axis is held for a frame and then released for another, so the next
  // call counts as a new press.
  auto move = [this](float x) {
    input->axes["Horizontal"] = x;
    Frame(0.3f);
    input->axes.clear();
    Frame(0.3f);
  };
  move(-1);
  move(-1);
  EXPECT_FLOAT_EQ(slider->value(), 8.0f);
  move(1);
  move(1);
  move(1);  // at the top already
  EXPECT_FLOAT_EQ(slider->value(), 10.0f);
  // Five moves but four entries: the last one, made at the maximum, changes nothing and so reports
  // nothing.
  EXPECT_EQ(values, (std::vector<float>{9.0f, 8.0f, 9.0f, 10.0f}));

  slider->SetValueWithoutNotify(2.0f);
  EXPECT_EQ(values.size(), 4u);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.2f);
  // Minimum and maximum are now both 0. The normalized value would divide by that zero range, so
  // it is defined as 0.
  slider->SetMaxValue(0.0f);  // an empty range
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.0f);
}

}  // namespace

namespace {

TEST_F(ControlsTest, AScrollbarStepsAlongItsAxisAndNavigatesAcrossIt) {
  Image* track = MakeImage("Scrollbar", canvas->sceneObject(), Rect(300, 50, 20, 200));
  SceneObject* handleObject = SceneObject::Create("Handle", track->sceneObject());
  auto* handle = handleObject->AddComponent<RectTransform>();
  handle->SetSizeDelta(Vector2(0.0f));
  auto* bar = track->sceneObject()->AddComponent<Scrollbar>();
  bar->SetHandleRect(handle);
  bar->SetDirection(Scrollbar::Direction::BottomToTop);
  bar->SetNumberOfSteps(5);  // steps of a quarter
  bar->SetValue(0.5f);
  // Its centre is at y = 150, level with the centre of the track (50 to 250), so a move to the
  // left finds it.
  Image* neighbour = MakeImage("Left", canvas->sceneObject(), Rect(200, 140, 20, 20));
  neighbour->sceneObject()->AddComponent<Selectable>();
  Frame();

  eventSystem->SetSelectedGameObject(bar->sceneObject());
  auto move = [this](float x, float y) {
    input->axes["Horizontal"] = x;
    input->axes["Vertical"] = y;
    Frame(0.3f);
    input->axes.clear();
    Frame(0.3f);
  };
  move(0, 1);
  EXPECT_FLOAT_EQ(bar->value(), 0.75f);
  move(0, 1);
  move(0, 1);  // the end: stays, and does not leave upwards
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), bar->sceneObject());
  // The value stays at 1 when the direction flips, which is why the next move up has room to go
  // down to 0.75.
  bar->SetDirection(Scrollbar::Direction::TopToBottom);
  move(0, 1);  // reversed: up goes towards 0
  EXPECT_FLOAT_EQ(bar->value(), 0.75f);
  move(-1, 0);  // across the axis: ordinary navigation
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), neighbour->sceneObject());
}

}  // namespace
