/*
 * The input passes turn the child count and the constraint into column and row counts, and from
 * those into the sizes the group reports. The layout passes then run in the same order: the
 * horizontal one gives the children their anchors and size, and the vertical one places them on
 * both axes. With a flexible constraint the row count depends on the group's current width, so the
 * width has to be settled before the vertical input is calculated.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/core/RectTransform.h"

namespace Engine::UI {

namespace {
int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }

// Cells of (cell + spacing) that fit in the space; spacing counted between
// cells only. A non-positive step fits any number.
int CellsThatFit(float space, int padding, float cell, float spacing) {
  if (cell + spacing <= 0.0f) return INT_MAX;
  // One spacing is added to the space because the last cell has none after it: 320 wide, cells of
  // 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps an exact fit from being floored to one
  // less.
  const float n = (space - static_cast<float>(padding) + spacing + 0.001f) / (cell + spacing);
  // Written as a negated less-than so that NaN is caught as well as values too large to convert to
  // int.
  if (!(n < static_cast<float>(INT_MAX))) return INT_MAX;
  // A space too small for one cell still counts as one, so callers can divide by the result.
  return std::max(1, FloorToInt(n));
}
}  // namespace

// The minimum of 1 matters because the count is used as a divisor below.
void GridLayoutGroup::SetConstraintCount(int count) { SetProperty(m_ConstraintCount, std::max(1, count)); }

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int count = static_cast<int>(m_RectChildren.size());
  int minColumns = 0;
  int preferredColumns = 0;
  if (m_Constraint == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = m_ConstraintCount;
  } else if (m_Constraint == Constraint::FixedRowCount) {
    // Rounds up to whole columns: 7 children in 3 rows need 3. The 0.001 stops an exact quotient,
    // such as 6 / 3, from rounding up to 3.
    minColumns = preferredColumns = CeilToInt(static_cast<float>(count) / static_cast<float>(m_ConstraintCount) - 0.001f);
  } else {
    minColumns = 1;
    // Prefers a roughly square grid: 10 children give 4 columns, while the minimum stays at 1.
    preferredColumns = CeilToInt(std::sqrt(static_cast<float>(count)));
  }
  const float h = static_cast<float>(m_Padding.horizontal());
  // Each column brings one spacing and the extra one is taken off: padding 20 and 3 columns of 100
  // with spacing 10 make 20 + 330 - 10 = 340.
  SetLayoutInputForAxis(h + (m_CellSize.x + m_Spacing.x) * static_cast<float>(minColumns) - m_Spacing.x,
                        h + (m_CellSize.x + m_Spacing.x) * static_cast<float>(preferredColumns) - m_Spacing.x, -1.0f,
                        0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int count = static_cast<int>(rectChildren().size());
  int minRows = 0;
  if (m_Constraint == Constraint::FixedColumnCount) {
    minRows = CeilToInt(static_cast<float>(count) / static_cast<float>(m_ConstraintCount) - 0.001f);
  } else if (m_Constraint == Constraint::FixedRowCount) {
    minRows = m_ConstraintCount;
  } else {
    RectTransform* self = rectTransform();
    const float width = self ? self->rect().width : 0.0f;
    const int cellCountX = CellsThatFit(width, m_Padding.horizontal(), m_CellSize.x, m_Spacing.x);
    // When any number of cells fits, the divisor is INT_MAX and the tiny quotient rounds up to one
    // row.
    minRows = CeilToInt(static_cast<float>(count) / static_cast<float>(cellCountX));
  }
  const float minSpace =
      static_cast<float>(m_Padding.vertical()) + (m_CellSize.y + m_Spacing.y) * static_cast<float>(minRows) - m_Spacing.y;
  SetLayoutInputForAxis(minSpace, minSpace, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const std::vector<RectTransform*> children = rectChildren();
  const int count = static_cast<int>(children.size());
  if (axis == 0) {
    // Sizes in the horizontal pass; positions need the height, in the vertical one.
    for (RectTransform* rect : children) {
      m_Tracker.Add(this, rect,
                    DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition |
                        DrivenTransformProperties::SizeDelta);
      // Both anchors sit at the same point, so the size delta set next is the child's whole size.
      rect->SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
      rect->SetSizeDelta(m_CellSize);
    }
    return;
  }
  // Past this point count is at least 1, which the clamps below need for a valid upper bound.
  if (count == 0) return;
  RectTransform* self = rectTransform();
  if (self == nullptr) return;
  const float width = self->rect().width;
  const float height = self->rect().height;

  int cellCountX = 1;
  int cellCountY = 1;
  if (m_Constraint == Constraint::FixedColumnCount) {
    cellCountX = m_ConstraintCount;
    if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
  } else if (m_Constraint == Constraint::FixedRowCount) {
    cellCountY = m_ConstraintCount;
    if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
  } else {
    cellCountX = CellsThatFit(width, m_Padding.horizontal(), m_CellSize.x, m_Spacing.x);
    cellCountY = CellsThatFit(height, m_Padding.vertical(), m_CellSize.y, m_Spacing.y);
  }

  // The corner's value holds both sides: the remainder is 1 for right, the quotient is 1 for
  // lower. LowerLeft, 2, gives 0 and 1.
  const int cornerX = static_cast<int>(m_StartCorner) % 2;
  const int cornerY = static_cast<int>(m_StartCorner) / 2;
  int cellsPerMainAxis, actualCellCountX, actualCellCountY;
  if (m_StartAxis == Axis::Horizontal) {
    cellsPerMainAxis = cellCountX;
    // Limits the block to cells the children can reach, so that alignment ignores empty ones. With
    // 4 fixed rows and 6 children there are 2 columns, and filling by rows uses only 3 rows.
    actualCellCountX = std::clamp(cellCountX, 1, count);
    actualCellCountY = std::clamp(cellCountY, 1, CeilToInt(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis)));
  } else {
    cellsPerMainAxis = cellCountY;
    actualCellCountY = std::clamp(cellCountY, 1, count);
    actualCellCountX = std::clamp(cellCountX, 1, CeilToInt(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis)));
  }

  const Vector2 requiredSpace(
      static_cast<float>(actualCellCountX) * m_CellSize.x + static_cast<float>(actualCellCountX - 1) * m_Spacing.x,
      static_cast<float>(actualCellCountY) * m_CellSize.y + static_cast<float>(actualCellCountY - 1) * m_Spacing.y);
  const Vector2 startOffset(GetStartOffset(0, requiredSpace.x), GetStartOffset(1, requiredSpace.y));

  for (int i = 0; i < count; ++i) {
    int positionX, positionY;
    if (m_StartAxis == Axis::Horizontal) {
      // With 3 cells per row, child 4 lands in column 1 of row 1.
      positionX = i % cellsPerMainAxis;
      positionY = i / cellsPerMainAxis;
    } else {
      positionX = i / cellsPerMainAxis;
      positionY = i % cellsPerMainAxis;
    }
    // Mirrors within the occupied columns: of 3, column 0 becomes 2.
    if (cornerX == 1) positionX = actualCellCountX - 1 - positionX;
    if (cornerY == 1) positionY = actualCellCountY - 1 - positionY;
    SetChildAlongAxis(children[static_cast<std::size_t>(i)], 0,
                      startOffset.x + (m_CellSize.x + m_Spacing.x) * static_cast<float>(positionX), m_CellSize.x);
    SetChildAlongAxis(children[static_cast<std::size_t>(i)], 1,
                      startOffset.y + (m_CellSize.y + m_Spacing.y) * static_cast<float>(positionY), m_CellSize.y);
  }
}

}  // namespace Engine::UI
