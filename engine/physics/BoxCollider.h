#pragma once
// A box collider: size() is the full edge length on each local axis.

#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Cloneable<BoxCollider, Collider> {
public:
  const Vector3& size() const { return m_Size; }
  void SetSize(const Vector3& size);

  bool BuildShape(const Vector3& scale, bool dynamic, ColliderShape& out) const override;

private:
  Vector3 m_Size{1.0f};
};

}  // namespace Engine
