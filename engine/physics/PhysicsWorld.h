#pragma once
// PhysicsWorld: the simulation of one physics scene (PhysicsScene). Every
// scene shares the default world; a scene loaded with a local physics mode
// has one of its own, made on first use and gone once the scene is
// unloaded and its colliders have left.
//
// Each Simulate is one step of exactly the given time, without sub-steps or
// interpolation, so a fresh world given the same colliders in the same
// order and the same steps reaches bit-identical poses. Worlds with
// autoSimulation() (the default world; local worlds start without it) step
// once per fixed step of the frame loop, after FixedUpdate, by
// Time::fixedDeltaTime().
//
// Queries first push the poses of moved transforms into the world, so they
// see the scene as it is, stepped or not.
//
// A dynamic body below both of its sleep thresholds for deactivationTime()
// seconds goes to sleep, and a sleeping body has exactly zero velocity. Two
// colliders that start touching in a step raise a collision enter after it
// (see CollisionListener).

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/PhysicsScene.h"

namespace Engine {

class Collider;
struct Ray;

enum class TriggerEventKind { Enter, Exit };

// One side of an overlap change: trigger is the trigger collider (either,
// when both are triggers), other the collider it met.
struct TriggerEvent {
  TriggerEventKind kind = TriggerEventKind::Enter;
  Collider* trigger = nullptr;
  Collider* other = nullptr;
};

class PhysicsWorld {
public:
  static constexpr float kDefaultMaxDistance = std::numeric_limits<float>::infinity();

  // The world of a physics scene, made on first use; null (with a logged
  // error) for a handle that is not (or no longer) valid.
  static PhysicsWorld* For(PhysicsScene scene);
  static PhysicsWorld& Default();
  // Drops every world; for tests, after FrameLoop::ResetForTests has
  // destroyed the colliders.
  static void ResetForTests();

  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  PhysicsScene scene() const { return m_Scene; }
  Vector3 gravity() const;
  void SetGravity(const Vector3& gravity);  // default (0, -9.81, 0)
  bool autoSimulation() const { return m_AutoSimulation; }
  void SetAutoSimulation(bool automatic) { m_AutoSimulation = automatic; }

  // One step of dt seconds (finite and above 0, else logged and refused);
  // then trigger events for the overlaps that began or ended.
  void Simulate(float dt);
  std::uint64_t stepCount() const { return m_StepCount; }
  // Seconds a body must stay below its sleep thresholds to sleep (Bullet's
  // 2 s unless set; finite and above 0, else logged and refused).
  float deactivationTime() const { return m_DeactivationTime; }
  void SetDeactivationTime(float seconds);
  // Starts the simulation afresh from the poses and velocities the bodies
  // have now, forgetting every contact and cache: bodies put back where they
  // were step as they did from there before, bit for bit.
  void ResetSimulationState();
  int colliderCount() const;

  // The nearest collider on a layer of the mask along the ray, within
  // maxDistance (infinite: as far as the world goes). A zero or non-finite
  // direction or a negative distance is logged and hits nothing. A ray
  // that starts inside a shape does not hit that shape.
  std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                    float maxDistance = kDefaultMaxDistance,
                                    LayerMask mask = LayerMask::Everything(),
                                    TriggerQuery triggers = TriggerQuery::Hit);
  // A tap on the screen: Raycast(camera.ScreenPointToRay(point), ...).
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kDefaultMaxDistance,
                                    LayerMask mask = LayerMask::Everything(),
                                    TriggerQuery triggers = TriggerQuery::Hit);
  // Every collider hit, once each at its nearest hit, nearest first (ties
  // in world order).
  std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                     float maxDistance = kDefaultMaxDistance,
                                     LayerMask mask = LayerMask::Everything(),
                                     TriggerQuery triggers = TriggerQuery::Hit);

  // The trigger events of the last Simulate, and those raised since by
  // colliders leaving, in the order they were raised. Colliders destroyed
  // since are not in it.
  const std::vector<TriggerEvent>& triggerEvents() const { return m_Events; }

  // Pushes the poses of moved transforms into the world.
  void SyncTransforms();

  // For the physics components: join, leave, rebuild after a change.
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Rebuild(Collider& collider);

private:
  struct Impl;
  explicit PhysicsWorld(PhysicsScene scene);
  void Dispatch(const std::vector<TriggerEvent>& events);
  void DetectTriggers();
  void DetectCollisions();
  void StopSleepingBodies();

  PhysicsScene m_Scene;
  bool m_AutoSimulation = false;
  std::uint64_t m_StepCount = 0;
  float m_DeactivationTime = 2.0f;
  std::vector<TriggerEvent> m_Events;
  std::unique_ptr<Impl> m_Impl;
};

}  // namespace Engine
