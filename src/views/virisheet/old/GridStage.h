#pragma once
// One viri-sheet mode's grid geometry, and the position and size of one
// laid-out cell.

#include <vector>

#include "engine/math/MathTypes.h"

namespace Vesko::View::ViriSheet {

class GridStage {
public:
  float HeaderWidth = 0.0f;
  // Width and height the grid occupies.
  Engine::Vector2 FinalContainerSize{0.0f};
  // Separate segments, two points each.
  std::vector<Engine::Vector2> ThickLines;
  std::vector<Engine::Vector2> NormalLines;
  // Cells are square: both components are equal.
  Engine::Vector2 CellSize{0.0f};
  // In canvas units.
  float ThickLinesThickness = 0.0f;
  float ThinLinesThickness = 0.0f;
};

struct CellPositionAndSize {
  Engine::Vector2 Position{0.0f};
  float Width = 0.0f;
  float Height = 0.0f;

  // Each of the four numbers from a to b, t clamped to 0..1.
  static CellPositionAndSize Lerp(const CellPositionAndSize& a, const CellPositionAndSize& b, float t);
  friend bool operator==(const CellPositionAndSize&, const CellPositionAndSize&) = default;
};

}  // namespace Vesko::View::ViriSheet
