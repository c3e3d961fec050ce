#pragma once
// Collects vertices and per-submesh triangle lists for the generators, then
// turns them into a Mesh with tangents and bounds.
//
// Winding is the Mesh's: front faces counter-clockwise seen from outside in
// the engine's left-handed axes, so the outward normal of a, b, c is
// cross(c - a, b - a).
// Texture space: uv (0, 0) is the bottom left of an image, and on every face
// u runs to the right as a viewer in front of the face sees it with the
// engine's axes (+X right, +Y up, +Z forward).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"

namespace Engine {

class Mesh;

class MeshBuilder {
public:
  // Later triangles go to this submesh (created, with any below it, on first use).
  void SetSubmesh(int index);
  int currentSubmesh() const { return m_Current; }
  int submeshCount() const { return static_cast<int>(m_Submeshes.size()); }

  std::uint32_t AddVertex(const Vector3& position, const Vector3& normal, const Vector2& uv0,
                          const Vector2& uv1 = Vector2(0.0f));
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  // a, b, c, d in order around the quad, counter-clockwise seen from its front
  // (as two triangles a, b, c and a, c, d).
  void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
  // The same in either order: wound so the front faces along outward.
  void AddTriangleFacing(std::uint32_t a, std::uint32_t b, std::uint32_t c, const Vector3& outward);
  void AddQuadFacing(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, const Vector3& outward);

  // Moves, rotates and scales the vertices from firstVertex on (normals by
  // the inverse transpose). A transform that mirrors also reverses the
  // winding of the triangles that use only those vertices.
  void Transform(const Matrix4x4& matrix, std::uint32_t firstVertex = 0);

  int vertexCount() const { return static_cast<int>(m_Positions.size()); }
  int triangleCount() const;
  const std::vector<Vector3>& positions() const { return m_Positions; }
  const std::vector<Vector3>& normals() const { return m_Normals; }
  const std::vector<Vector2>& uv0() const { return m_Uv0; }
  const std::vector<std::uint32_t>& indices(int submesh) const { return m_Submeshes.at(submesh); }

  // The mesh of everything added so far, with tangents from uv0; empty
  // submeshes are kept so submesh numbers stay what the generator documents.
  std::shared_ptr<Mesh> Build(const std::string& name) const;

private:
  std::vector<Vector3> m_Positions;
  std::vector<Vector3> m_Normals;
  std::vector<Vector2> m_Uv0;
  std::vector<Vector2> m_Uv1;
  std::vector<std::vector<std::uint32_t>> m_Submeshes{1};
  int m_Current = 0;
};

}  // namespace Engine
