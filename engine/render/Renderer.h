#pragma once
// Renderer: the base of components that draw (MeshRenderer, SpriteRenderer).
// Submesh i of what it draws takes material i; submeshes past the material
// list are not drawn. The layer comes from the object.
//
// sharedMaterial/sharedMaterials are the materials as given, shared with
// every other renderer that uses them. material/materials make this
// renderer's own copies on first use (named "<name> (Instance)") and return
// the same copies afterwards; a clone of the renderer makes its own again.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/render/Bounds.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Component.h"

namespace Engine {

class Material;
class Mesh;

class Renderer : public Component {
public:
  ~Renderer() override;

  int materialCount() const { return static_cast<int>(m_Materials.size()); }
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return m_Materials; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  std::shared_ptr<Material> sharedMaterial() const;
  // Replaces the first material (adds one when there is none).
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own copy of the first material; null when there is none.
  std::shared_ptr<Material> material();
  // Own copies of every material.
  std::vector<std::shared_ptr<Material>> materials();
  // Sets the first material as this renderer's own (no copy is made).
  void SetMaterial(std::shared_ptr<Material> material);

  // Values laid over the materials for this renderer alone; an empty block
  // removes them.
  void SetPropertyBlock(const MaterialPropertyBlock& block) { m_PropertyBlock = block; }
  void GetPropertyBlock(MaterialPropertyBlock& out) const { out = m_PropertyBlock; }
  const MaterialPropertyBlock& propertyBlock() const { return m_PropertyBlock; }

  // Order among renderers of the same queue: lower draws first.
  int sortingOrder() const { return m_SortingOrder; }
  void SetSortingOrder(int order) { m_SortingOrder = order; }

  int layer() const;
  // True when some camera drew it in the last frame that rendered.
  bool isVisible() const { return m_VisibleFrame >= 0 && m_VisibleFrame + 1 >= s_RenderFrame; }

  // The mesh drawn, its bounds in world space, and the matrix it is drawn with.
  virtual const Mesh* drawMesh() const = 0;
  virtual Bounds bounds() const;
  virtual Matrix4x4 drawMatrix() const;

  // Every enabled renderer on an object active in the hierarchy.
  static const std::vector<Renderer*>& all();

  // --- for the render pipeline ---
  std::uint64_t creationSequence() const { return m_Sequence; }
  // Per-renderer property values (the block, plus what a subclass sets).
  virtual const MaterialPropertyBlock* drawProperties() const {
    return m_PropertyBlock.isEmpty() ? nullptr : &m_PropertyBlock;
  }
  // The joint palette a skinned renderer draws with (mesh space to mesh
  // space, one matrix per joint), computed for this frame; null when the
  // mesh is drawn unskinned. When there is one, bounds() is where the
  // pipeline culls.
  virtual const std::vector<Matrix4x4>* drawJointMatrices() { return nullptr; }
  void MarkVisible(std::int64_t renderFrame) { m_VisibleFrame = renderFrame; }
  static void SetRenderFrame(std::int64_t frame) { s_RenderFrame = frame; }

protected:
  Renderer();
  // Shares the materials; own copies are made again by the copy.
  Renderer(const Renderer& other);

  void OnEnable() override;
  void OnDisable() override;

  MaterialPropertyBlock m_PropertyBlock;

private:
  void Unregister();

  std::vector<std::shared_ptr<Material>> m_Materials;
  std::vector<bool> m_OwnsMaterial;
  int m_SortingOrder = 0;
  std::uint64_t m_Sequence;
  std::int64_t m_VisibleFrame = -1;
  int m_RegistryIndex = -1;
  static inline std::int64_t s_RenderFrame = 0;
};

}  // namespace Engine
