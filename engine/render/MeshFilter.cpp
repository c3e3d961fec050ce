/*
 * Swaps a shared mesh for a private copy on first request; later calls return that same copy.
 */
#include "engine/render/MeshFilter.h"

#include "engine/render/Mesh.h"

namespace Engine {

std::shared_ptr<Mesh> MeshFilter::mesh() {
  if (!m_Mesh) return nullptr;
  if (!m_Owned) {
    auto copy = std::make_shared<Mesh>(*m_Mesh);
    copy->SetName(m_Mesh->name() + " Instance");
    m_Mesh = std::move(copy);
    m_Owned = true;
  }
  return m_Mesh;
}

}  // namespace Engine
