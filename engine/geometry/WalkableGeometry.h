#pragma once
// The floor a navigation mesh is built from: every walkable square of a
// BoardGrid as two triangles at floor level (y = 0), neighbours sharing
// corners, in the board's world placement (see BoardGrid). Optionally the
// room walls as obstacle boxes, so a navigation mesh only links rooms and
// corridors through the doors.
//
// Winding is the navigation builder's, not the Mesh's: for each triangle
// a, b, c, (b - a) x (c - a) points up (+Y), counter-clockwise seen from
// above in its right-handed reading. Floor triangles carry an area code by
// square kind; obstacle triangles carry kObstacleArea, which a navigation
// builder must treat as its null (unwalkable) area.

#include <cstdint>
#include <vector>

#include "engine/geometry/BoardGrid.h"

namespace Engine {

struct WalkableGeometryOptions {
  float squareSize = 1.0f;
  bool includeWalls = false;  // room walls as obstacles
  float wallHeight = 0.3f;    // in squares, as BoardMeshOptions
  float wallThickness = 0.08f;
};

struct WalkableGeometry {
  static constexpr std::uint8_t kObstacleArea = 0;
  static constexpr std::uint8_t kCorridorArea = 1;
  static constexpr std::uint8_t kRoomArea = 2;
  static constexpr std::uint8_t kDoorArea = 3;

  std::vector<float> vertices;       // x, y, z per vertex
  std::vector<int> indices;          // three per triangle
  std::vector<std::uint8_t> areas;   // one per triangle
  std::vector<int> triangleSquares;  // square index (y * width + x) per triangle, -1 for obstacles

  int vertexCount() const { return static_cast<int>(vertices.size() / 3); }
  int triangleCount() const { return static_cast<int>(indices.size() / 3); }

  // Empty (with an error logged) for an invalid grid or square size.
  static WalkableGeometry Build(const BoardGrid& grid, const WalkableGeometryOptions& options = {});
};

}  // namespace Engine
