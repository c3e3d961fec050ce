/*
 * Stores the geometry, materials and textures that a graphic supplies for drawing. Geometry is
 * copied in, with one index list per submesh, and each change to it raises a version number so a
 * reader can tell that its copy is stale. Materials and textures sit in parallel arrays that
 * SetMaterialCount resizes together, while the getters answer a bad index with a shared empty
 * value.
 */
#include "engine/ui/core/CanvasRenderer.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine::UI {

void CanvasRenderer::SetMesh(const VertexHelper& vertices) {
  // Copied into the storage of the last mesh: a mesh no larger than the
  // last allocates nothing.
  m_Vertices.assign(vertices.vertices().begin(), vertices.vertices().end());
  // Submeshes that remain keep their index lists' storage for the assign below; surplus lists are
  // dropped.
  m_Indices.resize(static_cast<std::size_t>(vertices.subMeshCount()));
  for (int s = 0; s < vertices.subMeshCount(); ++s) {
    const auto& indices = vertices.GetIndices(s);
    m_Indices[static_cast<std::size_t>(s)].assign(indices.begin(), indices.end());
  }
  ++m_MeshVersion;
}

void CanvasRenderer::SetMesh(const Mesh& mesh) {
  // The helper converts the vertices only; the indices come from the mesh itself, submesh by
  // submesh, so the division into submeshes is kept.
  VertexHelper vh(mesh);
  m_Vertices = vh.vertices();
  m_Indices.clear();
  for (int s = 0; s < mesh.subMeshCount(); ++s) m_Indices.push_back(mesh.GetTriangles(s));
  ++m_MeshVersion;
}

void CanvasRenderer::Clear() {
  m_Vertices.clear();
  m_Indices.clear();
  ++m_MeshVersion;
}

const std::vector<std::uint32_t>& CanvasRenderer::GetIndices(int submesh) const {
  static const std::vector<std::uint32_t> empty;
  if (submesh < 0 || submesh >= subMeshCount()) return empty;
  return m_Indices[static_cast<std::size_t>(submesh)];
}

void CanvasRenderer::SetMaterialCount(int count) {
  count = std::max(0, count);
  // Both arrays must change length together, because the setters check an index against the
  // material count alone before writing to either.
  m_Materials.resize(static_cast<std::size_t>(count));
  m_Textures.resize(static_cast<std::size_t>(count));
}

void CanvasRenderer::SetMaterial(std::shared_ptr<Material> material, int index) {
  if (index < 0) return;
  // Growing leaves the slots between empty: index 2 on an empty renderer makes three slots, with 0
  // and 1 holding null.
  if (index >= materialCount()) SetMaterialCount(index + 1);
  m_Materials[static_cast<std::size_t>(index)] = std::move(material);
}

void CanvasRenderer::SetMaterial(std::shared_ptr<Material> material, TextureRef texture) {
  // Any slots beyond the first are released, leaving exactly one material and texture pair.
  SetMaterialCount(1);
  m_Materials[0] = std::move(material);
  m_Textures[0] = std::move(texture);
}

const std::shared_ptr<Material>& CanvasRenderer::GetMaterial(int index) const {
  static const std::shared_ptr<Material> none;
  if (index < 0 || index >= materialCount()) return none;
  return m_Materials[static_cast<std::size_t>(index)];
}

void CanvasRenderer::SetTexture(TextureRef texture, int index) {
  if (index < 0) return;
  if (index >= materialCount()) SetMaterialCount(index + 1);
  m_Textures[static_cast<std::size_t>(index)] = std::move(texture);
}

const TextureRef& CanvasRenderer::GetTexture(int index) const {
  static const TextureRef none;
  if (index < 0 || index >= static_cast<int>(m_Textures.size())) return none;
  return m_Textures[static_cast<std::size_t>(index)];
}

}  // namespace Engine::UI
