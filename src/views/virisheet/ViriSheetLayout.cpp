/*
 * Turns the screen size, margins and style metrics into positions, sizes and line points for the
 * sheet. The container stage scales the paper and fits the content area; the content stage then
 * divides that area into header, categories, rows and columns. The stages share the result and a
 * cache that outlives the pass: an Overview pass stores the aspect ratio and header height that
 * passes in other modes reuse. The y axis points up, so positions further down are more negative.
 */
#include "views/virisheet/ViriSheetLayout.h"

#include <algorithm>

#include "game/utils/UNotes.h"
#include "ui/utils/ScreenUtils.h"
#include "ui/utils/UScene.h"

namespace Vesko::U {

bool IsViriSheetOnlyHasOverviewMode() { return IsInFourByThree(); }

bool IsInFourByThree() { return IsInFourByThree(Utils::ScreenUtils::GetCurrentScreenAspectRatio()); }

}  // namespace Vesko::U

namespace Vesko::View {

using Engine::Vector2;

float ViriSheetLayout::Snap(float x, float p, bool adjust) {
  if (!adjust) return x;
  // Negative values are mirrored so that they too lose their remainder towards zero: with p = 0.5,
  // 1.3 becomes 1.0 and -1.3 becomes -1.0.
  return x >= 0.0f ? U::AdjustValueToPixelCoordinate(x, p) : -U::AdjustValueToPixelCoordinate(-x, p);
}

void ViriSheetLayout::Compute(const Input& input, CachedLayout& cache, Result& result) {
  // The order matters: the content stage reads the content size and scale from the result, and the
  // screen size and margins from the cache.
  ComputeContainers(input, cache, result);
  ComputeContent(input, cache, result);
}

void ViriSheetLayout::ComputeContainers(const Input& in, CachedLayout& cache, Result& r) {
  const float p = in.PixelSize;
  const float W = in.Width;
  const float H = in.Height;
  float top = 0.0f, right = 0.0f, bottom = 0.0f;
  if (in.Options.ApplySafeArea) {
    right = in.SafeRight * p;
    bottom = in.SafeBottom * p;
    if (in.Options.ApplySafeAreaTop) top = in.SafeTop * p;
  }
  const float S = in.Options.EnableSidebar ? in.SidebarWidth : 0.0f;
  const Utils::RectOffsetF& CM = in.ContentMargin;
  const ViriSheetBackgroundLayoutParams& bg = in.Background;
  const Vector2 F = bg.GetFullSize();
  const Vector2 C = bg.GetContentSize();
  const Utils::RectOffsetF& SP = bg.StrokePadding;
  const Utils::RectOffsetF& CP = bg.ContentPadding;
  const Utils::RectOffsetF& BM = bg.BackgroundMargin;

  const float O = in.Options.OffsetFromTop;
  const float availW = W - S;
  const float availH = top + H - O;
  const float aspect = availH != 0.0f ? availW / availH : 0.0f;
  // Only Overview sets the reference ratio, so the other modes keep the overview's proportions
  // when their own area has another shape.
  if (in.CacheMode == EViriSheetMode::Overview) cache.ContentReferenceAspectRatio = aspect;

  const float cw = C.x - (CM.left() + CM.right());
  const float ch = C.y - (CM.top() + CM.bottom());
  const float padL = CP.left() - SP.left();

  // The paper must cover the area right of the sidebar, safe margins included. The scale is first
  // taken from the width and raised if the height is not covered: 1760 over 2000 gives 0.88, but a
  // paper height of 1000 against 1030 to fill raises it to 1.03.
  float f = (cw + padL) != 0.0f ? std::max(0.0f, W + right - S) / (cw + padL) : 0.0f;
  const float fillHeight = bottom + H + top - O;
  if (ch * f < fillHeight && ch != 0.0f) f = fillHeight / ch;

  r.ContainerPosition = {S, -O};
  r.ContainerSize = {availW, availH};
  // The pivot is a fraction of the full paper size, with y counted from the bottom: a top padding
  // of 100 on a height of 1000 gives 0.9. A zero size falls back to the top left corner.
  r.StyleLayerPivot = {F.x != 0.0f ? SP.left() / F.x : 0.0f, F.y != 0.0f ? 1.0f - CP.top() / F.y : 1.0f};
  r.StyleLayerSize = F;
  r.PaperScale = f;

  const float ref = cache.ContentReferenceAspectRatio;
  float tw, th;
  // An area wider than the reference uses its full width and lets the height follow the paper,
  // possibly past the screen. Otherwise the width comes from the height: a reference of 1760 /
  // 1030 keeps the content 1760 wide even if only 840 is available. Before an Overview pass the
  // reference is -1, so a positive aspect takes the first branch.
  if (aspect > ref) {
    tw = availW;
    th = cw != 0.0f ? availW * ch / cw : 0.0f;
  } else {
    tw = availH * ref;
    th = availH;
  }
  const float cs = (cw > 0.0f && ch > 0.0f) ? std::min(tw / cw, th / ch) : 0.0f;
  r.ContentPosition = {f * padL, 0.0f};
  // The width shrinks by the same amount as the content moves right, which leaves its right edge
  // at tw.
  r.ContentSize = {tw - f * padL, th};
  r.ContentScale = cs;
  cache.ViriSheetScale = f;
  cache.ViriSheetContentScale = cs;

  const float v = S - f * (CP.left() - BM.left());
  r.OwnPosition = W < v ? Vector2(right - v, top) : Vector2(0.0f, top);
  // Unlike the reference ratio, these are written in every mode, because the content stage of the
  // same pass reads them.
  cache.AvailableContentSize = {tw, th};
  cache.AvailableScreenSize = {availW, availH};
  cache.SafeAreaMargins = Utils::RectOffsetF(0.0f, top, right, bottom);
}

void ViriSheetLayout::ComputeContent(const Input& in, CachedLayout& cache, Result& r) {
  const float p = in.PixelSize;
  const bool adj = in.AdjustToPixelGrid;
  const auto snap = [p, adj](float x) { return Snap(x, p, adj); };
  const ContentLayoutParams& cp = in.Content;
  const float CW = r.ContentSize.x;
  const float CH = r.ContentSize.y;
  const float cs = r.ContentScale;
  constexpr int N = kNumRows;
  constexpr int K = kNumCategories;
  const bool overview = in.CacheMode == EViriSheetMode::Overview;
  // The count includes the local player, who has no column: 4 players give 3 active columns, and a
  // count below 1 gives none.
  const int numPlayers = std::clamp(in.NumPlayers, 1, kNumPlayerColumns + 1);

  // A pass before any Overview pass has no cached header: it takes the
  // parameters' height rather than a negative one.
  const float headerHeight = overview || cache.ViriSheetHeaderHeight < 0.0f ? cp.ViriSheetHeaderHeight
                                                                              : cache.ViriSheetHeaderHeight;
  float h = snap(cs * headerHeight);
  float chh = snap(cs * cp.CategoryHeaderHeight);
  // Thicknesses are given in screen pixels, hence the factor p. The minimum keeps thin lines from
  // vanishing: at scale 0.3 with p = 1, a grid line of 1 would snap to 0 and is raised to 1.
  const float hl = std::max(2.0f * p, snap(cs * cp.HeaderLineThickness * p));
  const float sl = std::max(2.0f * p, snap(cs * cp.SectionLineThickness * p));
  const float gl = std::max(p, snap(cs * cp.GridLineThickness * p));
  const float ao = std::max(p + in.PreviousSectionLineThickness, snap(cs * cp.HighlightOutlineThickness * p));
  const float io = std::max(p + in.PreviousGridLineThickness, snap(cs * cp.IndicatedCellOutlineThickness * p));
  float rw = snap(cs * cp.RowHeaderWidth);

  float labelH = 0.0f;
  if (in.CategoryLabelHeight > 0.0f) {
    labelH = snap(in.CategoryLabelHeight * cs);
    // The band is rebuilt from the label and two equal margins of at least two pixels, so the
    // label stays centred on the grid. With p = 1, a band of 55 and a label of 30 give margins of
    // 12 and a band of 54.
    const float margin = std::max(snap((chh - labelH) / 2.0f), 2.0f * p);
    chh = labelH + 2.0f * margin;
  }

  float cellW = snap((CW - (6.0f * gl + rw)) / 5.0f);
  // Each category has a section line above and below its rows, and grid lines lie only between
  // rows of one category: 5 + 5 + 8 = 18, which is N - K.
  const float fixedHeight = h + hl + K * chh + 2.0f * K * sl + (N - K) * gl;
  float cellH = snap((CH - fixedHeight) / N);

  if (overview && in.Options.AllowHeightAdjustments) {
    const float used = h + hl + N * cellH + K * chh + 2.0f * K * sl + (N - K) * gl;
    // D is the height missing to make each row one pixel taller. With p = 1 and 15 units left
    // over, 21 rows lack 6; a header of 120 may give up less than 12, so it shrinks to 114 and the
    // rows grow.
    const float D = N * p - (CH - used);
    if (D < h * cp.ViriSheetHeaderMaxHeightReduction) {
      h = snap(h - D);
      cellH += p;
    }
  }

  const float a = cp.CellHeight != 0.0f ? cp.CellWidth / cp.CellHeight : 1.0f;
  const float wFromH = snap(a * cellH);
  const float hFromW = snap(cellW / a);
  // Here the height is the limit. Cells may still widen up to their maximum aspect ratio, and the
  // row header takes the remaining width up to its own cap, which can also narrow it: a cell
  // height of 172 with ratio 2 caps it at 344.
  if (wFromH < cellW) {
    if (in.Options.AllowWidthAdjustments) {
      if (cp.CellMaxAspectRatio > 0.0f) cellW = std::min(cellW, snap(cellH * cp.CellMaxAspectRatio));
      rw = snap(std::min(cellH * cp.RowHeaderMaxAspectRatio, rw + (CW - (gl + rw + 5.0f * (gl + cellW)))));
    } else {
      cellW = wFromH;
    }
  } else {
    cellH = hFromW;
  }

  const float gw = gl + rw + 5.0f * (gl + cellW);
  const float aw = gl + rw + (numPlayers - 1) * (gl + cellW);
  const float width = gw + r.ContentPosition.x + r.ContainerPosition.x;
  if (overview) {
    // The header height is stored at scale 1, so that a pass with another content scale can
    // multiply it back.
    cache.ViriSheetHeaderHeight = cs != 0.0f ? h / cs : cache.ViriSheetHeaderHeight;
    cache.ViriSheetOverviewWidth = width;
  } else if (in.CacheMode == EViriSheetMode::Edit) {
    cache.ViriSheetEditWidth = width;
  }

  r.HeaderHeight = h;
  r.CategoryBandHeight = chh;
  r.LabelHeight = labelH;
  r.HeaderLine = hl;
  r.SectionLine = sl;
  r.GridLine = gl;
  r.ActiveOutline = ao;
  r.IndicatedOutline = io;
  r.RowHeaderWidth = rw;
  r.CellWidth = cellW;
  r.CellHeight = cellH;
  r.GridWidth = gw;
  r.ActiveWidth = aw;
  r.HeaderSize = {CW, h};
  r.ScrollViewPosition = {0.0f, -(hl + h)};
  r.ScrollViewSize = {gw, cache.AvailableScreenSize.y - (hl + h)};
  r.MaskBottomPadding = -cache.SafeAreaMargins.bottom();
  r.MaskRightPadding = -ao;
  r.CellPadding = std::max(p, snap(cp.CellPadding * r.PaperScale));

  const bool inactive = numPlayers <= kNumPlayerColumns;
  r.InactiveRenderersActive = numPlayers < kNumPlayerColumns + 1;
  // Each list is built to its exact size; reserve keeps a repeated pass
  // from allocating again.
  const auto reset = [](std::vector<Vector2>& points, std::size_t count) {
    points.clear();
    points.reserve(count);
  };
  reset(r.HeaderLinePoints, 2);
  reset(r.InactiveHeaderLinePoints, 2);
  reset(r.SectionLinePoints, 4 * K);
  reset(r.InactiveSectionLinePoints, 4 * K);
  // Two points per segment: numPlayers vertical lines in each category, counting the one beside
  // the row header, plus the lines between rows. Four players give 2 * (12 + 18) = 60.
  const std::size_t gridCount = 2 * (numPlayers * K + N - K);
  const std::size_t inactiveGridCount = 2 * (6 * K + N - K);
  reset(r.GridLinePoints, gridCount);
  reset(r.InactiveGridLinePoints, inactiveGridCount);
  r.Rows.resize(N);
  r.Columns.resize(kNumPlayerColumns + 1);

  const auto horizontal = [&](std::vector<Vector2>& active, std::vector<Vector2>& all, float y) {
    active.push_back({0.0f, y + 1.0f});
    active.push_back({aw, y + 1.0f});
    if (inactive) {
      all.push_back({0.0f, y + 1.0f});
      all.push_back({gw, y + 1.0f});
    }
  };

  // This y is measured from the top of the header; the lines below start again at 0, the top of
  // the scroll content.
  horizontal(r.HeaderLinePoints, r.InactiveHeaderLinePoints, -h - hl / 2.0f);

  float y = 0.0f;
  std::array<float, K> tops{}, bottoms{};
  int row = 0;
  // y runs down the sheet as the upper edge of the next element. With a band of 54, section lines
  // of 2, cells of 40 and grid lines of 1, the first row starts at -56, the second at -97, and the
  // first category ends at -303.
  for (int k = 0; k < K; ++k) {
    r.CategoryHeaderY[k] = y - chh / 2.0f;
    horizontal(r.SectionLinePoints, r.InactiveSectionLinePoints, y - chh - sl / 2.0f);
    y = y - chh - sl;
    // Vertical lines start at the upper edge of the section line, so they meet it without a gap.
    tops[k] = y + sl;
    for (int i = 0; i < kCategorySizes[k]; ++i, ++row) {
      r.Rows[row] = {y, cellH};
      y -= cellH;
      if (i + 1 < kCategorySizes[k]) {
        horizontal(r.GridLinePoints, r.InactiveGridLinePoints, y - gl / 2.0f);
        y -= gl;
      }
    }
    horizontal(r.SectionLinePoints, r.InactiveSectionLinePoints, y - sl / 2.0f);
    y -= sl;
    bottoms[k] = y;
  }
  // Dividing by the unscaled label height gives the scale at which the label has exactly its
  // snapped height.
  r.CategoryHeaderScale = in.CategoryLabelHeight > 0.0f ? labelH / in.CategoryLabelHeight : 1.0f;

  const auto vertical = [&](bool active, float x, int k) {
    const Vector2 from(x + gl / 2.0f, tops[k] + 1.0f);
    const Vector2 to(x + gl / 2.0f, bottoms[k] + 1.0f);
    if (active) {
      r.GridLinePoints.push_back(from);
      r.GridLinePoints.push_back(to);
    }
    if (inactive) {
      r.InactiveGridLinePoints.push_back(from);
      r.InactiveGridLinePoints.push_back(to);
    }
  };
  for (int k = 0; k < K; ++k) {
    float x = rw;
    // The columns have the same x in each category, so one recording is enough.
    if (k == 0) r.Columns[0] = {0.0f, rw};
    vertical(true, x, k);
    for (int c = 0; c < kNumPlayerColumns; ++c) {
      x += gl;
      if (k == 0) r.Columns[c + 1] = {x, cellW};
      x += cellW;
      vertical(c < numPlayers - 1, x, k);
    }
  }
  r.ScrollContentHeight = -y;
  // The renderers draw exactly these counts; an unused inactive list is
  // left as zero points.
  r.InactiveHeaderLinePoints.resize(2);
  r.InactiveSectionLinePoints.resize(4 * K);
  r.InactiveGridLinePoints.resize(inactiveGridCount);
}

}  // namespace Vesko::View
