#pragma once
// CollisionListener: a component that also derives from this hears the
// contacts of its object's (non-trigger) colliders with others. Enter comes
// after the physics step in which two colliders start touching, once per
// pair until they part; both sides hear it, each given the other collider
// and the tag its object had at that moment. Only listeners active and
// enabled at that moment hear it.
//
//   class Pebble : public Cloneable<Pebble>, public CollisionListener {
//     void OnCollisionEnter(const Collision& c) override { ... }
//   };

#include <string>

namespace Engine {

class Collider;

struct Collision {
  Collider* other = nullptr;
  std::string otherTag;
};

class CollisionListener {
public:
  virtual ~CollisionListener() = default;
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
};

}  // namespace Engine
