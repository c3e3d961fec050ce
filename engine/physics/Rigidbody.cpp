/*
 * Holds the settings of a physics body and forwards them to the live Bullet body while one exists.
 * The setters store a value in the component first, then pass it on, so a body built later can
 * start from the stored one. Changes that Bullet cannot take in place, such as another body type
 * or enabling and disabling, go through RebuildColliders, which asks each collider's world to
 * rebuild it. Velocities, forces and sleep act on a dynamic body only, which DynamicBody picks
 * out.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

namespace {
// Null unless a Bullet body exists and was built as dynamic. The type tested is that of the built
// body, not m_Type, so callers follow what is really in the world.
btRigidBody* DynamicBody(PhysicsBody* body) {
  return (body != nullptr && body->body && body->type == RigidbodyType::Dynamic) ? body->body.get() : nullptr;
}
}  // namespace

// m_Body and m_Leaving are left at their defaults, so two components never share one body.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Cloneable<Rigidbody>(other),
      m_Type(other.m_Type),
      m_Mass(other.m_Mass),
      m_LinearDamping(other.m_LinearDamping),
      m_AngularDamping(other.m_AngularDamping),
      m_UseGravity(other.m_UseGravity),
      m_SleepLinear(other.m_SleepLinear),
      m_SleepAngular(other.m_SleepAngular),
      m_Velocity(other.m_Velocity),
      m_AngularVelocity(other.m_AngularVelocity) {}

Rigidbody::~Rigidbody() {
  // The world owns the body and it can outlive this component, so its back pointer is cleared
  // here.
  if (m_Body != nullptr) m_Body->rigidbody = nullptr;
}

void Rigidbody::SetBodyType(RigidbodyType type) {
  if (m_Type == type) return;
  m_Type = type;
  RebuildColliders();
}

void Rigidbody::SetMass(float mass) {
  // The finite test is needed for NaN, which would pass the comparison with 0.
  if (!std::isfinite(mass) || mass <= 0.0f) {
    Log::Error("Rigidbody on '" + name() + "': a mass must be above 0, not " + std::to_string(mass) +
               "; keeping " + std::to_string(m_Mass));
    return;
  }
  m_Mass = mass;
  if (btRigidBody* body = DynamicBody(m_Body)) {
    // Inertia depends on both shape and mass, so it is recomputed with the mass; otherwise the
    // body would keep turning as if it had the old one.
    btVector3 inertia(0, 0, 0);
    body->getCollisionShape()->calculateLocalInertia(mass, inertia);
    body->setMassProps(mass, inertia);
    body->updateInertiaTensor();
  }
}

bool Rigidbody::SetDampingChecked(float& target, float value, const char* what) {
  if (!std::isfinite(value) || value < 0.0f || value > 1.0f) {
    Log::Error("Rigidbody on '" + name() + "': the " + what + " damping must be from 0 to 1, not " +
               std::to_string(value));
    return false;
  }
  target = value;
  // target is one of the two damping fields and is already updated, so passing both fields changes
  // one and repeats the other.
  if (m_Body != nullptr && m_Body->body) m_Body->body->setDamping(m_LinearDamping, m_AngularDamping);
  return true;
}

void Rigidbody::SetLinearDamping(float damping) { SetDampingChecked(m_LinearDamping, damping, "linear"); }
void Rigidbody::SetAngularDamping(float damping) { SetDampingChecked(m_AngularDamping, damping, "angular"); }

void Rigidbody::SetUseGravity(bool use) {
  if (m_UseGravity == use) return;
  m_UseGravity = use;
  btRigidBody* body = DynamicBody(m_Body);
  if (body == nullptr) return;
  const int flags = body->getFlags();
  // The flag keeps Bullet from giving the body the world's gravity, but leaves the gravity already
  // stored in the body, which the setGravity below replaces.
  body->setFlags(use ? (flags & ~BT_DISABLE_WORLD_GRAVITY) : (flags | BT_DISABLE_WORLD_GRAVITY));
  PhysicsWorld* world = m_Body->collider->world();
  body->setGravity(use && world != nullptr ? ToBullet(world->gravity()) : btVector3(0, 0, 0));
  // A sleeping body is not integrated, so without waking it a body at rest would hang in place
  // after gravity is turned on.
  body->activate(true);
}

void Rigidbody::SetSleepThresholds(float linear, float angular) {
  m_SleepLinear = linear;
  m_SleepAngular = angular;
  if (m_Body != nullptr && m_Body->body) m_Body->body->setSleepingThresholds(linear, angular);
}

Vector3 Rigidbody::velocity() const {
  if (btRigidBody* body = DynamicBody(m_Body)) return FromBullet(body->getLinearVelocity());
  // Without a dynamic body this is the last value set, not a measured speed.
  return m_Velocity;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
  m_Velocity = velocity;
  if (btRigidBody* body = DynamicBody(m_Body)) {
    body->setLinearVelocity(ToBullet(velocity));
    body->activate(true);
  }
}

Vector3 Rigidbody::angularVelocity() const {
  if (btRigidBody* body = DynamicBody(m_Body)) return FromBullet(body->getAngularVelocity());
  return m_AngularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
  m_AngularVelocity = velocity;
  if (btRigidBody* body = DynamicBody(m_Body)) {
    body->setAngularVelocity(ToBullet(velocity));
    body->activate(true);
  }
}

bool Rigidbody::CanTakeForces(const char* what) const {
  if (DynamicBody(m_Body) != nullptr) return true;
  Log::Warning(std::string("Rigidbody on '") + name() + "': " + what +
               " needs a dynamic body in a world; ignored");
  return false;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (!CanTakeForces("AddForce")) return;
  btRigidBody* body = DynamicBody(m_Body);
  const btVector3 f = ToBullet(force);
  switch (mode) {
    case ForceMode::Force: body->applyCentralForce(f); break;
    // Bullet divides a force by the mass, so multiplying first cancels it: 3 at mass 2 is applied
    // as 6 and accelerates the body by 3.
    case ForceMode::Acceleration: body->applyCentralForce(f * m_Mass); break;
    case ForceMode::Impulse: body->applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: body->setLinearVelocity(body->getLinearVelocity() + f); break;
  }
  body->activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (!CanTakeForces("AddTorque")) return;
  btRigidBody* body = DynamicBody(m_Body);
  const btVector3 t = ToBullet(torque);
  switch (mode) {
    case ForceMode::Force: body->applyTorque(t); break;
    // Inverting the inverse world inertia tensor gives the inertia itself, the rotational
    // counterpart of multiplying by the mass.
    case ForceMode::Acceleration: body->applyTorque(body->getInvInertiaTensorWorld().inverse() * t); break;
    case ForceMode::Impulse: body->applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: body->setAngularVelocity(body->getAngularVelocity() + t); break;
  }
  body->activate(true);
}

bool Rigidbody::IsSleeping() const {
  btRigidBody* body = DynamicBody(m_Body);
  return body != nullptr && body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
  if (btRigidBody* body = DynamicBody(m_Body)) body->activate(true);
}

void Rigidbody::OnEnable() { RebuildColliders(); }

void Rigidbody::OnDisable() {
  // Raised only around the rebuild, and lowered again so that a later OnEnable can rebuild with
  // this component included.
  m_Leaving = true;
  RebuildColliders();
  m_Leaving = false;
}

void Rigidbody::RebuildColliders() {
  for (Collider* collider : GetComponents<Collider>()) {
    // Colliders that are in no world have no body to rebuild and are passed over.
    if (collider->world() != nullptr) collider->world()->Rebuild(*collider);
  }
}

}  // namespace Engine
