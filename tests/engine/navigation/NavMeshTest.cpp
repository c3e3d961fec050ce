// Navigation meshes built from floor geometry: nearest-point queries, area
// masks, obstacles, paths, the stored form and refused input.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/geometry/BoardTestGrid.h"
#include "engine/geometry/WalkableGeometry.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "support/TestSupport.h"

namespace {

using Engine::LogLevel;
using Engine::NavMesh;
using Engine::NavMeshPath;
using Engine::Vector3;

// Collects a triangle soup for the builder. Every three floats in vertices form one point, every
// three entries in indices one triangle, and areas holds one code per triangle in the same order.
// The refusal test breaks these size rules one at a time.
struct Geometry {
  std::vector<float> vertices;
  std::vector<int> indices;
  std::vector<std::uint8_t> areas;

  // Returns the index of the point just added: after the first call three floats are stored, and 3
  // / 3 - 1 gives 0.
  int Vertex(float x, float y, float z) {
    vertices.insert(vertices.end(), {x, y, z});
    return static_cast<int>(vertices.size() / 3) - 1;
  }
  void Triangle(int a, int b, int c, std::uint8_t area) {
    indices.insert(indices.end(), {a, b, c});
    areas.push_back(area);
  }
  // A level quad over [x0, x1] x [z0, z1], counter-clockwise from above
  // unless flipped.
  void Floor(float x0, float z0, float x1, float z1, float y, std::uint8_t area, bool flipped = false) {
    // Each floor brings four vertices of its own, so two floors that meet at an edge share
    // positions but no indices. The order a, b, c gives a normal of +y. The flipped order swaps
    // the last two corners and turns the normal to -y, which the builder does not accept as floor.
    const int a = Vertex(x0, y, z0), b = Vertex(x0, y, z1), c = Vertex(x1, y, z1), d = Vertex(x1, y, z0);
    if (flipped) {
      Triangle(a, c, b, area);
      Triangle(a, d, c, area);
    } else {
      Triangle(a, b, c, area);
      Triangle(a, c, d, area);
    }
  }
  // A closed box, faces wound outwards.
  void Box(const Vector3& lo, const Vector3& hi, std::uint8_t area) {
    // Corner i takes its coordinates from the bits of i: bit 0 picks x, bit 1 y and bit 2 z.
    // Corner 5 is thus (hi.x, lo.y, hi.z). In the face table the top is {2, 6, 7, 3}, the four
    // corners with bit 1 set, in the same turning order as Floor.
    int v[8];
    for (int i = 0; i < 8; ++i) {
      v[i] = Vertex((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
    }
    static const int faces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    for (const auto& f : faces) {
      Triangle(v[f[0]], v[f[1]], v[f[2]], area);
      Triangle(v[f[0]], v[f[2]], v[f[3]], area);
    }
  }
  std::shared_ptr<NavMesh> Build() const { return NavMesh::Build(vertices, indices, areas); }
};

// [SECTION] Nearest points

TEST(NavMeshTest, AFlatFloorTakesPointsAboveAndBesideIt) {
  Geometry g;
  g.Floor(0, 0, 10, 10, 0, 1);
  const auto mesh = g.Build();
  ASSERT_NE(mesh, nullptr);
  EXPECT_GT(mesh->PolygonCount(), 0);

  const auto above = mesh->SamplePosition(Vector3(5, 3, 5), 10.0f);
  ASSERT_TRUE(above);
  EXPECT_NEAR(above->position.x, 5.0f, 1e-4f);
  EXPECT_NEAR(above->position.z, 5.0f, 1e-4f);
  EXPECT_NEAR(above->position.y, 0.0f, 0.06f);
  EXPECT_EQ(above->area, 1);

  // Beside the floor: its edge, kept the agent's radius in.
  const auto beside = mesh->FindNearestPoint(Vector3(15, 0, 5), Vector3(1000.0f));
  ASSERT_TRUE(beside);
  // The floor ends at x = 10 and the mesh stops short of it by the agent's radius. The tolerance
  // of 0.2 covers rounding to grid cells, while z was inside the floor already and must stay
  // almost exact.
  EXPECT_NEAR(beside->position.x, 9.9f, 0.2f);
  EXPECT_NEAR(beside->position.z, 5.0f, 1e-3f);

  // Off the diagonal corner: inside a box of half size 2.5, but farther
  // than 2.5 away.
  const Vector3 corner(12, 0, 12);
  // The floor's corner at (10, 10) is 2 away on each axis, which a half size of 2.5 covers, but
  // the straight distance is about 2.83. The two queries therefore measure differently: one by
  // box, the other by radius.
  EXPECT_TRUE(mesh->FindNearestPoint(corner, Vector3(2.5f)));
  EXPECT_FALSE(mesh->SamplePosition(corner, 2.5f));
  EXPECT_FALSE(mesh->FindNearestPoint(Vector3(50, 0, 50), Vector3(1.0f)));
}

// A large box is searched from small to large; the answer must be the one
// a single box query gives. Two levels make near candidates compete.
TEST(NavMeshTest, ALargeSearchBoxFindsWhatASmallOneFinds) {
  Geometry g;
  g.Floor(0, 0, 20, 20, 0, 1);
  g.Floor(5, 5, 12, 12, 0.8f, 2);
  const auto mesh = g.Build();
  ASSERT_NE(mesh, nullptr);
  // A fixed seed repeats the same sequence of numbers on each run, so the index printed on a
  // failure can be found again. The top 24 bits divided by 2^24 give a value from 0 up to but not
  // including 1, which a float holds exactly.
  std::uint32_t state = 12345;
  const auto next = [&](float lo, float hi) {
    state = state * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  };
  for (int i = 0; i < 2000; ++i) {
    const Vector3 p(next(-0.5f, 20.5f), next(-0.3f, 1.2f), next(-0.5f, 20.5f));
    const auto small = mesh->FindNearestPoint(p, Vector3(1.0f));
    ASSERT_TRUE(small) << i;
    for (float extent : {3.0f, 20.0f, 1000.0f}) {
      const auto large = mesh->FindNearestPoint(p, Vector3(extent));
      ASSERT_TRUE(large);
      // The comparison is exact, not near: widening the search may not change the answer even in
      // the last bit, or two calls with different extents would disagree about the same point.
      ASSERT_EQ(large->position, small->position) << i << " extent " << extent;
      ASSERT_EQ(large->area, small->area);
    }
  }
}

TEST(NavMeshTest, MasksSelectAreas) {
  Geometry g;
  g.Floor(0, 0, 5, 10, 0, 1);
  g.Floor(5, 0, 10, 10, 0, 2);
  const auto mesh = g.Build();
  ASSERT_NE(mesh, nullptr);
  const Vector3 left(2, 0, 5);
  const auto any = mesh->FindNearestPoint(left, Vector3(1000.0f), NavMesh::kAllAreas);
  ASSERT_TRUE(any);
  EXPECT_EQ(any->area, 1);
  EXPECT_NEAR(any->position.x, 2.0f, 1e-3f);
  // A mask has one bit per area code, so 1 << 2 admits area 2 alone. The floor under the point is
  // then ignored and the answer moves to the border at x = 5.
  const auto right = mesh->FindNearestPoint(left, Vector3(1000.0f), 1 << 2);
  ASSERT_TRUE(right);
  EXPECT_EQ(right->area, 2);
  EXPECT_NEAR(right->position.x, 5.0f, 0.2f);
  // No triangle carries area 3, so even a box that covers the whole mesh finds nothing.
  EXPECT_FALSE(mesh->FindNearestPoint(left, Vector3(1000.0f), 1 << 3));
}

TEST(NavMeshTest, QueriesRefuseInputThatIsNotFinite) {
  Geometry g;
  g.Floor(0, 0, 4, 4, 0, 1);
  const auto mesh = g.Build();
  ASSERT_NE(mesh, nullptr);
  Testing::LogCapture log;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(mesh->SamplePosition(Vector3(nan, 0, 0), 1.0f));
  EXPECT_FALSE(mesh->SamplePosition(Vector3(1, 0, 1), -1.0f));
  EXPECT_FALSE(mesh->FindNearestPoint(Vector3(1, 0, 1), Vector3(1, -1, 1)));
  EXPECT_EQ(mesh->FindPath(Vector3(nan), Vector3(1, 0, 1)).status, NavMeshPath::Status::Invalid);
  // One error for each of the four refused queries. A negative distance or extent is refused like
  // a NaN, and a path reports it through its status, since it has no empty result to give.
  EXPECT_EQ(log.Count(LogLevel::Error), 4);
}

// [SECTION] Obstacles and paths

TEST(NavMeshTest, AnObstacleIsAHoleAndPathsGoRoundIt) {
  Geometry g;
  g.Floor(0, 0, 10, 10, 0, 1);
  g.Box(Vector3(4, 0, 2), Vector3(6, 0.5f, 8), 0);
  const auto mesh = g.Build();
  ASSERT_NE(mesh, nullptr);
  // The box's top is no floor: the nearest floor is beside the box.
  const auto top = mesh->FindNearestPoint(Vector3(5, 0.5f, 5), Vector3(1000.0f));
  ASSERT_TRUE(top);
  EXPECT_NEAR(top->position.y, 0.0f, 0.06f);
  // The box spans x from 4 to 6 and z from 2 to 8, so from its centre the sides in x are 1 away
  // and the ends in z are 3 away. The nearest floor lies past a side, and 0.9 leaves a little
  // slack for the grid.
  EXPECT_GT(std::abs(top->position.x - 5.0f), 0.9f);

  const NavMeshPath path = mesh->FindPath(Vector3(2, 0, 5), Vector3(8, 0, 5));
  ASSERT_EQ(path.status, NavMeshPath::Status::Complete);
  // The straight line is 6 long and blocked. Round the end at z = 2, past (4, 2) and (6, 2), the
  // way is about 3.6 + 2 + 3.6 = 9.2, and it needs at least one bend between its two ends.
  EXPECT_GT(path.Length(), 6.5f);
  EXPECT_GE(path.corners.size(), 3u);
  EXPECT_TRUE(mesh->Raycast(Vector3(2, 0, 5), Vector3(8, 0, 5)).has_value());
  // At z = 9 the ray passes beyond the box, which ends at z = 8, so no hit is reported. A hit has
  // a value, a clear line has none.
  EXPECT_FALSE(mesh->Raycast(Vector3(2, 0, 9), Vector3(8, 0, 9)).has_value());
}

TEST(NavMeshTest, AnUnreachableTargetGivesAPartialPath) {
  Geometry g;
  g.Floor(0, 0, 4, 4, 0, 1);
  g.Floor(6, 0, 10, 4, 0, 1);
  const auto mesh = g.Build();
  ASSERT_NE(mesh, nullptr);
  // The extents keep each end on its own floor: x = 9 with a half size of 1 cannot reach back over
  // the gap from 4 to 6. The target is thus found but not connected, which makes the path partial
  // and not invalid.
  const NavMeshPath path = mesh->FindPath(Vector3(1, 0, 2), Vector3(9, 0, 2), NavMesh::kAllAreas, Vector3(1, 2, 1));
  EXPECT_EQ(path.status, NavMeshPath::Status::Partial);
  ASSERT_FALSE(path.corners.empty());
  EXPECT_LT(path.corners.back().x, 4.0f);
}

// Room walls leave the doors as the only way between a room and the corridor.
TEST(NavMeshTest, BoardWallsLinkRoomsOnlyThroughTheirDoors) {
  const Engine::BoardGrid grid = BoardTestGrid::Sample();
  const Vector3 room = Engine::BoardGrid::SquareCenter(0, 1);      // room 0, beside its wall
  const Vector3 corridor = Engine::BoardGrid::SquareCenter(0, 2);  // just below the wall
  float lengths[2] = {0, 0};
  // Both rounds use the same grid and end points and differ in the walls alone, so the added
  // length can come only from them.
  for (int walls = 0; walls < 2; ++walls) {
    Engine::WalkableGeometryOptions options;
    options.includeWalls = walls == 1;
    const auto mesh = NavMesh::Build(Engine::WalkableGeometry::Build(grid, options));
    ASSERT_NE(mesh, nullptr);
    const NavMeshPath path = mesh->FindPath(room, corridor);
    ASSERT_EQ(path.status, NavMeshPath::Status::Complete) << walls;
    lengths[walls] = path.Length();
  }
  EXPECT_NEAR(lengths[0], 1.0f, 0.05f);
  // Out through the door at (2, 1) and back along the corridor.
  EXPECT_GT(lengths[1], 3.5f);
}

// [SECTION] Refused geometry and settings

TEST(NavMeshTest, BadGeometryAndSettingsGiveNoMeshAndAnError) {
  Geometry floor;
  floor.Floor(0, 0, 4, 4, 0, 1);
  Geometry clockwise;
  clockwise.Floor(0, 0, 4, 4, 0, 1, true);
  struct Case {
    const char* what;
    Geometry g;
    Engine::NavMeshBuildSettings settings;
  };
  std::vector<Case> cases;
  // Copies the good floor and spoils one thing in the copy, so every case added this way fails for
  // a single reason.
  const auto add = [&](const char* what, const auto& change) {
    Case c{what, floor, {}};
    change(c);
    cases.push_back(c);
  };
  cases.push_back({"empty", Geometry{}, {}});
  cases.push_back({"clockwise floor faces down", clockwise, {}});
  add("only obstacles", [](Case& c) { c.g.areas.assign(c.g.areas.size(), 0); });
  // The floor has 4 vertices or 12 floats, and a thirteenth no longer divides by three.
  add("a stray coordinate", [](Case& c) { c.g.vertices.push_back(1.0f); });
  add("an index past the vertices", [](Case& c) { c.g.indices[2] = 99; });
  add("a negative index", [](Case& c) { c.g.indices[0] = -1; });
  add("one area code short", [](Case& c) { c.g.areas.pop_back(); });
  add("an area code out of range", [](Case& c) { c.g.areas[0] = NavMesh::kMaxAreas; });
  add("a coordinate that is not finite", [](Case& c) { c.g.vertices[4] = std::numeric_limits<float>::infinity(); });
  add("a zero cell size", [](Case& c) { c.settings.cellSize = 0.0f; });
  add("a slope of 90 degrees", [](Case& c) { c.settings.agentMaxSlope = 90.0f; });
  // A floor 4 wide at this size would take 8000 cells along each side.
  add("a grid too fine for the floor", [](Case& c) { c.settings.cellSize = 0.0005f; });
  // Keeping 3 away from every edge would need a floor more than 6 wide, and this one is 4, so
  // nothing walkable remains.
  add("an agent wider than the floor", [](Case& c) { c.settings.agentRadius = 3.0f; });

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Testing::LogCapture log;
    EXPECT_EQ(NavMesh::Build(c.g.vertices, c.g.indices, c.g.areas, c.settings), nullptr);
    EXPECT_GE(log.Count(LogLevel::Error), 1);
  }
  // The control: the unspoiled floor builds with default settings, so the refusals above come from
  // the changes and not from the base.
  EXPECT_NE(NavMesh::Build(floor.vertices, floor.indices, floor.areas), nullptr);
}

// [SECTION] Stored form

TEST(NavMeshTest, TheStoredFormRoundTripsAndRefusesDamage) {
  Geometry g;
  g.Floor(0, 0, 10, 10, 0, 1);
  g.Box(Vector3(4, 0, 4), Vector3(6, 1, 6), 0);
  const auto mesh = g.Build();
  ASSERT_NE(mesh, nullptr);
  const Engine::Bytes bytes = mesh->ToBytes();
  const auto back = NavMesh::FromBytes(bytes);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->PolygonCount(), mesh->PolygonCount());
  EXPECT_EQ(back->ToBytes(), bytes);
  // The three points lie on the floor, above the hole left by the box, and outside the floor, so
  // the restored mesh is compared in each kind of lookup.
  for (const Vector3& p : {Vector3(1, 0, 1), Vector3(5, 1, 5), Vector3(20, 0, -3)}) {
    const auto a = mesh->FindNearestPoint(p, Vector3(1000.0f));
    const auto b = back->FindNearestPoint(p, Vector3(1000.0f));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->position, b->position);
  }

  std::vector<std::pair<const char*, Engine::Bytes>> damaged;
  damaged.push_back({"empty", {}});
  damaged.push_back({"truncated", Engine::Bytes(bytes.begin(), bytes.end() - 7)});
  damaged.push_back({"header only", Engine::Bytes(bytes.begin(), bytes.begin() + 16)});
  Engine::Bytes flipped = bytes;
  // The length and the leading bytes stay as they were, so the damage can be noticed only by
  // checking the contents.
  flipped[bytes.size() / 2] ^= 0x40;
  damaged.push_back({"a flipped bit", flipped});
  Engine::Bytes magic = bytes;
  magic[0] = 'X';
  damaged.push_back({"another magic", magic});
  Engine::Bytes version = bytes;
  version[4] = 9;
  damaged.push_back({"another version", version});
  Engine::Bytes trailing = bytes;
  trailing.push_back(0);
  damaged.push_back({"a trailing byte", trailing});
  for (const auto& [what, data] : damaged) {
    SCOPED_TRACE(what);
    Testing::LogCapture log;
    EXPECT_EQ(NavMesh::FromBytes(data), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
  }

  // A tile whose counts lie about its size is refused before Detour reads it.
  Testing::LogCapture log;
  // FromTile takes the data without the 16 leading bytes that FromBytes expects. Four bytes are
  // also cut from the end, so the tile is shorter than its own counts call for.
  Engine::Bytes shortTile(bytes.begin() + 16, bytes.end() - 4);
  EXPECT_EQ(NavMesh::FromTile(shortTile), nullptr);
  EXPECT_EQ(NavMesh::FromTile(Engine::Bytes(40, 0x5a)), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

}  // namespace
