// The selection frame: it sits over the selected control of its tree
// (centred on it whatever the control's pivot), hides while the selection
// is elsewhere or gone, and comes back after a framed control is destroyed.

#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "tests/ui/widgets/WidgetTestSupport.h"
#include "ui/widgets/SelectionFrame.h"

namespace {

using Engine::Rect;
using Engine::SceneObject;
using Engine::UI::RectTransform;
using Vesko::UI::SelectionFrame;

// Two controls sit under a screen that has the frame, and a third lies outside it on the same
// canvas. Tests move the event system's selection with Select(), which also runs a frame, then ask
// the SelectionFrame what it frames and look for its object among that control's children.
class SelectionFrameTest : public WidgetTesting::WidgetTest {
protected:
  void SetUp() override {
    WidgetTest::SetUp();
    canvas = MakeCanvas();
    screen = SceneObject::Create("Screen", canvas->sceneObject());
    auto* rect = screen->AddComponent<RectTransform>();
    // Anchored to opposite corners with no size delta, the screen fills the canvas.
    rect->SetAnchors(Engine::Vector2(0.0f), Engine::Vector2(1.0f));
    rect->SetSizeDelta(Engine::Vector2(0.0f));
    // Pivots at their lower-left corners, unlike the frame's.
    first = MakeImage("First", screen, Rect(20, 30, 80, 40))->sceneObject();
    second = MakeImage("Second", screen, Rect(200, 30, 60, 40))->sceneObject();
    outside = MakeImage("Outside", canvas->sceneObject(), Rect(20, 200, 80, 40))->sceneObject();
    frame = SelectionFrame::Add(screen, Engine::Color::white());
  }

  void Select(SceneObject* object) {
    eventSystem->SetSelectedGameObject(object);
    Frame();
  }

  // The rect's centre is relative to its pivot, so taking it into world space lets objects with
  // different pivots be compared. For an 80 x 40 control with its pivot at the lower left, the
  // local centre is (40, 20).
  static Engine::Vector3 CentreOf(SceneObject* object) {
    auto* rect = object->GetComponent<RectTransform>();
    return rect->transform()->TransformPoint(Engine::Vector3(rect->rect().center(), 0.0f));
  }

  Engine::UI::Canvas* canvas = nullptr;
  SceneObject* screen = nullptr;
  SceneObject* first = nullptr;
  SceneObject* second = nullptr;
  SceneObject* outside = nullptr;
  SelectionFrame* frame = nullptr;
};

TEST_F(SelectionFrameTest, SitsOverTheSelectedControlOfItsTreeAndHidesOtherwise) {
  ASSERT_NE(frame, nullptr);
  Frame();
  EXPECT_EQ(frame->Framed(), nullptr);

  // Coming back to the first control checks that the frame can return to one it has left.
  for (SceneObject* control : {first, second, first}) {
    SCOPED_TRACE(control->name());
    Select(control);
    ASSERT_EQ(frame->Framed(), control);
    // The frame's object is a child of the selected control, and the last one, because later
    // siblings draw on top.
    SceneObject* shown = control->children().back();
    EXPECT_EQ(shown->name(), "SelectionFrame") << "drawn over the control's own parts";
    EXPECT_TRUE(shown->activeInHierarchy());
    const Engine::Vector3 at = CentreOf(shown);
    const Engine::Vector3 want = CentreOf(control);
    EXPECT_NEAR(at.x, want.x, 0.01f);
    EXPECT_NEAR(at.y, want.y, 0.01f);
    EXPECT_EQ(shown->GetComponent<RectTransform>()->rect().size(), control->GetComponent<RectTransform>()->rect().size());
  }

  Select(outside);
  EXPECT_EQ(frame->Framed(), nullptr);
  Select(nullptr);
  EXPECT_EQ(frame->Framed(), nullptr);
}

TEST_F(SelectionFrameTest, AFramedControlDestroyedTakesTheFrameAndTheNextSelectionHasANewOne) {
  Select(second);
  ASSERT_EQ(frame->Framed(), second);
  // The frame's object is a child of this control and goes with it, while the SelectionFrame
  // component lives on and must cope with the loss.
  Engine::Object::DestroyImmediate(second);
  // Drops the selection of the destroyed object before the next frame runs.
  Select(nullptr);
  EXPECT_EQ(frame->Framed(), nullptr);
  Select(first);
  ASSERT_EQ(frame->Framed(), first);
  EXPECT_EQ(first->children().back()->name(), "SelectionFrame");
}

}  // namespace
