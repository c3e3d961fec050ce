#pragma once
// Mesh: vertex attributes and one or more submeshes of triangles, shared by
// the renderers that draw it (hold it as std::shared_ptr<Mesh>).
//
//   auto mesh = std::make_shared<Mesh>("Quad");
//   mesh->SetVertices({{0,0,0}, {1,0,0}, {1,1,0}, {0,1,0}});
//   mesh->SetUV0({{0,0}, {1,0}, {1,1}, {0,1}});
//   mesh->SetTriangles({0, 2, 1, 0, 3, 2});
//   mesh->RecalculateNormals();
//
// Every attribute other than the positions is either empty or has exactly
// one entry per vertex; an attribute of another length is refused with a
// logged error. Set the vertices before the triangles: indices are checked
// against the vertex count.
//
// Front faces wind counter-clockwise as seen from outside (from where the
// camera sees them drawn). The engine's axes are left-handed (+X right, +Y
// up, +Z forward), so the outward normal of a front face a, b, c is
// normalize(cross(c - a, b - a)), not cross(b - a, c - a).
//
// Each change bumps version(), which renderer back-ends compare with what
// they uploaded last.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/ext/vector_uint4_sized.hpp>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Bounds.h"
#include "engine/render/GpuResource.h"

namespace Engine {

// Joint indices of one vertex for skinning (up to four influences).
using JointIndices = glm::u16vec4;

class Mesh : public Asset {
public:
  Mesh();
  explicit Mesh(std::string name);
  // A copy has the same data and a version of its own; nothing uploaded by
  // the source is shared.
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh& other);
  ~Mesh() override;
  const char* kindName() const override { return "Mesh"; }

  // --- vertex attributes ---
  int vertexCount() const { return static_cast<int>(m_Vertices.size()); }
  const std::vector<Vector3>& vertices() const { return m_Vertices; }
  // Also recomputes the bounds. Triangles that refer past the new vertex
  // count are dropped with a logged error.
  void SetVertices(std::vector<Vector3> vertices);

  const std::vector<Vector3>& normals() const { return m_Normals; }
  bool SetNormals(std::vector<Vector3> normals);
  // xyz the tangent, w the handedness of the bitangent (+1 or -1).
  const std::vector<Vector4>& tangents() const { return m_Tangents; }
  bool SetTangents(std::vector<Vector4> tangents);
  const std::vector<Color>& colors() const { return m_Colors; }
  bool SetColors(std::vector<Color> colors);
  // Texture coordinates: channel 0 for the main textures, channel 1 for a
  // second set (light or detail maps).
  const std::vector<Vector2>& uv0() const { return m_UV[0]; }
  const std::vector<Vector2>& uv1() const { return m_UV[1]; }
  bool SetUV0(std::vector<Vector2> uv) { return SetUVs(0, std::move(uv)); }
  bool SetUV1(std::vector<Vector2> uv) { return SetUVs(1, std::move(uv)); }
  static constexpr int kUVChannels = 2;
  const std::vector<Vector2>& GetUVs(int channel) const;
  bool SetUVs(int channel, std::vector<Vector2> uv);

  // Skinning data; drawn unskinned until a skinned renderer uses them.
  const std::vector<JointIndices>& joints() const { return m_Joints; }
  bool SetJoints(std::vector<JointIndices> joints);
  const std::vector<Vector4>& weights() const { return m_Weights; }
  bool SetWeights(std::vector<Vector4> weights);
  // The inverse bind matrix of each joint.
  const std::vector<Matrix4x4>& bindposes() const { return m_Bindposes; }
  void SetBindposes(std::vector<Matrix4x4> bindposes);

  // --- submeshes ---
  int subMeshCount() const { return static_cast<int>(m_SubMeshes.size()); }
  // Adds empty submeshes or drops the last ones.
  void SetSubMeshCount(int count);
  // Three indices per triangle. False (and nothing changed, with a logged
  // error) for a count not a multiple of three, an index past vertexCount()
  // or a submesh out of range; submesh == subMeshCount() appends one.
  bool SetTriangles(std::vector<std::uint32_t> triangles, int submesh = 0);
  const std::vector<std::uint32_t>& GetTriangles(int submesh) const;
  // Every submesh's indices one after another.
  std::vector<std::uint32_t> triangles() const;
  // Index counts of all submeshes together and where one starts in triangles().
  int indexCount() const;
  int GetIndexStart(int submesh) const;

  // Empties the mesh (one empty submesh remains); the name stays.
  void Clear();

  // --- derived data ---
  // Smooth normals: each vertex gets the area-weighted average of the faces
  // that use it. Vertices that share a position but not an index stay apart
  // (that is how hard edges are made).
  void RecalculateNormals();
  // From the normals and uv0 (both needed; logged error otherwise).
  void RecalculateTangents();
  void RecalculateBounds();
  const Bounds& bounds() const { return m_Bounds; }
  void SetBounds(const Bounds& bounds);

  // A hint that the mesh changes often (uploaded to stream-friendly buffers).
  void MarkDynamic() { m_Dynamic = true; }
  bool isDynamic() const { return m_Dynamic; }

  // Bumped by every change; starts at 1.
  std::uint64_t version() const { return m_Version; }

  // Every attribute length fits the vertex count and every index is in
  // range (the setters keep it so; this is for back-ends before an upload).
  bool IsValid() const;

  // For renderer back-ends: what they keep for this mesh.
  GpuResource* gpuData() const { return m_Gpu.get(); }
  void SetGpuData(std::unique_ptr<GpuResource> data) const { m_Gpu = std::move(data); }

private:
  template <class T>
  bool SetAttribute(std::vector<T>& target, std::vector<T>&& values, const char* what);
  void Touch() { ++m_Version; }

  void OnDestroy() override { Clear(); }

  std::vector<Vector3> m_Vertices;
  std::vector<Vector3> m_Normals;
  std::vector<Vector4> m_Tangents;
  std::vector<Color> m_Colors;
  std::vector<Vector2> m_UV[kUVChannels];
  std::vector<JointIndices> m_Joints;
  std::vector<Vector4> m_Weights;
  std::vector<Matrix4x4> m_Bindposes;
  std::vector<std::vector<std::uint32_t>> m_SubMeshes;
  Bounds m_Bounds;
  std::uint64_t m_Version = 1;
  bool m_Dynamic = false;
  mutable std::unique_ptr<GpuResource> m_Gpu;
};

}  // namespace Engine
