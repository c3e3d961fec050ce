/*
 * Builds a Bullet box from the size and scale; changing the size calls ShapeChanged.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/ColliderShape.h"

namespace Engine {

void BoxCollider::SetSize(const Vector3& size) {
  m_Size = size;
  ShapeChanged();
}

bool BoxCollider::BuildShape(const Vector3& scale, bool /*dynamic*/, ColliderShape& out) const {
  // Bullet takes half extents, and abs absorbs mirroring: size 2 at scale -3 gives 3.
  const Vector3 half = glm::abs(m_Size * scale) * 0.5f;
  if (!std::isfinite(half.x) || !std::isfinite(half.y) || !std::isfinite(half.z)) {
    Log::Error("BoxCollider on '" + name() + "': the size is not a number");
    return false;
  }
  out.shape = std::make_unique<btBoxShape>(ToBullet(half));
  return true;
}

}  // namespace Engine
