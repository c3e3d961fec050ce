// The older sheet's grid: the geometry of a mode (the cell follows the
// tighter dimension, Edit adds its line thicknesses), the per-mode cache
// that never recomputes, the line transition's clamped progress, and the
// column and row layouts' bands and authored fields.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/json/Archive.h"
#include "engine/ui/core/UILineRenderer.h"
#include "engine/ui/layout/LayoutElement.h"
#include "tests/engine/ui/core/UITestSupport.h"
#include "views/virisheet/old/ColumnLayout.h"
#include "views/virisheet/old/GridView.h"
#include "views/virisheet/old/GridViewLayoutCache.h"
#include "views/virisheet/old/RowLayout.h"

using namespace Engine;
using namespace Engine::UI;
using Vesko::View::EViriSheetMode;
using namespace Vesko::View::ViriSheet;

namespace {

// Checks the older grid's geometry, its stored layouts, the movement of its lines between modes,
// and two simple child layouts. A calculation yields a stage holding the cell size, the container
// size and the lines as point pairs; the transition blends two stored stages into the line
// renderers. Stages are kept by mode in a static cache shared between grids, so the fixture
// empties it around each test. The deck has three categories and 21 rows, from which many of the
// expected numbers follow.
const std::vector<int> kDeck{6, 6, 9};

class GridViewTest : public UITesting::UITest {
protected:
  // The cache is static and outlives a test, so a stage left there would be returned in place of a
  // new calculation. Emptying it here as well as in TearDown protects these tests from others that
  // used the cache. The canvas is made last, after the screen has its size.
  void SetUp() override {
    UITest::SetUp();
    for (EViriSheetMode mode : {EViriSheetMode::Hide, EViriSheetMode::Edit, EViriSheetMode::Overview, EViriSheetMode::Compare})
      GridViewLayoutCache::RemoveConfiguration(mode);
    Screen::SetHeadlessSize(1920, 1200);
    canvas = UITesting::MakeCanvas();
  }
  void TearDown() override {
    for (EViriSheetMode mode : {EViriSheetMode::Hide, EViriSheetMode::Edit, EViriSheetMode::Overview, EViriSheetMode::Compare})
      GridViewLayoutCache::RemoveConfiguration(mode);
    UITest::TearDown();
  }
  // The grid view's own rectangle w x h with its top-left corner at the
  // canvas's top-left, the container over it.
  GridView* MakeGrid(Vector2 size) {
    // Both anchors lie on the same point, so the size delta is the rectangle's real size and the
    // expected values can be worked out from it directly.
    RectTransform* rt = UITesting::MakeRect("Grid", canvas->rectTransform());
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    rt->SetSizeDelta(size);
    auto* grid = rt->sceneObject()->AddComponent<GridView>();
    grid->m_GridContainer = UITesting::MakeStretched("Container", rt->sceneObject());
    // The two renderers are separate because thick and thin lines have different widths; the
    // transition writes its points to both.
    grid->m_ThickLineRenderer = UITesting::MakeRect("Thick", rt)->sceneObject()->AddComponent<UILineRenderer>();
    grid->m_NormalLineRenderer = UITesting::MakeRect("Thin", rt)->sceneObject()->AddComponent<UILineRenderer>();
    return grid;
  }

  Canvas* canvas = nullptr;
};

// The margins take 65 off the width, leaving 935; less the header's 200 and shared by three other
// players, that is 245 per cell. The height gives (1100 - 33) / 21 = 50.81, where 33 is three
// category gaps of 10 and one thick line. The smaller value wins, and the other dimension shrinks
// to fit: the wide case ends at 200 + 3 x 50.81 = 352.43 across, and the tall one at 33 + 21 x 245
// = 5178 high.
TEST_F(GridViewTest, CellFollowsTheTighterDimension) {
  struct Case {
    const char* name;
    EViriSheetMode mode;
    Vector2 size;
    float cell, width, height;
  };
  const float cellH = (1100.0f - 30.0f - 3.0f) / 21.0f;  // 50.81
  const Case cases[] = {
      // A = 935, cell width 245: the height decides and the width shrinks.
      {"wide, overview", EViriSheetMode::Overview, {1000, 1100}, cellH, 935.0f - (245.0f - cellH) * 3.0f, 1100.0f},
      // Edit adds 18 thin and 7 thick lines to the height.
      {"wide, edit", EViriSheetMode::Edit, {1000, 1100}, cellH, 935.0f - (245.0f - cellH) * 3.0f, 1100.0f + 18 + 21},
      // Very tall: the width decides (cell 245) and the height shrinks.
      {"tall, overview", EViriSheetMode::Overview, {1000, 8000}, 245.0f, 935.0f,
       8000.0f - 21.0f * ((8000.0f - 33.0f) / 21.0f - 245.0f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has its own grid and calls the calculation itself, not the cached entry point. The
    // two overview cases would otherwise share one stage, although their sizes differ.
    GridView* grid = MakeGrid(c.size);
    const auto stage = grid->CalculateGridLines(c.mode, 4, kDeck, 200.0f);
    EXPECT_NEAR(stage->CellSize.x, c.cell, 1e-3f);
    // Cells must be square, so whichever dimension is tighter sets both sides.
    EXPECT_EQ(stage->CellSize.x, stage->CellSize.y);
    EXPECT_NEAR(stage->FinalContainerSize.x, c.width, 1e-2f);
    EXPECT_NEAR(stage->FinalContainerSize.y, c.height, 1e-2f);
    EXPECT_FLOAT_EQ(stage->HeaderWidth, 200.0f);
    EXPECT_FLOAT_EQ(stage->ThickLinesThickness, 3.0f);
    EXPECT_FLOAT_EQ(stage->ThinLinesThickness, 1.0f);
  }
  EXPECT_NEAR(cellH, 50.81f, 0.005f);
}

// Lines are stored as pairs of points, start then end, so line n begins at index 2n. The y values
// go negative downwards from the grid's top-left corner. A change in the order in which lines are
// added would break these index checks and also the transition, which pairs points by index.
TEST_F(GridViewTest, LinesRunFromTheTopThroughEachCategory) {
  GridView* grid = MakeGrid({1000, 1100});
  const auto stage = grid->CalculateGridLines(EViriSheetMode::Overview, 4, kDeck, 200.0f);
  const float cell = stage->CellSize.x;
  const float a = stage->FinalContainerSize.x;
  // Two thick lines per category and a closing one; 5 + 5 + 8 thin rows and
  // 4 vertical lines per category.
  ASSERT_EQ(stage->ThickLines.size(), 14u);
  // A category of six rows needs five thin lines, since its last row is closed by the next thick
  // line. Three other players need four verticals in each category, the header's edge and three
  // right edges. That makes 18 + 12 lines, or 60 points.
  ASSERT_EQ(stage->NormalLines.size(), 2u * (18 + 12));
  const Vector2 origin = stage->ThickLines[0];
  EXPECT_FLOAT_EQ(origin.x, 45.0f) << "the left margin in the grid's space";
  EXPECT_FLOAT_EQ(origin.y, -1.5f) << "half a thick line below the top";
  EXPECT_NEAR(stage->ThickLines[1].x, 45.0f + a + 0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(stage->ThickLines[2].y, origin.y - 10.0f) << "the category gap";
  EXPECT_NEAR(stage->NormalLines[0].y, origin.y - 10.0f - cell, 1e-3f) << "the first row's lower line";
  EXPECT_NEAR(stage->NormalLines[1].x, 45.0f + a, 1e-3f);
  // The second category's block starts below the first one's six rows.
  EXPECT_NEAR(stage->ThickLines[4].y, origin.y - 10.0f - 6.0f * cell, 1e-3f);
  // Three gaps and 21 rows below the first line: -1.5 - 30 - 1067 = -1098.5, half a thick line
  // above the container's lower edge at -1100.
  EXPECT_NEAR(stage->ThickLines[12].y, origin.y - 30.0f - 21.0f * cell, 1e-2f) << "the closing line";
  EXPECT_NEAR(stage->ThickLines[13].x, 45.0f + a, 1e-3f);
  // Verticals: the first category's first column edge at the header.
  const std::size_t firstVertical = 2u * 18;
  EXPECT_FLOAT_EQ(stage->NormalLines[firstVertical].x, 45.0f + 200.0f);
  EXPECT_FLOAT_EQ(stage->NormalLines[firstVertical].y, origin.y - 10.0f);
  EXPECT_NEAR(stage->NormalLines[firstVertical + 1].y, origin.y - 10.0f - 6.0f * cell, 1e-3f);
  // The fourth vertical of the category, three pairs after the first.
  EXPECT_NEAR(stage->NormalLines[firstVertical + 6].x, 45.0f + 200.0f + 3.0f * cell, 1e-3f) << "the last column's right edge";
}

// The mode alone is the key. The second call asks for six players, another deck and another header
// width, and still gets the first stage. Whoever changes the match must therefore remove the
// stored configuration first, as the fixture does.
TEST_F(GridViewTest, CachedModeIsNeverRecomputed) {
  GridView* grid = MakeGrid({1000, 1100});
  const auto first = grid->CalculateGridViewViriSheetModeLayout(EViriSheetMode::Edit, 4, kDeck, 200.0f);
  const auto again = grid->CalculateGridViewViriSheetModeLayout(EViriSheetMode::Edit, 6, {3, 3}, 50.0f);
  EXPECT_EQ(again, first);
  EXPECT_NEAR(again->CellSize.x, 50.81f, 0.005f);
  EXPECT_FLOAT_EQ(grid->ThickLineThickness(), 3.0f);
  EXPECT_FLOAT_EQ(grid->NormalLineThickness(), 1.0f);

  EXPECT_FALSE(GridViewLayoutCache::HasConfiguration(EViriSheetMode::Hide));
  grid->DuplicateGridViewLayoutForViriSheetMode(EViriSheetMode::Overview, EViriSheetMode::Hide);
  EXPECT_FALSE(GridViewLayoutCache::HasConfiguration(EViriSheetMode::Hide)) << "no source, no copy";
  grid->DuplicateGridViewLayoutForViriSheetMode(EViriSheetMode::Edit, EViriSheetMode::Hide);
  // The duplicate is the same stage under a second mode and not a separate copy, so a change made
  // through one would be seen through the other.
  EXPECT_EQ(GridViewLayoutCache::GetConfiguration(EViriSheetMode::Hide), first);
  EXPECT_EQ(GridViewLayoutCache::GetConfiguration(EViriSheetMode::Compare), nullptr) << "logged, no stage";
}

// The header widths differ, 300 against 150, so the two stages have different lines and a blend
// can be told from either end. The blend works point by point, hence the check for equal counts;
// the same deck and player count keep them equal.
TEST_F(GridViewTest, TransitionClampsItsProgress) {
  GridView* grid = MakeGrid({1000, 1100});
  const auto edit = grid->CalculateGridViewViriSheetModeLayout(EViriSheetMode::Edit, 4, kDeck, 300.0f);
  const auto overview = grid->CalculateGridViewViriSheetModeLayout(EViriSheetMode::Overview, 4, kDeck, 150.0f);
  ASSERT_EQ(edit->NormalLines.size(), overview->NormalLines.size());
  struct Case {
    float t;
    float share;  // of the way to the new stage
  };
  // Progress below 0 must give the old stage exactly and progress above 1 the new one, so a tween
  // that overshoots cannot push the lines past their target.
  for (const Case& c : {Case{-1.0f, 0.0f}, Case{0.0f, 0.0f}, Case{0.25f, 0.25f}, Case{1.0f, 1.0f}, Case{2.0f, 1.0f}}) {
    SCOPED_TRACE(c.t);
    grid->FEEDBACK_TransitionGridLineBetweenModes(EViriSheetMode::Edit, EViriSheetMode::Overview, c.t);
    const auto& thin = grid->m_NormalLineRenderer->points();
    const auto& thick = grid->m_ThickLineRenderer->points();
    ASSERT_EQ(thin.size(), edit->NormalLines.size());
    ASSERT_EQ(thick.size(), edit->ThickLines.size());
    for (std::size_t i = 0; i < thin.size(); ++i) {
      const Vector2 expected = edit->NormalLines[i] + c.share * (overview->NormalLines[i] - edit->NormalLines[i]);
      EXPECT_NEAR(thin[i].x, expected.x, 1e-3f);
      EXPECT_NEAR(thin[i].y, expected.y, 1e-3f);
    }
    const Vector2 last = edit->ThickLines.back() + c.share * (overview->ThickLines.back() - edit->ThickLines.back());
    EXPECT_NEAR(thick.back().x, last.x, 1e-3f);
  }
  // A mode without a stage leaves the lines as they were.
  const auto before = grid->m_NormalLineRenderer->points();
  // No stage was calculated for Compare in this test. The lines from the last case, the finished
  // overview, have to remain as they are.
  grid->FEEDBACK_TransitionGridLineBetweenModes(EViriSheetMode::Edit, EViriSheetMode::Compare, 0.5f);
  EXPECT_EQ(grid->m_NormalLineRenderer->points(), before);
}

// Both layouts place children by anchors, as shares of the parent, and not by fixed sizes. The
// column divides its height equally; the row divides its width by flexible width. The bands below
// are those shares, along y for the column and along x for the row.
TEST_F(GridViewTest, ColumnAndRowLayoutsShareTheirRectangle) {
  struct Band {
    float from, to;
  };
  const auto children = [&](RectTransform* parent, int n) {
    std::vector<RectTransform*> out;
    for (int i = 0; i < n; ++i) out.push_back(UITesting::MakeRect("Child", parent));
    return out;
  };

  RectTransform* column = UITesting::MakeRect("Column", canvas->rectTransform());
  auto* columnLayout = column->sceneObject()->AddComponent<ColumnLayout>();
  columnLayout->SetSpacing(8.0f);
  auto rows = children(column, 3);
  RectTransform* ignored = UITesting::MakeRect("Ignored", column);
  // The ignored child must neither move nor count: three rows still get a third each, where
  // counting four children would give quarters.
  ignored->sceneObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
  struct ColumnCase {
    ColumnLayout::EDirection direction;
    Band first, last;
  };
  for (const ColumnCase& c : {ColumnCase{ColumnLayout::EDirection::Top, {2.0f / 3, 1.0f}, {0.0f, 1.0f / 3}},
                              ColumnCase{ColumnLayout::EDirection::Bottom, {0.0f, 1.0f / 3}, {2.0f / 3, 1.0f}}}) {
    // The same children are laid out twice, so the second pass must overwrite the anchors of the
    // first. Bottom puts the first child in the lowest third, where Top had the last one.
    columnLayout->SetChildAlignment(c.direction);
    columnLayout->RecalculateLayout();
    EXPECT_NEAR(rows[0]->anchorMin().y, c.first.from, 1e-5f);
    EXPECT_NEAR(rows[0]->anchorMax().y, c.first.to, 1e-5f);
    EXPECT_NEAR(rows[2]->anchorMin().y, c.last.from, 1e-5f);
    EXPECT_NEAR(rows[2]->anchorMax().y, c.last.to, 1e-5f);
    EXPECT_EQ(rows[1]->anchorMin().x, 0.0f);
    EXPECT_EQ(rows[1]->anchorMax().x, 1.0f);
    // The spacing of 8 is halved and taken from both sides of the band, so two neighbours end up 8
    // apart.
    EXPECT_FLOAT_EQ(rows[1]->offsetMin().y, 4.0f) << "half the spacing below";
    EXPECT_FLOAT_EQ(rows[1]->offsetMax().y, -4.0f) << "and above";
    EXPECT_EQ(ignored->anchorMin(), Vector2(0.5f)) << "an ignored child keeps its anchors";
  }

  RectTransform* row = UITesting::MakeRect("Row", canvas->rectTransform());
  auto* rowLayout = row->sceneObject()->AddComponent<RowLayout>();
  auto cells = children(row, 3);
  // The weights are 1 for the child without a layout element, 2 here and 1 for the last, 4 in
  // total. The bands are therefore a quarter, a half and a quarter of the width.
  cells[1]->sceneObject()->AddComponent<LayoutElement>()->SetFlexibleWidth(2.0f);
  cells[2]->sceneObject()->AddComponent<LayoutElement>()->SetFlexibleWidth(0.0f);  // counts as 1
  struct RowCase {
    RowLayout::EDirection direction;
    Band first, second;
  };
  // Right mirrors the order: the first child moves to the last quarter, while the middle one keeps
  // 0.25 to 0.75 because its neighbours weigh the same.
  for (const RowCase& c : {RowCase{RowLayout::EDirection::Left, {0.0f, 0.25f}, {0.25f, 0.75f}},
                           RowCase{RowLayout::EDirection::Right, {0.75f, 1.0f}, {0.25f, 0.75f}}}) {
    rowLayout->SetChildAlignment(c.direction);
    rowLayout->RecalculateLayout();
    EXPECT_NEAR(cells[0]->anchorMin().x, c.first.from, 1e-5f);
    EXPECT_NEAR(cells[0]->anchorMax().x, c.first.to, 1e-5f);
    EXPECT_NEAR(cells[1]->anchorMin().x, c.second.from, 1e-5f);
    EXPECT_NEAR(cells[1]->anchorMax().x, c.second.to, 1e-5f);
    EXPECT_EQ(cells[1]->pivot(), Vector2(0.5f));
  }
}

// Feeds the same text to both layouts, which share their field names. A field that is absent keeps
// its default, as alignment 0 does in the second case, while a value of the wrong type makes the
// read fail.
TEST_F(GridViewTest, LayoutsReadTheirAuthoredFields) {
  // Both types are registered first, because ReadFields looks them up by name.
  ColumnLayout::RegisterTemplateComponent();
  RowLayout::RegisterTemplateComponent();
  struct Case {
    const char* json;
    bool fits;
    int alignment;
    float spacing;
  };
  const Case cases[] = {
      {R"({"m_ChildAlignment": 1, "m_Spacing": 8})", true, 1, 8.0f},
      {R"({"m_Spacing": 2.5})", true, 0, 2.5f},
      {R"({"m_Spacing": "wide"})", false, 0, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    ColumnLayout column;
    RowLayout row;
    std::string error;
    EXPECT_EQ(ComponentRegistry::ReadFields("ColumnLayout", column, Json::Parse(c.json), error), c.fits) << error;
    EXPECT_EQ(ComponentRegistry::ReadFields("RowLayout", row, Json::Parse(c.json), error), c.fits) << error;
    // After a failed read the field values are not checked, so the zeros in that case are fillers.
    if (!c.fits) continue;
    EXPECT_EQ(static_cast<int>(column.ChildAlignment()), c.alignment);
    EXPECT_EQ(static_cast<int>(row.ChildAlignment()), c.alignment);
    EXPECT_FLOAT_EQ(column.Spacing(), c.spacing);
    EXPECT_FLOAT_EQ(row.Spacing(), c.spacing);
  }
  // The registrations are shared state and would otherwise remain for the tests that run
  // afterwards.
  ComponentRegistry::ResetForTests();
}

}  // namespace
