#pragma once
// The room walls of a BoardGrid: every edge between a room's square and a
// square outside that room, except where a door is passed along its axis,
// joined into straight runs. The board mesh raises them, the walkable
// geometry turns them into obstacles, colliders follow them.

#include <vector>

#include "engine/geometry/BoardGrid.h"
#include "engine/math/MathTypes.h"

namespace Engine {

// A stretch of wall along a grid line, in square units: from and to are grid
// corners (x along the board, y away from the viewer), on one line.
struct BoardWallSegment {
  Vector2Int from;
  Vector2Int to;
  bool extendFrom = false;  // another wall meets this end: cover the corner
  bool extendTo = false;
};

// None for an invalid grid.
std::vector<BoardWallSegment> BoardWallSegments(const BoardGrid& grid);

}  // namespace Engine
