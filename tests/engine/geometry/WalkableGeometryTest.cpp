/*
 * Builds walkable triangles from a small board and checks them against the board itself. The mesh
 * is a set of flat arrays: vertices and indices describe the triangles, while areas and
 * triangleSquares hold one entry per triangle and lead back to the kind of ground and the square.
 * At and BuilderNormal read these arrays, so the tests judge winding the way the navigation
 * builder does. Walls are left out by default and come as closed boxes on request.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "BoardTestGrid.h"
#include "engine/geometry/WalkableGeometry.h"
#include "engine/math/MathTypes.h"
#include "support/TestSupport.h"

#include <glm/geometric.hpp>

namespace {

using namespace Engine;

// Vertices are packed as x, y, z, so vertex 5 is read from floats 15, 16 and 17.
Vector3 At(const WalkableGeometry& g, int i) {
  return {g.vertices[static_cast<size_t>(3 * i)], g.vertices[static_cast<size_t>(3 * i + 1)],
          g.vertices[static_cast<size_t>(3 * i + 2)]};
}

// The navigation builder's test: (b - a) x (c - a), its y up for walkable ground.
Vector3 BuilderNormal(const WalkableGeometry& g, int t) {
  // The order of the three indices matters: swapping two of them turns the normal over and the
  // ground would no longer count as walkable.
  const Vector3 a = At(g, g.indices[static_cast<size_t>(3 * t)]);
  const Vector3 b = At(g, g.indices[static_cast<size_t>(3 * t + 1)]);
  const Vector3 c = At(g, g.indices[static_cast<size_t>(3 * t + 2)]);
  return glm::cross(b - a, c - a);
}

TEST(WalkableGeometryTest, WalkableSquaresBecomeUpFacingSharedTriangles) {
  const BoardGrid grid = BoardTestGrid::Sample();
  WalkableGeometryOptions options;
  options.squareSize = 2.0f;
  const WalkableGeometry g = WalkableGeometry::Build(grid, options);
  ASSERT_EQ(g.triangleCount(), 2 * 28);  // every square but the two walls
  ASSERT_EQ(g.areas.size(), 56u);
  ASSERT_EQ(g.triangleSquares.size(), 56u);
  // Neighbours share corners; only the two corners touched by nothing but
  // wall squares are left out of the 7 x 6 grid.
  EXPECT_EQ(g.vertexCount(), 40);
  std::map<std::uint8_t, int> perArea;
  for (int t = 0; t < g.triangleCount(); ++t) {
    const Vector3 n = BuilderNormal(g, t);
    EXPECT_GT(n.y, 0.0f);
    EXPECT_NEAR(glm::length(n), 4.0f, 1e-4f);  // twice a 2 x 2 half-square
    ++perArea[g.areas[static_cast<size_t>(t)]];
    const int square = g.triangleSquares[static_cast<size_t>(t)];
    // Squares are numbered row by row: on this board, 6 wide, square 8 is x 2, y 1, the door of
    // room 0.
    const int x = square % grid.width, y = square / grid.width;
    EXPECT_TRUE(BoardGrid::Walkable(grid.At(x, y).kind));
    // The triangle lies on its square.
    const Vector3 centre = BoardGrid::SquareCenter(x, y, 2.0f);
    for (int k = 0; k < 3; ++k) {
      const Vector3 p = At(g, g.indices[static_cast<size_t>(3 * t + k)]);
      EXPECT_EQ(p.y, 0.0f);
      // Half of the square size 2 is 1, so a corner of the triangle must be a corner of its
      // square.
      EXPECT_NEAR(std::abs(p.x - centre.x), 1.0f, 1e-6f);
      EXPECT_NEAR(std::abs(p.z - centre.z), 1.0f, 1e-6f);
    }
  }
  // Two triangles per square: 16 corridor squares, the secret passage among them, 10 room squares
  // and 2 doors.
  EXPECT_EQ(perArea[WalkableGeometry::kCorridorArea], 32);
  EXPECT_EQ(perArea[WalkableGeometry::kRoomArea], 20);
  EXPECT_EQ(perArea[WalkableGeometry::kDoorArea], 4);
  EXPECT_EQ(perArea.count(WalkableGeometry::kObstacleArea), 0u);
}

TEST(WalkableGeometryTest, WallsComeAsClosedObstacleBoxes) {
  WalkableGeometryOptions options;
  options.includeWalls = true;
  const WalkableGeometry g = WalkableGeometry::Build(BoardTestGrid::Sample(), options);
  int obstacles = 0;
  std::map<std::pair<int, int>, int> edges;
  double volume = 0.0;
  for (int t = 0; t < g.triangleCount(); ++t) {
    if (g.areas[static_cast<size_t>(t)] != WalkableGeometry::kObstacleArea) continue;
    ++obstacles;
    EXPECT_EQ(g.triangleSquares[static_cast<size_t>(t)], -1);
    const int a = g.indices[static_cast<size_t>(3 * t)], b = g.indices[static_cast<size_t>(3 * t + 1)],
              c = g.indices[static_cast<size_t>(3 * t + 2)];
    // Edges are kept with their direction. On a closed surface with consistent winding, a directed
    // edge occurs once and the neighbouring triangle runs along it the other way.
    ++edges[{a, b}];
    ++edges[{b, c}];
    ++edges[{c, a}];
    // Signed volume of the tetrahedron from the origin to this triangle. Over a closed surface the
    // sum is the enclosed volume, negative if the faces are wound inwards.
    volume += glm::dot(At(g, a), glm::cross(At(g, b), At(g, c))) / 6.0;
  }
  EXPECT_EQ(obstacles, 9 * 12);
  for (const auto& [e, count] : edges) {
    EXPECT_EQ(count, 1);
    EXPECT_EQ(edges.count({e.second, e.first}), 1u);
  }
  EXPECT_GT(volume, 0.0);  // faces wound outwards in the builder's reading
}

TEST(WalkableGeometryTest, InvalidInputGivesNothing) {
  Testing::LogCapture log;
  BoardGrid broken(3, 3);
  // The grid was made for 3 x 3 squares, so a width of 4 no longer agrees with the squares it was
  // built with.
  broken.width = 4;
  EXPECT_EQ(WalkableGeometry::Build(broken).triangleCount(), 0);
  WalkableGeometryOptions options;
  options.squareSize = -1.0f;
  EXPECT_EQ(WalkableGeometry::Build(BoardTestGrid::Sample(), options).triangleCount(), 0);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

}  // namespace
