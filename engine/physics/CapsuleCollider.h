#pragma once
// A capsule collider along one local axis: height() is the whole length,
// caps included (at least twice the radius); the radius scales with the
// larger of the two other axes.

#include "engine/physics/Collider.h"

namespace Engine {

enum class CapsuleAxis { X = 0, Y = 1, Z = 2 };

class CapsuleCollider : public Cloneable<CapsuleCollider, Collider> {
public:
  float radius() const { return m_Radius; }
  void SetRadius(float radius);
  float height() const { return m_Height; }
  void SetHeight(float height);
  CapsuleAxis direction() const { return m_Direction; }
  void SetDirection(CapsuleAxis axis);

  bool BuildShape(const Vector3& scale, bool dynamic, ColliderShape& out) const override;

private:
  float m_Radius = 0.5f;
  float m_Height = 2.0f;
  CapsuleAxis m_Direction = CapsuleAxis::Y;
};

}  // namespace Engine
