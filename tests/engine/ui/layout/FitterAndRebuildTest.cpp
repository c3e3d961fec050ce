/*
 * Builds small RectTransform trees, lays them out and compares the resulting rects with sizes
 * worked out by hand. The fitter tests force a rebuild or read the rect straight after a setter,
 * while the rebuild tests leave the work to RunCanvasUpdate and check that a change waits for it.
 * Items get their min and preferred width first, then the same for the height, with -1 where a
 * value is left unset.
 */
#include <gtest/gtest.h>

#include "engine/ui/layout/AspectRatioFitter.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/LayoutUtility.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "support/TestSupport.h"
#include "tests/engine/ui/layout/LayoutTestSupport.h"

using namespace Engine;
using namespace Engine::UI;
using UITesting::BoxOf;
using UITesting::MakeItem;
using UITesting::MakeRect;

namespace {

class FitterTest : public UITesting::LayoutTest {};

// Across the group the widest item counts; along it the items and the spacing add up. Preferred:
// 50 + 8 = 58 wide and 20 + 2 + 10 + 8 = 40 high. Min: 10 + 8 = 18 wide and 5 + 2 + 5 + 8 = 20
// high.
TEST_F(FitterTest, ContentSizeFitterTable) {
  struct Case {
    const char* name;
    ContentSizeFitter::FitMode horizontal, vertical;
    Vector2 expected;
  };
  // A vertical group (padding 4 all round, spacing 2) of items with
  // min 10 x 5 and preferred 30 x 20 and 50 x 10.
  const Case cases[] = {
      {"preferred on both axes", ContentSizeFitter::FitMode::PreferredSize, ContentSizeFitter::FitMode::PreferredSize,
       {58, 40}},
      {"min on both axes", ContentSizeFitter::FitMode::MinSize, ContentSizeFitter::FitMode::MinSize, {18, 20}},
      {"vertical only: the width is left alone", ContentSizeFitter::FitMode::Unconstrained,
       ContentSizeFitter::FitMode::PreferredSize, {200, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* root = MakeRect("List", {200, 300});
    auto* group = root->sceneObject()->AddComponent<VerticalLayoutGroup>();
    group->SetPadding(RectOffset(4, 4, 4, 4));
    group->SetSpacing(2);
    auto* fitter = root->sceneObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(c.horizontal);
    fitter->SetVerticalFit(c.vertical);
    MakeItem(root->sceneObject(), 10, 30, -1, 5, 20, -1);
    MakeItem(root->sceneObject(), 10, 50, -1, 5, 10, -1);
    // Runs the layout at once, without a canvas update. It has to come after the items are added,
    // since the fitted size is computed from them.
    LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    EXPECT_FLOAT_EQ(root->rect().width, c.expected.x);
    EXPECT_FLOAT_EQ(root->rect().height, c.expected.y);
    // An axis the fitter sizes must be marked as driven, and one it leaves unconstrained must not
    // be marked by it.
    const bool drivesHeight = HasAny(root->drivenProperties(), DrivenTransformProperties::SizeDeltaY);
    EXPECT_EQ(drivesHeight, c.vertical != ContentSizeFitter::FitMode::Unconstrained);
    // Destroying the root takes its items along, so each case starts from a tree of its own.
    Object::DestroyImmediate(root->sceneObject());
  }
}

// The ratio is width over height. Fitting at the full width of 400 would need a height of 200,
// more than the parent's 100, so the height decides: 100 x 2 = 200 wide. Enveloping takes that
// same 400 x 200, because it may overflow the parent but must leave no part of it uncovered.
TEST_F(FitterTest, AspectRatioFitterTable) {
  struct Case {
    const char* name;
    AspectRatioFitter::AspectMode mode;
    Vector2 expected;
  };
  // Ratio 2 in a 400 x 100 parent, starting at 120 x 30.
  const Case cases[] = {
      {"width controls height", AspectRatioFitter::AspectMode::WidthControlsHeight, {120, 60}},
      {"height controls width", AspectRatioFitter::AspectMode::HeightControlsWidth, {60, 30}},
      {"fit in parent: limited by the height", AspectRatioFitter::AspectMode::FitInParent, {200, 100}},
      {"envelope parent: covers the width", AspectRatioFitter::AspectMode::EnvelopeParent, {400, 200}},
      {"none leaves the rect", AspectRatioFitter::AspectMode::None, {120, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* parent = MakeRect("Parent", {400, 100});
    RectTransform* rect = MakeRect("Picture", {120, 30}, parent->sceneObject());
    auto* fitter = rect->sceneObject()->AddComponent<AspectRatioFitter>();
    fitter->SetAspectRatio(2);
    // No layout pass runs between this and the checks, so the setters alone must bring the rect to
    // its size.
    fitter->SetAspectMode(c.mode);
    EXPECT_FLOAT_EQ(rect->rect().width, c.expected.x);
    EXPECT_FLOAT_EQ(rect->rect().height, c.expected.y);
    Object::DestroyImmediate(parent->sceneObject());
  }
}

TEST_F(FitterTest, AspectRatioFollowsSizeChanges) {
  RectTransform* parent = MakeRect("Parent", {400, 100});
  RectTransform* rect = MakeRect("Picture", {100, 10}, parent->sceneObject());
  auto* fitter = rect->sceneObject()->AddComponent<AspectRatioFitter>();
  fitter->SetAspectMode(AspectRatioFitter::AspectMode::WidthControlsHeight);
  fitter->SetAspectRatio(4);
  EXPECT_FLOAT_EQ(rect->rect().height, 25);
  // Only the width is set here; the height must follow by itself, from 100 / 4 = 25 to 200 / 4 =
  // 50.
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 200);
  EXPECT_FLOAT_EQ(rect->rect().height, 50);
  fitter->SetAspectRatio(0);  // clamped, never a division by zero
  EXPECT_FLOAT_EQ(fitter->aspectRatio(), 0.001f);

  fitter->SetAspectRatio(0.5f);
  fitter->SetAspectMode(AspectRatioFitter::AspectMode::FitInParent);
  // At ratio 0.5 the full height of 400 would need a width of 200, twice what the parent now has.
  // The width therefore decides: 100 wide and 100 / 0.5 = 200 high.
  parent->SetSizeDelta({100, 400});  // the parent's change reaches the fitter
  EXPECT_FLOAT_EQ(rect->rect().width, 100);
  EXPECT_FLOAT_EQ(rect->rect().height, 200);
}

// Two layout elements on one object compete for each value separately. A higher priority wins only
// for values that are set, so an unset one falls through to the element below.
TEST_F(FitterTest, LayoutUtilityTakesTheHighestPriorityThatHasAValue) {
  RectTransform* rect = MakeRect("Item", {10, 10});
  auto* low = rect->sceneObject()->AddComponent<LayoutElement>();
  auto* high = rect->sceneObject()->AddComponent<LayoutElement>();
  low->SetPreferredWidth(80);
  low->SetMinWidth(20);
  high->SetLayoutPriority(5);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 80);  // the higher one has no opinion
  high->SetPreferredWidth(40);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 40);
  high->SetMinWidth(60);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 60);  // preferred is never below min
  // A disabled element drops out with both its min of 60 and its preferred 40, which leaves the
  // low one's 80.
  high->SetEnabled(false);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 80);
  // Neither element was given a flexible height, so the fallback is 0; a null rect yields 0 as
  // well instead of crashing.
  EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleHeight(rect), 0);
  EXPECT_FLOAT_EQ(LayoutUtility::GetMinSize(nullptr, 0), 0);
}

// ---------------------------------------------------------------------------

class RebuildTest : public UITesting::LayoutTest {};

// The changed item sits two groups deep. The inner group's width comes from it, and the place of b
// comes from the inner group's width, so a rebuild that stopped at the inner group would leave b
// where it was.
TEST_F(RebuildTest, ADirtyChildRebuildsItsTopmostGroupBeforeCanvasesDraw) {
  RectTransform* outer = MakeRect("Outer", {500, 100});
  auto* outerGroup = outer->sceneObject()->AddComponent<HorizontalLayoutGroup>();
  // With expansion on, the children would share the spare width of the 500, and the inner group
  // would not stay at its preferred 40.
  outerGroup->SetChildForceExpandWidth(false);
  RectTransform* inner = MakeRect("Inner", {10, 10}, outer->sceneObject());
  auto* innerGroup = inner->sceneObject()->AddComponent<HorizontalLayoutGroup>();
  innerGroup->SetChildForceExpandWidth(false);
  RectTransform* a = MakeItem(inner->sceneObject(), 0, 40, -1);
  RectTransform* b = MakeItem(outer->sceneObject(), 0, 30, -1);
  RunCanvasUpdate();
  EXPECT_FLOAT_EQ(BoxOf(inner).width, 40);
  EXPECT_FLOAT_EQ(BoxOf(b).left, 40);

  a->sceneObject()->GetComponent<LayoutElement>()->SetPreferredWidth(70);
  EXPECT_FLOAT_EQ(BoxOf(b).left, 40);  // nothing until the update
  RunCanvasUpdate();
  EXPECT_FLOAT_EQ(BoxOf(inner).width, 70);
  EXPECT_FLOAT_EQ(BoxOf(b).left, 70);

  // Adding and deactivating children lays out again too.
  RectTransform* c = MakeItem(outer->sceneObject(), 0, 5, -1);
  // The new item starts after the inner group's 70 and the 30 of b, at 100.
  RunCanvasUpdate();
  EXPECT_FLOAT_EQ(BoxOf(c).left, 100);
  // An inactive child takes up no room, so c moves left by the 30 that b held.
  b->sceneObject()->SetActive(false);
  RunCanvasUpdate();
  EXPECT_FLOAT_EQ(BoxOf(c).left, 70);
}

// The fitter resizes the very rect whose group it measures, so its own change could mark the
// layout dirty again. The height must settle at 3 x 25 = 75, with no padding or spacing set.
TEST_F(RebuildTest, AFitterOverAGroupResizesOnceWithoutLooping) {
  RectTransform* parent = MakeRect("Parent", {500, 500});
  RectTransform* list = MakeRect("List", {100, 100}, parent->sceneObject());
  auto* group = list->sceneObject()->AddComponent<VerticalLayoutGroup>();
  group->SetChildForceExpandHeight(false);
  list->sceneObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  for (int i = 0; i < 3; ++i) MakeItem(list->sceneObject(), -1, -1, -1, 0, 25, -1);
  // The capture starts before the first update so that messages from either pass are counted.
  Testing::LogCapture capture;
  RunCanvasUpdate();
  EXPECT_FLOAT_EQ(list->rect().height, 75);
  // A second pass over the settled tree must stay as quiet as the first; the test takes an empty
  // log as the sign that nothing looped.
  RunCanvasUpdate();
  EXPECT_EQ(capture.Count(LogLevel::Warning), 0);
  EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

}  // namespace
