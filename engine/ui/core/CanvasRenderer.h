#pragma once
// CanvasRenderer: what a Graphic hands the UI drawer: its mesh (in the
// graphic's local space), the material and texture of each submesh, a tint
// colour with alpha (what cross-fades move; the graphic's own colour is in
// the vertices), and the state the drawer writes back (culled, clipped,
// the alpha inherited from canvas groups, the draw depth).
//
// Every Graphic owns one (Graphic::canvasRenderer()); custom drawing
// without a Graphic is not supported.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/TextureRef.h"
#include "engine/ui/core/VertexHelper.h"

namespace Engine {
class Material;
class Mesh;
}  // namespace Engine

namespace Engine::UI {

class CanvasRenderer {
public:
  CanvasRenderer() = default;

  // --- tint ---
  const Color& GetColor() const { return m_Color; }
  void SetColor(const Color& color) { m_Color = color; }
  float GetAlpha() const { return m_Color.a; }
  void SetAlpha(float alpha) { m_Color.a = alpha; }
  // The product of the canvas groups above (written by the drawer).
  float GetInheritedAlpha() const { return m_InheritedAlpha; }
  void SetInheritedAlpha(float alpha) { m_InheritedAlpha = alpha; }

  // --- geometry ---
  void SetMesh(const VertexHelper& vertices);
  // From an engine mesh: positions, colours, uv0/uv1, normals and the
  // triangles of every submesh.
  void SetMesh(const Mesh& mesh);
  void Clear();
  int vertexCount() const { return static_cast<int>(m_Vertices.size()); }
  const std::vector<UIVertex>& vertices() const { return m_Vertices; }
  int subMeshCount() const { return static_cast<int>(m_Indices.size()); }
  const std::vector<std::uint32_t>& GetIndices(int submesh) const;
  // Bumped by every SetMesh/Clear.
  std::uint64_t meshVersion() const { return m_MeshVersion; }

  // --- materials and textures, one per submesh ---
  int materialCount() const { return static_cast<int>(m_Materials.size()); }
  void SetMaterialCount(int count);
  void SetMaterial(std::shared_ptr<Material> material, int index);
  void SetMaterial(std::shared_ptr<Material> material, TextureRef texture);
  const std::shared_ptr<Material>& GetMaterial(int index = 0) const;
  void SetTexture(TextureRef texture, int index = 0);
  const TextureRef& GetTexture(int index = 0) const;

  // --- state written by the drawer and the masks ---
  // A culled renderer is not drawn (a rect mask has it fully outside).
  bool cull() const { return m_Cull; }
  void SetCull(bool cull) { m_Cull = cull; }
  void EnableRectClipping(const Rect& clipRect) {
    m_Clipping = true;
    m_ClipRect = clipRect;
  }
  void DisableRectClipping() { m_Clipping = false; }
  bool hasRectClipping() const { return m_Clipping; }
  // In the root canvas's space.
  const Rect& clipRect() const { return m_ClipRect; }
  // Position in the root canvas's draw order (-1: not drawn last frame).
  int absoluteDepth() const { return m_AbsoluteDepth; }
  void SetAbsoluteDepth(int depth) { m_AbsoluteDepth = depth; }

private:
  Color m_Color = Color::white();
  float m_InheritedAlpha = 1.0f;
  std::vector<UIVertex> m_Vertices;
  std::vector<std::vector<std::uint32_t>> m_Indices;
  std::uint64_t m_MeshVersion = 0;
  std::vector<std::shared_ptr<Material>> m_Materials;
  std::vector<TextureRef> m_Textures;
  bool m_Cull = false;
  bool m_Clipping = false;
  Rect m_ClipRect;
  int m_AbsoluteDepth = -1;
};

}  // namespace Engine::UI
