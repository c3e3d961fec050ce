/*
 * Keeps vertices in four parallel arrays and triangles as index lists, one per submesh, and hands
 * them all to a Mesh at the end. A generator picks a submesh, adds vertices and passes the
 * returned indices to the triangle and quad calls, which all end in AddTriangle. Indices are not
 * range-checked, so vertices go in before the triangles that name them.
 */
#include "engine/render/geometry/MeshBuilder.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "engine/render/Mesh.h"

namespace Engine {

// The lists only ever grow: index 2 on a new builder makes three. A negative index becomes 0, so
// m_Current stays valid for AddTriangle.
void MeshBuilder::SetSubmesh(int index) {
  if (index < 0) index = 0;
  if (static_cast<size_t>(index) >= m_Submeshes.size()) m_Submeshes.resize(static_cast<size_t>(index) + 1);
  m_Current = index;
}

std::uint32_t MeshBuilder::AddVertex(const Vector3& position, const Vector3& normal, const Vector2& uv0,
                                     const Vector2& uv1) {
  m_Positions.push_back(position);
  m_Normals.push_back(normal);
  m_Uv0.push_back(uv0);
  m_Uv1.push_back(uv1);
  return static_cast<std::uint32_t>(m_Positions.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  std::vector<std::uint32_t>& list = m_Submeshes[static_cast<size_t>(m_Current)];
  list.push_back(a);
  list.push_back(b);
  list.push_back(c);
}

void MeshBuilder::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

void MeshBuilder::AddTriangleFacing(std::uint32_t a, std::uint32_t b, std::uint32_t c, const Vector3& outward) {
  const Vector3 n = glm::cross(m_Positions[c] - m_Positions[a], m_Positions[b] - m_Positions[a]);
  if (glm::dot(n, outward) < 0.0f) {
    AddTriangle(a, c, b);
  } else {
    AddTriangle(a, b, c);
  }
}

void MeshBuilder::AddQuadFacing(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d,
                                const Vector3& outward) {
  // Crossing the diagonals still gives a direction when two neighbouring corners coincide, where
  // one of the two triangles has no area.
  const Vector3 n = glm::cross(m_Positions[d] - m_Positions[b], m_Positions[c] - m_Positions[a]);
  if (glm::dot(n, outward) < 0.0f) {
    AddQuad(a, d, c, b);
  } else {
    AddQuad(a, b, c, d);
  }
}

int MeshBuilder::triangleCount() const {
  size_t n = 0;
  for (const auto& list : m_Submeshes) n += list.size() / 3;
  return static_cast<int>(n);
}

void MeshBuilder::Transform(const Matrix4x4& matrix, std::uint32_t firstVertex) {
  const glm::mat3 linear(matrix);
  // Keeps normals perpendicular under uneven scale: with x doubled, (0.71, 0.71, 0) ends as about
  // (0.45, 0.89, 0) once normalised.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
  for (size_t i = firstVertex; i < m_Positions.size(); ++i) {
    m_Positions[i] = Vector3(matrix * Vector4(m_Positions[i], 1.0f));
    const Vector3 n = normalMatrix * m_Normals[i];
    const float len = glm::length(n);
    // A zero normal stays zero instead of being divided by its length.
    m_Normals[i] = len > 0.0f ? n / len : n;
  }
  if (glm::determinant(linear) >= 0.0f) return;
  for (auto& list : m_Submeshes) {
    for (size_t t = 0; t + 2 < list.size(); t += 3) {
      // A triangle that also uses an older, unmoved vertex keeps its order.
      if (list[t] >= firstVertex && list[t + 1] >= firstVertex && list[t + 2] >= firstVertex) {
        std::swap(list[t + 1], list[t + 2]);
      }
    }
  }
}

std::shared_ptr<Mesh> MeshBuilder::Build(const std::string& name) const {
  auto mesh = std::make_shared<Mesh>(name);
  mesh->SetVertices(m_Positions);
  mesh->SetNormals(m_Normals);
  mesh->SetUV0(m_Uv0);
  mesh->SetUV1(m_Uv1);
  mesh->SetSubMeshCount(static_cast<int>(m_Submeshes.size()));
  for (size_t i = 0; i < m_Submeshes.size(); ++i) mesh->SetTriangles(m_Submeshes[i], static_cast<int>(i));
  if (!m_Positions.empty()) mesh->RecalculateTangents();
  return mesh;
}

}  // namespace Engine
