/*
 * Holds a mesh's vertex arrays and index lists, checks them as they come in, and derives normals,
 * tangents and bounds from them. SetVertices fixes the count the other setters check against, so
 * it goes first; replacing the vertices later drops whatever no longer fits. Tangents are built
 * from the normals and uv0, so normals must be recalculated before them. Changes to vertex or
 * index data bump the version, while uploaded buffers stay in place.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"

namespace Engine {

namespace {

// Getters that return references hand these out for a channel or submesh that does not exist.
const std::vector<std::uint32_t> kNoIndices;
const std::vector<Vector2> kNoUVs;

// Avoids dividing by a length of zero or nearly zero; a NaN length also fails the comparison and
// yields the fallback.
Vector3 SafeNormalize(const Vector3& v, const Vector3& fallback) {
  const float len = glm::length(v);
  return len > 1e-20f ? v / len : fallback;
}

}  // namespace

Mesh::Mesh() : m_SubMeshes(1) {}

Mesh::Mesh(std::string name) : Asset(std::move(name)), m_SubMeshes(1) {}

Mesh::Mesh(const Mesh& other)
    : Asset(other),
      m_Vertices(other.m_Vertices),
      m_Normals(other.m_Normals),
      m_Tangents(other.m_Tangents),
      m_Colors(other.m_Colors),
      m_UV{other.m_UV[0], other.m_UV[1]},
      m_Joints(other.m_Joints),
      m_Weights(other.m_Weights),
      m_Bindposes(other.m_Bindposes),
      m_SubMeshes(other.m_SubMeshes),
      m_Bounds(other.m_Bounds),
      m_Dynamic(other.m_Dynamic) {}

// The version counts on from this mesh's own number and is not taken from the source. If both
// stood at 5, copying it would make the new data look already uploaded; Touch makes it 6.
Mesh& Mesh::operator=(const Mesh& other) {
  if (this == &other) return *this;
  Asset::operator=(other);
  m_Vertices = other.m_Vertices;
  m_Normals = other.m_Normals;
  m_Tangents = other.m_Tangents;
  m_Colors = other.m_Colors;
  for (int i = 0; i < kUVChannels; ++i) m_UV[i] = other.m_UV[i];
  m_Joints = other.m_Joints;
  m_Weights = other.m_Weights;
  m_Bindposes = other.m_Bindposes;
  m_SubMeshes = other.m_SubMeshes;
  m_Bounds = other.m_Bounds;
  m_Dynamic = other.m_Dynamic;
  // The uploaded buffers stay and are refreshed from the new data.
  Touch();
  return *this;
}

Mesh::~Mesh() = default;

// An empty list is accepted and removes the attribute. Three normals for four vertices are refused
// and the old normals stay.
template <class T>
bool Mesh::SetAttribute(std::vector<T>& target, std::vector<T>&& values, const char* what) {
  if (!values.empty() && values.size() != m_Vertices.size()) {
    Log::Error("Mesh '" + name() + "': " + std::to_string(values.size()) + " " + what + " for " +
               std::to_string(m_Vertices.size()) + " vertices; refused");
    return false;
  }
  target = std::move(values);
  Touch();
  return true;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  // Taken before the move, after which the parameter's size can no longer be relied on.
  const std::size_t n = vertices.size();
  m_Vertices = std::move(vertices);
  // Attributes of another length would be read past their end on upload.
  auto fit = [&](auto& attribute, const char* what) {
    if (!attribute.empty() && attribute.size() != n) {
      Log::Warning("Mesh '" + name() + "': " + what + " cleared, they no longer match the vertex count");
      attribute.clear();
    }
  };
  fit(m_Normals, "normals");
  fit(m_Tangents, "tangents");
  fit(m_Colors, "colours");
  fit(m_UV[0], "uv0");
  fit(m_UV[1], "uv1");
  fit(m_Joints, "joints");
  fit(m_Weights, "weights");
  for (std::size_t s = 0; s < m_SubMeshes.size(); ++s) {
    auto& tris = m_SubMeshes[s];
    // With 4 vertices the valid indices are 0 to 3; a single index of 4 costs the submesh all its
    // triangles.
    if (std::any_of(tris.begin(), tris.end(), [n](std::uint32_t i) { return i >= n; })) {
      Log::Error("Mesh '" + name() + "': submesh " + std::to_string(s) +
                 " refers past the new vertex count; its triangles were dropped");
      // Only the list is emptied; the submesh itself stays, so the numbers of later submeshes do
      // not shift.
      tris.clear();
    }
  }
  RecalculateBounds();
  Touch();
}

bool Mesh::SetNormals(std::vector<Vector3> normals) { return SetAttribute(m_Normals, std::move(normals), "normals"); }
bool Mesh::SetTangents(std::vector<Vector4> tangents) {
  return SetAttribute(m_Tangents, std::move(tangents), "tangents");
}
bool Mesh::SetColors(std::vector<Color> colors) { return SetAttribute(m_Colors, std::move(colors), "colours"); }

const std::vector<Vector2>& Mesh::GetUVs(int channel) const {
  if (channel < 0 || channel >= kUVChannels) return kNoUVs;
  return m_UV[channel];
}

bool Mesh::SetUVs(int channel, std::vector<Vector2> uv) {
  if (channel < 0 || channel >= kUVChannels) {
    Log::Error("Mesh '" + name() + "': no uv channel " + std::to_string(channel));
    return false;
  }
  return SetAttribute(m_UV[channel], std::move(uv), "texture coordinates");
}

bool Mesh::SetJoints(std::vector<JointIndices> joints) {
  return SetAttribute(m_Joints, std::move(joints), "joint indices");
}
bool Mesh::SetWeights(std::vector<Vector4> weights) { return SetAttribute(m_Weights, std::move(weights), "weights"); }

// Counted per joint, not per vertex, so the length check does not apply and SetVertices leaves
// these alone.
void Mesh::SetBindposes(std::vector<Matrix4x4> bindposes) {
  m_Bindposes = std::move(bindposes);
  Touch();
}

void Mesh::SetSubMeshCount(int count) {
  // A negative count is treated as 0, which leaves no submesh at all; SetTriangles on submesh 0
  // then appends one.
  m_SubMeshes.resize(static_cast<std::size_t>(std::max(0, count)));
  Touch();
}

bool Mesh::SetTriangles(std::vector<std::uint32_t> triangles, int submesh) {
  if (submesh < 0 || submesh > subMeshCount()) {
    Log::Error("Mesh '" + name() + "': no submesh " + std::to_string(submesh));
    return false;
  }
  if (triangles.size() % 3 != 0) {
    Log::Error("Mesh '" + name() + "': " + std::to_string(triangles.size()) +
               " indices is not a whole number of triangles; refused");
    return false;
  }
  const std::size_t n = m_Vertices.size();
  for (std::uint32_t i : triangles) {
    if (i >= n) {
      Log::Error("Mesh '" + name() + "': index " + std::to_string(i) + " is past the " + std::to_string(n) +
                 " vertices; refused");
      return false;
    }
  }
  // Appending waits until every check has passed, so a refused call leaves no empty submesh
  // behind.
  if (submesh == subMeshCount()) m_SubMeshes.emplace_back();
  m_SubMeshes[static_cast<std::size_t>(submesh)] = std::move(triangles);
  Touch();
  return true;
}

const std::vector<std::uint32_t>& Mesh::GetTriangles(int submesh) const {
  if (submesh < 0 || submesh >= subMeshCount()) return kNoIndices;
  return m_SubMeshes[static_cast<std::size_t>(submesh)];
}

std::vector<std::uint32_t> Mesh::triangles() const {
  std::vector<std::uint32_t> all;
  all.reserve(static_cast<std::size_t>(indexCount()));
  for (const auto& s : m_SubMeshes) all.insert(all.end(), s.begin(), s.end());
  return all;
}

int Mesh::indexCount() const {
  std::size_t n = 0;
  for (const auto& s : m_SubMeshes) n += s.size();
  return static_cast<int>(n);
}

// Submeshes of 6, 3 and 9 indices start at 0, 6 and 9. Out-of-range numbers are clamped: a
// negative one gives 0, and 3 or more gives the total, 18.
int Mesh::GetIndexStart(int submesh) const {
  std::size_t start = 0;
  const int end = std::clamp(submesh, 0, subMeshCount());
  for (int i = 0; i < end; ++i) start += m_SubMeshes[static_cast<std::size_t>(i)].size();
  return static_cast<int>(start);
}

void Mesh::Clear() {
  m_Vertices.clear();
  m_Normals.clear();
  m_Tangents.clear();
  m_Colors.clear();
  for (auto& uv : m_UV) uv.clear();
  m_Joints.clear();
  m_Weights.clear();
  m_Bindposes.clear();
  // Back to the state a new mesh starts in, with a subMeshCount() of 1.
  m_SubMeshes.assign(1, {});
  m_Bounds = Bounds();
  Touch();
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> normals(m_Vertices.size(), Vector3(0.0f));
  for (const auto& tris : m_SubMeshes) {
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
      const Vector3& a = m_Vertices[tris[t]];
      const Vector3& b = m_Vertices[tris[t + 1]];
      const Vector3& c = m_Vertices[tris[t + 2]];
      // Left-handed axes: see the header. The cross product's length is
      // twice the area, which weights larger faces more.
      const Vector3 face = glm::cross(c - a, b - a);
      // In the header's quad, triangle 0, 2, 1 gives cross((1,0,0), (1,1,0)) = (0,0,1), whose
      // length 1 is twice the area of 0.5. Normalising has to wait until all faces are summed, or
      // the weighting is lost.
      normals[tris[t]] += face;
      normals[tris[t + 1]] += face;
      normals[tris[t + 2]] += face;
    }
  }
  // Vertices that no triangle uses, or whose faces cancel out, point up.
  for (auto& n : normals) n = SafeNormalize(n, Vector3(0.0f, 1.0f, 0.0f));
  m_Normals = std::move(normals);
  Touch();
}

void Mesh::RecalculateTangents() {
  const std::size_t n = m_Vertices.size();
  // On failure the existing tangents stay as they were.
  if (m_Normals.size() != n || m_UV[0].size() != n) {
    Log::Error("Mesh '" + name() + "': tangents need normals and uv0 for every vertex");
    return;
  }
  std::vector<Vector3> tan(n, Vector3(0.0f)), bitan(n, Vector3(0.0f));
  for (const auto& tris : m_SubMeshes) {
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
      const std::uint32_t i0 = tris[t], i1 = tris[t + 1], i2 = tris[t + 2];
      const Vector3 e1 = m_Vertices[i1] - m_Vertices[i0];
      const Vector3 e2 = m_Vertices[i2] - m_Vertices[i0];
      const Vector2 d1 = m_UV[0][i1] - m_UV[0][i0];
      const Vector2 d2 = m_UV[0][i2] - m_UV[0][i0];
      // Each edge is a mix of tangent and bitangent weighted by its uv step, and this determinant
      // solves the pair. Steps of (1,0) and (0,1) give det 1, so sdir is e1 and tdir is e2. A
      // triangle without uv area has no solution and is skipped.
      const float det = d1.x * d2.y - d2.x * d1.y;
      if (std::fabs(det) < 1e-20f) continue;
      const float r = 1.0f / det;
      const Vector3 sdir = (e1 * d2.y - e2 * d1.y) * r;
      const Vector3 tdir = (e2 * d1.x - e1 * d2.x) * r;
      for (std::uint32_t i : {i0, i1, i2}) {
        tan[i] += sdir;
        bitan[i] += tdir;
      }
    }
  }
  std::vector<Vector4> tangents(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Vector3& nm = m_Normals[i];
    // Gram-Schmidt against the normal; any perpendicular will do when the
    // uvs gave nothing.
    Vector3 t = tan[i] - nm * glm::dot(nm, tan[i]);
    // The cross product with an axis nearly parallel to the normal would vanish, so a normal along
    // X uses Y instead: (1,0,0) gives (0,0,1).
    const Vector3 fallback = std::fabs(nm.x) < 0.9f ? glm::cross(nm, Vector3(1, 0, 0)) : glm::cross(nm, Vector3(0, 1, 0));
    t = SafeNormalize(t, SafeNormalize(fallback, Vector3(1, 0, 0)));
    // The bitangent can be rebuilt as cross(normal, tangent) * w. Mirrored uvs give -1; a vertex
    // with no uv direction gets +1.
    const float w = glm::dot(glm::cross(nm, t), bitan[i]) < 0.0f ? -1.0f : 1.0f;
    tangents[i] = Vector4(t, w);
  }
  m_Tangents = std::move(tangents);
  Touch();
}

void Mesh::RecalculateBounds() {
  if (m_Vertices.empty()) {
    m_Bounds = Bounds();
  } else {
    // Starting from a real vertex, not zero, keeps the origin out of the box: x values of 5 to 7
    // give 5 to 7, not 0 to 7.
    Vector3 mn = m_Vertices[0], mx = m_Vertices[0];
    for (const Vector3& v : m_Vertices) {
      mn = glm::min(mn, v);
      mx = glm::max(mx, v);
    }
    m_Bounds.SetMinMax(mn, mx);
  }
}

void Mesh::SetBounds(const Bounds& bounds) { m_Bounds = bounds; }

// Without vertices this passes only if there are no attributes and no indices either. Bind poses
// are not compared, as they are not per vertex.
bool Mesh::IsValid() const {
  const std::size_t n = m_Vertices.size();
  auto fits = [n](const auto& a) { return a.empty() || a.size() == n; };
  if (!fits(m_Normals) || !fits(m_Tangents) || !fits(m_Colors) || !fits(m_UV[0]) || !fits(m_UV[1]) ||
      !fits(m_Joints) || !fits(m_Weights))
    return false;
  for (const auto& tris : m_SubMeshes) {
    if (tris.size() % 3 != 0) return false;
    for (std::uint32_t i : tris)
      if (i >= n) return false;
  }
  return true;
}

}  // namespace Engine
