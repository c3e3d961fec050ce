/*
 * Checks the edge offset accessors and the rectangle tests on real RectTransforms, whose sizes are
 * set so that the expected edges can be worked out by hand. Offsets are written through the
 * helpers and read back both through them and through the transform's own offsetMin and offsetMax.
 * Containment, overlap and hierarchy paths follow, with touching edges tested on purpose.
 */
#include "ui/utils/RectTransformExtensions.h"

#include <gtest/gtest.h>

#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"

using namespace Vesko::Utils;
using Engine::UI::RectTransform;
using Engine::Vector2;

namespace {

class RectTransformExtensionsTest : public ::testing::Test {
protected:
  void SetUp() override { Engine::FrameLoop::ResetForTests(); }
  void TearDown() override { Engine::FrameLoop::ResetForTests(); }
  static RectTransform* MakeRect(const char* name, Engine::SceneObject* parent = nullptr) {
    Engine::SceneObject* o = Engine::SceneObject::Create(name, parent);
    return o->AddComponent<RectTransform>();
  }
};

TEST_F(RectTransformExtensionsTest, EdgeOffsetsAreMeasuredInwardsFromTheAnchors) {
  RectTransform* parent = MakeRect("Panel");
  parent->SetSizeDelta({400, 200});
  RectTransform* child = MakeRect("Child", parent->sceneObject());
  // Stretched with no size delta, the child fills its parent exactly, so the four offsets start at
  // zero.
  child->SetAnchors({0, 0}, {1, 1});  // stretch
  child->SetSizeDelta({0, 0});

  RectTransformExtensions::SetLeftOffset(*child, 10);
  RectTransformExtensions::SetRightOffset(*child, 20);
  RectTransformExtensions::SetTopOffset(*child, 30);
  RectTransformExtensions::SetBottomOffset(*child, 40);
  // offsetMin holds left and bottom as given, while offsetMax holds right and top negated, because
  // inwards from those edges is the negative direction.
  EXPECT_EQ(child->offsetMin(), Vector2(10, 40));
  EXPECT_EQ(child->offsetMax(), Vector2(-20, -30));
  EXPECT_FLOAT_EQ(RectTransformExtensions::GetLeftOffset(*child), 10);
  EXPECT_FLOAT_EQ(RectTransformExtensions::GetRightOffset(*child), 20);
  EXPECT_FLOAT_EQ(RectTransformExtensions::GetTopOffset(*child), 30);
  EXPECT_FLOAT_EQ(RectTransformExtensions::GetBottomOffset(*child), 40);
  EXPECT_FLOAT_EQ(child->rect().width, 400 - 10 - 20);
  EXPECT_FLOAT_EQ(child->rect().height, 200 - 30 - 40);
}

TEST_F(RectTransformExtensionsTest, ContainmentOverlapAndPaths) {
  using Engine::Rect;
  EXPECT_TRUE(RectTransformExtensions::ContainsRect(Rect(0, 0, 10, 10), Rect(2, 2, 3, 3)));
  EXPECT_TRUE(RectTransformExtensions::ContainsRect(Rect(0, 0, 10, 10), Rect(0, 0, 10, 10)));  // edges included
  // Reaches x = 5 + 6 = 11, one past the outer edge at 10.
  EXPECT_FALSE(RectTransformExtensions::ContainsRect(Rect(0, 0, 10, 10), Rect(5, 5, 6, 2)));
  EXPECT_FALSE(RectTransformExtensions::ContainsRect(Rect(2, 2, 3, 3), Rect(0, 0, 10, 10)));

  RectTransform* a = MakeRect("Board");
  RectTransform* b = MakeRect("Token");
  a->SetSizeDelta({100, 50});
  b->SetSizeDelta({20, 10});
  // The board spans x -50 to 50 and the token is 10 wide on either side of its centre, so at 60
  // its left edge is at 50. Touching counts as overlap; at 60.5 there is a gap.
  b->SetAnchoredPosition({60, 0});  // edges meet at x = 50
  EXPECT_TRUE(RectTransformExtensions::RectOverlap(*a, *b));
  b->SetAnchoredPosition({60.5f, 0});
  EXPECT_FALSE(RectTransformExtensions::RectOverlap(*a, *b));
  // The board's top is at 25 and the token's bottom at 30 - 5 = 25.
  b->SetAnchoredPosition({0, 30});  // vertical edges meet at y = 25
  EXPECT_TRUE(RectTransformExtensions::RectOverlap(*a, *b));

  RectTransform* room = MakeRect("Room", a->sceneObject());
  RectTransform* door = MakeRect("Door", room->sceneObject());
  EXPECT_EQ(RectTransformExtensions::GetPath(a), "/Board");
  EXPECT_EQ(RectTransformExtensions::GetPath(door), "/Board/Room/Door");
  EXPECT_EQ(RectTransformExtensions::GetPath(nullptr), "");
}

}  // namespace
