/*
 * Builds a Bullet capsule along the chosen local axis from the scaled radius and height; each
 * setter stores its value and then calls ShapeChanged.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/ColliderShape.h"

namespace Engine {

void CapsuleCollider::SetRadius(float radius) {
  m_Radius = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  m_Height = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleAxis axis) {
  m_Direction = axis;
  ShapeChanged();
}

bool CapsuleCollider::BuildShape(const Vector3& scale, bool /*dynamic*/, ColliderShape& out) const {
  const int axis = static_cast<int>(m_Direction);
  // The axis indexes scale below, so a value cast from outside the enum must stop here.
  if (axis < 0 || axis > 2) {
    Log::Error("CapsuleCollider on '" + name() + "': no such axis " + std::to_string(axis));
    return false;
  }
  // The modulo picks the other two axes. For Y at scale (2, 3, 1), across is 2, so radius 0.5
  // becomes 1, height 2 becomes 6, and the cylinder is 4 long.
  const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  const float radius = std::abs(m_Radius) * across;
  const float height = std::abs(m_Height) * scale[axis];
  if (!std::isfinite(radius) || !std::isfinite(height)) {
    Log::Error("CapsuleCollider on '" + name() + "': the radius or height is not a number");
    return false;
  }
  // Bullet's height is the cylinder between the caps.
  const float cylinder = std::max(0.0f, height - 2.0f * radius);
  switch (m_Direction) {
    case CapsuleAxis::X: out.shape = std::make_unique<btCapsuleShapeX>(radius, cylinder); break;
    case CapsuleAxis::Y: out.shape = std::make_unique<btCapsuleShape>(radius, cylinder); break;
    case CapsuleAxis::Z: out.shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder); break;
  }
  return true;
}

}  // namespace Engine
