/*
 * Checks where layout groups put their children and which sizes they report for themselves. The
 * linear groups and the grid run from tables: a case builds its own small tree, gets the common
 * padding and spacing, applies its own settings, forces an immediate rebuild, and compares the
 * children's boxes with the expected ones. Boxes count from the group's top-left corner with y
 * going down, so the expected numbers can be worked out by hand from padding, spacing and sizes.
 * The remaining tests set up a group directly, to cover children that are left out and the sizes a
 * grid calculates.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "tests/engine/ui/layout/LayoutTestSupport.h"

using namespace Engine;
using namespace Engine::UI;
using UITesting::Box;
using UITesting::BoxOf;
using UITesting::MakeItem;
using UITesting::MakeRect;

namespace {

// Layout sizes of one child, in the order MakeItem takes them. The heights default to -1, so a
// horizontal case can write {0, 50, -1} and leave the height unset.
struct ItemSizes {
  float minW, prefW, flexW, minH = -1, prefH = -1, flexH = -1;
};

// The expected boxes pair with the items by index, in the order the children were created, even
// when the group arranges them in reverse.
struct GroupCase {
  const char* name;
  Vector2 groupSize;
  std::vector<ItemSizes> items;
  // Takes the common base class, so one case type serves both horizontal and vertical groups. A
  // null entry keeps the group's own defaults plus the shared padding and spacing.
  std::function<void(HorizontalOrVerticalLayoutGroup&)> configure;
  std::vector<Box> expected;
};

class LinearGroupTest : public UITesting::LayoutTest {
protected:
  // Group is the concrete component to add, and it must derive from
  // HorizontalOrVerticalLayoutGroup for configure to accept it.
  template <class Group>
  void RunCases(const std::vector<GroupCase>& cases) {
    for (const GroupCase& c : cases) {
      // All cases of a table share one test, so the trace is what tells a failure which case it
      // belongs to.
      SCOPED_TRACE(c.name);
      RectTransform* root = MakeRect("Group", c.groupSize);
      auto* group = root->sceneObject()->AddComponent<Group>();
      group->SetPadding(RectOffset(10, 20, 5, 15));
      group->SetSpacing(10);
      std::vector<RectTransform*> children;
      for (const ItemSizes& s : c.items) {
        children.push_back(MakeItem(root->sceneObject(), s.minW, s.prefW, s.flexW, s.minH, s.prefH, s.flexH));
      }
      // Runs after the common padding and spacing, so a case can override them, and before the
      // rebuild, so its settings count. Calling an empty std::function would throw, hence the
      // check.
      if (c.configure) c.configure(*group);
      LayoutRebuilder::ForceRebuildLayoutImmediate(root);
      // The loop below indexes expected by child, so a case with differing counts must stop here.
      ASSERT_EQ(children.size(), c.expected.size());
      for (std::size_t i = 0; i < children.size(); ++i) {
        EXPECT_TRUE(UITesting::Near(BoxOf(children[i]), c.expected[i]))
            << "child " << i << ": " << BoxOf(children[i]) << " expected " << c.expected[i];
      }
      Object::DestroyImmediate(root->sceneObject());
    }
  }
};

// Group 300 x 100, padding left 10, right 20, top 5, bottom 15, spacing 10:
// the inner area is 270 x 80 from (10, 5).
TEST_F(LinearGroupTest, HorizontalGroupTable) {
  // Turns off expansion along the main axis only. Expansion across it stays on, which is why these
  // cases still expect the full inner height of 80.
  auto noExpand = [](HorizontalOrVerticalLayoutGroup& g) { g.SetChildForceExpandWidth(false); };
  const std::vector<ItemSizes> three = {{0, 50, -1}, {0, 60, -1}, {0, 70, -1}};
  // Two gaps leave 250 of the 270 for three children that prefer 180, so the surplus is 70. Shared
  // equally it adds 23.333 each (50 becomes 73.333). By weights 1 and 3 it adds 17.5 and 52.5. In
  // the 150 wide group 100 is left: the minimums take 60, and the other 40 covers a third of the
  // 120 missing to the preferred sizes, giving 30, 33.333 and 36.667.
  RunCases<HorizontalLayoutGroup>({
      {"preferred widths, heights stretched across", {300, 100}, three, noExpand,
       {{10, 5, 50, 80}, {70, 5, 60, 80}, {140, 5, 70, 80}}},
      {"force expand shares the surplus (70) equally", {300, 100}, three, nullptr,
       {{10, 5, 73.333f, 80}, {93.333f, 5, 83.333f, 80}, {186.667f, 5, 93.333f, 80}}},
      {"flexible widths share the surplus by weight", {300, 100}, {{0, 50, 1}, {0, 60, 3}, {0, 70, 0}}, noExpand,
       {{10, 5, 67.5f, 80}, {87.5f, 5, 112.5f, 80}, {210, 5, 70, 80}}},
      {"too narrow: between min and preferred", {150, 100}, {{20, 50, -1}, {20, 60, -1}, {20, 70, -1}}, noExpand,
       {{10, 5, 30, 80}, {50, 5, 33.333f, 80}, {93.333f, 5, 36.667f, 80}}},
      {"narrower than the min sizes: min sizes overflow", {50, 100}, {{20, 50, -1}, {20, 60, -1}}, noExpand,
       {{10, 5, 20, 80}, {40, 5, 20, 80}}},
      {"middle-centre alignment without expansion", {300, 100}, three,
       [](HorizontalOrVerticalLayoutGroup& g) {
         // The row needs 180 + 20 = 200 of 270, so it starts at 10 + 35 = 45. The items have no
         // preferred height, so they collapse to height 0 on the middle line, 5 + 40 = 45.
         g.SetChildForceExpandWidth(false);
         g.SetChildForceExpandHeight(false);
         g.SetChildAlignment(TextAnchor::MiddleCenter);
       },
       {{45, 45, 50, 0}, {105, 45, 60, 0}, {175, 45, 70, 0}}},
      {"lower-right alignment, preferred heights", {300, 100}, {{0, 50, -1, 0, 30, -1}, {0, 60, -1, 0, 50, -1}},
       [](HorizontalOrVerticalLayoutGroup& g) {
         // The row is 50 + 10 + 60 = 120 wide and starts at 10 + 150 = 160. Each child sits on the
         // inner bottom edge at 85 by its own height: 85 - 30 = 55 and 85 - 50 = 35.
         g.SetChildForceExpandWidth(false);
         g.SetChildForceExpandHeight(false);
         g.SetChildAlignment(TextAnchor::LowerRight);
       },
       {{160, 55, 50, 30}, {220, 35, 60, 50}}},
      {"reverse arrangement", {300, 100}, three,
       [](HorizontalOrVerticalLayoutGroup& g) {
         // The last child now comes first: 70 at 10, 60 at 90, 50 at 160.
         g.SetChildForceExpandWidth(false);
         g.SetReverseArrangement(true);
       },
       {{160, 5, 50, 80}, {90, 5, 60, 80}, {10, 5, 70, 80}}},
  });
}

TEST_F(LinearGroupTest, VerticalGroupTable) {
  auto noExpand = [](HorizontalOrVerticalLayoutGroup& g) { g.SetChildForceExpandHeight(false); };
  // Only heights are given. In a vertical group the width is the cross axis, so the unset widths
  // are stretched to the inner 270.
  const std::vector<ItemSizes> three = {{-1, -1, -1, 0, 20, -1}, {-1, -1, -1, 0, 30, -1}, {-1, -1, -1, 0, 10, -1}};
  // The inner height is 200 - 20 = 180. Two gaps leave 160 for a preferred 60, so the surplus of
  // 100 adds 33.333 to each child when expansion is on.
  RunCases<VerticalLayoutGroup>({
      {"preferred heights top down, widths stretched", {300, 200}, three, noExpand,
       {{10, 5, 270, 20}, {10, 35, 270, 30}, {10, 75, 270, 10}}},
      {"force expand shares the surplus (100) equally", {300, 200}, three, nullptr,
       {{10, 5, 270, 53.333f}, {10, 68.333f, 270, 63.333f}, {10, 141.667f, 270, 43.333f}}},
      {"lower alignment pushes the column down", {300, 200}, three,
       [](HorizontalOrVerticalLayoutGroup& g) {
         // The column is 60 + 20 = 80 high, so 100 of the inner 180 is free above it and the first
         // child starts at 105.
         g.SetChildForceExpandHeight(false);
         g.SetChildAlignment(TextAnchor::LowerLeft);
       },
       {{10, 105, 270, 20}, {10, 135, 270, 30}, {10, 175, 270, 10}}},
      {"children keep their own sizes when the group does not control them", {300, 200}, three,
       [](HorizontalOrVerticalLayoutGroup& g) {
         // With control off, the preferred heights 20, 30 and 10 have no effect. The children keep
         // the 10 x 10 that MakeItem gave them and step down by 10 + 10.
         g.SetChildControlWidth(false);
         g.SetChildControlHeight(false);
         g.SetChildForceExpandHeight(false);
         g.SetChildForceExpandWidth(false);
       },
       {{10, 5, 10, 10}, {10, 25, 10, 10}, {10, 45, 10, 10}}},
  });
}

// Of five children only a, scaled and b take part at first. The ignored and inactive ones must
// leave no gap and no extra spacing behind.
TEST_F(LinearGroupTest, IgnoredInactiveAndScaledChildren) {
  RectTransform* root = MakeRect("Group", {300, 100});
  auto* group = root->sceneObject()->AddComponent<HorizontalLayoutGroup>();
  group->SetChildForceExpandWidth(false);
  group->SetSpacing(5);
  RectTransform* a = MakeItem(root->sceneObject(), 0, 40, -1);
  RectTransform* ignored = MakeItem(root->sceneObject(), 0, 40, -1);
  ignored->sceneObject()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
  // A position the group would not choose itself, so any attempt to move this child shows up.
  ignored->SetAnchoredPosition(Vector2(123, 0));
  RectTransform* inactive = MakeItem(root->sceneObject(), 0, 40, -1);
  inactive->sceneObject()->SetActive(false);
  RectTransform* scaled = MakeItem(root->sceneObject(), 0, 40, -1);
  scaled->SetLocalScale(Vector3(2, 1, 1));
  RectTransform* b = MakeItem(root->sceneObject(), 0, 40, -1);
  // Makes the local scale count along the row: the child scaled by 2 takes 80 instead of 40, so b
  // starts at 40 + 5 + 80 + 5 = 130.
  group->SetChildScaleWidth(true);

  LayoutRebuilder::ForceRebuildLayoutImmediate(root);
  EXPECT_EQ(group->rectChildren(), (std::vector<RectTransform*>{a, scaled, b}));
  EXPECT_FLOAT_EQ(BoxOf(a).left, 0);
  EXPECT_FLOAT_EQ(BoxOf(scaled).width, 40);  // its size is kept; its scaled size takes the space
  EXPECT_FLOAT_EQ(BoxOf(b).left, 45 + 80 + 5);
  EXPECT_FLOAT_EQ(ignored->anchoredPosition().x, 123);  // left alone
  EXPECT_FLOAT_EQ(group->preferredWidth(), 40 + 5 + 80 + 5 + 40);
  // The group registers itself as the driver of the properties it sets on a child.
  EXPECT_EQ(a->drivenByObject(), group);
  EXPECT_TRUE(HasAny(a->drivenProperties(), DrivenTransformProperties::SizeDeltaX));

  // A disabled ignorer has no say.
  ignored->sceneObject()->GetComponent<LayoutElement>()->SetEnabled(false);
  LayoutRebuilder::ForceRebuildLayoutImmediate(root);
  // The formerly ignored child joins the three others; the inactive one still stays out.
  EXPECT_EQ(group->rectChildren().size(), 4u);
}

// ---------------------------------------------------------------------------

struct GridCase {
  const char* name;
  Vector2 groupSize;
  int children;
  std::function<void(GridLayoutGroup&)> configure;
  // Top-left corner of each child.
  std::vector<Vector2> expected;
};

TEST_F(LinearGroupTest, GridTable) {
  // Cells 50 x 40, spacing 10 x 5, padding left 10, top 5.
  const std::vector<GridCase> cases = {
      {"flexible: as many columns as fit (3 in 220)", {250, 200}, 6, nullptr,
       {{10, 5}, {70, 5}, {130, 5}, {10, 50}, {70, 50}, {130, 50}}},
      {"start at the upper right", {250, 200}, 6,
       [](GridLayoutGroup& g) { g.SetStartCorner(GridLayoutGroup::Corner::UpperRight); },
       {{130, 5}, {70, 5}, {10, 5}, {130, 50}, {70, 50}, {10, 50}}},
      {"start at the lower left", {250, 200}, 6,
       [](GridLayoutGroup& g) { g.SetStartCorner(GridLayoutGroup::Corner::LowerLeft); },
       {{10, 50}, {70, 50}, {130, 50}, {10, 5}, {70, 5}, {130, 5}}},
      {"fixed two columns", {250, 200}, 5,
       [](GridLayoutGroup& g) {
         g.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
         g.SetConstraintCount(2);
       },
       {{10, 5}, {70, 5}, {10, 50}, {70, 50}, {10, 95}}},
      {"fixed two rows, filled column by column", {250, 200}, 5,
       [](GridLayoutGroup& g) {
         g.SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
         g.SetConstraintCount(2);
         g.SetStartAxis(GridLayoutGroup::Axis::Vertical);
       },
       {{10, 5}, {10, 50}, {70, 5}, {70, 50}, {130, 5}}},
      {"centred: the used 2 x 2 cells sit in the middle", {250, 200}, 4,
       [](GridLayoutGroup& g) {
         // Centring leaves (220 - 110) / 2 = 55 on the left and (180 - 85) / 2 = 47.5 above, so
         // the first cell is at (65, 52.5).
         g.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
         g.SetConstraintCount(2);
         g.SetChildAlignment(TextAnchor::MiddleCenter);
       },
       // inner 220 x 180 from (10, 5); the grid is 110 x 85
       {{65, 52.5f}, {125, 52.5f}, {65, 97.5f}, {125, 97.5f}}},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* root = MakeRect("Grid", c.groupSize);
    auto* grid = root->sceneObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({50, 40});
    grid->SetSpacing({10, 5});
    grid->SetPadding(RectOffset(10, 20, 5, 15));
    std::vector<RectTransform*> children;
    // The children start at 1 x 1, so a size of 50 x 40 can only come from the grid.
    for (int i = 0; i < c.children; ++i) children.push_back(MakeRect("Cell", {1, 1}, root->sceneObject()));
    if (c.configure) c.configure(*grid);
    LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    for (std::size_t i = 0; i < children.size(); ++i) {
      const Box b = BoxOf(children[i]);
      EXPECT_NEAR(b.left, c.expected[i].x, 0.01f) << "child " << i;
      EXPECT_NEAR(b.top, c.expected[i].y, 0.01f) << "child " << i;
      EXPECT_FLOAT_EQ(b.width, 50);
      EXPECT_FLOAT_EQ(b.height, 40);
    }
    Object::DestroyImmediate(root->sceneObject());
  }
}

TEST_F(LinearGroupTest, GridSizesForItsParent) {
  RectTransform* root = MakeRect("Grid", {250, 200});
  auto* grid = root->sceneObject()->AddComponent<GridLayoutGroup>();
  grid->SetCellSize({50, 40});
  grid->SetSpacing({10, 5});
  RectTransform* last = nullptr;
  for (int i = 0; i < 7; ++i) last = MakeRect("Cell", {1, 1}, root->sceneObject());
  // The size calculations are called directly, without a rebuild, so the results are read before
  // any cell is placed.
  grid->CalculateLayoutInputHorizontal();
  grid->CalculateLayoutInputVertical();
  // A flexible grid can shrink to one column. The preferred width assumes a roughly square grid,
  // while the minimum height uses the columns that fit the current width: 4 x 60 - 10 = 230 fits
  // in 250.
  EXPECT_FLOAT_EQ(grid->minWidth(), 50);
  EXPECT_FLOAT_EQ(grid->preferredWidth(), 3 * 60 - 10);  // ceil(sqrt(7)) columns
  EXPECT_FLOAT_EQ(grid->minHeight(), 2 * 45 - 5);         // 4 columns fit in 250: 2 rows
  EXPECT_FLOAT_EQ(grid->flexibleWidth(), -1);

  grid->SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
  grid->SetConstraintCount(0);  // clamped to 1
  EXPECT_EQ(grid->constraintCount(), 1);
  grid->CalculateLayoutInputHorizontal();
  // With a single row all seven cells stand side by side.
  EXPECT_FLOAT_EQ(grid->preferredWidth(), 7 * 60 - 10);

  // Zero-sized cells with no spacing must not divide by zero.
  grid->SetConstraint(GridLayoutGroup::Constraint::Flexible);
  grid->SetCellSize({0, 0});
  grid->SetSpacing({0, 0});
  LayoutRebuilder::ForceRebuildLayoutImmediate(root);
  EXPECT_FLOAT_EQ(BoxOf(last).width, 0);
  EXPECT_FLOAT_EQ(BoxOf(last).left, 0);
}

}  // namespace
