/*
 * Holds a renderer's materials and keeps the global list of enabled renderers. Each material slot
 * has an ownership flag: shared setters clear it, and asking for an own material copies the slot
 * once and sets it. Enabling adds the renderer to the list and disabling or destroying removes it,
 * with the stored index telling where it sits. World bounds and the draw matrix come from the mesh
 * and the transform.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

std::vector<Renderer*>& Registry() {
  static std::vector<Renderer*> all;
  return all;
}

std::uint64_t NextSequence() {
  static std::uint64_t next = 0;
  return ++next;
}

}  // namespace

Renderer::Renderer() : m_Sequence(NextSequence()) {}

// The copy takes a new sequence number and starts outside the registry, since its index keeps the
// default -1. All ownership flags start false, so changing a material through one renderer's own
// copy does not affect the other.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      m_PropertyBlock(other.m_PropertyBlock),
      m_Materials(other.m_Materials),
      m_OwnsMaterial(other.m_Materials.size(), false),
      m_SortingOrder(other.m_SortingOrder),
      m_Sequence(NextSequence()) {}

// Covers a renderer destroyed while still enabled, which would leave a dangling pointer in the
// registry; after OnDisable it does nothing.
Renderer::~Renderer() { Unregister(); }

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  m_Materials = std::move(materials);
  // Both vectors must keep the same length, as they are indexed together.
  m_OwnsMaterial.assign(m_Materials.size(), false);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const { return m_Materials.empty() ? nullptr : m_Materials[0]; }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (m_Materials.empty()) {
    m_Materials.push_back(std::move(material));
    m_OwnsMaterial.push_back(false);
  } else {
    m_Materials[0] = std::move(material);
    m_OwnsMaterial[0] = false;
  }
}

std::shared_ptr<Material> Renderer::material() {
  if (m_Materials.empty() || !m_Materials[0]) return nullptr;
  if (!m_OwnsMaterial[0]) {
    auto copy = std::make_shared<Material>(*m_Materials[0]);
    copy->SetName(m_Materials[0]->name() + " (Instance)");
    m_Materials[0] = std::move(copy);
    m_OwnsMaterial[0] = true;
  }
  return m_Materials[0];
}

// Null slots stay null and keep their place, because the position selects the submesh. The
// returned vector is a copy, so replacing its elements does not change this renderer.
std::vector<std::shared_ptr<Material>> Renderer::materials() {
  for (std::size_t i = 0; i < m_Materials.size(); ++i) {
    if (m_Materials[i] && !m_OwnsMaterial[i]) {
      auto copy = std::make_shared<Material>(*m_Materials[i]);
      copy->SetName(m_Materials[i]->name() + " (Instance)");
      m_Materials[i] = std::move(copy);
      m_OwnsMaterial[i] = true;
    }
  }
  return m_Materials;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
  SetSharedMaterial(std::move(material));
  // Slot 0 exists by now, because SetSharedMaterial adds it when the list is empty. A null
  // material is not marked as owned.
  m_OwnsMaterial[0] = m_Materials[0] != nullptr;
}

int Renderer::layer() const { return sceneObject() ? sceneObject()->layer() : 0; }

Bounds Renderer::bounds() const {
  const Mesh* mesh = drawMesh();
  // With no mesh, the bounds shrink to a zero-size box at the object's position.
  if (mesh == nullptr) return Bounds(transform() ? transform()->position() : Vector3(0.0f), Vector3(0.0f));
  return mesh->bounds().Transformed(drawMatrix());
}

Matrix4x4 Renderer::drawMatrix() const { return transform() ? transform()->localToWorldMatrix() : Matrix4x4(1.0f); }

// This is the live list: enabling or disabling a renderer while looping over it moves entries and
// can invalidate iterators.
const std::vector<Renderer*>& Renderer::all() { return Registry(); }

void Renderer::OnEnable() {
  // Already registered; a second entry would survive removal, since only one index is stored.
  if (m_RegistryIndex >= 0) return;
  auto& r = Registry();
  m_RegistryIndex = static_cast<int>(r.size());
  r.push_back(this);
}

void Renderer::OnDisable() { Unregister(); }

void Renderer::Unregister() {
  if (m_RegistryIndex < 0) return;
  auto& r = Registry();
  // Swap-remove: draw order never depends on the registry's order (ties
  // sort by creation sequence).
  const std::size_t i = static_cast<std::size_t>(m_RegistryIndex);
  // With three entries, removing index 0 moves the last into slot 0 and sets its index to 0. The
  // last entry itself needs no move.
  if (i + 1 != r.size()) {
    r[i] = r.back();
    r[i]->m_RegistryIndex = static_cast<int>(i);
  }
  r.pop_back();
  m_RegistryIndex = -1;
}

}  // namespace Engine
