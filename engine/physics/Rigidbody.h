#pragma once
// Rigidbody: makes the colliders of its object move as one body. Static
// bodies never move by themselves; kinematic ones follow their transform
// and push dynamic ones; dynamic ones are moved by the simulation, which
// writes their pose back to the transform after each step (moving the
// transform of a dynamic body teleports it).
//
// The first active collider of the object carries the body; a dynamic body
// with further colliders logs a warning and they follow it kinematically.
// Settings made before the body exists (no collider yet, inactive object)
// are kept and applied when it is built.

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

namespace Engine {

struct PhysicsBody;

enum class RigidbodyType { Static, Kinematic, Dynamic };

// Force: a force in newtons over the next step; Acceleration: the same
// scaled by the mass; Impulse: a change of momentum at once; VelocityChange:
// a change of velocity at once, whatever the mass. Torques likewise.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody : public Cloneable<Rigidbody> {
public:
  Rigidbody() = default;
  // Copies the settings; the copy has no body yet.
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override;

  RigidbodyType bodyType() const { return m_Type; }
  void SetBodyType(RigidbodyType type);
  // Above 0 (a refused value is logged and the mass kept); used by dynamic bodies.
  float mass() const { return m_Mass; }
  void SetMass(float mass);
  // The share of velocity lost per second, from 0 to 1 (outside it: logged
  // and kept).
  float linearDamping() const { return m_LinearDamping; }
  void SetLinearDamping(float damping);
  float angularDamping() const { return m_AngularDamping; }
  void SetAngularDamping(float damping);
  bool useGravity() const { return m_UseGravity; }
  void SetUseGravity(bool use);
  // Below both speeds for Bullet's deactivation time (2 s), a dynamic body
  // sleeps until something touches or wakes it.
  float sleepLinearThreshold() const { return m_SleepLinear; }
  float sleepAngularThreshold() const { return m_SleepAngular; }
  void SetSleepThresholds(float linear, float angular);

  Vector3 velocity() const;
  void SetVelocity(const Vector3& velocity);
  Vector3 angularVelocity() const;  // radians per second, world axes
  void SetAngularVelocity(const Vector3& velocity);

  // World-space force or torque through the centre of mass; dynamic bodies
  // only (anything else, or a body not in a world, logs a warning).
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

  bool IsSleeping() const;
  void WakeUp();
  // In a world now (an active collider carries it).
  bool hasBody() const { return m_Body != nullptr; }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  friend class PhysicsWorld;
  // Rebuilds the bodies of this object's colliders after a change of type.
  void RebuildColliders();
  bool CanTakeForces(const char* what) const;
  bool SetDampingChecked(float& target, float value, const char* what);

  RigidbodyType m_Type = RigidbodyType::Dynamic;
  float m_Mass = 1.0f;
  float m_LinearDamping = 0.0f;
  float m_AngularDamping = 0.05f;
  bool m_UseGravity = true;
  float m_SleepLinear = 0.8f;
  float m_SleepAngular = 1.0f;
  Vector3 m_Velocity{0.0f};
  Vector3 m_AngularVelocity{0.0f};
  PhysicsBody* m_Body = nullptr;  // the carrying collider's, owned by its world
  bool m_Leaving = false;         // in OnDisable: the colliders rebuild without it
};

}  // namespace Engine
