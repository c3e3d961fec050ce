// The case-file layout helpers: a rectangle sized to the sum of others,
// their observers, and the smallest of several candidates.

#include "progression/screens/CaseFileHoverResizer.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "ui/widgets/RectTransformTracker.h"

namespace {

using Engine::SceneObject;
using Engine::UI::RectTransform;
using Vesko::CaseFileScreens::CaseFileHoverMinimizer;
using Vesko::CaseFileScreens::CaseFileHoverResizer;
using Op = CaseFileHoverResizer::Operation;

// Sizes a target rectangle from the rectangles it refers to, and checks the sums, the observers
// behind them and the choice of the smallest candidate. The setup makes a root with a target of 10
// by 20, so the expected sizes can be worked out by hand. The helpers add rectangles under that
// root and put a resizer on the target, and the teardown destroys only the root.
class CaseFileHoverResizerTest : public ::testing::Test {
protected:
  void SetUp() override {
    root = SceneObject::Create("Root");
    root->AddComponent<RectTransform>()->SetSizeDelta({1000.0f, 1000.0f});
    target = Rect("Target", 10.0f, 20.0f);
  }
  void TearDown() override { Engine::Object::DestroyImmediate(root); }
  RectTransform* Rect(const char* name, float w, float h) {
    auto* rect = SceneObject::Create(name, root)->AddComponent<RectTransform>();
    rect->SetSizeDelta({w, h});
    return rect;
  }
  CaseFileHoverResizer* Resizer(std::vector<Op> operations, float offsetX, float offsetY) {
    auto* resizer = target->sceneObject()->AddComponent<CaseFileHoverResizer>();
    resizer->Setup(nullptr, std::move(operations), offsetX, offsetY);
    return resizer;
  }
  SceneObject* root = nullptr;
  RectTransform* target = nullptr;
};

TEST_F(CaseFileHoverResizerTest, WidthsSumPlusTheOffsetWithinTheLimit) {
  struct Case {
    bool limit;
    float limitValue;
    float width;
  };
  // 100 + 50 + 10 gives 160; the target's own 10 is not in the sum. A limit of 120 gives 120 and
  // not 130, so the offset counts against the limit, and a limit of 500 changes nothing.
  for (const Case& c : {Case{false, 0.0f, 160.0f}, Case{true, 120.0f, 120.0f}, Case{true, 500.0f, 160.0f}}) {
    // The helper puts its resizer on whatever target points to, so a new target keeps the case
    // before from reaching this one.
    target = Rect("Target", 10.0f, 20.0f);
    RectTransform* a = Rect("A", 100.0f, 5.0f);
    RectTransform* b = Rect("B", 50.0f, 5.0f);
    CaseFileHoverResizer* resizer =
        Resizer({Op{{a}, CaseFileHoverResizer::Width}, Op{{b}, CaseFileHoverResizer::Width, c.limitValue, c.limit}}, 10.0f, 0.0f);
    resizer->Resize();
    EXPECT_FLOAT_EQ(target->rect().width, c.width) << c.limitValue;
    // No height was summed: it keeps its own.
    EXPECT_FLOAT_EQ(target->rect().height, 20.0f);
  }
}

TEST_F(CaseFileHoverResizerTest, InactiveReferencesKeepTheSizePlusTheOffset) {
  RectTransform* a = Rect("A", 100.0f, 40.0f);
  // An inactive reference adds nothing, and with nothing summed the target's own size is the base:
  // 10 + 5 and 20 + 7, not 100 + 5 and 40 + 7.
  a->sceneObject()->SetActive(false);
  CaseFileHoverResizer* resizer =
      Resizer({Op{{a}, CaseFileHoverResizer::Width | CaseFileHoverResizer::Height}}, 5.0f, 7.0f);
  resizer->Resize();
  EXPECT_FLOAT_EQ(target->rect().width, 15.0f);
  EXPECT_FLOAT_EQ(target->rect().height, 27.0f);
}

TEST_F(CaseFileHoverResizerTest, ATrackerGoesWithItsLastObserverAndAChangeResizes) {
  RectTransform* a = Rect("A", 100.0f, 40.0f);
  CaseFileHoverResizer* first = Resizer({Op{{a}, CaseFileHoverResizer::Width}}, 0.0f, 0.0f);
  RectTransform* other = Rect("Other", 1.0f, 1.0f);
  auto* second = other->sceneObject()->AddComponent<CaseFileHoverResizer>();
  second->Setup(nullptr, {Op{{a}, CaseFileHoverResizer::Width}}, 0.0f, 0.0f);
  auto* tracker = a->sceneObject()->GetComponent<Vesko::UI::RectTransformTracker>();
  ASSERT_NE(tracker, nullptr);
  // Setup alone registered both resizers, and they share the one tracker on A.
  EXPECT_EQ(tracker->GetObserverCount(), 2u);
  // A change of the reference's size resizes both.
  a->SetSizeDelta({70.0f, 40.0f});
  // The notification is sent by hand, so the check does not depend on when the engine would send
  // it.
  tracker->OnRectTransformDimensionsChange();
  EXPECT_FLOAT_EQ(target->rect().width, 70.0f);
  EXPECT_FLOAT_EQ(other->rect().width, 70.0f);
  first->RemoveReference(CaseFileHoverResizer::Width, a);
  EXPECT_EQ(a->sceneObject()->GetComponent<Vesko::UI::RectTransformTracker>(), tracker);
  EXPECT_EQ(tracker->GetObserverCount(), 1u);
  // This removal takes the tracker component away, so the tracker pointer must not be used after
  // it. The operation stays, with an empty list.
  second->RemoveReference(CaseFileHoverResizer::Width, a);
  EXPECT_EQ(a->sceneObject()->GetComponent<Vesko::UI::RectTransformTracker>(), nullptr);
  EXPECT_TRUE(second->Operations().front().References.empty());
}

TEST_F(CaseFileHoverResizerTest, TheMinimizerRegistersTheFirstSmallest) {
  RectTransform* a = Rect("A", 10.0f, 40.0f);
  RectTransform* b = Rect("B", 10.0f, 30.0f);
  RectTransform* c = Rect("C", 10.0f, 30.0f);
  // B and C tie at 30; the earlier one in the list wins.
  EXPECT_EQ(CaseFileHoverMinimizer::Pick({a, b, c}, CaseFileHoverResizer::Height), b);
  // The height operation starts without references, so the one found later can only come from
  // Apply.
  CaseFileHoverResizer* resizer = Resizer({Op{{}, CaseFileHoverResizer::Height}}, 0.0f, 0.0f);
  CaseFileHoverMinimizer::Apply({a, b, c}, CaseFileHoverResizer::Height, *resizer);
  ASSERT_EQ(resizer->Operations().front().References.size(), 1u);
  EXPECT_EQ(resizer->Operations().front().References.front(), b);
  resizer->Resize();
  EXPECT_FLOAT_EQ(target->rect().height, 30.0f);
}

}  // namespace
