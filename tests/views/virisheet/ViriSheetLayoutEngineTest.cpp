// The viri sheet's pixel-aligned layout, numerically: for three to six
// players at each screen size the sizes are whole pixels, the lines keep
// their minimum widths, cells keep their shape and the line lists have
// their exact lengths; and the single rules (the paper filling the
// height, the header giving a pixel to every row, the cell shape limits).

#include "views/virisheet/ViriSheetLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using Vesko::View::EViriSheetMode;
using Vesko::View::ViriSheetLayout;
using Layout = ViriSheetLayout;

// The sheet at a screen size: a canvas matched to the reference height
// (2160 units), the sheet's rectangle 40% of the canvas wide.
Layout::Input SheetOn(int width, int height, int players) {
  Layout::Input in;
  in.PixelSize = 2160.0f / static_cast<float>(height);
  in.Width = 0.4f * static_cast<float>(width) * in.PixelSize;
  in.Height = 2160.0f;
  in.NumPlayers = players;
  in.SafeRight = 40.0f;
  in.SafeBottom = 40.0f;
  return in;
}

bool WholePixels(float value, float p) {
  const float n = value / p;
  return std::fabs(n - std::round(n)) < 1e-3f;
}

// Overview pass, then a plain pass reading its cache, as the view runs them.
Layout::Result RunPasses(const Layout::Input& base, Layout::CachedLayout& cache) {
  Layout::Result result;
  Layout::Input in = base;
  in.CacheMode = EViriSheetMode::Overview;
  Layout::Compute(in, cache, result);
  in.CacheMode = EViriSheetMode::None;
  Layout::Compute(in, cache, result);
  return result;
}

TEST(ViriSheetLayoutEngine, EverySizeIsWholePixelsAndEveryLineKeepsItsWidth) {
  const int screens[][2] = {{1024, 768}, {1920, 1080}, {2340, 1080}, {3840, 2160}};
  for (const auto& screen : screens) {
    for (int players = 3; players <= 6; ++players) {
      SCOPED_TRACE(std::to_string(screen[0]) + "x" + std::to_string(screen[1]) + ", " + std::to_string(players) +
                   " players");
      const Layout::Input in = SheetOn(screen[0], screen[1], players);
      const float p = in.PixelSize;
      Layout::CachedLayout cache;
      const Layout::Result r = RunPasses(in, cache);
      for (float size : {r.HeaderHeight, r.CategoryBandHeight, r.RowHeaderWidth, r.CellWidth, r.CellHeight,
                         r.HeaderLine, r.SectionLine, r.GridLine})
        EXPECT_TRUE(WholePixels(size, p)) << size << " at p = " << p;
      for (const auto& row : r.Rows) {
        EXPECT_TRUE(WholePixels(row.Size, p));
        EXPECT_TRUE(WholePixels(row.Position, p)) << row.Position;
      }
      for (const auto& column : r.Columns) {
        EXPECT_TRUE(WholePixels(column.Size, p));
        EXPECT_TRUE(WholePixels(column.Position, p)) << column.Position;
      }
      EXPECT_GE(r.GridLine, p);
      EXPECT_GE(r.HeaderLine, 2.0f * p);
      EXPECT_GE(r.SectionLine, 2.0f * p);
      EXPECT_LE(r.CellWidth, 1.15f * r.CellHeight + 1e-3f);
      EXPECT_GT(r.CellHeight, 0.0f);
      // The grid fits its area: the columns, and the rows below the header.
      EXPECT_LE(r.GridWidth, r.ContentSize.x + 1e-3f);
      EXPECT_LE(r.HeaderHeight + r.HeaderLine + r.ScrollContentHeight, r.ContentSize.y + 1e-3f);
      // Exact list lengths: 2, 4K and 2 (players x K + N - K) points.
      EXPECT_EQ(r.HeaderLinePoints.size(), 2u);
      EXPECT_EQ(r.SectionLinePoints.size(), 12u);
      EXPECT_EQ(r.GridLinePoints.size(), static_cast<std::size_t>(2 * (players * 3 + 18)));
      EXPECT_EQ(r.InactiveGridLinePoints.size(), static_cast<std::size_t>(2 * (18 + 18)));
      EXPECT_EQ(r.InactiveRenderersActive, players < 6);
      // The active lines end with the line after the last player's column.
      const Layout::CacheEntry& last = r.Columns[static_cast<std::size_t>(players - 1)];
      EXPECT_NEAR(r.ActiveWidth, last.Position + last.Size + r.GridLine, 1e-3f);
      EXPECT_FLOAT_EQ(r.HeaderLinePoints[1].x, r.ActiveWidth);
      EXPECT_FLOAT_EQ(r.SectionLinePoints[1].x, r.ActiveWidth);
      if (players < 6) EXPECT_FLOAT_EQ(r.InactiveSectionLinePoints[1].x, r.GridWidth);
    }
  }
}

TEST(ViriSheetLayoutEngine, ThreePlayersStopTheActiveGridAfterTheSecondColumn) {
  Layout::CachedLayout cache;
  const Layout::Result r = RunPasses(SheetOn(1920, 1080, 3), cache);
  // Vertical lines of the first category: after the row headers and after
  // each of the two players' columns; the inactive list draws all six.
  const float top = r.Rows[0].Position + r.SectionLine + 1.0f;  // below the section line
  int active = 0, all = 0;
  float lastX = 0.0f;
  for (std::size_t i = 0; i + 1 < r.GridLinePoints.size(); i += 2)
    if (r.GridLinePoints[i].x == r.GridLinePoints[i + 1].x && r.GridLinePoints[i].y == top) {
      ++active;
      lastX = r.GridLinePoints[i].x;
    }
  for (std::size_t i = 0; i + 1 < r.InactiveGridLinePoints.size(); i += 2)
    if (r.InactiveGridLinePoints[i].x == r.InactiveGridLinePoints[i + 1].x && r.InactiveGridLinePoints[i].y == top)
      ++all;
  EXPECT_EQ(active, 3);
  EXPECT_EQ(all, 6);
  EXPECT_FLOAT_EQ(lastX, r.Columns[2].Position + r.Columns[2].Size + r.GridLine / 2.0f);
  // Lines are drawn one unit up, centred on their band.
  EXPECT_FLOAT_EQ(r.HeaderLinePoints[0].y, -r.HeaderHeight - r.HeaderLine / 2.0f + 1.0f);
}

TEST(ViriSheetLayoutEngine, SixPlayersSwitchTheInactiveRenderersOff) {
  Layout::CachedLayout cache;
  const Layout::Result r = RunPasses(SheetOn(3840, 2160, 6), cache);
  EXPECT_FALSE(r.InactiveRenderersActive);
  for (const auto& point : r.InactiveGridLinePoints) EXPECT_EQ(point, Engine::Vector2(0.0f, 0.0f));
  EXPECT_FLOAT_EQ(r.ActiveWidth, r.GridWidth);
}

TEST(ViriSheetLayoutEngine, TheHeaderGivesEveryRowAPixelWhenATenthOfItCovers) {
  // p = 1 and a grid scale of 0.5: header 128, band 55, lines 2, 2 and 1,
  // so the fixed heights are 128 + 2 + 3 x 55 + 6 x 2 + 18 x 1 = 325; a
  // tenth of the header is 12.8.
  Layout::Input in;
  in.PixelSize = 1.0f;
  in.CacheMode = EViriSheetMode::Overview;
  Layout::CachedLayout cache;
  Layout::Result r;
  r.ContentScale = 0.5f;
  const struct {
    float leftOver;  // height beyond 21 whole rows of 50
    EViriSheetMode mode;
    float header, row;
  } cases[] = {
      {10.0f, EViriSheetMode::Overview, 117.0f, 51.0f},  // D = 21 - 10 = 11 < 12.8
      {2.0f, EViriSheetMode::Overview, 128.0f, 50.0f},   // D = 19: unchanged
      {10.0f, EViriSheetMode::Edit, 128.0f, 50.0f},      // only an Overview pass adjusts
  };
  for (const auto& c : cases) {
    in.CacheMode = c.mode;
    cache.ViriSheetHeaderHeight = 257.0f;
    r.ContentSize = {3000.0f, 325.0f + 21.0f * 50.0f + c.leftOver};
    Layout::ComputeContent(in, cache, r);
    EXPECT_FLOAT_EQ(r.HeaderHeight, c.header) << c.leftOver;
    EXPECT_FLOAT_EQ(r.CellHeight, c.row) << c.leftOver;
  }
  // The Overview pass recorded its header for the other passes (at scale 1).
  in.CacheMode = EViriSheetMode::Overview;
  r.ContentSize = {3000.0f, 325.0f + 1060.0f};
  Layout::ComputeContent(in, cache, r);
  EXPECT_FLOAT_EQ(cache.ViriSheetHeaderHeight, 234.0f);
  in.CacheMode = EViriSheetMode::None;
  Layout::ComputeContent(in, cache, r);
  EXPECT_FLOAT_EQ(r.HeaderHeight, 117.0f);
}

TEST(ViriSheetLayoutEngine, CellShapeLimits) {
  Layout::Input in;
  in.PixelSize = 1.0f;
  in.CacheMode = EViriSheetMode::Overview;
  in.Options.AllowHeightAdjustments = false;
  Layout::CachedLayout cache;
  Layout::Result r;
  r.ContentScale = 1.0f;
  const float fixed = 257.0f + 3.0f + 330.0f + 12.0f + 18.0f;
  // A wide area: cells would be far wider than the reference shape.
  r.ContentSize = {4000.0f, fixed + 2100.0f};
  Layout::ComputeContent(in, cache, r);
  EXPECT_FLOAT_EQ(r.CellHeight, 100.0f);
  EXPECT_FLOAT_EQ(r.CellWidth, 115.0f);        // 1.15 times the height
  EXPECT_FLOAT_EQ(r.RowHeaderWidth, 200.0f);   // twice the row height at most
  in.Options.AllowWidthAdjustments = false;
  Layout::ComputeContent(in, cache, r);
  EXPECT_FLOAT_EQ(r.CellWidth, std::floor(189.0f / 172.0f * 100.0f));  // the reference shape
  // A narrow area: the rows shrink to the reference shape.
  in.Options.AllowWidthAdjustments = true;
  r.ContentSize = {1000.0f, fixed + 2100.0f};
  Layout::ComputeContent(in, cache, r);
  const float cellW = std::floor((1000.0f - (6.0f + 492.0f)) / 5.0f);
  EXPECT_FLOAT_EQ(r.CellWidth, cellW);
  EXPECT_FLOAT_EQ(r.CellHeight, std::floor(cellW / (189.0f / 172.0f)));
}

TEST(ViriSheetLayoutEngine, ContainersFillTheHeightAndFollowTheReferenceShape) {
  Layout::Input in;
  in.Width = 1000.0f;
  in.Height = 2000.0f;
  in.SidebarWidth = 160.0f;
  in.CacheMode = EViriSheetMode::Overview;
  Layout::CachedLayout cache;
  Layout::Result r;
  Layout::ComputeContainers(in, cache, r);
  // Content 1630 x 4418 less the margins (0, 0, 100, 100): 1530 x 4318;
  // the width scales the paper by 840 / 1540, which covers the height.
  EXPECT_FLOAT_EQ(r.PaperScale, 840.0f / 1540.0f);
  EXPECT_EQ(r.ContainerPosition, Engine::Vector2(160.0f, -50.0f));
  EXPECT_EQ(r.ContainerSize, Engine::Vector2(840.0f, 1950.0f));
  EXPECT_FLOAT_EQ(r.ContentPosition.x, r.PaperScale * 10.0f);
  // A taller sheet: the paper grows to fill the height.
  in.Height = 4000.0f;
  Layout::ComputeContainers(in, cache, r);
  EXPECT_FLOAT_EQ(r.PaperScale, 3950.0f / 4318.0f);
  EXPECT_FLOAT_EQ(cache.ContentReferenceAspectRatio, 840.0f / 3950.0f);
  EXPECT_FLOAT_EQ(cache.AvailableContentSize.x, 840.0f);  // the reference shape: the full height
  EXPECT_FLOAT_EQ(cache.AvailableContentSize.y, 3950.0f);
  // A wider sheet later: the full width, and the height of the paper's shape.
  in.Width = 2000.0f;
  in.CacheMode = EViriSheetMode::Edit;
  Layout::ComputeContainers(in, cache, r);
  EXPECT_FLOAT_EQ(cache.AvailableContentSize.x, 1840.0f);
  EXPECT_NEAR(cache.AvailableContentSize.y, 1840.0f * 4318.0f / 1530.0f, 1e-2f);
  EXPECT_FLOAT_EQ(cache.ContentReferenceAspectRatio, 840.0f / 3950.0f);  // only Overview records it
}

TEST(ViriSheetLayoutEngine, SnapMovesTowardsZero) {
  EXPECT_FLOAT_EQ(Layout::Snap(5.7f, 0.5f, true), 5.5f);
  EXPECT_FLOAT_EQ(Layout::Snap(-5.7f, 0.5f, true), -5.5f);
  EXPECT_FLOAT_EQ(Layout::Snap(5.7f, 0.5f, false), 5.7f);
  EXPECT_FLOAT_EQ(Layout::Snap(6.0f, 2.0f, true), 6.0f);
}

}  // namespace
