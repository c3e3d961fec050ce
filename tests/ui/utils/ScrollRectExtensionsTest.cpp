/*
 * Checks which corners of a rectangle are on the screen, and how far a list has to scroll to bring
 * a child into view. Corner counts are taken through a camera set up so that world units equal
 * pixels, and again without a camera. The scroll rule is first tested as plain arithmetic on a
 * table of numbers, then through a real ScrollRect with twenty rows. Both parts depend on exact
 * edges, so many cases lie right on a boundary or one pixel beside it.
 */
#include "ui/utils/ScrollRectExtensions.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/RectTransform.h"

using namespace Vesko::Utils;
using Engine::UI::RectTransform;
using Engine::Vector2;

namespace {

class ScrollRectExtensionsTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    // The corner cases and the pixel camera are worked out for this size; another one would shift
    // the edges they test.
    Engine::Screen::SetHeadlessSize(800, 600);
  }
  void TearDown() override {
    Engine::FrameLoop::ResetForTests();
    Engine::Screen::ResetForTests();
  }
  static RectTransform* MakeRect(const char* name, Engine::SceneObject* parent = nullptr) {
    return Engine::SceneObject::Create(name, parent)->AddComponent<RectTransform>();
  }
  // Looks along +z at the origin; one world unit is one pixel and the
  // origin is the screen's centre (400, 300).
  static Engine::Camera* MakePixelCamera() {
    Engine::SceneObject* o = Engine::SceneObject::Create("UICamera");
    o->transform()->SetPosition({0, 0, -10});
    Engine::Camera* camera = o->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    // The orthographic size is half the visible height: 2 * 300 units over 600 pixels makes one
    // unit one pixel.
    camera->SetOrthographicSize(300);
    return camera;
  }
};

struct CornerCase {
  float x, y;  // world centre of a 100 x 100 rectangle
  int visible;
};

TEST_F(ScrollRectExtensionsTest, CornersAreCountedOnTheScreenThroughTheCamera) {
  Engine::Camera* camera = MakePixelCamera();
  RectTransform* rect = MakeRect("Card");
  rect->SetSizeDelta({100, 100});
  // The rectangle reaches 50 to each side of its centre, and screen x is world x + 400. At -350
  // the left corners land on 0 and count; at 350 the right ones land on 800 and do not. At (-400,
  // -300) the top-right corner is at pixel (50, 50), the single one inside.
  const CornerCase cases[] = {
      {0, 0, 4},        // the middle of the screen
      {-400, 0, 2},     // straddles the left edge: the right corners remain
      {-350, 0, 4},     // left corners exactly on x 0 are on the screen
      {350, 0, 2},      // right corners exactly on x 800 are not
      {0, 300, 2},      // straddles the top edge
      {-400, -300, 1},  // only the top-right corner is in
      {1000, 0, 0},
  };
  for (const CornerCase& c : cases) {
    rect->transform()->SetPosition({c.x, c.y, 0});
    EXPECT_EQ(ScrollRectExtensions::CountCornersVisibleFrom(*rect, camera), c.visible) << c.x << "," << c.y;
    EXPECT_EQ(ScrollRectExtensions::IsFullyVisibleFrom(*rect, camera), c.visible == 4) << c.x << "," << c.y;
    EXPECT_EQ(ScrollRectExtensions::IsVisibleFrom(*rect, camera), c.visible > 0) << c.x << "," << c.y;
  }

  // It would still project around the middle of the screen, so depth has to be checked as well as
  // x and y.
  rect->transform()->SetPosition({0, 0, -20});  // behind the camera
  EXPECT_EQ(ScrollRectExtensions::CountCornersVisibleFrom(*rect, camera), 0);
  // Without a camera (an overlay canvas) world points are screen points.
  rect->transform()->SetPosition({50, 50, 0});
  EXPECT_EQ(ScrollRectExtensions::CountCornersVisibleFrom(*rect, nullptr), 4);
  rect->transform()->SetPosition({0, 0, 0});
  // Spans -50 to 50 on both axes, which leaves (50, 50) as the one corner on the screen.
  EXPECT_EQ(ScrollRectExtensions::CountCornersVisibleFrom(*rect, nullptr), 1);
}

// Lengths are measured downwards from the content's top edge, and position is how far the content
// has been scrolled.
struct ShowCase {
  const char* what;
  float childTop, childHeight, contentHeight, viewportHeight, position;
  float expected;
};

TEST_F(ScrollRectExtensionsTest, ContentPositionFollowsTheChildAboveOrBelowTheViewport) {
  // Below the view, the new position is childTop + childHeight - viewportHeight: 250 + 50 - 100 =
  // 200. With the child at 910 just 1000 - 960 = 40 remain under it, less than its height of 50,
  // so the list goes to its end at 1000 - 100 = 900. For the short content that end would be 80 -
  // 100 = -20, which is held at 0.
  const ShowCase cases[] = {
      {"inside: unchanged", 250, 50, 1000, 100, 220, 220},
      {"above: its top meets the viewport's top", 300, 50, 1000, 100, 400, 300},
      {"above, within one height of the start: to the start", 40, 50, 1000, 100, 400, 0},
      {"above, exactly one height down: not the start", 50, 50, 1000, 100, 400, 50},
      {"below: its bottom meets the viewport's bottom", 250, 50, 1000, 100, 0, 200},
      {"one pixel past the bottom: scrolls by that pixel", 51, 50, 1000, 100, 0, 1},
      {"its bottom just inside the bottom: unchanged", 59, 50, 1000, 100, 10, 10},
      {"below, less than one height left under it: to the end", 910, 50, 1000, 100, 0, 900},
      {"below, exactly one height left: not the end", 900, 50, 1000, 100, 0, 850},
      {"content shorter than the viewport never scrolls past the start", 60, 50, 80, 100, 0, 0},
  };
  for (const ShowCase& c : cases)
    EXPECT_FLOAT_EQ(ScrollRectExtensions::ContentPositionToShowChild(c.childTop, c.childHeight, c.contentHeight,
                                                                     c.viewportHeight, c.position),
                    c.expected)
        << c.what;
}

TEST_F(ScrollRectExtensionsTest, EnsureChildVisibleScrollsARealListInBothDirections) {
  RectTransform* view = MakeRect("List");
  view->SetSizeDelta({200, 100});
  RectTransform* viewport = MakeRect("Viewport", view->sceneObject());
  viewport->SetAnchors({0, 0}, {1, 1});
  viewport->SetSizeDelta({0, 0});
  RectTransform* content = MakeRect("Content", viewport->sceneObject());
  content->SetAnchors({0, 1}, {1, 1});  // along the top edge, growing downward
  // With pivot and anchors at the top edge, anchoredPosition().y is the scroll distance itself: 0
  // at the start, growing as the content moves up.
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 1000});
  std::vector<RectTransform*> rows;
  for (int i = 0; i < 20; ++i) {
    RectTransform* row = MakeRect("Row", content->sceneObject());
    row->SetAnchors({0, 1}, {1, 1});
    row->SetPivot({0.5f, 0.5f});  // the top edge is position + height * (1 - pivot)
    row->SetSizeDelta({0, 50});
    // Puts the top of row i at 50 * i below the content's top, so the twenty rows fill the height
    // of 1000 exactly.
    row->SetAnchoredPosition({0, -25.0f - 50.0f * static_cast<float>(i)});
    rows.push_back(row);
  }
  auto* scroll = view->sceneObject()->AddComponent<Engine::UI::ScrollRect>();
  scroll->SetContent(content);
  scroll->SetViewport(viewport);
  // Corner 0 is the bottom left and corner 1 the top left; the small tolerance absorbs float
  // rounding in the world positions.
  auto inView = [&](RectTransform* row) {
    const float top = row->GetWorldCorners()[1].y, bottom = row->GetWorldCorners()[0].y;
    return top <= viewport->GetWorldCorners()[1].y + 1e-3f && bottom >= viewport->GetWorldCorners()[0].y - 1e-3f;
  };

  // Each call starts from the position the previous one left, so the order matters. Row 5 ends at
  // 300, and 300 - 100 = 200; the view then covers 200 to 300, which already includes row 4.
  ScrollRectExtensions::EnsureChildVisible(*scroll, *rows[5]);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 200);  // row 5 sits at the bottom
  EXPECT_TRUE(inView(rows[5]));
  ScrollRectExtensions::EnsureChildVisible(*scroll, *rows[4]);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 200);  // already in view
  ScrollRectExtensions::EnsureChildVisible(*scroll, *rows[2]);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 100);  // row 2 sits at the top
  EXPECT_TRUE(inView(rows[2]));
  // Row 19 ends at 1000 with nothing under it, so the list stops at 1000 - 100 = 900.
  ScrollRectExtensions::EnsureChildVisible(*scroll, *rows[19]);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 900);  // the very end
  EXPECT_TRUE(inView(rows[19]));
  ScrollRectExtensions::EnsureChildVisible(*scroll, *rows[0]);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
  EXPECT_TRUE(inView(rows[0]));
}

}  // namespace
