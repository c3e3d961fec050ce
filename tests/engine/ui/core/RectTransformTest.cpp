// Rect transforms: anchors, offsets, sizes and corners against the parent's
// rect, the local position kept in step, and the change notifications.

#include <array>

#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/ui/core/DrivenRectTransformTracker.h"
#include "engine/ui/core/UIBehaviour.h"

using namespace Engine;
using namespace Engine::UI;
using namespace UITesting;

namespace {

// Places rect transforms under parents of known size and checks the numbers worked out from
// anchors, pivot, size and offsets, then changes the parent, the local position or the hierarchy
// and checks what follows. Mostly the parent is a root centred on the origin, so world positions
// can be read as positions in the parent's space. The two probe components count size
// notifications, and their counters are cleared after setup so that only the change under test is
// counted. Results are read straight after each setter, with no frame step or canvas update in
// between.
class DimensionsProbe : public Cloneable<DimensionsProbe, UIBehaviour> {
public:
  int calls = 0;
  void OnRectTransformDimensionsChange() override { ++calls; }
};

// A component outside the UI's classes that takes the same notice.
class PlainDimensionsProbe : public Cloneable<PlainDimensionsProbe>, public IRectTransformDimensionsHandler {
public:
  int calls = 0;
  void OnRectTransformDimensionsChange() override { ++calls; }
};

// Compares with a tolerance because the values come out of float arithmetic; the label tells which
// of several checks failed in a table-driven test.
void ExpectVec(const Vector2& actual, const Vector2& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

class RectTransformTest : public UITest {};

// One row of the table: the inputs first, then what they should give. The rect is measured from
// the child's own pivot, the local position from the parent's pivot, and the offsets from the
// anchor corners.
struct AnchorCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  // Expected against a 400 x 200 parent whose pivot is at its centre.
  Rect rect;
  Vector2 localPosition;
  Vector2 offsetMin, offsetMax;
};

// The size is the anchors' span plus sizeDelta, and the rect starts at minus pivot times size. In
// the inset row the span is 400 x 200, so -20 gives 380 x 180 starting at (-190, -90). In the last
// row the anchors cover x 0.25..0.75, so a zero sizeDelta still gives a width of 200.
TEST_F(RectTransformTest, AnchorsOffsetsAndRectsAgainstTheParent) {
  const AnchorCase cases[] = {
      {"centred fixed size", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50},
       Rect(-50, -25, 100, 50), {10, 20}, {-40, -5}, {60, 45}},
      {"stretched, inset 10", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20},
       Rect(-190, -90, 380, 180), {0, 0}, {10, 10}, {-10, -10}},
      {"bottom-left corner, pivot at its corner", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {30, 40},
       Rect(0, 0, 30, 40), {-195, -95}, {5, 5}, {35, 45}},
      {"top-right corner, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {30, 40},
       Rect(-30, -40, 30, 40), {195, 95}, {-35, -45}, {-5, -5}},
      {"stretched horizontally along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30},
       Rect(-200, -30, 400, 30), {0, 100}, {0, -30}, {0, 0}},
      {"stretched, pivot off-centre", {0.25f, 0}, {0.75f, 1}, {0, 0}, {0, 0}, {0, 0},
       Rect(0, 0, 200, 200), {-100, -100}, {0, 0}, {0, 0}},
  };
  RectTransform* parent = MakeRect("Parent");
  parent->SetSizeDelta({400.0f, 200.0f});
  for (const AnchorCase& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* rt = MakeRect("Child", parent);
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchoredPosition);
    const Rect r = rt->rect();
    EXPECT_NEAR(r.x, c.rect.x, 1e-4f);
    EXPECT_NEAR(r.y, c.rect.y, 1e-4f);
    EXPECT_NEAR(r.width, c.rect.width, 1e-4f);
    EXPECT_NEAR(r.height, c.rect.height, 1e-4f);
    // The anchor point plus the anchored position. For the bottom-left row the anchor is at (-200,
    // -100), and adding (5, 5) gives (-195, -95).
    ExpectVec(Vector2(rt->localPosition()), c.localPosition, "local position");
    ExpectVec(rt->offsetMin(), c.offsetMin, "offsetMin");
    ExpectVec(rt->offsetMax(), c.offsetMax, "offsetMax");

    // Setting the offsets back reproduces the same placement.
    RectTransform* copy = MakeRect("Copy", parent);
    copy->SetAnchors(c.anchorMin, c.anchorMax);
    copy->SetPivot(c.pivot);
    // Both offsets together fix size and position. In the first row (-40, -5) and (60, 45) give a
    // size of (100, 50), and the pivot point halfway between them is the anchored position (10,
    // 20). The anchors and pivot are set beforehand because the offsets are measured against them.
    copy->SetOffsetMin(c.offsetMin);
    copy->SetOffsetMax(c.offsetMax);
    ExpectVec(copy->sizeDelta(), c.sizeDelta, "sizeDelta from offsets");
    ExpectVec(copy->anchoredPosition(), c.anchoredPosition, "anchoredPosition from offsets");
  }
}

TEST_F(RectTransformTest, CornersFollowScaleAndRotation) {
  RectTransform* rt = MakeRect("Panel");
  rt->SetSizeDelta({100.0f, 50.0f});
  rt->SetPivot({0.0f, 0.0f});
  // The corners run clockwise from the bottom-left: bottom-left, top-left, top-right,
  // bottom-right. Other tests index them by this order, 0 for the bottom-left and 2 for the
  // top-right.
  const auto local = rt->GetLocalCorners();
  EXPECT_EQ(local[0], Vector3(0, 0, 0));
  EXPECT_EQ(local[1], Vector3(0, 50, 0));
  EXPECT_EQ(local[2], Vector3(100, 50, 0));
  EXPECT_EQ(local[3], Vector3(100, 0, 0));

  rt->SetAnchoredPosition({10.0f, 20.0f});
  rt->SetLocalScale({2.0f, 2.0f, 1.0f});
  rt->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
  // Scale applies first, then rotation, then the move. The top-right corner (100, 50) becomes
  // (200, 100), turns to (-100, 200) and lands on (-90, 220).
  const auto world = rt->GetWorldCorners();
  // Rotated a quarter turn about the pivot (the bottom-left corner).
  const Vector3 expected[4] = {{10, 20, 0}, {-90, 20, 0}, {-90, 220, 0}, {10, 220, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(world[i].x, expected[i].x, 1e-3f) << i;
    EXPECT_NEAR(world[i].y, expected[i].y, 1e-3f) << i;
  }
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndInsetFromEdges) {
  RectTransform* parent = MakeRect("Parent");
  parent->SetSizeDelta({400.0f, 200.0f});
  RectTransform* rt = MakeRect("Child", parent);
  rt->SetAnchors({0.0f, 0.0f}, {0.5f, 1.0f});
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 150.0f);
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 120.0f);
  EXPECT_FLOAT_EQ(rt->rect().width, 150.0f);
  EXPECT_FLOAT_EQ(rt->rect().height, 120.0f);
  // The anchors span half the parent's width and its full height, 200 x 200, so sizeDelta holds
  // the difference: 150 - 200 = -50 and 120 - 200 = -80.
  EXPECT_EQ(rt->sizeDelta(), Vector2(-50.0f, -80.0f));

  struct EdgeCase {
    RectTransform::Edge edge;
    Vector2 expectedMin;  // the rect's corner in the parent's space
  };
  // The inset of 10 and size of 40 act on the edge's own axis only; the other axis keeps the full
  // stretch and so starts at -200 or -100. For the right edge the corner is at 200 - 10 - 40 =
  // 150.
  const EdgeCase edges[] = {
      {RectTransform::Edge::Left, {-200 + 10, -100}},
      {RectTransform::Edge::Right, {200 - 10 - 40, -100}},
      {RectTransform::Edge::Bottom, {-200, -100 + 10}},
      {RectTransform::Edge::Top, {-200, 100 - 10 - 40}},
  };
  for (const EdgeCase& e : edges) {
    RectTransform* child = MakeRect("Edge", parent);
    child->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    child->SetSizeDelta({0.0f, 0.0f});
    // An off-centre, uneven pivot shows that the inset is measured to the rect's edge and not to
    // its pivot.
    child->SetPivot({0.3f, 0.7f});
    child->SetInsetAndSizeFromParentEdge(e.edge, 10.0f, 40.0f);
    const Vector3 corner = child->GetWorldCorners()[0];
    EXPECT_NEAR(corner.x, e.expectedMin.x, 1e-3f) << static_cast<int>(e.edge);
    EXPECT_NEAR(corner.y, e.expectedMin.y, 1e-3f) << static_cast<int>(e.edge);
  }
}

TEST_F(RectTransformTest, ChildrenFollowTheParentsRectAndAreTold) {
  RectTransform* parent = MakeRect("Parent");
  parent->SetSizeDelta({400.0f, 200.0f});
  RectTransform* stretched = MakeStretched("Stretched", parent->sceneObject());
  auto* probe = stretched->sceneObject()->AddComponent<DimensionsProbe>();
  auto* plain = stretched->sceneObject()->AddComponent<PlainDimensionsProbe>();
  // Anchored to a single point, so its size does not depend on the parent's; only its place does.
  RectTransform* corner = MakeRect("Corner", stretched);
  corner->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
  corner->SetSizeDelta({20.0f, 20.0f});
  corner->SetAnchoredPosition({-10.0f, -10.0f});
  auto* cornerProbe = corner->sceneObject()->AddComponent<DimensionsProbe>();
  // Adding the components and setting up the rects may already have raised notifications, so
  // counting starts from zero here.
  probe->calls = cornerProbe->calls = plain->calls = 0;

  parent->SetSizeDelta({600.0f, 300.0f});
  EXPECT_EQ(stretched->rect().width, 600.0f);
  EXPECT_EQ(probe->calls, 1);
  EXPECT_EQ(plain->calls, 1);
  // The fixed-size corner moves with the top-right corner but keeps its size.
  EXPECT_EQ(cornerProbe->calls, 0);
  // The parent's new top-right is (300, 150). The corner's centre sits 10 inside it on both axes,
  // and half its size of 20 brings its own top-right back to that point.
  const Vector3 c = corner->GetWorldCorners()[2];
  EXPECT_NEAR(c.x, 300.0f, 1e-3f);
  EXPECT_NEAR(c.y, 150.0f, 1e-3f);

  // Moving the parent changes no rect.
  parent->SetAnchoredPosition({50.0f, 0.0f});
  EXPECT_EQ(probe->calls, 1);
  // Only an enabled component is told.
  plain->SetEnabled(false);
  parent->SetSizeDelta({500.0f, 300.0f});
  EXPECT_EQ(probe->calls, 2);
  EXPECT_EQ(plain->calls, 1);
}

TEST_F(RectTransformTest, ALocalPositionSetDirectlyBecomesTheAnchoredPosition) {
  RectTransform* parent = MakeRect("Parent");
  parent->SetSizeDelta({400.0f, 200.0f});
  RectTransform* rt = MakeRect("Child", parent);
  rt->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  rt->SetAnchoredPosition({10.0f, 10.0f});
  EXPECT_EQ(Vector2(rt->localPosition()), Vector2(-190.0f, -90.0f));
  // A tween moving localPosition, then the parent growing.
  rt->SetLocalPosition({-150.0f, -90.0f, 5.0f});
  // The anchor is at (-200, -100), so a local position of (-150, -90) reads back as (50, 10). The
  // write must update the stored anchored position, or the next parent resize would throw the move
  // away.
  EXPECT_EQ(rt->anchoredPosition(), Vector2(50.0f, 10.0f));
  EXPECT_EQ(rt->anchoredPosition3D().z, 5.0f);
  parent->SetSizeDelta({800.0f, 200.0f});
  EXPECT_EQ(rt->anchoredPosition(), Vector2(50.0f, 10.0f));
  // At 800 wide the anchor moves to x -400, and -400 + 50 = -350. The height is unchanged, so y
  // stays.
  EXPECT_EQ(Vector2(rt->localPosition()), Vector2(-350.0f, -90.0f));
}

TEST_F(RectTransformTest, ReparentingKeepsWorldPlacementOrAnchoredValues) {
  RectTransform* a = MakeRect("A");
  a->SetSizeDelta({400.0f, 200.0f});
  RectTransform* b = MakeRect("B");
  b->SetSizeDelta({100.0f, 100.0f});
  b->SetAnchoredPosition({1000.0f, 0.0f});
  RectTransform* child = MakeRect("Child", a);
  child->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  child->SetAnchoredPosition({20.0f, 20.0f});
  const Vector3 world = child->position();

  // With true the world position is kept and the anchored position is worked out again for the new
  // parent; with false, further down, the anchored position is kept and the object moves.
  child->sceneObject()->SetParent(b->sceneObject(), true);
  EXPECT_NEAR(child->position().x, world.x, 1e-3f);
  EXPECT_NEAR(child->position().y, world.y, 1e-3f);
  // Against B's bottom-left corner at (950, -50).
  ExpectVec(child->anchoredPosition(), Vector2(-180.0f - 950.0f, -80.0f + 50.0f), "kept world");

  child->SetAnchoredPosition({5.0f, 5.0f});
  child->sceneObject()->SetParent(a->sceneObject(), false);
  ExpectVec(child->anchoredPosition(), Vector2(5.0f, 5.0f), "kept anchored");
  ExpectVec(Vector2(child->localPosition()), Vector2(-195.0f, -95.0f), "local from anchored");
}

TEST_F(RectTransformTest, ReplacingATransformKeepsTheLocalPosition) {
  SceneObject* o = SceneObject::Create("Plain");
  o->transform()->SetLocalPosition({12.0f, 34.0f, 0.0f});
  // Adding a RectTransform replaces the object's plain transform, so a pointer to the old one must
  // not be used after this line. With no parent rect the local position carries over directly as
  // the anchored position, and the size starts at 100 x 100.
  auto* rt = o->AddComponent<RectTransform>();
  ASSERT_NE(rt, nullptr);
  EXPECT_EQ(o->transform(), rt);
  EXPECT_EQ(rt->anchoredPosition(), Vector2(12.0f, 34.0f));
  EXPECT_EQ(rt->rect().size(), Vector2(100.0f, 100.0f));
}

TEST_F(RectTransformTest, DrivenTrackerRecordsAndReleases) {
  RectTransform* rt = MakeRect("Driven");
  SceneObject* driverObject = SceneObject::Create("Driver");
  DrivenRectTransformTracker tracker;
  tracker.Add(driverObject, rt, DrivenTransformProperties::SizeDeltaX);
  // A second Add by the same driver on the same rect adds to the recorded properties instead of
  // replacing them.
  tracker.Add(driverObject, rt, DrivenTransformProperties::AnchoredPositionY);
  EXPECT_EQ(rt->drivenByObject(), driverObject);
  EXPECT_TRUE(HasAny(rt->drivenProperties(), DrivenTransformProperties::SizeDeltaX));
  EXPECT_TRUE(HasAny(rt->drivenProperties(), DrivenTransformProperties::AnchoredPositionY));
  EXPECT_FALSE(HasAny(rt->drivenProperties(), DrivenTransformProperties::Pivot));

  // A second driver taking over is not undone by the first one's Clear.
  SceneObject* other = SceneObject::Create("Other");
  DrivenRectTransformTracker second;
  second.Add(other, rt, DrivenTransformProperties::Pivot);
  // The rect now belongs to the other driver, so this Clear has to leave it alone; only the
  // current driver's Clear releases it.
  tracker.Clear();
  EXPECT_EQ(rt->drivenByObject(), other);
  second.Clear();
  EXPECT_EQ(rt->drivenByObject(), nullptr);
  EXPECT_EQ(rt->drivenProperties(), DrivenTransformProperties::None);
}

}  // namespace

// A corner of the innermost of a chain of stretched panels, each inset 2
// on every side of the one above it, follows the outermost one's size, for
// a shallow chain and one deeper than most interfaces nest.
TEST_F(RectTransformTest, ACornerDeepInAChainOfStretchedPanelsFollowsTheOutermost) {
  for (int depth : {3, 40}) {
    SCOPED_TRACE(depth);
    RectTransform* root = MakeRect("Root");
    root->SetSizeDelta({400.0f, 200.0f});
    RectTransform* inner = root;
    for (int i = 0; i < depth; ++i) {
      inner = MakeStretched("Panel", inner->sceneObject());
      // An inset of 2 on each side takes 4 off each dimension, and the panel stays centred on the
      // one above it.
      inner->SetSizeDelta({-4.0f, -4.0f});
    }
    RectTransform* corner = MakeRect("Corner", inner);
    corner->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    // With the pivot and both anchors at the top-right, the corner's own top-right coincides with
    // the panel's, whatever its size.
    corner->SetPivot({1.0f, 1.0f});
    corner->SetSizeDelta({10.0f, 10.0f});
    // The first size is the one the root already has, so that pass checks the placement as built;
    // the second checks that a change at the root reaches the innermost panel.
    for (const Vector2 size : {Vector2(400.0f, 200.0f), Vector2(600.0f, 300.0f)}) {
      root->SetSizeDelta(size);
      // At depth 40 the insets add up to 160, so 400 x 200 leaves 240 x 40, still positive, and
      // 600 x 300 leaves 440 x 140.
      const Vector2 innerSize = size - Vector2(4.0f * static_cast<float>(depth));
      ExpectVec(inner->rect().size(), innerSize, "innermost size");
      const std::array<Vector3, 4> world = corner->GetWorldCorners();
      // The corner's top-right is the innermost panel's, about the root's centre.
      ExpectVec(Vector2(world[2]), innerSize * 0.5f, "corner's top-right");
      ExpectVec(Vector2(world[0]), innerSize * 0.5f - Vector2(10.0f), "corner's bottom-left");
    }
  }
}
