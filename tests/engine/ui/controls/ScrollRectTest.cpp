/*
 * Exercises a vertical scroll view with simulated drags, wheel input, direct positioning and a
 * linked scrollbar. The content is 600 tall in a view of 200, which leaves 400 units to scroll,
 * and the content's anchored y runs from 0 at the top to 400 at the end. The normalized position
 * runs the other way, from 1 at the top to 0 at the end. Input acts when a frame runs, so the drag
 * helper alternates mouse moves and frames; it leaves the button down, and the test releases it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/core/RectMask2D.h"
#include "tests/engine/ui/events/EventTestSupport.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

// A 200 x 200 scroll view at (50, 50) whose viewport (masked) holds a
// content 200 wide and 600 tall, pinned at the top.
class ScrollRectTest : public UITesting::EventTest {
protected:
  void SetUp() override {
    EventTest::SetUp();
    canvas = MakeCanvas();
    Image* background = MakeImage("ScrollView", canvas->sceneObject(), Rect(50, 50, 200, 200));
    scroll = background->sceneObject()->AddComponent<ScrollRect>();
    SceneObject* viewportObject = SceneObject::Create("Viewport", background->sceneObject());
    viewport = viewportObject->AddComponent<RectTransform>();
    viewport->SetAnchors(Vector2(0.0f), Vector2(1.0f));
    viewport->SetSizeDelta(Vector2(0.0f));
    viewportObject->AddComponent<RectMask2D>();
    SceneObject* contentObject = SceneObject::Create("Content", viewportObject);
    content = contentObject->AddComponent<RectTransform>();
    // Anchored along the viewport's top edge with the pivot at its own top left, so the anchored y
    // is directly the distance scrolled. The width stretches with the viewport, and the height
    // comes from the size delta.
    content->SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
    content->SetPivot(Vector2(0.0f, 1.0f));
    content->SetSizeDelta(Vector2(0.0f, 600.0f));
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->onValueChanged().Add([this](Vector2 p) { changes.push_back(p); });
    Frame();
  }

  // The first frame places the pointer before the press, so the press lands on from and not on a
  // jump from the old position. The last step has a fraction of 1 and ends on to. Leaving the
  // button down lets a test look at the view in mid-drag.
  void Drag(Vector2 from, Vector2 to, int steps) {
    input->mouse = from;
    Frame();
    input->Press();
    Frame();
    for (int i = 1; i <= steps; ++i) {
      input->mouse = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
      Frame();
    }
  }

  Canvas* canvas = nullptr;
  ScrollRect* scroll = nullptr;
  RectTransform* viewport = nullptr;
  RectTransform* content = nullptr;
  std::vector<Vector2> changes;
};

TEST_F(ScrollRectTest, ADragScrollsTheContentAndInertiaCarriesItOn) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);  // at the top
  Drag({150, 100}, {150, 200}, 4);
  // The content follows the pointer one to one, and 1 - 100 / 400 gives the 0.75 below.
  EXPECT_NEAR(content->anchoredPosition().y, 100.0f, 0.01f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 0.001f);
  ASSERT_FALSE(changes.empty());
  EXPECT_NEAR(changes.back().y, 0.75f, 0.001f);
  EXPECT_GT(scroll->velocity().y, 0.0f);

  input->Release();
  Frame();
  const float released = content->anchoredPosition().y;
  Frame();
  Frame();
  EXPECT_GT(content->anchoredPosition().y, released);  // still moving
  const float speed = scroll->velocity().y;
  Frame();
  EXPECT_LT(scroll->velocity().y, speed);  // slowing down
  for (int i = 0; i < 200; ++i) Frame();
  // Compared exactly: the slowing has to end in a full stop, not in a very small speed.
  EXPECT_EQ(scroll->velocity().y, 0.0f);
  EXPECT_LE(content->anchoredPosition().y, 400.01f);  // the elastic end holds it
}

TEST_F(ScrollRectTest, ElasticOverscrollResistsAndSpringsBack) {
  scroll->SetInertia(false);
  Drag({150, 200}, {150, 100}, 4);  // pulls the top of the content down, past its end
  const float pulled = content->anchoredPosition().y;
  EXPECT_LT(pulled, 0.0f);
  EXPECT_GT(pulled, -100.0f);  // rubber band: less than the pointer moved
  input->Release();
  for (int i = 0; i < 40; ++i) Frame();
  EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, ClampedNeverPassesTheEnds) {
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  scroll->SetInertia(false);  // the content stays where each drag leaves it
  Drag({150, 200}, {150, 100}, 4);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
  input->Release();
  Frame();
  // The pointer ends at 290, above the view's top edge at 250. The drag goes on outside the view,
  // so the full 230 counts.
  Drag({150, 50 + 10}, {150, 290}, 4);
  EXPECT_NEAR(content->anchoredPosition().y, 230.0f, 0.01f);
  input->Release();
  Frame();
  EXPECT_NEAR(content->anchoredPosition().y, 230.0f, 0.01f);
  Drag({150, 60}, {150, 290}, 2);  // 460 in all: more than the 400 there is to scroll
  EXPECT_NEAR(content->anchoredPosition().y, 400.0f, 0.01f);
  input->Release();
  Frame();
  EXPECT_NEAR(content->anchoredPosition().y, 400.0f, 0.01f);
}

TEST_F(ScrollRectTest, TheWheelScrollsBySensitivityAndNormalizedPositionsMoveTheContent) {
  scroll->SetScrollSensitivity(15);
  input->mouse = Vector2(150, 150);
  Frame();
  input->scroll = Vector2(0, -2);  // towards the user: further down the list
  Frame();
  EXPECT_NEAR(content->anchoredPosition().y, 30.0f, 0.01f);

  // Takes effect without a frame: (1 - 0) * 400 = 400, and the 0.5 below gives 200.
  scroll->SetVerticalNormalizedPosition(0.0f);
  EXPECT_NEAR(content->anchoredPosition().y, 400.0f, 0.01f);
  scroll->SetNormalizedPosition(Vector2(0.0f, 0.5f));
  EXPECT_NEAR(content->anchoredPosition().y, 200.0f, 0.01f);
  EXPECT_EQ(scroll->velocity(), Vector2(0.0f));

  // Content no larger than the view does not scroll.
  content->SetSizeDelta(Vector2(0.0f, 150.0f));
  content->SetAnchoredPosition(Vector2(0.0f));
  Frame();
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
  input->scroll = Vector2(0, -2);
  Frame();
  Frame();
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, AScrollbarFollowsAndDrivesThePosition) {
  Image* track = MakeImage("Scrollbar", scroll->sceneObject(), Rect(190, 0, 10, 200));
  SceneObject* handleObject = SceneObject::Create("Handle", track->sceneObject());
  auto* handle = handleObject->AddComponent<RectTransform>();
  // A zero size delta leaves the handle's extent to its anchors, which is why the check below
  // reads an anchor.
  handle->SetSizeDelta(Vector2(0.0f));
  auto* bar = track->sceneObject()->AddComponent<Scrollbar>();
  bar->SetHandleRect(handle);
  // Makes the value grow upward, as the vertical normalized position does, so 1 means the top for
  // both.
  bar->SetDirection(Scrollbar::Direction::BottomToTop);
  scroll->SetVerticalScrollbar(bar);
  scroll->SetVerticalScrollbarVisibility(ScrollRect::ScrollbarVisibility::AutoHide);
  Frame();
  Frame();
  EXPECT_NEAR(bar->size(), 200.0f / 600.0f, 0.001f);
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);
  // The handle covers a third of the track and the value is 1, so its lower edge is at 1 - 1/3 =
  // 2/3.
  EXPECT_NEAR(handle->anchorMin().y, 2.0f / 3.0f, 0.001f);

  // The bar moves the content without a frame: (1 - 0.25) * 400 = 300. The other direction, below,
  // is read after one.
  bar->SetValue(0.25f);
  EXPECT_NEAR(content->anchoredPosition().y, 300.0f, 0.01f);
  scroll->SetVerticalNormalizedPosition(0.5f);
  Frame();
  EXPECT_NEAR(bar->value(), 0.5f, 0.001f);

  // Nothing to scroll: the auto-hiding bar goes away.
  content->SetSizeDelta(Vector2(0.0f, 100.0f));
  Frame();
  Frame();
  EXPECT_FALSE(bar->sceneObject()->activeSelf());
}

}  // namespace
