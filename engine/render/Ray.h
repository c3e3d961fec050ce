#pragma once
// A half-line from an origin along a unit direction.

#include "engine/math/MathTypes.h"

namespace Engine {

struct Ray {
  Vector3 origin{0.0f};
  Vector3 direction{0.0f, 0.0f, 1.0f};

  Ray() = default;
  // The direction is normalised (a zero direction stays zero).
  Ray(const Vector3& origin_, const Vector3& direction_);

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
