// The curve layout: where its alignments start the row on a straight
// 400-unit curve, the spacing between centres, inactive elements, too few
// points and the turn along the curve.

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Quat.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/RectTransform.h"
#include "views/layout/CurveLayout.h"

namespace {

using Engine::SceneObject;
using Engine::Vector3;
using Engine::UI::RectTransform;
using Vesko::View::CurveLayout;

// Builds a canvas at the origin with the curve's object at (50, 20). The elements are children of
// the canvas and not of the curve, so the layout has to place them in world space; the offset
// would expose a mix-up of local and world positions.
class CurveLayoutTest : public ::testing::Test {
protected:
  void SetUp() override {
    root = SceneObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    SceneObject* layoutObject = SceneObject::Create("Curve", root);
    layoutObject->AddComponent<RectTransform>()->SetPosition({50.0f, 20.0f, 0.0f});
    layout = layoutObject->AddComponent<CurveLayout>();
    // A straight cubic with evenly spaced points: distance along it is x.
    std::vector<RectTransform*> points;
    for (float x : {0.0f, 400.0f / 3.0f, 800.0f / 3.0f, 400.0f}) {
      SceneObject* point = SceneObject::Create("Point", layoutObject);
      points.push_back(point->AddComponent<RectTransform>());
      points.back()->SetLocalPosition({x, 0.0f, 0.0f});
    }
    layout->SetCurvePoints(points);
    layout->SetSpacing(10.0f);
  }
  // Curve, points and elements all hang below the canvas, so destroying it removes them together.
  void TearDown() override { Engine::Object::DestroyImmediate(root); }

  // Elements join the row in the order of these calls. The height of 40 plays no part in the
  // expected positions.
  RectTransform* AddElement(float width) {
    SceneObject* element = SceneObject::Create("Element", root);
    auto* rect = element->AddComponent<RectTransform>();
    rect->SetSizeDelta({width, 40.0f});
    layout->AddNewTransform(rect);
    return rect;
  }
  // Distance along the curve of an element's centre.
  static float Along(const RectTransform* rect) { return rect->position().x - 50.0f; }

  SceneObject* root = nullptr;
  CurveLayout* layout = nullptr;
};

TEST_F(CurveLayoutTest, AlignmentStartsTheRowAndSpacingSeparatesTheCentres) {
  struct Case {
    CurveLayout::EAlignment alignment;
    float first, second;
  };
  // Row 100 + 10 + 60 = 170 on 400; the right alignment adds the whole first
  // width and its last element runs off the curve's end.
  const Case cases[] = {{CurveLayout::EAlignment::MiddleCenter, 165.0f, 255.0f},
                        {CurveLayout::EAlignment::MiddleLeft, 0.0f, 90.0f},
                        {CurveLayout::EAlignment::UpperCenter, 0.0f, 90.0f},
                        {CurveLayout::EAlignment::MiddleRight, 330.0f, 400.0f}};
  // Neighbouring centres are half of both widths plus the spacing apart: 50 + 10 + 30 = 90.
  // Centred, the first one lies at (400 - 170 + 100) / 2 = 165 and the second at 255. To the
  // right, the first lies at 400 - 170 + 100 = 330, and the second would reach 420 but stops at
  // 400.
  RectTransform* first = AddElement(100.0f);
  RectTransform* second = AddElement(60.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    layout->SetAlignment(c.alignment);
    // The same two elements are placed again for each case, so a result must not depend on where
    // the last one left them.
    layout->UpdateLayout();
    EXPECT_NEAR(layout->CurveLength(), 400.0f, 0.01f);
    EXPECT_NEAR(Along(first), c.first, 0.05f);
    EXPECT_NEAR(Along(second), c.second, 0.05f);
    // The height is the curve object's own y, as the curve is flat.
    EXPECT_NEAR(first->position().y, 20.0f, 1e-3f);
  }
}

TEST_F(CurveLayoutTest, InactiveElementsAreSkippedUnlessCounted) {
  RectTransform* first = AddElement(100.0f);
  RectTransform* hidden = AddElement(200.0f);
  RectTransform* last = AddElement(60.0f);
  hidden->sceneObject()->SetActive(false);
  layout->UpdateLayout();
  // The row is 170 long again, as if the hidden element did not exist; leaving a gap for it would
  // push the last one on by 200 + 10.
  EXPECT_EQ(layout->ActiveElements(), (std::vector<RectTransform*>{first, last}));
  EXPECT_NEAR(Along(first), 165.0f, 0.05f);
  EXPECT_NEAR(Along(last), 255.0f, 0.05f);

  layout->SetIgnoreInactiveElements(false);
  layout->UpdateLayout();
  // Row 100 + 200 + 60 + 20 = 380: starts at (400 - 380 + 100) / 2 = 60.
  EXPECT_EQ(layout->ActiveElements().size(), 3u);
  // From the start at 60 the next centres follow at 60 + 50 + 10 + 100 = 220 and 220 + 100 + 10 +
  // 30 = 360.
  EXPECT_NEAR(Along(first), 60.0f, 0.05f);
  EXPECT_NEAR(Along(hidden), 220.0f, 0.05f);
  EXPECT_NEAR(Along(last), 360.0f, 0.05f);
}

TEST_F(CurveLayoutTest, FewerThanFourPointsMoveNothing) {
  RectTransform* element = AddElement(100.0f);
  // A place off the curve, so any move by the layout would show.
  element->SetPosition({-7.0f, -9.0f, 0.0f});
  std::vector<RectTransform*> three;
  // The element itself serves as all three points; what matters here is their number, one short of
  // a cubic's four.
  for (int i = 0; i < 3; ++i) three.push_back(layout->GetTransformAt(0));
  layout->SetCurvePoints(three);
  layout->UpdateLayout();
  EXPECT_FLOAT_EQ(element->position().x, -7.0f);
  EXPECT_FLOAT_EQ(element->position().y, -9.0f);
}

TEST_F(CurveLayoutTest, SlotsAddRemoveAndIndex) {
  RectTransform* a = AddElement(10.0f);
  RectTransform* b = AddElement(10.0f);
  EXPECT_EQ(layout->GetTransformAt(1), b);
  // An index outside the slots, on either side, gives null.
  EXPECT_EQ(layout->GetTransformAt(2), nullptr);
  EXPECT_EQ(layout->GetTransformAt(-1), nullptr);
  layout->RemoveTransform(a);
  // Removing an element that is already gone changes nothing; b has moved down into slot 0.
  layout->RemoveTransform(a);
  EXPECT_EQ(layout->GetTransformAt(0), b);
  EXPECT_EQ(layout->LayoutTransform(), layout->transform());
}

TEST_F(CurveLayoutTest, AdjustedRotationFollowsTheCurve) {
  RectTransform* element = AddElement(100.0f);
  layout->SetAdjustRotation(true);
  layout->UpdateLayout();
  // Along +x with forward +z: up = z x x = +y, so the element is not turned.
  const Vector3 up = element->rotation() * Vector3(0.0f, 1.0f, 0.0f);
  EXPECT_NEAR(up.y, 1.0f, 1e-4f);
  // The up vector alone would also pass for an element turned about the y axis; the angle to the
  // unturned rotation rules that out.
  EXPECT_NEAR(Engine::Quat::Angle(element->rotation(), Engine::Quat::LookRotation({0, 0, 1}, {0, 1, 0})), 0.0f,
              0.01f);
}

}  // namespace
