/*
 * Works out the timing of highlight animations on a viri sheet as plain lists of steps, without
 * touching a view. The row functions split a total duration into staggered starts, rows after one
 * another and player cells after their row's header. Step columns count player cells from 1, with
 * 0 used for steps of the row itself, while the active set and the playerColumn arguments count
 * from 0. The lists are not sorted by start time, so a reader has to go by Delay.
 */
#include "views/virisheet/highlights/ViriSheetHighlightPlan.h"

#include <algorithm>

#include "game/state/GameCardSet.h"

namespace Vesko::View {

namespace {

using Step = ViriSheetHighlightStep;
using EKind = Step::EKind;

// A quarter of a total spreads the rows' starts. The rest is split again: 0.75 * 0.25 = 0.1875 is
// the base of the stagger along a row, and 0.75 * 0.75 = 0.5625 is the length of each row step;
// the three add up to 1.
constexpr float kRowShare = 0.25f;
constexpr float kPartShare = 0.75f;

Step Make(EKind kind, int row, int column, bool on, bool secondary, float duration, float delay) {
  Step step;
  step.Kind = kind;
  step.Row = row;
  step.Column = column;
  step.On = on;
  step.Secondary = secondary;
  step.Duration = duration;
  step.Delay = delay;
  return step;
}

// The stagger of a row's player cell k (0 to 4) after its header.
float ColumnOffset(float total, int k) {
  // Counting from k + 1 starts the first player cell one share after the header instead of
  // together with it.
  return total * kPartShare * kRowShare / ViriSheetHighlightPlan::kColumnShares * static_cast<float>(k + 1);
}

}  // namespace

std::vector<ViriSheetHighlightPlan::CellId> ViriSheetHighlightPlan::RowCells(int row) {
  std::vector<CellId> cells;
  for (int column = 0; column <= kPlayerColumns; ++column) cells.push_back({row, column});
  return cells;
}

std::vector<Step> ViriSheetHighlightPlan::Cells(const std::vector<CellId>& cells, bool on, float totalDuration,
                                                const ActiveColumns& active) {
  std::vector<Step> steps;
  const float rowDuration = totalDuration * kPartShare * kPartShare;
  for (const CellId& cell : cells) {
    // The start follows the row's own index, not its place in the list, so a lone cell in a lower
    // row still starts later than one in row 0.
    const float delay = totalDuration * kRowShare / kRowCount * static_cast<float>(cell.Row);
    // The header needs no active player; cells of inactive or out-of-range columns get no step.
    if (cell.Column == 0) {
      steps.push_back(Make(EKind::RowHeader, cell.Row, 0, on, false, rowDuration, delay));
    } else if (cell.Column >= 1 && cell.Column <= kPlayerColumns && active[static_cast<std::size_t>(cell.Column - 1)]) {
      steps.push_back(Make(EKind::Cell, cell.Row, cell.Column, on, false, rowDuration,
                           delay + ColumnOffset(totalDuration, cell.Column - 1)));
    }
  }
  return steps;
}

std::vector<Step> ViriSheetHighlightPlan::CardOwned(int row, float duration, float delay, const ActiveColumns& active) {
  std::vector<Step> steps = Cells(RowCells(row), true, duration * 0.35f, active);
  // The owned-card step follows the row's highlight.
  const float owned = EndTime(steps);
  // The end was measured before this shift; taken afterwards it would count delay twice. With a
  // duration of 2, a delay of 1, row 0 and no active columns, the header lasts 0.7 * 0.5625 =
  // 0.39, so the owned step starts at 1.39 and lasts 1.3.
  for (Step& step : steps) step.Delay += delay;
  steps.push_back(Make(EKind::CardOwned, row, 0, true, false, duration * 0.65f, delay + owned));
  return steps;
}

std::vector<Step> ViriSheetHighlightPlan::ClearAll(float totalDuration, const ActiveColumns& active) {
  std::vector<Step> steps;
  const float rowDuration = totalDuration * kPartShare * kPartShare;
  // One counter walks the grid row by row: with five player columns i = 7 is row 1, k = 2. The
  // header hangs on k = 0 but not on that column being active, so each row gets exactly one.
  for (int i = 0; i < kRowCount * kPlayerColumns; ++i) {
    const int k = i % kPlayerColumns;
    const int r = i / kPlayerColumns;
    const float delay = totalDuration * kRowShare / kRowCount * static_cast<float>(r);
    if (k == 0) steps.push_back(Make(EKind::RowHeaderClear, r, 0, false, false, rowDuration, delay));
    if (active[static_cast<std::size_t>(k)])
      steps.push_back(Make(EKind::CellClear, r, k + 1, false, false, rowDuration, delay + ColumnOffset(totalDuration, k)));
  }
  return steps;
}

std::vector<Step> ViriSheetHighlightPlan::Rows(const std::vector<int>& rowsToHighlight,
                                               const std::optional<std::vector<int>>& rowsToClear, bool newState,
                                               float duration, const ActiveColumns& active) {
  std::vector<Step> steps;
  // Given rows to clear, even an empty list, the highlighting starts only after the first quarter
  // of the duration. With a duration of 2 and three rows to highlight, these start at 0.5, 0.625
  // and 0.75, and their steps last 1.5 * 0.5625 = 0.84.
  const float a = rowsToClear ? 0.75f : 1.0f;
  // The stagger divides by the number of rows to highlight, for the
  // cleared rows too; with none to highlight the rows share one start.
  const float n = rowsToHighlight.empty() ? 1.0f : static_cast<float>(rowsToHighlight.size());
  const auto addRow = [&](int row, bool on, float share, float delay) {
    const float rowDuration = share * kPartShare * kPartShare;
    steps.push_back(Make(EKind::RowHeader, row, 0, on, false, rowDuration, delay));
    for (int k = 0; k < kPlayerColumns; ++k)
      if (active[static_cast<std::size_t>(k)])
        steps.push_back(Make(EKind::Cell, row, k + 1, on, false, rowDuration, delay + ColumnOffset(share, k)));
  };
  for (std::size_t i = 0; i < rowsToHighlight.size(); ++i) {
    const float delay = duration * (1.0f - a) + duration * a * kRowShare / n * static_cast<float>(i);
    addRow(rowsToHighlight[i], newState, duration * a, delay);
  }
  if (rowsToClear) {
    const float b = (1.0f - a) * duration;
    for (std::size_t j = 0; j < rowsToClear->size(); ++j)
      addRow((*rowsToClear)[j], false, b, b * kRowShare / n * static_cast<float>(j));
  }
  return steps;
}

std::vector<Step> ViriSheetHighlightPlan::Column(int playerColumn, const std::vector<int>& targetRows, bool newState,
                                                 float duration) {
  std::vector<Step> steps;
  if (playerColumn < 0 || playerColumn >= kPlayerColumns) return steps;
  for (int r = 0; r < kRowCount; ++r) {
    // Each row of the column gets a step; the rows asked for differ only in Secondary, and a
    // target outside the sheet matches nothing.
    const bool target = std::find(targetRows.begin(), targetRows.end(), r) != targetRows.end();
    steps.push_back(Make(EKind::Cell, r, playerColumn + 1, newState, target,
                         duration * kRowShare / kRowCount * static_cast<float>(r), 0.0f));
  }
  return steps;
}

std::vector<Step> ViriSheetHighlightPlan::Cell(int row, int playerColumn, bool newState, float duration, bool contour) {
  std::vector<Step> steps;
  // A cell outside the sheet gives an empty list, whose EndTime is 0.
  if (playerColumn < 0 || playerColumn >= kPlayerColumns || row < 0 || row >= kRowCount) return steps;
  steps.push_back(Make(EKind::CellExtra, row, playerColumn + 1, newState, false, duration, 0.0f));
  if (contour)
    steps.push_back(Make(newState ? EKind::OutlineShow : EKind::OutlineHide, row, playerColumn + 1, newState, false,
                         duration, 0.0f));
  return steps;
}

// Keeps the cards' order and duplicates, and a duplicate counts twice in the stagger of Rows.
// Cards whose bit index is no row of the sheet are dropped.
std::vector<int> ViriSheetHighlightPlan::RowsOfCards(const std::vector<std::int64_t>& cards) {
  std::vector<int> rows;
  for (std::int64_t card : cards)
    if (const int row = Data::GameCardSet::BitIndex(card); row >= 0 && row < kRowCount) rows.push_back(row);
  return rows;
}

float ViriSheetHighlightPlan::EndTime(const std::vector<Step>& steps) {
  float end = 0.0f;
  // The last step in the list need not be the last to end, so the maximum is taken over all of
  // them.
  for (const Step& step : steps) end = std::max(end, step.Delay + step.Duration);
  return end;
}

}  // namespace Vesko::View
