#pragma once
// TriggerListener: a component that also derives from this hears the
// trigger overlaps of colliders on its object. Both sides of a pair hear
// it, each given the other collider. Enter comes after the physics step in
// which an overlap starts (also for a collider activated or moved into a
// trigger, and for two static colliders); Exit after the step in which it
// ends, or at once when either collider is disabled or destroyed. Only
// listeners active and enabled at that moment hear it (an object being
// deactivated is already off; one being destroyed still hears its exits).
//
//   class DoorFinder : public Cloneable<DoorFinder>, public TriggerListener {
//     void OnTriggerEnter(Collider& other) override { ... }
//   };

namespace Engine {

class Collider;

class TriggerListener {
public:
  virtual ~TriggerListener() = default;
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace Engine
