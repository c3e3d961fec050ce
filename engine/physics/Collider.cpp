/*
 * Ties a collider's life and settings to its physics world: enabling adds it to its scene's world,
 * disabling or destroying it removes it, and a changed setting makes that world rebuild its body.
 * The world sets m_World and m_Body, and the code here takes null in either to mean that the
 * collider is in no world.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

Collider::Collider(const Collider& other)
    : Component(other), m_IsTrigger(other.m_IsTrigger), m_Center(other.m_Center), m_Material(other.m_Material) {}

Collider::~Collider() {
  if (m_World != nullptr) m_World->Remove(*this);
}

void Collider::SetIsTrigger(bool trigger) {
  if (m_IsTrigger == trigger) return;
  m_IsTrigger = trigger;
  ShapeChanged();
}

void Collider::SetCenter(const Vector3& center) {
  m_Center = center;
  ShapeChanged();
}

void Collider::SetMaterial(const PhysicsMaterial& material) {
  m_Material = material;
  ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
  return (m_Body != nullptr) ? m_Body->rigidbody : nullptr;
}

void Collider::OnEnable() {
  PhysicsWorld* world = PhysicsWorld::For(sceneObject()->scene().GetPhysicsScene());
  if (world == nullptr) {
    Log::Error("Collider on '" + name() + "': its scene has no valid physics world; the collider stays out");
    return;
  }
  world->Add(*this);
}

void Collider::OnDisable() {
  if (m_World != nullptr) m_World->Remove(*this);
}

void Collider::ShapeChanged() {
  // Outside a world the setting is just stored; the body built on joining picks it up.
  if (m_World != nullptr) m_World->Rebuild(*this);
}

}  // namespace Engine
