#pragma once
// What a raycast hit: the collider, the world point and surface normal
// (facing the ray), the distance along the ray and the tag of the
// collider's object at the time of the cast.

#include <string>

#include "engine/math/MathTypes.h"

namespace Engine {

class Collider;

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point{0.0f};
  Vector3 normal{0.0f};
  float distance = 0.0f;
  std::string tag;
};

// Whether a query sees trigger colliders.
enum class TriggerQuery { Hit, Ignore };

}  // namespace Engine
