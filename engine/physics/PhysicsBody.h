#pragma once
// One collider's body in its world (internal to the physics library).

#include <cstdint>
#include <memory>

#include <btBulletDynamicsCommon.h>

#include "engine/math/MathTypes.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

class Collider;

struct PhysicsBody {
  std::uint64_t id = 0;  // order of joining the world, for the pair keys
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the Rigidbody this body carries, if any
  RigidbodyType type = RigidbodyType::Static;
  ColliderShape shape;
  std::unique_ptr<btRigidBody> body;  // null when the shape could not be built
  // The transform's pose and scale as last pushed or written back.
  Vector3 position{0.0f};
  Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vector3 scale{1.0f};
};

}  // namespace Engine
