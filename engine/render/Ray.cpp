/*
 * Scales the direction to length 1, or to zero when its length is 1e-20 or less, avoiding division
 * by almost nothing.
 */
#include "engine/render/Ray.h"

#include <glm/geometric.hpp>

namespace Engine {

Ray::Ray(const Vector3& origin_, const Vector3& direction_) : origin(origin_) {
  const float len = glm::length(direction_);
  direction = len > 1e-20f ? direction_ / len : Vector3(0.0f);
}

}  // namespace Engine
