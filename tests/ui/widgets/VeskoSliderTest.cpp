// The game's slider: whole numbers rounding half to even, steps of 1 or a
// tenth of the range (reversed for reversed directions) with the click
// sound even at the ends, a drag and a press on the track, the handle kept
// centred across the axis, and the state feedback on the handle.

#include "ui/widgets/VeskoSlider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "tests/ui/widgets/WidgetTestSupport.h"

namespace {

using Engine::Rect;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::Image;
using Engine::UI::RectTransform;
using Vesko::UI::VeskoSlider;
using Direction = Engine::UI::AxisSelectable::Direction;

// Shows any state on demand.
class ProbeSlider : public Engine::Cloneable<ProbeSlider, VeskoSlider> {
public:
  using VeskoSlider::DoStateTransition;
};

// A 200 x 20 slider at (100, 100): a fill area with its fill and a slide
// area with a 20 x 30 handle.
class VeskoSliderTest : public WidgetTesting::WidgetTest {
protected:
  void SetUp() override {
    WidgetTest::SetUp();
    canvas = MakeCanvas();
    Image* track = MakeImage("Slider", canvas->sceneObject(), Rect(100, 100, 200, 20));
    slider = track->sceneObject()->AddComponent<ProbeSlider>();
    slider->SetColors(AlphaColors());
    group = track->sceneObject()->AddComponent<Engine::UI::CanvasGroup>();
    slider->SetCanvasGroup(group);
    // Makes a child that fills its parent, with anchors at opposite corners and no extra size.
    auto stretch = [](const char* name, SceneObject* parent) {
      auto* rt = SceneObject::Create(name, parent)->AddComponent<RectTransform>();
      rt->SetAnchors(Vector2(0.0f), Vector2(1.0f));
      rt->SetSizeDelta(Vector2(0.0f));
      rt->SetAnchoredPosition(Vector2(0.0f));
      return rt;
    };
    fill = stretch("Fill", stretch("Fill Area", track->sceneObject())->sceneObject());
    handle = stretch("Handle", stretch("Handle Slide Area", track->sceneObject())->sceneObject());
    // With stretched anchors the size is added to the parent's, so here the handle is 20 + 30 = 50
    // high. It comes down to 30 once the slider draws its anchors together across the axis.
    handle->SetSizeDelta(Vector2(20.0f, 30.0f));
    handle->sceneObject()->AddComponent<Image>();
    cursor = MakeImage("Cursor", track->sceneObject(), Rect(0, 0, 200, 20));
    cursor->sceneObject()->SetActive(false);
    slider->SetCursor(cursor);
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->onValueChanged().Add([this](float v) { values.push_back(v); });
    Frame();
  }

  // Presses an arrow for one frame and lets go of it for another. Without the empty frame two
  // calls in a row would look like one arrow held down.
  void Move(float x, float y = 0.0f) {
    input->axes["Horizontal"] = x;
    input->axes["Vertical"] = y;
    Frame(0.3f);
    input->axes.clear();
    Frame(0.3f);
  }

  Engine::UI::Canvas* canvas = nullptr;
  ProbeSlider* slider = nullptr;
  Engine::UI::CanvasGroup* group = nullptr;
  RectTransform* fill = nullptr;
  RectTransform* handle = nullptr;
  Image* cursor = nullptr;
  std::vector<float> values;
};

TEST_F(VeskoSliderTest, WholeNumbersRoundHalfToEven) {
  slider->SetMaxValue(10.0f);
  slider->SetWholeNumbers(true);
  // Halves go to the even neighbour: 2.5 gives 2 and 4.5 gives 4, where rounding up would give 3
  // and 5. The last two rows lie outside 0 to 10 and are clamped to the ends.
  for (const auto& [set, shown] : std::vector<std::pair<float, float>>{
           {2.5f, 2.0f}, {3.5f, 4.0f}, {4.5f, 4.0f}, {5.49f, 5.0f}, {-1.0f, 0.0f}, {12.0f, 10.0f}}) {
    slider->SetValue(set);
    EXPECT_FLOAT_EQ(slider->value(), shown) << set;
  }
  values.clear();
  // The last row left the value at 10, so this sets nothing new.
  slider->SetValue(10.0f);
  EXPECT_TRUE(values.empty()) << "the same value again raises nothing";
  slider->SetValueWithoutNotify(3.0f);
  EXPECT_TRUE(values.empty());
  // Minimum and maximum are now both 3. Placing the value in that range would divide 0 by 0, so
  // the slider has to answer 0 itself.
  slider->SetMinValue(3.0f);
  slider->SetMaxValue(3.0f);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.0f) << "an empty range";
}

TEST_F(VeskoSliderTest, StepsAreATenthOrOneAndTheEndStillClicks) {
  // Moves go to the selected object, so the slider is selected first. The sounds made so far are
  // then dropped, so that only the steps are counted.
  eventSystem->SetSelectedGameObject(slider->sceneObject());
  Frame();
  TakeSounds();
  // From 0.8 in a range of 0 to 1 the steps go to 0.9, to 1 and then nowhere: two raised values
  // but three clicks.
  slider->SetValue(0.8f);
  values.clear();
  Move(1);
  Move(1);
  Move(1);  // at 1 already: nothing changes, nothing is raised, but it clicks
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  ASSERT_EQ(values.size(), 2u);
  EXPECT_NEAR(values[0], 0.9f, 1e-5f);
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>(3, "SFX_ButtonPress")));

  // Reversed, the right arrow lowers the value; whole numbers step by 1.
  slider->SetDirection(Direction::RightToLeft);
  // The range grows before the value is set, as 5 would be clamped to 1 in the old range.
  slider->SetMaxValue(10.0f);
  slider->SetWholeNumbers(true);
  slider->SetValue(5.0f);
  Move(1);
  EXPECT_FLOAT_EQ(slider->value(), 4.0f);
  Move(-1);
  Move(-1);
  EXPECT_FLOAT_EQ(slider->value(), 6.0f);
  // Across the axis a move is navigation, not a step (nothing is there).
  Move(0, 1);
  EXPECT_FLOAT_EQ(slider->value(), 6.0f);
}

TEST_F(VeskoSliderTest, ADragFollowsThePointerAndTheHandleStaysCentredAcross) {
  // The track runs from x 100 to 300, so a press at 250 gives (250 - 100) / 200 = 0.75. The frame
  // before the press lets the pointer enter, so the hover sound comes ahead of the click.
  input->mouse = Vector2(250, 110);
  Frame();
  input->Press();
  Frame();
  EXPECT_FLOAT_EQ(slider->value(), 0.75f) << "a press on the track jumps there";
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"SFX_Hover", "SFX_ButtonPress"}));
  // The press was away from the handle, so the drag follows the pointer itself with no grab
  // offset: 200 gives 0.5, 150 gives 0.25 and 120 gives 0.1.
  for (float x : {200.0f, 150.0f, 120.0f}) {
    input->mouse = Vector2(x, 110);
    Frame();
    EXPECT_NEAR(slider->value(), (x - 100.0f) / 200.0f, 1e-4f) << x;
    EXPECT_FLOAT_EQ(handle->anchorMin().y, 0.5f);
    EXPECT_FLOAT_EQ(handle->anchorMax().y, 0.5f);
    EXPECT_FLOAT_EQ(handle->rect().height, 30.0f) << "its own height across the axis";
  }
  input->Release();
  Frame();
  // Now x is the direction across, so the handle is centred there, and the fill reaches up to the
  // value the drag left, about 0.1.
  slider->SetDirection(Direction::BottomToTop);
  EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.5f);
  EXPECT_FLOAT_EQ(handle->anchorMax().x, 0.5f);
  EXPECT_FLOAT_EQ(fill->anchorMax().y, slider->normalizedValue());
}

TEST_F(VeskoSliderTest, TheHandleShowsTheStateAndTheCursorOnlyOnThePointerVariant) {
  struct Case {
    WidgetTesting::EMenuType variant;
    Engine::UI::Selectable::SelectionState state;
    float scale;
    bool hover;
    float alpha;
  };
  using S = Engine::UI::Selectable::SelectionState;
  // The rows run on one slider, so each must also undo the one before: after Highlighted the
  // pressed scale is 0.95, not 1.1 times 0.95, and the cursor is hidden again. The mobile variant
  // drops the hover scale and the cursor but keeps the alpha.
  const std::vector<Case> cases = {
      {WidgetTesting::kPointerVariant, S::Highlighted, 1.1f, true, 0.9f},
      {WidgetTesting::kPointerVariant, S::Pressed, 0.95f, false, 0.7f},
      {WidgetTesting::kPointerVariant, S::Selected, 1.0f, false, 0.8f},
      {WidgetTesting::kPointerVariant, S::Disabled, 1.0f, false, 0.4f},
      {WidgetTesting::kMobileVariant, S::Highlighted, 1.0f, false, 0.9f},
      {WidgetTesting::kMobileVariant, S::Pressed, 0.95f, false, 0.7f},
      {WidgetTesting::kMobileVariant, S::Normal, 1.0f, false, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    UseVariant(c.variant);
    // Instant, so the scale and the alpha can be read without running a frame.
    slider->DoStateTransition(c.state, true);
    EXPECT_NEAR(handle->localScale().x, c.scale, 1e-5f);
    EXPECT_NEAR(slider->transform()->localScale().x, 1.0f, 1e-5f) << "the slider itself keeps its size";
    EXPECT_EQ(cursor->sceneObject()->activeSelf(), c.hover);
    EXPECT_FLOAT_EQ(group->alpha(), c.alpha);
  }
}

TEST_F(VeskoSliderTest, AStateChangeBeforeTheSliderStartedAppliesNoScale) {
  Image* track = MakeImage("Late", canvas->sceneObject(), Rect(0, 0, 100, 20));
  SceneObject* handleObject = SceneObject::Create("Handle", track->sceneObject());
  auto* late = track->sceneObject()->AddComponent<ProbeSlider>();
  auto* knob = handleObject->AddComponent<RectTransform>();
  // A scale other than 1 shows that the handle's own scale is the base: pressed gives 2 x 0.95 =
  // 1.9 once the slider has started.
  knob->SetLocalScale(Vector3(2.0f));
  late->SetHandleRect(knob);
  // No frame has run since the component was added, so the slider has not started and must leave
  // the handle alone.
  late->DoStateTransition(Engine::UI::Selectable::SelectionState::Pressed, true);
  EXPECT_EQ(knob->localScale(), Vector3(2.0f));
  Frame();
  late->DoStateTransition(Engine::UI::Selectable::SelectionState::Pressed, true);
  EXPECT_NEAR(knob->localScale().x, 1.9f, 1e-5f);
}

}  // namespace
