// The UI motion components: the spin, the fold-out's frames and reversal,
// the position lock, the sticky headers' pinning and pushing, and the
// seeded simplex noise.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/ui/controls/ScrollRect.h"
#include "game/utils/SeededRandom.h"
#include "tests/engine/ui/core/UITestSupport.h"
#include "ui/motion/FoldoutView.h"
#include "ui/motion/RectLockPosition.h"
#include "ui/motion/SimplexNoise.h"
#include "ui/motion/SpinAnimation.h"
#include "ui/motion/StickyScrollHeader.h"
#include "ui/motion/StickyScrollHeaderController.h"

using namespace Engine;
using namespace Engine::UI;
using namespace Vesko::UI::Motion;

namespace {

// Fixes the screen at 800 x 600, so that positions do not depend on the machine.
class UIMotionTest : public UITesting::UITest {
protected:
  void SetUp() override {
    UITest::SetUp();
    Screen::SetHeadlessSize(800, 600);
    canvas = UITesting::MakeCanvas();
  }
  // A rectangle with its bottom-left corner at position in its parent's
  // bottom-left corner.
  static RectTransform* BottomLeft(const char* name, RectTransform* parent, Vector2 position, Vector2 size) {
    RectTransform* rt = UITesting::MakeRect(name, parent);
    // With both anchors on one point, the size delta is the size itself and the anchored position
    // is the distance from the parent's corner.
    rt->SetAnchors(Vector2(0.0f), Vector2(0.0f));
    rt->SetPivot(Vector2(0.0f));
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
  }

  Canvas* canvas = nullptr;
};

TEST_F(UIMotionTest, SpinTurnsItsOwnObjectByAxisTimesSpeedEachFrame) {
  RectTransform* rt = UITesting::MakeRect("Spinner", canvas->rectTransform());
  auto* spin = rt->sceneObject()->AddComponent<SpinAnimation>();
  EXPECT_FLOAT_EQ(spin->speed(), 0.5f);
  EXPECT_EQ(spin->axis(), Vector3(0.0f)) << "no axis: no turn";
  spin->SetAxis(Vector3(0.0f, 0.0f, 1.0f));
  spin->SetSpeed(90.0f);
  Step(0.25f);
  Step(0.25f);
  // 90 degrees a second over two frames of 0.25 s makes 45 degrees about z.
  EXPECT_NEAR(rt->localEulerAngles().z, 45.0f, 1e-3f);
}

TEST_F(UIMotionTest, FoldoutGrowsThePlaceholderAndReversesFromItsProgress) {
  RectTransform* content = BottomLeft("Content", canvas->rectTransform(), {0, 0}, {300, 200});
  // Starts with no height, which is the closed state; the content's 200 is the height it grows to.
  RectTransform* placeholder = BottomLeft("Placeholder", canvas->rectTransform(), {0, 300}, {300, 0});
  auto* foldout = placeholder->sceneObject()->AddComponent<FoldoutView>();
  foldout->SetContent(content);
  foldout->SetPlaceholder(placeholder);
  Step(0.1f);  // the frame time the first animation step reads

  foldout->ChangeState(false);
  EXPECT_FALSE(foldout->isAnimating()) << "already closed";
  EXPECT_FLOAT_EQ(foldout->progress(), 0.0f);

  // Speed 4 per second at 0.1 s a frame: 0.4 of the content per frame, the
  // first step at once.
  foldout->ChangeState(true);
  struct Frame {
    float progress, height;
  };
  // The height is the progress times the content's 200: 0.4 gives 80 and 0.8 gives 160.
  const Frame opening[] = {{0.4f, 80.0f}, {0.8f, 160.0f}};
  for (const Frame& f : opening) {
    EXPECT_NEAR(foldout->progress(), f.progress, 1e-5f);
    EXPECT_NEAR(placeholder->rect().height, f.height, 1e-3f);
    EXPECT_FLOAT_EQ(placeholder->rect().width, 300.0f) << "the width is kept";
    // No step after the last row, so the progress is still 0.8 for the checks that follow.
    // Comparing addresses works because f refers to the array's own element.
    if (&f != &opening[1]) Step(0.1f);
  }
  foldout->ChangeState(true);
  EXPECT_NEAR(foldout->progress(), 0.8f, 1e-5f) << "the same state again changes nothing";

  // Reversing half-way goes back down from 0.8, not from 1.
  foldout->ChangeState(false);
  // The call itself takes the first step back, 0.8 - 0.4, before another frame runs.
  EXPECT_NEAR(foldout->progress(), 0.4f, 1e-5f);
  EXPECT_NEAR(placeholder->rect().height, 80.0f, 1e-3f);
  Step(0.1f);
  Step(0.1f);
  // Bounded only from above, because the stored progress may run past the end; the height is what
  // has to stop at 0.
  EXPECT_LT(foldout->progress(), 0.0f + 1e-5f);
  EXPECT_NEAR(placeholder->rect().height, 0.0f, 1e-3f);
  Step(0.1f);
  EXPECT_FALSE(foldout->isAnimating());

  // Opening all the way overshoots in storage and clamps the height.
  foldout->ChangeState(true);
  // Together with the step taken by the call these are five steps of 0.4, more than the way from
  // closed to open needs.
  for (int frame = 0; frame < 4; ++frame) Step(0.1f);
  EXPECT_FALSE(foldout->isAnimating());
  EXPECT_GE(foldout->progress(), 1.0f);
  EXPECT_NEAR(placeholder->rect().height, 200.0f, 1e-3f);
}

TEST_F(UIMotionTest, LockedRectReturnsToItsStartingWorldPosition) {
  RectTransform* parent = BottomLeft("Parent", canvas->rectTransform(), {100, 100}, {50, 50});
  RectTransform* locked = BottomLeft("Locked", parent, {10, 10}, {20, 20});
  Step();  // the canvas takes the screen's size
  const Vector3 start = locked->position();
  locked->sceneObject()->AddComponent<RectLockPosition>();
  // Lets the new component run a frame while the rectangle is still at its starting place.
  Step();
  EXPECT_EQ(locked->position(), start);
  parent->SetAnchoredPosition({300, 200});
  // Moving the parent carries the child along at once; it is put back in the next frame.
  EXPECT_NE(locked->position(), start);
  Step();
  EXPECT_EQ(locked->position(), start);
}

// A viewport of 400 x 500 with its scrolled content; headers over
// placeholders of 50 in the content, moved by scrolling the content.
class StickyHeaderTest : public UIMotionTest {
protected:
  void SetUp() override {
    UIMotionTest::SetUp();
    // Set off from the canvas corner, so that a mix-up of canvas space and viewport space would
    // show in the numbers.
    RectTransform* scrollRoot = BottomLeft("Scroll", canvas->rectTransform(), {20, 30}, {400, 500});
    viewport = UITesting::MakeStretched("Viewport", scrollRoot->sceneObject());
    content = BottomLeft("Content", viewport, {0, 0}, {400, 500});
    headerContainer = UITesting::MakeStretched("Headers", viewport->sceneObject());
    scroll = scrollRoot->sceneObject()->AddComponent<ScrollRect>();
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    // The tests place the content themselves.
    scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    // Without inertia the content stays exactly where a test puts it.
    scroll->SetInertia(false);
    controller = scrollRoot->sceneObject()->AddComponent<StickyScrollHeaderController>();
    controller->SetScrollRect(scroll);
    controller->SetHeaderContainer(headerContainer);
    controller->SetContent(content);
  }
  // The header starts exactly over its placeholder, under the same parent. A minimum height of 0
  // means it does not shrink: in the pinning test such headers keep their full 50. The controller
  // gets the headers in the order they were added here.
  StickyScrollHeader* AddHeader(float placeholderY, float minHeight = 0.0f) {
    RectTransform* placeholder = BottomLeft("Placeholder", content, {0, placeholderY}, {400, 50});
    RectTransform* rect = BottomLeft("Header", content, {0, placeholderY}, {400, 50});
    auto* header = rect->sceneObject()->AddComponent<StickyScrollHeader>();
    header->SetPlaceholder(placeholder);
    header->SetMinHeight(minHeight);
    headers.emplace_back(header);
    return header;
  }
  // The header's bottom and height in the viewport's space.
  std::pair<float, float> Placed(StickyScrollHeader* header) const {
    // y is the bottom edge, so a header of 50 pinned to the top of the 500 high viewport reads
    // 450.
    const Rect r = StickyScrollHeaderController::_GetRectInParentSpace(*viewport, *header->Rect());
    return {r.y, r.height};
  }
  // Runs the controller's setup and placement directly, without a frame. Positive values move the
  // content up. Tests call it repeatedly, so setup also has to cope with headers that already left
  // the content.
  void Layout(float scrolledBy) {
    content->SetAnchoredPosition({0, scrolledBy});
    controller->SetHeaders(headers);
    controller->_SetupHeaders();
    controller->_UpdateElements();
  }

  RectTransform* viewport = nullptr;
  RectTransform* content = nullptr;
  RectTransform* headerContainer = nullptr;
  ScrollRect* scroll = nullptr;
  StickyScrollHeaderController* controller = nullptr;
  std::vector<Ref<StickyScrollHeader>> headers;
};

TEST_F(StickyHeaderTest, RectInParentSpaceAddsEveryLevelUpToTheViewport) {
  RectTransform* placeholder = BottomLeft("Inner", content, {15, 25}, {40, 30});
  placeholder->SetPivot({0.5f, 0.5f});  // the bottom-left corner does not move with the pivot
  // The centre pivot lies half the size from the corner, so (35, 40) less (20, 15) keeps the
  // corner at (15, 25).
  placeholder->SetAnchoredPosition({35, 40});
  content->SetAnchoredPosition({5, -60});
  const Rect r = StickyScrollHeaderController::_GetRectInParentSpace(*viewport, *placeholder);
  // The content's offset is added to the placeholder's: x is 20 and y is -35, below the viewport's
  // bottom edge.
  EXPECT_FLOAT_EQ(r.x, 5.0f + 15.0f);
  EXPECT_FLOAT_EQ(r.y, -60.0f + 25.0f);
  EXPECT_FLOAT_EQ(r.width, 40.0f);
  EXPECT_FLOAT_EQ(r.height, 30.0f);
}

TEST_F(StickyHeaderTest, HeadersPinToTheTopAndTheLaterPushesTheEarlierOut) {
  StickyScrollHeader* first = AddHeader(400);
  StickyScrollHeader* second = AddHeader(300);
  struct Case {
    const char* name;
    float scrolledBy;
    float firstY, secondY;
  };
  // The viewport's top is at 500. Scrolled by 80, the first header would reach from 480 to 530, so
  // it is held at 450, while the second, with its top at 430, does not touch it. Scrolled by 250,
  // the second would start at 550 and is held at 450 in its turn; its top at 500 pushes the first
  // wholly out of view.
  const Case cases[] = {
      {"both inside keep their places", 0, 400, 300},
      {"the first leaves the top and is pinned", 80, 450, 380},
      // The second's top (130 + 300 + 50 = 480) is above the pinned first's
      // bottom at 450: the first moves up by exactly that overlap.
      {"the second pushes the pinned first up", 130, 480, 430},
      {"the second pinned, the first pushed out above it", 250, 500, 450},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Layout(c.scrolledBy);
    EXPECT_FLOAT_EQ(Placed(first).first, c.firstY);
    EXPECT_FLOAT_EQ(Placed(second).first, c.secondY);
    EXPECT_FLOAT_EQ(Placed(first).second, 50.0f);
  }
  EXPECT_EQ(first->Rect()->parentRectTransform(), headerContainer) << "headers leave the scrolled content";
  EXPECT_EQ(controller->drivenHeaders(), 2);
}

TEST_F(StickyHeaderTest, AHeaderShrinksToItsMinimumBeforeItMoves) {
  StickyScrollHeader* header = AddHeader(400, 30.0f);
  struct Case {
    float scrolledBy;
    float y, height;
  };
  // The bottom follows the placeholder while the height gives way: scrolled by 70 it is at 470
  // with an overflow of 20, so 50 becomes 30. Scrolled by 90 the overflow is 40, but only 20 can
  // be taken from the height, so the bottom stops at 500 - 30 = 470.
  const Case cases[] = {
      {0, 400, 50},
      {60, 460, 40},  // overflow 10: shrinks by it and stays
      {70, 470, 30},  // at the minimum
      {90, 470, 30},  // then pinned at the minimum
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scrolledBy);
    Layout(c.scrolledBy);
    EXPECT_FLOAT_EQ(Placed(header).first, c.y);
    EXPECT_FLOAT_EQ(Placed(header).second, c.height);
  }
}

TEST_F(StickyHeaderTest, ScrollingPlacesTheHeadersAtTheEndOfTheFrame) {
  StickyScrollHeader* header = AddHeader(400);
  controller->SetHeaders(headers);
  Step();  // started: the headers move under their container
  EXPECT_EQ(header->Rect()->parentRectTransform(), headerContainer);
  content->SetAnchoredPosition({0, 80});
  // The test moves the content itself, so it also calls the scroll handler itself; the result is
  // read after the next frame.
  controller->_OnScrollUpdate({0, 0});
  Step();
  // Its placeholder is now at 480 with its top at 530, so the header is held at 500 - 50.
  EXPECT_FLOAT_EQ(Placed(header).first, 450.0f);
}

TEST_F(StickyHeaderTest, AWidthChangeAboveATenthIsTold) {
  StickyScrollHeader* header = AddHeader(400);
  std::vector<float> widths;
  header->OnHeaderChangedSize().Add([&](float w, float) { widths.push_back(w); });
  // Three changes, one call: 0.05 in width is too little to tell, 380 is told, and the last one
  // changes only the height.
  header->Rect()->SetSizeDelta({400.05f, 50});
  header->Rect()->SetSizeDelta({380, 50});
  header->Rect()->SetSizeDelta({380, 70});
  EXPECT_EQ(widths, std::vector<float>{380.0f});
}

// Whole numbers at or below zero come out one lower than a true floor: 0 gives -1 and -1 gives -2.
// The other values match it.
TEST(SimplexNoiseTest, FastFloorStepsDownOnWholeNonPositiveNumbers) {
  const struct {
    float n;
    int floor;
  } cases[] = {{1.5f, 1}, {1.0f, 1}, {0.25f, 0}, {0.0f, -1}, {-0.5f, -1}, {-1.0f, -2}, {-1.5f, -2}};
  for (const auto& c : cases) EXPECT_EQ(SimplexNoise::fastfloor(c.n), c.floor) << c.n;
}

TEST(SimplexNoiseTest, EqualSeedsGiveEqualTablesAndNoise) {
  SimplexNoise a(1234), b(1234), other(99);
  Vesko::Utils::SeededRandom source(1234);
  SimplexNoise fromSource(source);
  EXPECT_EQ(a.table(), b.table());
  EXPECT_EQ(a.table(), fromSource.table()) << "a seed is the generator seeded with it";
  EXPECT_NE(a.table(), other.table());
  for (int entry : a.table()) EXPECT_GE(entry, 0);

  // Two seeds may agree at single points, so it is enough that they differ somewhere on the grid.
  // Equal seeds have to match exactly at every point.
  int differing = 0;
  for (float x = -3.0f; x < 3.0f; x += 0.37f)
    for (float y = -2.0f; y < 2.0f; y += 0.41f) {
      const float n = a.noise(x, y, 0.7f);
      EXPECT_EQ(n, b.noise(x, y, 0.7f));
      EXPECT_LE(std::abs(n), 1.0f);
      if (n != other.noise(x, y, 0.7f)) ++differing;
    }
  EXPECT_GT(differing, 0);
}

TEST(SimplexNoiseTest, NoiseIsZeroOnTheLatticeAndSmoothBetween) {
  SimplexNoise noise(7);
  // Whole points with three equal coordinates fall on corners of the skewed lattice: (1, 1, 1)
  // goes to (2, 2, 2). At a corner its own gradient has no distance to act on.
  for (float p : {0.0f, 1.0f, -2.0f}) EXPECT_FLOAT_EQ(noise.noise(p, p, p), 0.0f) << p;
  std::set<float> values;
  float previous = noise.noise(0.1f, 0.2f, 0.3f);
  // Walks x by 0.2 in steps of 0.001. The bound on each step rules out jumps, and the number of
  // distinct values checked below rules out noise that is flat or comes in a few levels.
  for (int step = 1; step <= 200; ++step) {
    const float n = noise.noise(0.1f + step * 0.001f, 0.2f, 0.3f);
    EXPECT_LT(std::abs(n - previous), 0.05f) << "step " << step;
    values.insert(n);
    previous = n;
  }
  EXPECT_GT(values.size(), 100u);
}

TEST(SimplexNoiseTest, CoherentNoiseSumsOctavesAndDensityIsAByte) {
  SimplexNoise noise(42);
  const float x = 13.0f, y = 4.0f, z = 8.0f;
  EXPECT_FLOAT_EQ(noise.coherentNoise(x, y, z, 1, 25, 0.5f, 2.0f, 0.9f), 0.5f * noise.noise(x / 25, y / 25, z / 25));
  // The second octave doubles the frequency and multiplies the amplitude by 0.9, so 0.5 becomes
  // 0.45. The position is divided by 25 in both.
  const float two = 0.5f * noise.noise(x / 25, y / 25, z / 25) + 0.45f * noise.noise(2 * x / 25, 2 * y / 25, 2 * z / 25);
  EXPECT_NEAR(noise.coherentNoise(x, y, z, 2, 25, 0.5f, 2.0f, 0.9f), two, 1e-6f);
  // No octaves, nothing to sum.
  EXPECT_FLOAT_EQ(noise.coherentNoise(x, y, z, 0, 25, 0.5f, 2.0f, 0.9f), 0.0f);
  for (float px = 0.0f; px < 100.0f; px += 7.0f) {
    const Vector3 loc(px, 3 * px, 11.0f);
    const int density = noise.getDensity(loc);
    const float n = noise.noise(loc.x / 25, loc.y / 25, loc.z / 25);
    // Half the noise, clamped to 0..1 and cut down to a whole number of 255ths: noise of 0.5 gives
    // 0.25 * 255 = 63.75, so 63. Negative noise gives 0, and a noise of 1 gives 127.
    EXPECT_EQ(density, static_cast<int>(std::clamp(n * 0.5f, 0.0f, 1.0f) * 255.0f));
    EXPECT_GE(density, 0);
    EXPECT_LE(density, 255);
  }
}

}  // namespace
