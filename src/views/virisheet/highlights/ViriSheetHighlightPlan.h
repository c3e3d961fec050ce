#pragma once
// When each part of the viri sheet lights up: the staggered highlight steps
// of rows, columns and cells as plain data, before any step exists. Every
// staggered highlight splits its total time T into a per-row share (rows
// start T x 0.25 / 21 apart) and a per-column share (columns follow
// T x 0.75 x 0.25 / 6 apart), each part lasting T x 0.75 x 0.75. The sheet
// turns a plan into the steps of its row headers, cells and outlines.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Vesko::View {

struct HighlightRowsArgs;

struct ViriSheetHighlightStep {
  enum class EKind {
    // Row header highlight on or off.
    RowHeader,
    RowHeaderClear,
    // A player cell's highlight; Secondary picks the target colour.
    Cell,
    // A player cell's clear step (none when nothing shows).
    CellClear,
    CellExtra,
    OutlineShow,
    OutlineHide,
    // The header's owned-card step (Delay from the plan's start).
    CardOwned,
  };
  EKind Kind = EKind::RowHeader;
  int Row = 0;
  // 0: the row header; 1 to 5: player column Column - 1.
  int Column = 0;
  bool On = false;
  bool Secondary = false;
  float Duration = 0.0f;
  float Delay = 0.0f;

  bool operator==(const ViriSheetHighlightStep&) const = default;
};

class ViriSheetHighlightPlan {
public:
  using Step = ViriSheetHighlightStep;
  using EKind = Step::EKind;
  // Which of the five player columns show a player.
  using ActiveColumns = std::array<bool, 5>;

  static constexpr int kRowCount = 21;
  static constexpr int kPlayerColumns = 5;
  // The number of column headers plus one.
  static constexpr int kColumnShares = kPlayerColumns + 1;
  static constexpr float kDefaultColumnsDuration = 0.65f;

  struct CellId {
    int Row = 0;
    int Column = 0;
  };

  // The cells (row, 0) to (row, 5).
  static std::vector<CellId> RowCells(int row);
  // Each listed cell on or off: column 0 the header, inactive columns none.
  static std::vector<Step> Cells(const std::vector<CellId>& cells, bool on, float totalDuration,
                                 const ActiveColumns& active);
  // A held card: after delay, its row lights over duration x 0.35, then
  // the header's owned-card step runs duration x 0.65.
  static std::vector<Step> CardOwned(int row, float duration, float delay, const ActiveColumns& active);
  // Every row header's and active cell's clear step.
  static std::vector<Step> ClearAll(float totalDuration, const ActiveColumns& active);
  // Rows on or off. With a clear list (even empty) the first quarter of the
  // duration clears those rows, the rest lights the others.
  static std::vector<Step> Rows(const std::vector<int>& rowsToHighlight, const std::optional<std::vector<int>>& rowsToClear,
                                bool newState, float duration, const ActiveColumns& active);
  // A player's column (playerColumn 0 to 4): every cell at once, the
  // durations staggered; target rows take the secondary colour. None for
  // a negative column (the owner, or a player without one).
  static std::vector<Step> Column(int playerColumn, const std::vector<int>& targetRows, bool newState, float duration);
  // One cell's extra highlight and, with contour, its outline.
  static std::vector<Step> Cell(int row, int playerColumn, bool newState, float duration, bool contour);

  // The rows of card values (their bit indexes); a value without a bit is dropped.
  static std::vector<int> RowsOfCards(const std::vector<std::int64_t>& cards);
  // When the last step of the plan ends.
  static float EndTime(const std::vector<Step>& steps);
};

}  // namespace Vesko::View
