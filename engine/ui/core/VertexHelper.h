#pragma once
// VertexHelper: the mesh a Graphic builds in OnPopulateMesh. Positions are
// in the graphic's local space (its RectTransform's rect); the drawer
// moves them to the canvas and multiplies the colours by the graphic's
// tint and the canvas groups' alpha.
//
//   void OnPopulateMesh(VertexHelper& vh) override {
//     vh.Clear();
//     const Rect r = GetPixelAdjustedRect();
//     vh.AddVert({r.xMin(), r.yMin(), 0}, color(), {0, 0});
//     ...
//     vh.AddTriangle(0, 1, 2);
//   }
//
// Triangles wind either way (the UI draws both faces). A graphic that draws
// with several textures (text with inline sprites) starts a submesh per
// texture with StartSubMesh and names the textures in
// Graphic::GetTextureForSubMesh.

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace Engine {
class Mesh;
}

namespace Engine::UI {

struct UIVertex {
  Vector3 position{0.0f};
  Color32 color{255, 255, 255, 255};
  Vector4 uv0{0.0f};
  Vector4 uv1{0.0f};
  Vector4 uv2{0.0f};
  Vector4 uv3{0.0f};
  Vector3 normal{0.0f, 0.0f, -1.0f};
  Vector4 tangent{1.0f, 0.0f, 0.0f, -1.0f};

  static UIVertex simpleVert() { return UIVertex{}; }
};

class VertexHelper {
public:
  VertexHelper() = default;
  // Takes the positions, colours, uvs, normals, tangents and first
  // submesh of a mesh (to edit a mesh made elsewhere).
  explicit VertexHelper(const Mesh& mesh);

  // Empties vertices, triangles and submeshes (keeping the storage).
  void Clear();
  int currentVertCount() const { return static_cast<int>(m_Vertices.size()); }
  // Indices of every submesh together.
  int currentIndexCount() const;

  void AddVert(const Vector3& position, const Color32& color, const Vector4& uv0, const Vector4& uv1,
               const Vector4& uv2, const Vector4& uv3, const Vector3& normal, const Vector4& tangent);
  void AddVert(const Vector3& position, const Color32& color, const Vector4& uv0, const Vector4& uv1,
               const Vector3& normal, const Vector4& tangent);
  void AddVert(const Vector3& position, const Color32& color, const Vector4& uv0);
  void AddVert(const Vector3& position, const Color32& color, const Vector2& uv0) {
    AddVert(position, color, Vector4(uv0, 0.0f, 0.0f));
  }
  void AddVert(const Vector3& position, const Color& color, const Vector2& uv0) {
    AddVert(position, color.ToColor32(), Vector4(uv0, 0.0f, 0.0f));
  }
  void AddVert(const UIVertex& vertex);
  // Indices into the vertices added so far; out of range is refused with a
  // logged error.
  void AddTriangle(int index0, int index1, int index2);
  // Four vertices (bottom-left, top-left, top-right, bottom-right) and the
  // two triangles of the quad.
  void AddUIVertexQuad(const UIVertex quad[4]);
  // Vertices with triangles from an index list (three per triangle).
  void AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices);
  // Every three vertices make a triangle.
  void AddUIVertexTriangleStream(const std::vector<UIVertex>& vertices);

  UIVertex GetUIVertex(int index) const;
  void PopulateUIVertex(UIVertex& vertex, int index) const { vertex = GetUIVertex(index); }
  void SetUIVertex(const UIVertex& vertex, int index);
  const std::vector<UIVertex>& vertices() const { return m_Vertices; }
  std::vector<UIVertex>& vertices() { return m_Vertices; }

  // The vertices as a triangle list (three per triangle), and back.
  void GetUIVertexStream(std::vector<UIVertex>& stream) const;

  // Triangles from here on go into a new submesh (an empty current one is
  // reused).
  void StartSubMesh();
  int subMeshCount() const { return static_cast<int>(m_SubMeshes.size()); }
  const std::vector<std::uint32_t>& GetIndices(int submesh = 0) const;

  // Writes everything into mesh (positions, colours, uv0/uv1, normals,
  // tangents, one submesh per StartSubMesh).
  void FillMesh(Mesh& mesh) const;

private:
  std::vector<UIVertex> m_Vertices;
  std::vector<std::vector<std::uint32_t>> m_SubMeshes{1};
};

}  // namespace Engine::UI
