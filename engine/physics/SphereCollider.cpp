/*
 * Builds the Bullet sphere for a collider from its radius and scale; a radius change is announced
 * through ShapeChanged.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/ColliderShape.h"

namespace Engine {

void SphereCollider::SetRadius(float radius) {
  m_Radius = radius;
  ShapeChanged();
}

bool SphereCollider::BuildShape(const Vector3& scale, bool /*dynamic*/, ColliderShape& out) const {
  // A radius of 0.5 under scale (1, 3, 2) gives 1.5.
  const float radius = std::abs(m_Radius) * std::max({scale.x, scale.y, scale.z});
  if (!std::isfinite(radius)) {
    Log::Error("SphereCollider on '" + name() + "': the radius is not a number");
    return false;
  }
  out.shape = std::make_unique<btSphereShape>(radius);
  return true;
}

}  // namespace Engine
