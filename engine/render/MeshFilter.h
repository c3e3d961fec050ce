#pragma once
// MeshFilter: the mesh a MeshRenderer on the same object draws.
// sharedMesh is the mesh as given (shared); mesh makes this filter's own
// copy on first use, so changing it leaves other users alone.

#include <memory>

#include "engine/scene/Component.h"

namespace Engine {

class Mesh;

class MeshFilter : public Cloneable<MeshFilter> {
public:
  MeshFilter() = default;
  // Shares the mesh; an own copy is made again by the copy.
  MeshFilter(const MeshFilter& other) : Cloneable(other), m_Mesh(other.m_Mesh) {}

  const std::shared_ptr<Mesh>& sharedMesh() const { return m_Mesh; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    m_Mesh = std::move(mesh);
    m_Owned = false;
  }
  // Own copy (named "<name> Instance"); null when there is no mesh.
  std::shared_ptr<Mesh> mesh();
  // Sets the mesh as this filter's own.
  void SetMesh(std::shared_ptr<Mesh> mesh) {
    m_Mesh = std::move(mesh);
    m_Owned = m_Mesh != nullptr;
  }

private:
  std::shared_ptr<Mesh> m_Mesh;
  bool m_Owned = false;
};

}  // namespace Engine
