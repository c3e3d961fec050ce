#pragma once
// A sphere collider; a non-uniform scale takes its largest axis.

#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider : public Cloneable<SphereCollider, Collider> {
public:
  float radius() const { return m_Radius; }
  void SetRadius(float radius);

  bool BuildShape(const Vector3& scale, bool dynamic, ColliderShape& out) const override;

private:
  float m_Radius = 0.5f;
};

}  // namespace Engine
