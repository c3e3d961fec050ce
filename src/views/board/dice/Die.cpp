/*
 * Gives one die its name, tag, physics settings and pose, and tells a simulation whether it has
 * stopped or struck something. Poses are read and written through the transform, while forces and
 * speeds go through the rigid body, which is looked up on first use. SetPhysicsState must make the
 * body dynamic before ApplyForces can move it.
 */
#include "views/board/dice/Die.h"

#include "core/logging/M.h"
#include "engine/math/Quat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/content/DieFace.h"

namespace Vesko::View {

namespace {
constexpr const char* kLogChannel = "Die";
// Compared with squared speeds, so the limit is a speed of 1e-5, far below the simulator's sleep
// thresholds: slow creeping does not count as halted.
constexpr float kHaltedSquared = 1e-10f;

float SquaredLength(const Engine::Vector3& v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
}  // namespace

Die::Die() = default;
Die::Die(const Die& other) = default;
Die::~Die() = default;

void Die::Awake() {
  if (sceneObject() != nullptr) sceneObject()->SetTag(kTag);
}

void Die::Init(const std::string& dieName, std::vector<std::shared_ptr<DataStore::DieFace>> facesMetadata) {
  if (sceneObject() != nullptr) {
    sceneObject()->SetName(dieName);
    sceneObject()->SetTag(kTag);
  }
  // The position in this list is the face index that GetValueForFaceIndex takes.
  m_FacesMetadata = std::move(facesMetadata);
  _Init();
}

void Die::ApplySettings(const DiceSettings* settings) {
  if (settings == nullptr) return;
  if (Engine::Rigidbody* body = RigidBody()) {
    body->SetMass(settings->Mass);
    body->SetLinearDamping(settings->Drag);
    body->SetAngularDamping(settings->AngularDrag);
  }
  if (settings->PhysicMaterial) {
    if (Engine::BoxCollider* collider = DieCollider()) collider->SetMaterial(*settings->PhysicMaterial);
  }
}

void Die::SetPhysicsState(bool enable) {
  Engine::Rigidbody* body = RigidBody();
  if (body == nullptr) {
    QztLogger::M::LogError(kLogChannel, "Die '" + name() + "' has no rigid body");
    return;
  }
  body->SetUseGravity(enable);
  body->SetBodyType(enable ? Engine::RigidbodyType::Dynamic : Engine::RigidbodyType::Kinematic);
}

int Die::GetValueForFaceIndex(int faceIndex) const {
  if (faceIndex < 0 || faceIndex >= static_cast<int>(m_FacesMetadata.size()) ||
      !m_FacesMetadata[static_cast<std::size_t>(faceIndex)]) {
    QztLogger::M::LogError(kLogChannel, "Die '" + name() + "' has no face " + std::to_string(faceIndex));
    return 0;
  }
  return m_FacesMetadata[static_cast<std::size_t>(faceIndex)]->Value;
}

Engine::Vector3 Die::Position() const { return transform()->position(); }
void Die::SetPosition(const Engine::Vector3& position) { transform()->SetPosition(position); }
Engine::Quaternion Die::Rotation() const { return transform()->rotation(); }
void Die::SetRotation(const Engine::Quaternion& rotation) { transform()->SetRotation(rotation); }
void Die::Rotate(const Engine::Vector3& eulerDegrees) { transform()->Rotate(eulerDegrees); }

void Die::ApplyForces(const Engine::Vector3& dir, const Engine::Vector3& torque, Engine::ForceMode torqueForceMode) {
  Engine::Rigidbody* body = RigidBody();
  if (body == nullptr) {
    QztLogger::M::LogError(kLogChannel, "Die '" + name() + "' has no rigid body to throw");
    return;
  }
  body->AddForce(dir, Engine::ForceMode::Force);
  body->AddTorque(torque, torqueForceMode);
}

// Collided is left false here; the simulator fills it in from the die's own flag.
SDieParameters Die::ReadDieParams() const { return SDieParameters{Position(), Rotation(), false}; }

// Ignores Collided and does not set the body's velocities, which is why the simulator clears them
// itself after putting a die back.
void Die::WriteDieParams(const SDieParameters& parameters) {
  transform()->SetPositionAndRotation(parameters.Position, parameters.Rotation);
}

bool Die::IsHalted() const {
  const Engine::Rigidbody* body = RigidBody();
  // A die without a body counts as at rest, so it cannot hold a simulation back until the step
  // limit.
  if (body == nullptr) return true;
  return SquaredLength(body->velocity()) < kHaltedSquared && SquaredLength(body->angularVelocity()) < kHaltedSquared;
}

void Die::SetDieCollider(Engine::BoxCollider* collider) { m_DieCollider = collider; }

Engine::Rigidbody* Die::RigidBody() const {
  if (m_Rigidbody.get() == nullptr) m_Rigidbody = GetComponent<Engine::Rigidbody>();
  return m_Rigidbody.get();
}

Engine::BoxCollider* Die::DieCollider() const {
  // Looked up only while none is held, so a collider given through SetDieCollider is kept.
  if (m_DieCollider.get() == nullptr) m_DieCollider = GetComponent<Engine::BoxCollider>();
  return m_DieCollider.get();
}

// Other dice carry the same tag, so contacts between dice are not flagged. The flag is only ever
// raised here; the simulator lowers it after recording each pose.
void Die::OnCollisionEnter(const Engine::Collision& collision) {
  const std::string& ownTag = sceneObject() != nullptr ? sceneObject()->tag() : std::string(kTag);
  if (collision.otherTag != ownTag) m_Collided = true;
}

}  // namespace Vesko::View
