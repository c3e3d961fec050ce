/*
 * Checks the mesh, wall segments and square centres that BoardMesh derives from a board grid. All
 * but one of the tests start from the same 6 by 5 sample grid and compare the result with numbers
 * worked out by hand, so those numbers must change along with the sample. Submesh indices tie the
 * parts together: the fixed kinds come first and the rooms follow from kFirstRoom on. Rows of the
 * grid run towards -Z, which is why the checks negate z or add the board's height to it. Tests
 * with damaged input also read the captured log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include <glm/geometric.hpp>

#include "MeshChecks.h"
#include "engine/geometry/BoardTestGrid.h"
#include "engine/render/Mesh.h"
#include "engine/render/geometry/BoardMesh.h"
#include "support/TestSupport.h"

namespace {

using namespace Engine;

int Triangles(const Mesh& mesh, int submesh) { return static_cast<int>(mesh.GetTriangles(submesh).size() / 3); }

TEST(BoardMeshTest, EveryKindGetsItsSubmesh) {
  const BoardGrid grid = BoardTestGrid::Sample();
  const BoardMesh board = BoardMesh::Build(grid);
  const Mesh& mesh = *board.mesh;
  // An ASSERT, because the room submeshes read below exist only if this count is right.
  ASSERT_EQ(mesh.subMeshCount(), BoardMesh::kFirstRoom + 2);
  EXPECT_EQ(board.roomSubmeshes, (std::map<int, int>{{0, BoardMesh::kFirstRoom}, {1, BoardMesh::kFirstRoom + 1}}));
  // A flat square takes two triangles, so 2 * 16 stands for sixteen corridor tiles. A wall segment
  // and the base are boxes: six sides, 12 triangles.
  EXPECT_EQ(Triangles(mesh, BoardMesh::kCorridor), 2 * 16);
  EXPECT_EQ(Triangles(mesh, BoardMesh::kDoor), 2 * 2);
  EXPECT_EQ(Triangles(mesh, BoardMesh::kSecretPassage), 2);
  EXPECT_EQ(Triangles(mesh, BoardMesh::kFirstRoom), 2 * 5);
  EXPECT_EQ(Triangles(mesh, BoardMesh::kFirstRoom + 1), 2 * 5);
  EXPECT_EQ(Triangles(mesh, BoardMesh::kWall), 12 * static_cast<int>(BoardMesh::WallSegments(grid).size()));
  EXPECT_EQ(Triangles(mesh, BoardMesh::kBase), 12);
  EXPECT_TRUE(MeshChecks::Check(mesh, BoardMesh::kBase).Closed());
  EXPECT_EQ(MeshChecks::Check(mesh).windingMismatches, 0);
}

TEST(BoardMeshTest, FloorsFaceUpAndTilesKeepTheirGap) {
  BoardMeshOptions options;
  options.squareSize = 2.0f;
  const BoardGrid grid = BoardTestGrid::Sample();
  const BoardMesh board = BoardMesh::Build(grid, options);
  const Mesh& mesh = *board.mesh;
  const auto& v = mesh.vertices();
  // The board's extent in world units, 12 by 10. A square size other than 1 shows up any length
  // that was not scaled.
  const float w = 6 * 2.0f, h = 5 * 2.0f;
  for (int s : {int(BoardMesh::kCorridor), int(BoardMesh::kDoor), int(BoardMesh::kSecretPassage),
                int(BoardMesh::kFirstRoom), int(BoardMesh::kFirstRoom + 1)}) {
    SCOPED_TRACE(s);
    const auto& t = mesh.GetTriangles(s);
    for (size_t k = 0; k < t.size(); k += 3) {
      const Vector3 front = glm::normalize(MeshChecks::FrontNormal(v[t[k]], v[t[k + 1]], v[t[k + 2]]));
      EXPECT_NEAR(front.y, 1.0f, 1e-6f);
    }
    for (std::uint32_t i : t) {
      // One picture of the map covers the board: (0, 0) at its bottom left.
      EXPECT_NEAR(mesh.uv0()[i].x, v[i].x / w, 1e-6f);
      // z runs from 0 at the top row down to -h, so adding h turns it into a height above the
      // bottom edge: z = -4 gives (-4 + 10) / 10 = 0.6.
      EXPECT_NEAR(mesh.uv0()[i].y, (v[i].z + h) / h, 1e-6f);
      // The second UV set counts squares instead of spanning the board: x = 6 gives 3.
      EXPECT_NEAR(mesh.uv1()[i].x, v[i].x / 2.0f, 1e-5f);
    }
  }
  // Corridor tiles sit gap / 2 inside their square on every side.
  const float inset = 0.5f * options.tileGap;
  for (std::uint32_t i : mesh.GetTriangles(BoardMesh::kCorridor)) {
    // The fraction of a square at which the vertex lies. A tile has vertices near both sides of
    // its square, at inset and at 1 - inset, and the min below folds the two into one value.
    // tileGap is thus a share of a square, not a world length.
    const float fx = v[i].x / 2.0f - std::floor(v[i].x / 2.0f);
    const float fz = -v[i].z / 2.0f - std::floor(-v[i].z / 2.0f);
    EXPECT_NEAR(std::min(fx, 1.0f - fx), inset, 1e-5f);
    EXPECT_NEAR(std::min(fz, 1.0f - fz), inset, 1e-5f);
    EXPECT_EQ(v[i].y, 0.0f);
  }
  for (std::uint32_t i : mesh.GetTriangles(BoardMesh::kSecretPassage)) {
    // The lift is a share of a square too; without it the mark would lie in the same plane as the
    // tiles at y = 0.
    EXPECT_NEAR(v[i].y, options.markLift * 2.0f, 1e-7f);
    EXPECT_GT(v[i].x, 8.0f);  // on square (4, 0)
    EXPECT_LT(v[i].x, 10.0f);
  }
  EXPECT_LT(mesh.bounds().max().y, options.wallHeight * 2.0f + 1e-5f);
}

TEST(BoardMeshTest, RoomFloorsAreOneSeamlessSurface) {
  const BoardMesh board = BoardMesh::Build(BoardTestGrid::Sample());
  const Mesh& mesh = *board.mesh;
  // Room 0 covers five squares (its door is a tile of its own): 11 corners.
  // Room 1 has a door in the middle of its top row: 12 corners.
  for (const auto& [submesh, corners] :
       {std::pair{int(BoardMesh::kFirstRoom), 11}, std::pair{int(BoardMesh::kFirstRoom) + 1, 12}}) {
    const auto& t = mesh.GetTriangles(submesh);
    // Distinct vertex indices, so corners shared between squares count once. Three by two squares
    // have 4 * 3 = 12 corners; room 0 loses the one that belonged to its corner door alone. Five
    // separate tiles would give 20.
    const std::set<std::uint32_t> used(t.begin(), t.end());
    EXPECT_EQ(static_cast<int>(used.size()), corners);
    const MeshChecks::Report r = MeshChecks::Check(mesh, submesh);
    EXPECT_EQ(r.overusedEdges, 0);
  }
}

TEST(BoardMeshTest, WallsRingRoomsAndOpenAtDoors) {
  using Seg = std::tuple<int, int, int, int, bool, bool>;
  // A set, so the order in which the segments are produced does not matter.
  std::set<Seg> got;
  for (const BoardWallSegment& s : BoardMesh::WallSegments(BoardTestGrid::Sample())) {
    got.emplace(s.from.x, s.from.y, s.to.x, s.to.y, s.extendFrom, s.extendTo);
  }
  // Corner coordinates, from left to right or top to bottom, with a straight run kept as one
  // segment. The two flags are true at an end where another wall meets it and false where it stops
  // at a door opening: (3, 2) has no wall on its right edge, so the bottom edge of room 0 does not
  // extend there.
  const std::set<Seg> expected = {
      // Room 0: the top edge, the bottom edge under its door row too, the
      // left edge, and the right edge only beside row 0 (row 1 is the door).
      {0, 0, 3, 0, true, true},
      {0, 2, 3, 2, true, false},
      {0, 0, 0, 2, true, true},
      {3, 0, 3, 1, true, false},
      // Room 1: its top row split by the door, the sides and the bottom.
      {2, 3, 3, 3, true, false},
      {4, 3, 5, 3, false, true},
      {2, 5, 5, 5, true, true},
      {2, 3, 2, 5, true, true},
      {5, 3, 5, 5, true, true},
  };
  EXPECT_EQ(got, expected);
}

TEST(BoardMeshTest, DoorWithoutAxisKeepsItsRoomClosed) {
  Testing::LogCapture log;
  BoardGrid grid = BoardTestGrid::Parse({"0a.", "..."});
  // Changed in a copy and written back through Set; the walls are computed from the grid, not from
  // this copy.
  BoardSquare door = grid.At(1, 0);
  door.doorAxis = DoorAxis::None;
  grid.Set(1, 0, door);
  const auto segments = BoardMesh::WallSegments(grid);
  // The right edge of the door square is walled like any other.
  EXPECT_TRUE(std::any_of(segments.begin(), segments.end(), [](const BoardWallSegment& s) {
    return s.from == Vector2Int(2, 0) && s.to == Vector2Int(2, 1);
  }));
  // The mesh is dropped; the call is made for its warning.
  BoardMesh::Build(grid);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "door (1, 0) has no axis"));
}

TEST(BoardMeshTest, SquareCentresFollowTheBoardConvention) {
  BoardMeshOptions options;
  options.squareSize = 2.0f;
  const BoardGrid grid = BoardTestGrid::Sample();
  const BoardMesh board = BoardMesh::Build(grid, options);
  ASSERT_EQ(board.squareCenters.size(), 30u);
  for (int y = 0; y < grid.height; ++y) {
    for (int x = 0; x < grid.width; ++x) {
      // Centres are stored row by row: square (4, 2) is entry 2 * 6 + 4 = 16.
      const Vector3 c = board.squareCenters[static_cast<size_t>(y * grid.width + x)];
      EXPECT_EQ(c, Vector3((x + 0.5f) * 2.0f, 0.0f, -(y + 0.5f) * 2.0f));
      EXPECT_EQ(c, BoardGrid::SquareCenter(x, y, 2.0f));
      Vector2Int back;
      // The half width is 1, so 0.9 towards +X and -Z stays just inside the square. The height of
      // 5 must not matter.
      ASSERT_TRUE(grid.WorldToSquare(c + Vector3(0.9f, 5.0f, -0.9f), 2.0f, back));
      EXPECT_EQ(back, Vector2Int(x, y));
    }
  }
  Vector2Int out;
  // One point past each side. The far edges are exclusive: x = 12 and z = -10 already lie outside.
  // NaN compares false with everything, so a check that merely rejects values too small or too
  // large would let it through.
  EXPECT_FALSE(grid.WorldToSquare({-0.1f, 0, -1}, 2.0f, out));
  EXPECT_FALSE(grid.WorldToSquare({1, 0, 0.1f}, 2.0f, out));
  EXPECT_FALSE(grid.WorldToSquare({12.0f, 0, -1}, 2.0f, out));
  EXPECT_FALSE(grid.WorldToSquare({1, 0, -10.0f}, 2.0f, out));
  EXPECT_FALSE(grid.WorldToSquare({NAN, 0, -1}, 2.0f, out));
}

TEST(BoardMeshTest, InvalidGridsAreRefused) {
  Testing::LogCapture log;
  BoardGrid broken = BoardTestGrid::Sample();
  // The grid still claims 6 by 5 but holds 29 squares. Even square (0, 0), which is in the vector,
  // then reads as outside.
  broken.squares.pop_back();
  const BoardMesh board = BoardMesh::Build(broken);
  // A refused build still returns a mesh object, an empty one, so callers need no null check here.
  EXPECT_EQ(board.mesh->vertexCount(), 0);
  EXPECT_TRUE(board.squareCenters.empty());
  EXPECT_TRUE(BoardMesh::WallSegments(broken).empty());
  EXPECT_EQ(broken.At(0, 0).kind, BoardSquareKind::Wall);  // reads as outside, never past the vector
  BoardMeshOptions zero;
  zero.squareSize = 0.0f;
  EXPECT_EQ(BoardMesh::Build(BoardTestGrid::Sample(), zero).mesh->vertexCount(), 0);
  // One error per refused build. Counted before the Set below, which logs an error of its own.
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  BoardGrid grid(2, 2);
  grid.Set(5, 0, BoardSquare{});
  EXPECT_TRUE(log.Contains(LogLevel::Error, "off the grid"));
}

}  // namespace
