// The safe-area adjuster: each flagged edge moves in by its margin over the
// canvas's scale (out, uncompensating), by resizing or by shifting, and a
// repeated layout pass applies only what changed since the last.

#include <gtest/gtest.h>

#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "views/layout/SafeAreaAdjust.h"

namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::RectTransform;
using Vesko::View::SafeAreaAdjust;

// Tests write a margin here and the adjuster reads it back through TestMargin, a free function
// that cannot reach fixture members. The edge constants themselves are the indices and nothing
// checks the range, so a constant used as an index has to stay below 16.
float g_Margins[16] = {};

float TestMargin(int edge) { return g_Margins[edge]; }

class SafeAreaAdjustTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The array outlives the fixture, so a margin set by one test would move the panel of the
    // next.
    std::fill(std::begin(g_Margins), std::end(g_Margins), 0.0f);
    SafeAreaAdjust::SetMarginSourceForTests(&TestMargin);
    SceneObject* root = SceneObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    canvas = root->AddComponent<Engine::UI::Canvas>();
    rect = SceneObject::Create("Panel", root)->AddComponent<RectTransform>();
    // Stretched over the canvas with zero offsets, the panel's offsets read directly as the
    // distance each edge has moved: 12 in from the bottom is offsetMin.y 12, 30 in from the top is
    // offsetMax.y -30.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
  }
  void TearDown() override {
    // The margin source is static and would otherwise stay in place for later tests.
    SafeAreaAdjust::SetMarginSourceForTests(nullptr);
    Engine::FrameLoop::ResetForTests();
  }

  // Adds a new component on each call, so a test that wants a second adjuster has to remove the
  // first.
  SafeAreaAdjust* Adjust(int edges, SafeAreaAdjust::EMethod method, bool uncompensate = false) {
    auto* adjust = rect->sceneObject()->AddComponent<SafeAreaAdjust>();
    adjust->SetEdge(edges);
    adjust->SetMethod(method);
    adjust->SetUncompensate(uncompensate);
    return adjust;
  }
  void Pass(SafeAreaAdjust* adjust) {
    adjust->SetLayoutHorizontal();
    adjust->SetLayoutVertical();
  }

  Engine::UI::Canvas* canvas = nullptr;
  RectTransform* rect = nullptr;
};

TEST_F(SafeAreaAdjustTest, ALeftMarginResizesOnceAndTurningItOffGivesItBack) {
  canvas->SetScaleFactor(2.0f);
  g_Margins[SafeAreaAdjust::Left] = 44.0f;
  SafeAreaAdjust* adjust = Adjust(SafeAreaAdjust::Left, SafeAreaAdjust::EMethod::Resize);
  Pass(adjust);
  EXPECT_FLOAT_EQ(rect->offsetMin().x, 22.0f);
  // Nothing has changed since the first pass. An adjuster that added its margin every time would
  // stand at 66 after these two.
  Pass(adjust);
  Pass(adjust);
  EXPECT_FLOAT_EQ(rect->offsetMin().x, 22.0f);
  EXPECT_FLOAT_EQ(rect->offsetMax().x, 0.0f);
  g_Margins[SafeAreaAdjust::Left] = 0.0f;  // turned to a side without a notch
  // 22 units are applied and 0 are wanted now, so this pass has to take the 22 back.
  Pass(adjust);
  EXPECT_FLOAT_EQ(rect->offsetMin().x, 0.0f);
}

TEST_F(SafeAreaAdjustTest, RepositioningShiftsByTheMarginEitherWay) {
  g_Margins[SafeAreaAdjust::Right] = 10.0f;
  SafeAreaAdjust* right = Adjust(SafeAreaAdjust::Right, SafeAreaAdjust::EMethod::Reposition);
  Pass(right);
  Pass(right);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 10.0f);
  EXPECT_FLOAT_EQ(rect->offsetMin().x, 10.0f);  // moved, not resized
  EXPECT_FLOAT_EQ(rect->offsetMax().x, 10.0f);
  SceneObject::DestroyImmediate(right);

  // Puts the panel back at zero, so that the -10 below is measured from a known start and not from
  // the first adjuster's 10.
  rect->SetAnchoredPosition({0, 0});
  SafeAreaAdjust* back = Adjust(SafeAreaAdjust::Right, SafeAreaAdjust::EMethod::Reposition, true);
  Pass(back);
  Pass(back);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().x, -10.0f);
}

TEST_F(SafeAreaAdjustTest, VerticalResizeMovesBothEdgesIn) {
  g_Margins[SafeAreaAdjust::Top] = 30.0f;
  g_Margins[SafeAreaAdjust::Bottom] = 12.0f;
  SafeAreaAdjust* adjust = Adjust(SafeAreaAdjust::Vertical, SafeAreaAdjust::EMethod::Resize);
  Pass(adjust);
  Pass(adjust);
  EXPECT_FLOAT_EQ(rect->offsetMin().y, 12.0f);
  EXPECT_FLOAT_EQ(rect->offsetMax().y, -30.0f);
  // No horizontal edge is flagged, so the horizontal half of each pass must leave x alone.
  EXPECT_FLOAT_EQ(rect->offsetMin().x, 0.0f);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 0.0f);
}

// With a vertical layout group the left margin pads the group alone (whole
// units, halves to even); the others go to the rectangle and the padding.
TEST_F(SafeAreaAdjustTest, AVerticalGroupTakesTheMarginsAsPadding) {
  auto* group = rect->sceneObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
  // Exactly halfway between two whole units: half to even gives the 10 expected below, where
  // rounding up would give 11.
  g_Margins[SafeAreaAdjust::Left] = 10.5f;
  g_Margins[SafeAreaAdjust::Right] = 7.0f;
  SafeAreaAdjust* adjust = Adjust(SafeAreaAdjust::Horizontal, SafeAreaAdjust::EMethod::Resize);
  // Handed over before the first pass, so no left margin has gone to the rectangle yet.
  adjust->SetVerticalLayoutGroup(group);
  Pass(adjust);
  Pass(adjust);
  EXPECT_EQ(group->padding().left, 10);
  EXPECT_EQ(group->padding().right, 7);
  EXPECT_FLOAT_EQ(rect->offsetMin().x, 0.0f);
  EXPECT_FLOAT_EQ(rect->offsetMax().x, -7.0f);
}

}  // namespace
