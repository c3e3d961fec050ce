#pragma once
// A collider from a Mesh's triangles (all submeshes). A convex one uses the
// hull of the vertices; a concave one uses the triangles themselves and can
// only be static or kinematic (on a dynamic body it falls back to the hull,
// with a logged warning). The mesh is read when the collider joins its
// world: call SetMesh again after changing it. Without a mesh it stays out
// of the world (no error: it is being set up).

#include <memory>

#include "engine/physics/Collider.h"

namespace Engine {

class Mesh;

class MeshCollider : public Cloneable<MeshCollider, Collider> {
public:
  const std::shared_ptr<const Mesh>& mesh() const { return m_Mesh; }
  void SetMesh(std::shared_ptr<const Mesh> mesh);
  bool convex() const { return m_Convex; }
  void SetConvex(bool convex);

  bool BuildShape(const Vector3& scale, bool dynamic, ColliderShape& out) const override;

private:
  std::shared_ptr<const Mesh> m_Mesh;
  bool m_Convex = false;
};

}  // namespace Engine
