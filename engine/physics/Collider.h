#pragma once
// Collider: the shape of a scene object in its scene's physics world. It
// joins the world while active and enabled, on the object's layer (read at
// query time, so a layer change needs no rebuild) and at the object's
// world pose and scale, offset by center() in the object's own space.
//
// Without a Rigidbody on the same object the collider is static: it follows
// its transform when moved but is never pushed. A trigger takes part in no
// collision response; its overlaps raise trigger enter and exit events (see
// TriggerListener). A shape that cannot be built (an empty mesh, a size that
// is not a number) is logged and leaves the collider out of every query.

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

namespace Engine {

class PhysicsWorld;
class Rigidbody;
struct ColliderShape;
struct PhysicsBody;

// How a surface answers a contact: Coulomb friction and bounciness (0: no
// bounce). Bullet combines a pair by multiplying.
struct PhysicsMaterial {
  float friction = 0.6f;
  float restitution = 0.0f;
};

class Collider : public Component {
public:
  ~Collider() override;

  bool isTrigger() const { return m_IsTrigger; }
  void SetIsTrigger(bool trigger);
  const Vector3& center() const { return m_Center; }
  void SetCenter(const Vector3& center);
  const PhysicsMaterial& material() const { return m_Material; }
  void SetMaterial(const PhysicsMaterial& material);

  // The world it is in; null while inactive or disabled.
  PhysicsWorld* world() const { return m_World; }
  // The Rigidbody that moves it (on the same object); null for a static collider.
  Rigidbody* attachedRigidbody() const;

  // Builds the Bullet shape at this world scale (absolute values). A
  // dynamic body needs a convex shape. False, with a logged error, for a
  // shape that cannot be built.
  virtual bool BuildShape(const Vector3& scale, bool dynamic, ColliderShape& out) const = 0;

protected:
  Collider() = default;
  // Copies the settings; the copy is in no world.
  Collider(const Collider& other);

  void OnEnable() override;
  void OnDisable() override;
  // Rebuilds the body after a change of shape settings.
  void ShapeChanged();

private:
  friend class PhysicsWorld;
  friend class Rigidbody;

  bool m_IsTrigger = false;
  Vector3 m_Center{0.0f};
  PhysicsMaterial m_Material;
  PhysicsWorld* m_World = nullptr;
  PhysicsBody* m_Body = nullptr;  // owned by m_World
};

}  // namespace Engine
