#pragma once
// The viri sheet's layout on this device's screen: whether the screen
// offers only the overview, and the sheet's own two-stage layout (the
// containers, then the grid), computed from plain numbers so that the view
// only applies the result. Every size of the grid is snapped to whole
// screen pixels (p canvas units each) when the view asks for it.

#include <array>
#include <vector>

#include "engine/math/MathTypes.h"
#include "game/events/payloads/EViriSheetMode.h"
#include "game/utils/RectOffsetF.h"
#include "views/virisheet/ViriSheetBackgroundLayoutParams.h"

namespace Vesko::U {

// The viri sheet offers only its overview on 4:3-like screens.
bool IsViriSheetOnlyHasOverviewMode();
// Whether the screen is 4:3-like (IsInFourByThree of its aspect ratio).
bool IsInFourByThree();

}  // namespace Vesko::U

namespace Vesko::View {

class ViriSheetLayout {
public:
  // The sheet's own parameters (a style carries its own copy).
  struct LayoutParams {
    float SidebarWidth = 160.0f;
    float FloatingButtonSize = 156.0f;
    Utils::RectOffsetF ContentMargin{0.0f, 0.0f, 100.0f, 100.0f};
  };

  // Grid metrics at content scale 1; the five thicknesses in screen pixels.
  struct ContentLayoutParams {
    float ViriSheetHeaderHeight = 257.0f;
    float ViriSheetHeaderMaxHeightReduction = 0.1f;
    float CategoryHeaderHeight = 110.0f;
    float RowHeaderWidth = 492.0f;
    float RowHeaderMaxAspectRatio = 2.0f;
    float CellWidth = 189.0f;
    float CellHeight = 172.0f;
    float CellPadding = 9.0f;
    // Widest cell as a multiple of its height; 0 or less: no limit.
    float CellMaxAspectRatio = 1.15f;
    float HeaderLineThickness = 3.0f;
    float SectionLineThickness = 2.0f;
    float GridLineThickness = 1.0f;
    float IndicatedCellOutlineThickness = 5.0f;
    float HighlightOutlineThickness = 8.0f;
    float GridBottomMargin = 110.0f;
  };

  struct LayoutOptions {
    bool ApplySafeArea = true;
    bool EnableSidebar = true;
    bool ApplySafeAreaTop = false;
    bool EnableScroll = true;
    bool LimitWidthToScreen = true;
    bool LimitHeightToScreen = true;
    float OffsetFromTop = 50.0f;
    bool AllowWidthAdjustments = true;
    bool AllowHeightAdjustments = true;
  };

  struct CacheEntry {
    float Position = 0.0f;
    float Size = 0.0f;
    CacheEntry() = default;
    CacheEntry(float position, float size) : Position(position), Size(size) {}
    bool operator==(const CacheEntry&) const = default;
  };

  // What an Overview and an Edit pass record for the other passes.
  struct CachedLayout {
    float ContentReferenceAspectRatio = -1.0f;
    float ViriSheetScale = 1.0f;
    float ViriSheetContentScale = 1.0f;
    float ViriSheetHeaderHeight = -1.0f;
    float ViriSheetOverviewWidth = -1.0f;
    float ViriSheetEditWidth = -1.0f;
    Engine::Vector2 AvailableScreenSize{0.0f, 0.0f};
    Engine::Vector2 AvailableContentSize{0.0f, 0.0f};
    Utils::RectOffsetF SafeAreaMargins;
  };

  // N rows in K categories: suspects, weapons, rooms.
  static constexpr int kNumCategories = 3;
  static constexpr std::array<int, kNumCategories> kCategorySizes{6, 6, 9};
  static constexpr int kNumRows = 21;
  static constexpr int kNumPlayerColumns = 5;

  struct Input {
    // The sheet's own rectangle and the canvas units per screen pixel.
    float Width = 0.0f;
    float Height = 0.0f;
    float PixelSize = 1.0f;
    bool AdjustToPixelGrid = true;
    // Safe-area margins in screen pixels (top, right, bottom are read).
    float SafeTop = 0.0f;
    float SafeRight = 0.0f;
    float SafeBottom = 0.0f;
    // Overview and Edit record their values; any other mode only reads.
    EViriSheetMode CacheMode = EViriSheetMode::None;
    int NumPlayers = 4;
    // The active parameters' sidebar (the style's when one is loaded).
    float SidebarWidth = 160.0f;
    Utils::RectOffsetF ContentMargin{0.0f, 0.0f, 100.0f, 100.0f};
    ViriSheetBackgroundLayoutParams Background;
    ContentLayoutParams Content;
    LayoutOptions Options;
    // The renderers' thicknesses of the previous pass (the outlines keep
    // clear of them).
    float PreviousSectionLineThickness = 0.0f;
    float PreviousGridLineThickness = 0.0f;
    // The first category header's own height; 0 or less: none.
    float CategoryLabelHeight = 0.0f;
  };

  struct Result {
    // Containers.
    Engine::Vector2 ContainerPosition, ContainerSize;
    Engine::Vector2 StyleLayerPivot, StyleLayerSize;
    float PaperScale = 1.0f;
    float ContentScale = 1.0f;
    Engine::Vector2 ContentPosition, ContentSize;
    Engine::Vector2 OwnPosition;
    // Content: sizes after snapping.
    float HeaderHeight = 0.0f;
    float CategoryBandHeight = 0.0f;
    float LabelHeight = 0.0f;
    float HeaderLine = 0.0f, SectionLine = 0.0f, GridLine = 0.0f;
    float ActiveOutline = 0.0f, IndicatedOutline = 0.0f;
    float RowHeaderWidth = 0.0f;
    float CellWidth = 0.0f, CellHeight = 0.0f;
    float GridWidth = 0.0f, ActiveWidth = 0.0f;
    Engine::Vector2 HeaderSize;
    Engine::Vector2 ScrollViewPosition, ScrollViewSize;
    float MaskBottomPadding = 0.0f, MaskRightPadding = 0.0f;
    float ScrollContentHeight = 0.0f;
    float CellPadding = 0.0f;
    // Segment points (pairs), y raised by one unit.
    std::vector<Engine::Vector2> HeaderLinePoints, InactiveHeaderLinePoints;
    std::vector<Engine::Vector2> SectionLinePoints, InactiveSectionLinePoints;
    std::vector<Engine::Vector2> GridLinePoints, InactiveGridLinePoints;
    bool InactiveRenderersActive = false;
    // The anchored y of each category's label and its uniform scale.
    std::array<float, kNumCategories> CategoryHeaderY{};
    float CategoryHeaderScale = 1.0f;
    std::vector<CacheEntry> Rows;
    std::vector<CacheEntry> Columns;
  };

  // snap(x) = x - (x mod p) with the remainder's sign that of x (towards
  // zero); x itself without pixel alignment.
  static float Snap(float x, float p, bool adjust);

  // The whole pass. cache is read, and written by Overview and Edit passes.
  static void Compute(const Input& input, CachedLayout& cache, Result& result);
  static void ComputeContainers(const Input& input, CachedLayout& cache, Result& result);
  static void ComputeContent(const Input& input, CachedLayout& cache, Result& result);
};

}  // namespace Vesko::View
