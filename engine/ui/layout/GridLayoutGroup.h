#pragma once
// Children in a grid of equal cells, filled row by row (or column by column)
// from a start corner. With a flexible constraint as many columns fit as the
// width allows; a fixed column or row count fixes one side of the grid.

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine::UI {

class GridLayoutGroup : public Cloneable<GridLayoutGroup, LayoutGroup> {
public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  GridLayoutGroup() = default;
  GridLayoutGroup(const GridLayoutGroup&) = default;

  Corner startCorner() const { return m_StartCorner; }
  void SetStartCorner(Corner corner) { SetProperty(m_StartCorner, corner); }
  // The axis cells are filled along first.
  Axis startAxis() const { return m_StartAxis; }
  void SetStartAxis(Axis axis) { SetProperty(m_StartAxis, axis); }
  const Vector2& cellSize() const { return m_CellSize; }
  void SetCellSize(const Vector2& size) { SetProperty(m_CellSize, size); }
  const Vector2& spacing() const { return m_Spacing; }
  void SetSpacing(const Vector2& spacing) { SetProperty(m_Spacing, spacing); }
  Constraint constraint() const { return m_Constraint; }
  void SetConstraint(Constraint constraint) { SetProperty(m_Constraint, constraint); }
  // At least 1.
  int constraintCount() const { return m_ConstraintCount; }
  void SetConstraintCount(int count);

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
  void SetLayoutVertical() override { SetCellsAlongAxis(1); }

protected:
  virtual void SetCellsAlongAxis(int axis);

  Corner m_StartCorner = Corner::UpperLeft;
  Axis m_StartAxis = Axis::Horizontal;
  Vector2 m_CellSize{100.0f, 100.0f};
  Vector2 m_Spacing{0.0f, 0.0f};
  Constraint m_Constraint = Constraint::Flexible;
  int m_ConstraintCount = 2;
};

}  // namespace Engine::UI
