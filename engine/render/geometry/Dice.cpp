/*
 * Cuts every face of a box along one shared set of grid lines, leaves out the cells that carry a
 * pip and fills each with a ring, a wall and a sunken floor. CreateMesh checks the options, works
 * out the lines and runs DieBuilder::Face once per box face, which calls Pip for the holes.
 * kFaceValue ties box faces to face values for the mesh and for FaceNormal, on which FaceUp rests.
 * RotationForFaceUp spells out the same layout by hand, so the two must change together.
 */
#include "engine/render/geometry/Dice.h"

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/math/Quat.h"
#include "engine/render/Mesh.h"
#include "engine/render/geometry/BoxGrid.h"
#include "engine/render/geometry/MeshBuilder.h"

namespace Engine {

namespace {

// Face value of each BoxGrid face (+X, -X, +Y, -Y, +Z, -Z).
constexpr std::array<int, 6> kFaceValue = {2, 5, 1, 6, 3, 4};

// The inverse of kFaceValue: 6 stands at index 3 (-Y), so 6 gives 3. A value outside 1-6 gives -1.
int BoxFaceOf(int face) {
  for (int i = 0; i < 6; ++i) {
    if (kFaceValue[i] == face) return i;
  }
  return -1;
}

// Infinity is greater than zero, so the comparison alone would let it through.
bool Positive(float value) { return std::isfinite(value) && value > 0.0f; }

// Holds references to the builder, the grid and the lines, which must outlive it. m_Face, m_Value
// and m_Cache belong to the face in hand; Face sets them before Grid, AtlasUv or Pip may run.
class DieBuilder {
public:
  DieBuilder(MeshBuilder& b, const DiceOptions& o, const BoxGrid& grid, const std::vector<float>& lines, int firstFlat,
             int spansPerCell)
      : m_B(b),
        m_Grid(grid),
        m_Lines(lines),
        m_First(firstFlat),
        m_M(spansPerCell),
        m_Half(o.size * 0.5f),
        m_PipRadius(o.pipRadius * o.size),
        m_PipDepth(o.pipDepth * o.size),
        m_Pips(o.pips) {}

  void Face(int boxFace) {
    m_Face = &BoxGrid::Faces()[static_cast<size_t>(boxFace)];
    m_Value = kFaceValue[static_cast<size_t>(boxFace)];
    // The keys are bare line indices, so entries left from the last face would hand back its
    // vertices.
    m_Cache.clear();
    bool pip[3][3] = {};
    // Layout coordinates -1, 0, 1 become cells 0, 1, 2: face 2 marks pip[0][0] and pip[2][2].
    if (m_Pips)
      for (const Vector2& p : Dice::PipLayout(m_Value)) pip[static_cast<int>(p.x) + 1][static_cast<int>(p.y) + 1] = true;
    const int n = static_cast<int>(m_Lines.size());
    m_B.SetSubmesh(Dice::kBodySubmesh);
    for (int iv = 0; iv + 1 < n; ++iv) {
      for (int iu = 0; iu + 1 < n; ++iu) {
        const int cu = Cell(iu), cv = Cell(iv);
        if (cu >= 0 && cv >= 0 && pip[cu][cv]) continue;
        m_B.AddQuad(Grid(iu, iv), Grid(iu + 1, iv), Grid(iu + 1, iv + 1), Grid(iu, iv + 1));
      }
    }
    for (int cu = 0; cu < 3; ++cu) {
      for (int cv = 0; cv < 3; ++cv) {
        if (pip[cu][cv]) Pip(cu, cv);
      }
    }
  }

private:
  // Which of the 3 x 3 pip cells a grid span lies in, or -1 on the rounded border.
  int Cell(int span) const {
    // With the default options m_First is 3 and m_M is 4: span 9 gives 6 / 4 = cell 1, and span 15
    // gives 12, past the flat part.
    const int rel = span - m_First;
    if (rel < 0 || rel >= 3 * m_M) return -1;
    return rel / m_M;
  }

  // Spreads [-m_Half, m_Half] over the whole cell. Face 5 is cell 4, so u0 = 1/3, v0 = 0 and its
  // centre lands at (0.5, 0.25).
  Vector2 AtlasUv(float u, float v) const {
    const int cell = m_Value - 1;
    const float u0 = static_cast<float>(cell % 3) / 3.0f;
    const float v0 = cell < 3 ? 0.5f : 0.0f;
    return {u0 + (0.5f + 0.5f * u / m_Half) / 3.0f, v0 + (0.5f + 0.5f * v / m_Half) * 0.5f};
  }

  // Makes a vertex on first use. Face's quads and Pip's outer ring both ask here, so they share
  // vertices and no seam opens round a hole.
  std::uint32_t Grid(int iu, int iv) {
    const auto key = std::make_pair(iu, iv);
    const auto it = m_Cache.find(key);
    if (it != m_Cache.end()) return it->second;
    const float u = m_Lines[static_cast<size_t>(iu)], v = m_Lines[static_cast<size_t>(iv)];
    Vector3 pos, nrm;
    m_Grid.Surface(*m_Face, m_Grid.BoxPoint(*m_Face, u, v), pos, nrm);
    const auto index = m_B.AddVertex(pos, nrm, AtlasUv(u, v));
    m_Cache.emplace(key, index);
    return index;
  }

  // Rim, wall and floor meet at the same positions but need different normals, so each has its own
  // vertices and the edges shade sharp.
  void Pip(int cu, int cv) {
    const int iu0 = m_First + cu * m_M, iu1 = iu0 + m_M;
    const int iv0 = m_First + cv * m_M, iv1 = iv0 + m_M;
    // The cell's border, counter-clockwise in (u, v).
    std::vector<std::pair<int, int>> border;
    // Each side leaves its last corner to the next, so the 4 * m_M points are distinct.
    for (int i = iu0; i < iu1; ++i) border.emplace_back(i, iv0);
    for (int j = iv0; j < iv1; ++j) border.emplace_back(iu1, j);
    for (int i = iu1; i > iu0; --i) border.emplace_back(i, iv1);
    for (int j = iv1; j > iv0; --j) border.emplace_back(iu0, j);
    const Vector2 centre(0.5f * (m_Lines[static_cast<size_t>(iu0)] + m_Lines[static_cast<size_t>(iu1)]),
                         0.5f * (m_Lines[static_cast<size_t>(iv0)] + m_Lines[static_cast<size_t>(iv1)]));
    const Vector3 n = m_Face->normal;
    const size_t count = border.size();
    std::vector<std::uint32_t> outer, rim, wallTop, wallBottom;
    std::vector<Vector2> rimUv;
    std::vector<Vector3> dirs;
    for (const auto& [iu, iv] : border) {
      outer.push_back(Grid(iu, iv));
      const Vector2 b(m_Lines[static_cast<size_t>(iu)], m_Lines[static_cast<size_t>(iv)]);
      // Projects the square border onto the circle; the angles need not be even, but every rim
      // point is m_PipRadius from the centre.
      const Vector2 dir = glm::normalize(b - centre);
      const Vector2 c = centre + dir * m_PipRadius;
      Vector3 pos, nrm;
      m_Grid.Surface(*m_Face, m_Grid.BoxPoint(*m_Face, c.x, c.y), pos, nrm);
      const Vector3 dir3 = m_Face->right * dir.x + m_Face->up * dir.y;
      const Vector2 uv = AtlasUv(c.x, c.y);
      rim.push_back(m_B.AddVertex(pos, n, uv));
      wallTop.push_back(m_B.AddVertex(pos, -dir3, uv));
      wallBottom.push_back(m_B.AddVertex(pos - n * m_PipDepth, -dir3, uv));
      rimUv.push_back(uv);
      dirs.push_back(dir3);
    }
    m_B.SetSubmesh(Dice::kBodySubmesh);
    for (size_t k = 0; k < count; ++k) {
      const size_t k1 = (k + 1) % count;
      m_B.AddQuad(outer[k], outer[k1], rim[k1], rim[k]);
    }
    m_B.SetSubmesh(Dice::kPipSubmesh);
    Vector3 floorCentre, unused;
    m_Grid.Surface(*m_Face, m_Grid.BoxPoint(*m_Face, centre.x, centre.y), floorCentre, unused);
    const auto mid = m_B.AddVertex(floorCentre - n * m_PipDepth, n, AtlasUv(centre.x, centre.y));
    std::vector<std::uint32_t> floor;
    for (size_t k = 0; k < count; ++k) {
      floor.push_back(m_B.AddVertex(m_B.positions()[wallBottom[k]], n, rimUv[k]));
    }
    for (size_t k = 0; k < count; ++k) {
      const size_t k1 = (k + 1) % count;
      // The wall is seen from the pit's axis, so it faces along the sum of its two inward normals.
      m_B.AddQuadFacing(wallTop[k], wallTop[k1], wallBottom[k1], wallBottom[k], -(dirs[k] + dirs[k1]));
      m_B.AddTriangle(mid, floor[k], floor[k1]);
    }
    m_B.SetSubmesh(Dice::kBodySubmesh);
  }

  MeshBuilder& m_B;
  const BoxGrid& m_Grid;
  const std::vector<float>& m_Lines;
  int m_First;
  int m_M;
  float m_Half;
  float m_PipRadius;
  float m_PipDepth;
  bool m_Pips;
  const BoxGrid::Face* m_Face = nullptr;
  int m_Value = 1;
  std::map<std::pair<int, int>, std::uint32_t> m_Cache;
};

}  // namespace

std::shared_ptr<Mesh> Dice::CreateMesh(const DiceOptions& o) {
  if (!Positive(o.size) || !std::isfinite(o.edgeRadius) || o.edgeRadius < 0.0f || !Positive(o.pipRadius) ||
      !Positive(o.pipDepth)) {
    Log::Error("Dice: size, pip radius and pip depth must be positive and finite");
    return std::make_shared<Mesh>("Dice");
  }
  const BoxGrid grid(Vector3(o.size), o.edgeRadius * o.size, o.bevelSegments);
  const float f = grid.FlatHalfAlong(Vector3(1.0f, 0.0f, 0.0f));
  const float cellHalf = f / 3.0f;
  // Pips may fill at most 0.9 of a cell, which keeps a ring of body round them. By default f =
  // 0.38 and cellHalf is about 0.127, so the limit of 0.114 admits 0.085. A depth of f or more is
  // refused.
  if (o.pipRadius * o.size > 0.9f * cellHalf || o.pipDepth * o.size >= f) {
    Log::Error("Dice: the pips do not fit the flat part of a face");
    return std::make_shared<Mesh>("Dice");
  }
  // 16 segments give 19 / 4 = 4 spans per cell side, 17 give 5; zero or less gives 1.
  const int spans = std::max(1, (o.pipSegments + 3) / 4);
  // Three pip cells per face side, each edge cut into the same spans, so the
  // holes' borders are grid vertices shared with the cells around them.
  const std::array<float, 4> cellLines = {-f, -f / 3.0f, f / 3.0f, f};
  std::vector<float> interior;
  for (int c = 0; c < 3; ++c) {
    for (int k = 0; k < spans; ++k) {
      // Lines adds -f and f itself, so only the lines between them are listed.
      if (c == 0 && k == 0) continue;
      const float t = static_cast<float>(k) / static_cast<float>(spans);
      interior.push_back(k == 0 ? cellLines[c] : cellLines[c] + (cellLines[c + 1] - cellLines[c]) * t);
    }
  }
  const std::vector<float> lines = grid.Lines(Vector3(1.0f, 0.0f, 0.0f), interior);
  // Skips the bevel lines. Comparing exactly works because Lines negates the very same f.
  int firstFlat = 0;
  while (lines[static_cast<size_t>(firstFlat)] < -f) ++firstFlat;

  MeshBuilder b;
  // Selected once so that the pip submesh exists even when no pip is built.
  b.SetSubmesh(kPipSubmesh);
  b.SetSubmesh(kBodySubmesh);
  DieBuilder die(b, o, grid, lines, firstFlat, spans);
  for (int face = 0; face < 6; ++face) die.Face(face);
  return b.Build("Dice");
}

Vector3 Dice::FaceNormal(int face) {
  const int box = BoxFaceOf(face);
  return box < 0 ? Vector3(0.0f) : BoxGrid::Faces()[static_cast<size_t>(box)].normal;
}

std::vector<Vector2> Dice::PipLayout(int face) {
  switch (face) {
    case 1:
      return {{0, 0}};
    case 2:
      return {{-1, -1}, {1, 1}};
    case 3:
      return {{-1, -1}, {0, 0}, {1, 1}};
    case 4:
      return {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    case 5:
      return {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}};
    case 6:
      return {{-1, -1}, {-1, 0}, {-1, 1}, {1, -1}, {1, 0}, {1, 1}};
    default:
      return {};
  }
}

// The y part of a rotated normal is its cosine with up, given a unit rotation. The strict
// comparison lets the lower face number win a tie.
int Dice::FaceUp(const Quaternion& rotation, float* alignment) {
  const Quaternion q = Quat::Normalize(rotation);
  int best = 1;
  float bestDot = -2.0f;
  for (int face = 1; face <= 6; ++face) {
    const float d = (q * FaceNormal(face)).y;
    if (d > bestDot) {
      bestDot = d;
      best = face;
    }
  }
  if (alignment) *alignment = bestDot;
  return best;
}

Quaternion Dice::RotationForFaceUp(int face, float yawDegrees) {
  const Vector3 x(1.0f, 0.0f, 0.0f), z(0.0f, 0.0f, 1.0f);
  Quaternion base = Quat::Identity();
  switch (face) {
    case 6:
      base = Quat::AngleAxis(180.0f, x);
      break;
    case 2:
      base = Quat::AngleAxis(90.0f, z);
      break;  // +X up
    case 5:
      base = Quat::AngleAxis(-90.0f, z);
      break;  // -X up
    case 3:
      base = Quat::AngleAxis(-90.0f, x);
      break;  // +Z up
    case 4:
      base = Quat::AngleAxis(90.0f, x);
      break;  // -Z up
    default:
      break;
  }
  if (yawDegrees == 0.0f) return base;
  // Yaw goes on the left, after base, so it turns about the world's vertical. The other way round
  // it would turn the die first and base would no longer bring the wanted face up.
  return Quat::AngleAxis(yawDegrees, Vector3(0.0f, 1.0f, 0.0f)) * base;
}

}  // namespace Engine
