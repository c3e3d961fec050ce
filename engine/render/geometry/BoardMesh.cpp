/*
 * Builds one mesh from a board grid, with separate submeshes for the base, corridors, doors,
 * secret passages and walls, and one for each room. Build turns away unusable input with an empty
 * mesh and otherwise runs a BoardBuilder, which numbers the rooms first and then appends the
 * geometry. Whatever is appended lands in the submesh selected last, so SetSubmesh has to come
 * before each group. Columns run along +X and rows along -Z, with the floor at y = 0.
 */
#include "engine/render/geometry/BoardMesh.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/geometry/MeshBuilder.h"
#include "engine/render/geometry/Primitives.h"

namespace Engine {

namespace {

std::string Where(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// Meant for one Run, since m_B keeps what was appended. It refers to the caller's grid, which must
// outlive it, but copies the options.
class BoardBuilder {
public:
  BoardBuilder(const BoardGrid& grid, const BoardMeshOptions& o)
      : m_Grid(grid),
        m_S(o.squareSize),
        m_O(o),
        m_W(static_cast<float>(grid.width) * o.squareSize),
        m_H(static_cast<float>(grid.height) * o.squareSize) {}

  // Uv0 stretches once over the whole board, while Uv1 grows by 1 per square. On a 4 x 3 board
  // with squares of 2, the point (4, -3) gets (0.5, 0.5) from the first and (2, 1.5) from the
  // second.
  Vector2 Uv0(float wx, float wz) const { return {wx / m_W, (wz + m_H) / m_H}; }
  Vector2 Uv1(float wx, float wz) const { return {wx / m_S, wz / m_S + static_cast<float>(m_Grid.height)}; }

  std::uint32_t FloorVertex(float wx, float wy, float wz) {
    return m_B.AddVertex({wx, wy, wz}, {0.0f, 1.0f, 0.0f}, Uv0(wx, wz), Uv1(wx, wz));
  }

  // A flat quad facing up over [x0, x1] x [z0, z1].
  void FloorQuad(float x0, float z0, float x1, float z1, float y) {
    const auto bl = FloorVertex(x0, y, z0), br = FloorVertex(x1, y, z0);
    const auto tr = FloorVertex(x1, y, z1), tl = FloorVertex(x0, y, z1);
    m_B.AddQuad(bl, br, tr, tl);
  }

  // Square (x, y) shrunk by inset on every side.
  void Tile(int x, int y, float inset, float lift) {
    // Square (2, 1) of size 1 with inset 0.1 covers x 2.1 to 2.9 and z -1.9 to -1.1. An inset of
    // half a square or more leaves nothing, and the test below then skips the quad.
    const float x0 = static_cast<float>(x) * m_S + inset, x1 = static_cast<float>(x + 1) * m_S - inset;
    const float z1 = -static_cast<float>(y) * m_S - inset, z0 = -static_cast<float>(y + 1) * m_S + inset;
    if (x1 > x0 && z1 > z0) FloorQuad(x0, z0, x1, z1, lift);
  }

  BoardMesh Run() {
    BoardMesh out;
    out.squareSize = m_S;
    // Sorted and free of duplicates, so submesh numbers follow room ids: rooms 7 and 2 give
    // kFirstRoom to 2 and the next number to 7.
    std::set<int> rooms;
    for (int y = 0; y < m_Grid.height; ++y) {
      for (int x = 0; x < m_Grid.width; ++x) {
        const BoardSquare& s = m_Grid.At(x, y);
        // Added row by row, so square (x, y) is found at y * width + x.
        out.squareCenters.push_back(BoardGrid::SquareCenter(x, y, m_S));
        if (s.kind == BoardSquareKind::Room && s.room >= 0) rooms.insert(s.room);
        if (s.kind == BoardSquareKind::Room && s.room < 0) {
          Log::Warning("BoardMesh: room square " + Where(x, y) + " has no room id; drawn as a corridor tile");
        }
        if (s.kind == BoardSquareKind::Door && s.doorAxis == DoorAxis::None) {
          Log::Warning("BoardMesh: door " + Where(x, y) + " has no axis; its room stays walled");
        }
      }
    }
    int next = BoardMesh::kFirstRoom;
    for (int room : rooms) out.roomSubmeshes[room] = next++;
    m_B.SetSubmesh(std::max<int>(BoardMesh::kSecretPassage, next - 1));  // every submesh exists, used or not

    if (m_O.baseThickness > 0.0f) {
      m_B.SetSubmesh(BoardMesh::kBase);
      const float t = m_O.baseThickness * m_S;
      // The options are fractions of a square. With size 1, drop 0.1 and thickness 0.2, the box
      // has its top at -0.1, its centre at -0.2 and its underside at -0.3.
      const float top = -m_O.baseDrop * m_S;
      Primitives::AppendBox(m_B, Vector3(m_W * 0.5f, top - t * 0.5f, -m_H * 0.5f), Vector3(m_W, t, m_H));
    }

    // Each tile gives up half the gap, so two neighbours end up a full tileGap apart.
    const float gap = 0.5f * m_O.tileGap * m_S;
    const float lift = m_O.markLift * m_S;
    for (int y = 0; y < m_Grid.height; ++y) {
      for (int x = 0; x < m_Grid.width; ++x) {
        const BoardSquare& s = m_Grid.At(x, y);
        if (s.kind == BoardSquareKind::Corridor || (s.kind == BoardSquareKind::Room && s.room < 0)) {
          m_B.SetSubmesh(BoardMesh::kCorridor);
          Tile(x, y, gap, 0.0f);
        } else if (s.kind == BoardSquareKind::Door) {
          m_B.SetSubmesh(BoardMesh::kDoor);
          Tile(x, y, gap, 0.0f);
        }
        // Not part of the chain above: a passage mark comes on top of the square's own floor,
        // whatever its kind, and the lift keeps the two surfaces from lying in one plane.
        if (s.secretPassage) {
          m_B.SetSubmesh(BoardMesh::kSecretPassage);
          Tile(x, y, m_O.passageInset * m_S, lift);
        }
      }
    }
    for (int room : rooms) {
      m_B.SetSubmesh(out.roomSubmeshes[room]);
      RoomFloor(room);
    }
    m_B.SetSubmesh(BoardMesh::kWall);
    const float t = m_O.wallThickness * m_S;
    const float h = m_O.wallHeight * m_S;
    if (t > 0.0f && h > 0.0f) {
      for (const BoardWallSegment& w : BoardMesh::WallSegments(m_Grid)) Wall(w, t, h);
    }
    out.mesh = m_B.Build("Board");
    return out;
  }

private:
  // One welded surface over the room's squares: neighbours share corners,
  // so the floor has no seams.
  void RoomFloor(int room) {
    // Keyed by whole grid corners, which avoids comparing floats. A room of two adjacent squares
    // gets 6 vertices instead of 8. The map lives for one call, so different rooms share no
    // vertices.
    std::map<std::pair<int, int>, std::uint32_t> corners;
    auto corner = [&](int cx, int cy) {
      const auto key = std::make_pair(cx, cy);
      const auto it = corners.find(key);
      if (it != corners.end()) return it->second;
      const auto index = FloorVertex(static_cast<float>(cx) * m_S, 0.0f, -static_cast<float>(cy) * m_S);
      corners.emplace(key, index);
      return index;
    };
    for (int y = 0; y < m_Grid.height; ++y) {
      for (int x = 0; x < m_Grid.width; ++x) {
        const BoardSquare& s = m_Grid.At(x, y);
        if (s.kind != BoardSquareKind::Room || s.room != room) continue;
        // Row y + 1 lies further towards -Z, so this is the corner order of FloorQuad and the room
        // faces the same way as the tiles.
        m_B.AddQuad(corner(x, y + 1), corner(x + 1, y + 1), corner(x + 1, y), corner(x, y));
      }
    }
  }

  void Wall(const BoardWallSegment& w, float t, float h) {
    Vector3 a(static_cast<float>(w.from.x) * m_S, 0.0f, -static_cast<float>(w.from.y) * m_S);
    Vector3 b(static_cast<float>(w.to.x) * m_S, 0.0f, -static_cast<float>(w.to.y) * m_S);
    // The lower limit keeps a segment of no length from dividing by zero.
    const Vector3 dir = (b - a) / std::max(1e-6f, glm::length(b - a));
    // Half a thickness more at an end fills the notch where walls meet. From (0, 0) to (2, 0) with
    // size 1, t 0.1 and both ends extended, the box runs from x -0.05 to 2.05.
    if (w.extendFrom) a -= dir * (t * 0.5f);
    if (w.extendTo) b += dir * (t * 0.5f);
    const Vector3 centre = (a + b) * 0.5f + Vector3(0.0f, h * 0.5f, 0.0f);
    const Vector3 span = glm::abs(b - a);
    // Expects segments along X or Z: the axis without span gets the thickness. A diagonal one
    // would become a box over its whole bounding rectangle.
    const Vector3 size(std::max(span.x, t), h, std::max(span.z, t));
    Primitives::AppendBox(m_B, centre, size);
  }

  const BoardGrid& m_Grid;
  float m_S;
  BoardMeshOptions m_O;
  float m_W, m_H;
  MeshBuilder m_B;
};

}  // namespace

BoardMesh BoardMesh::Build(const BoardGrid& grid, const BoardMeshOptions& options) {
  if (!grid.IsValid()) {
    Log::Error("BoardMesh: the grid's size does not match its squares");
    BoardMesh empty;
    // Callers get a mesh object even on failure, so out.mesh need not be tested for null on this
    // path.
    empty.mesh = std::make_shared<Mesh>("Board");
    return empty;
  }
  // Written as a negation so that NaN is turned away too. Uv1 divides by this size.
  if (!(options.squareSize > 0.0f)) {
    Log::Error("BoardMesh: the square size must be positive");
    BoardMesh empty;
    empty.mesh = std::make_shared<Mesh>("Board");
    return empty;
  }
  return BoardBuilder(grid, options).Run();
}

}  // namespace Engine
