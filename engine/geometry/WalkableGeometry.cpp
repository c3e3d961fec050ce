#include "engine/geometry/WalkableGeometry.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/geometry/BoardWalls.h"

namespace Engine {

namespace {

std::uint8_t AreaOf(BoardSquareKind kind) {
  switch (kind) {
    case BoardSquareKind::Corridor:
      return WalkableGeometry::kCorridorArea;
    case BoardSquareKind::Room:
      return WalkableGeometry::kRoomArea;
    case BoardSquareKind::Door:
      return WalkableGeometry::kDoorArea;
    default:
      return WalkableGeometry::kObstacleArea;
  }
}

class Collector {
public:
  explicit Collector(WalkableGeometry& out) : m_Out(out) {}

  int Vertex(float x, float y, float z) {
    m_Out.vertices.insert(m_Out.vertices.end(), {x, y, z});
    return m_Out.vertexCount() - 1;
  }

  // Up-facing in the builder's sense when a, b, c turn counter-clockwise from above.
  void Triangle(int a, int b, int c, std::uint8_t area, int square) {
    m_Out.indices.insert(m_Out.indices.end(), {a, b, c});
    m_Out.areas.push_back(area);
    m_Out.triangleSquares.push_back(square);
  }

  // An axis-aligned box given by its min and max corners, every face wound
  // so its cross product points out.
  void Box(const std::array<float, 3>& lo, const std::array<float, 3>& hi) {
    int v[8];
    for (int i = 0; i < 8; ++i) {
      v[i] = Vertex((i & 1) ? hi[0] : lo[0], (i & 2) ? hi[1] : lo[1], (i & 4) ? hi[2] : lo[2]);
    }
    // Corner i has bit 0 = +x, bit 1 = +y, bit 2 = +z.
    static const int faces[6][4] = {
        {0, 4, 6, 2}, {1, 3, 7, 5},  // -x, +x
        {0, 1, 5, 4}, {2, 6, 7, 3},  // -y, +y
        {0, 2, 3, 1}, {4, 5, 7, 6},  // -z, +z
    };
    for (const auto& f : faces) {
      Triangle(v[f[0]], v[f[1]], v[f[2]], WalkableGeometry::kObstacleArea, -1);
      Triangle(v[f[0]], v[f[2]], v[f[3]], WalkableGeometry::kObstacleArea, -1);
    }
  }

private:
  WalkableGeometry& m_Out;
};

}  // namespace

WalkableGeometry WalkableGeometry::Build(const BoardGrid& grid, const WalkableGeometryOptions& options) {
  WalkableGeometry out;
  if (!grid.IsValid() || !(options.squareSize > 0.0f)) {
    Log::Error("WalkableGeometry: the grid or the square size is invalid");
    return out;
  }
  const float s = options.squareSize;
  Collector c(out);
  std::map<std::pair<int, int>, int> corners;
  auto corner = [&](int cx, int cy) {
    const auto key = std::make_pair(cx, cy);
    const auto it = corners.find(key);
    if (it != corners.end()) return it->second;
    const int index = c.Vertex(static_cast<float>(cx) * s, 0.0f, -static_cast<float>(cy) * s);
    corners.emplace(key, index);
    return index;
  };
  for (int y = 0; y < grid.height; ++y) {
    for (int x = 0; x < grid.width; ++x) {
      const BoardSquare& sq = grid.At(x, y);
      if (!BoardGrid::Walkable(sq.kind)) continue;
      // Corner (x, y) is the square's far left in the world (largest z);
      // seen from above with +Z up the page, far-left, near-left, near-right
      // turns counter-clockwise in the right-handed reading.
      const int farLeft = corner(x, y), farRight = corner(x + 1, y);
      const int nearLeft = corner(x, y + 1), nearRight = corner(x + 1, y + 1);
      const int square = y * grid.width + x;
      c.Triangle(farLeft, farRight, nearRight, AreaOf(sq.kind), square);
      c.Triangle(farLeft, nearRight, nearLeft, AreaOf(sq.kind), square);
    }
  }
  if (options.includeWalls && options.wallHeight > 0.0f && options.wallThickness > 0.0f) {
    const float t = options.wallThickness * s * 0.5f;
    const float h = options.wallHeight * s;
    for (const BoardWallSegment& w : BoardWallSegments(grid)) {
      const float ax = static_cast<float>(w.from.x) * s, az = -static_cast<float>(w.from.y) * s;
      const float bx = static_cast<float>(w.to.x) * s, bz = -static_cast<float>(w.to.y) * s;
      c.Box({std::min(ax, bx) - t, 0.0f, std::min(az, bz) - t}, {std::max(ax, bx) + t, h, std::max(az, bz) + t});
    }
  }
  return out;
}

}  // namespace Engine
