/*
 * Collects vertices and per-submesh triangle indices, and converts them from and to a Mesh or a
 * flat triangle list. Vertices are shared by all submeshes, while new triangles go to the last
 * one, so there must always be at least one submesh. The adding methods pass their triangles
 * through AddTriangle, which checks them against the vertices present, so vertices have to be
 * added first.
 */
#include "engine/ui/core/VertexHelper.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

namespace Engine::UI {

// The positions set the vertex count. Where another stream is shorter or empty, the vertices keep
// the UIVertex defaults, such as white and a normal along -z.
VertexHelper::VertexHelper(const Mesh& mesh) {
  const auto& positions = mesh.vertices();
  const auto& colors = mesh.colors();
  const auto& uv0 = mesh.uv0();
  const auto& uv1 = mesh.uv1();
  const auto& normals = mesh.normals();
  const auto& tangents = mesh.tangents();
  m_Vertices.resize(positions.size());
  for (std::size_t i = 0; i < positions.size(); ++i) {
    UIVertex& v = m_Vertices[i];
    v.position = positions[i];
    if (i < colors.size()) v.color = colors[i].ToColor32();
    if (i < uv0.size()) v.uv0 = Vector4(uv0[i], 0.0f, 0.0f);
    if (i < uv1.size()) v.uv1 = Vector4(uv1[i], 0.0f, 0.0f);
    if (i < normals.size()) v.normal = normals[i];
    if (i < tangents.size()) v.tangent = tangents[i];
  }
  // One submesh exists even when the mesh has none, as AddTriangle writes to back().
  m_SubMeshes.assign(1, {});
  if (mesh.subMeshCount() > 0) m_SubMeshes[0] = mesh.GetTriangles(0);
}

void VertexHelper::Clear() {
  // Keeps the storage of the vertices and the first submesh, so that a
  // helper used again builds its next mesh without allocating.
  m_Vertices.clear();
  // Shrinks to one submesh, not zero, for the same back() in AddTriangle and StartSubMesh.
  m_SubMeshes.resize(1);
  m_SubMeshes[0].clear();
}

int VertexHelper::currentIndexCount() const {
  std::size_t n = 0;
  for (const auto& s : m_SubMeshes) n += s.size();
  return static_cast<int>(n);
}

void VertexHelper::AddVert(const Vector3& position, const Color32& color, const Vector4& uv0, const Vector4& uv1,
                           const Vector4& uv2, const Vector4& uv3, const Vector3& normal, const Vector4& tangent) {
  m_Vertices.push_back(UIVertex{position, color, uv0, uv1, uv2, uv3, normal, tangent});
}

void VertexHelper::AddVert(const Vector3& position, const Color32& color, const Vector4& uv0, const Vector4& uv1,
                           const Vector3& normal, const Vector4& tangent) {
  AddVert(position, color, uv0, uv1, Vector4(0.0f), Vector4(0.0f), normal, tangent);
}

// The remaining fields keep the UIVertex defaults.
void VertexHelper::AddVert(const Vector3& position, const Color32& color, const Vector4& uv0) {
  UIVertex v;
  v.position = position;
  v.color = color;
  v.uv0 = uv0;
  m_Vertices.push_back(v);
}

void VertexHelper::AddVert(const UIVertex& vertex) { m_Vertices.push_back(vertex); }

// Refuses the whole triangle if one index is bad. GetUIVertexStream reads vertices by these
// indices without a test of its own, so code that shortens vertices() directly must keep the
// indices valid.
void VertexHelper::AddTriangle(int index0, int index1, int index2) {
  const int n = currentVertCount();
  if (index0 < 0 || index1 < 0 || index2 < 0 || index0 >= n || index1 >= n || index2 >= n) {
    Log::Error("VertexHelper: triangle (" + std::to_string(index0) + ", " + std::to_string(index1) + ", " +
               std::to_string(index2) + ") refers past the " + std::to_string(n) + " vertices; left out");
    return;
  }
  auto& indices = m_SubMeshes.back();
  indices.push_back(static_cast<std::uint32_t>(index0));
  indices.push_back(static_cast<std::uint32_t>(index1));
  indices.push_back(static_cast<std::uint32_t>(index2));
}

// Splits the quad along the diagonal from vertex 0 to vertex 2.
void VertexHelper::AddUIVertexQuad(const UIVertex quad[4]) {
  const int start = currentVertCount();
  for (int i = 0; i < 4; ++i) m_Vertices.push_back(quad[i]);
  AddTriangle(start, start + 1, start + 2);
  AddTriangle(start + 2, start + 3, start);
}

// The indices count from the start of the given list and are shifted by the vertices already here:
// with 10 present, index 2 becomes 12. One or two indices left over at the end are ignored.
void VertexHelper::AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices) {
  const int start = currentVertCount();
  // The source must not be this helper's own vertex list, since a vector cannot insert a range of
  // itself.
  m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
    AddTriangle(start + indices[i], start + indices[i + 1], start + indices[i + 2]);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& vertices) {
  const int start = currentVertCount();
  m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
  // Rounds down to whole triangles: of 7 vertices, 6 are used, and the seventh is stored without a
  // triangle.
  const int count = static_cast<int>(vertices.size()) / 3 * 3;
  for (int i = 0; i < count; i += 3) AddTriangle(start + i, start + i + 1, start + i + 2);
}

// An index out of range quietly gives a default vertex, whereas SetUIVertex logs an error and
// changes nothing.
UIVertex VertexHelper::GetUIVertex(int index) const {
  if (index < 0 || index >= currentVertCount()) return UIVertex{};
  return m_Vertices[static_cast<std::size_t>(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int index) {
  if (index < 0 || index >= currentVertCount()) {
    Log::Error("VertexHelper: no vertex " + std::to_string(index) + " to set");
    return;
  }
  m_Vertices[static_cast<std::size_t>(index)] = vertex;
}

// Shared vertices are written out once per use, so a quad of 4 vertices becomes 6. The submeshes
// follow one another and their borders are lost. To put an edited stream back, call Clear before
// AddUIVertexTriangleStream, or the old mesh stays in front of it.
void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
  stream.clear();
  for (const auto& indices : m_SubMeshes)
    for (std::uint32_t i : indices) stream.push_back(m_Vertices[i]);
}

void VertexHelper::StartSubMesh() {
  // Calling this twice in a row, or before the first triangle, therefore adds no empty submesh.
  if (!m_SubMeshes.back().empty()) m_SubMeshes.emplace_back();
}

const std::vector<std::uint32_t>& VertexHelper::GetIndices(int submesh) const {
  // Static, so the reference returned for a bad submesh number outlives the call.
  static const std::vector<std::uint32_t> empty;
  if (submesh < 0 || submesh >= subMeshCount()) return empty;
  return m_SubMeshes[static_cast<std::size_t>(submesh)];
}

// Replaces what the mesh held. Only x and y of uv0 and uv1 are written; their z and w, and all of
// uv2 and uv3, stay behind in the helper.
void VertexHelper::FillMesh(Mesh& mesh) const {
  mesh.Clear();
  std::vector<Vector3> positions;
  std::vector<Color> colors;
  std::vector<Vector2> uv0, uv1;
  std::vector<Vector3> normals;
  std::vector<Vector4> tangents;
  positions.reserve(m_Vertices.size());
  for (const UIVertex& v : m_Vertices) {
    positions.push_back(v.position);
    colors.push_back(v.color.ToColor());
    uv0.emplace_back(v.uv0.x, v.uv0.y);
    uv1.emplace_back(v.uv1.x, v.uv1.y);
    normals.push_back(v.normal);
    tangents.push_back(v.tangent);
  }
  mesh.SetVertices(std::move(positions));
  mesh.SetColors(std::move(colors));
  mesh.SetUV0(std::move(uv0));
  mesh.SetUV1(std::move(uv1));
  mesh.SetNormals(std::move(normals));
  mesh.SetTangents(std::move(tangents));
  mesh.SetSubMeshCount(subMeshCount());
  for (int s = 0; s < subMeshCount(); ++s) mesh.SetTriangles(m_SubMeshes[static_cast<std::size_t>(s)], s);
}

}  // namespace Engine::UI
