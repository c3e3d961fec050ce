#pragma once
// The Bullet shape a collider builds (internal to the physics library):
// the shape and, for a triangle mesh, the triangles it refers to.

#include <memory>

#include <btBulletCollisionCommon.h>

#include "engine/math/MathTypes.h"

namespace Engine {

struct ColliderShape {
  std::unique_ptr<btStridingMeshInterface> triangles;  // kept alive for the shape
  std::unique_ptr<btCollisionShape> shape;
};

inline btVector3 ToBullet(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 FromBullet(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBullet(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion FromBullet(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }

}  // namespace Engine
