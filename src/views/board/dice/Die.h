#pragma once
// Die: one die of the dice scene, a component next to the die's rigid body
// and box collider (set on the template). It names its faces' values, reads
// and writes its pose for the physics simulator, takes the throw, says when
// it has come to rest, and marks hits on anything that is not a die (the
// tray, the walls) so a replay can play the dice sound.
//
// A face index is an index into the die's face records; the subclass says
// which face of its model each index is and which one is up.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/actions/DiceRollReplayData.h"

namespace Engine {
class BoxCollider;
class Camera;
}  // namespace Engine
namespace Vesko::DataStore {
class DieFace;
}

namespace Vesko::View {

// The rigid-body settings of the dice of a scene.
struct DiceSettings {
  float Mass = 0.0075f;
  float Drag = 0.001f;
  float AngularDrag = 0.01f;
  // Given to the die's collider; unset: the collider keeps its own.
  std::optional<Engine::PhysicsMaterial> PhysicMaterial;
};

class Die : public Engine::Component, public Engine::CollisionListener {
public:
  // The tag of every die's object: hits between dice are never marked.
  static constexpr const char* kTag = "Die";
  static constexpr float kDefaultInvalidThreshold = 0.05f;
  static constexpr int kFaceCount = 6;

  ~Die() override;

  // Names the object after the die, keeps the face records (in face-index
  // order), then lets the subclass set itself up.
  void Init(const std::string& dieName, std::vector<std::shared_ptr<DataStore::DieFace>> facesMetadata);
  // Null: nothing changes.
  void ApplySettings(const DiceSettings* settings);
  // Enabled: gravity on, not kinematic; disabled: no gravity, kinematic.
  void SetPhysicsState(bool enable);

  // The value of face record faceIndex; 0 (logged) for an index without one.
  int GetValueForFaceIndex(int faceIndex) const;
  const std::vector<std::shared_ptr<DataStore::DieFace>>& FacesMetadata() const { return m_FacesMetadata; }

  Engine::Vector3 Position() const;
  void SetPosition(const Engine::Vector3& position);
  Engine::Quaternion Rotation() const;
  void SetRotation(const Engine::Quaternion& rotation);
  // Turns the die by Euler angles (degrees, in the die's own frame).
  void Rotate(const Engine::Vector3& eulerDegrees);

  // Adds dir as a force (plain force mode) and torque in torqueForceMode.
  void ApplyForces(const Engine::Vector3& dir, const Engine::Vector3& torque, Engine::ForceMode torqueForceMode);
  // The world pose; Collided is false in what is read.
  SDieParameters ReadDieParams() const;
  void WriteDieParams(const SDieParameters& parameters);
  // Linear and angular velocity both zero (squared length below 1e-10).
  virtual bool IsHalted() const;

  // Set by a hit on an object whose tag is not the die's own; the simulator
  // records and clears it.
  bool Collided() const { return m_Collided; }
  void SetCollided(bool collided) { m_Collided = collided; }

  // The face whose direction is most nearly world up; localFaceOrientations,
  // when given, receives the world direction of every face in face order.
  // -1 when the die cannot tell.
  virtual int GetCurrentFaceUpIndex(std::vector<Engine::Vector3>* localFaceOrientations = nullptr) const = 0;
  // Resting flat enough on the tray (and not on another die).
  virtual bool IsValidRestingPosition() const = 0;
  // A world rotation that turns face faceIndex towards the camera.
  virtual Engine::Quaternion GetFaceShowRotationForCamera(int faceIndex, const Engine::Camera* lookAtCamera) const = 0;
  // The die-local rotation that brings face faceIndex to where the face now
  // up lies: pose rotation x result shows faceIndex up.
  virtual Engine::Quaternion GetFaceUpRotation(int faceIndex) const = 0;

  // Set on the template; else found on the die's object when first needed.
  void SetRigidbody(Engine::Rigidbody* rigidbody) { m_Rigidbody = rigidbody; }
  void SetDieCollider(Engine::BoxCollider* collider);
  Engine::Rigidbody* RigidBody() const;
  Engine::BoxCollider* DieCollider() const;

  float InvalidThreshold() const { return m_InvalidThreshold; }
  void SetInvalidThreshold(float threshold) { m_InvalidThreshold = threshold; }

protected:
  Die();
  Die(const Die& other);

  void Awake() override;
  void OnCollisionEnter(const Engine::Collision& collision) override;
  virtual void _Init() {}

  float m_InvalidThreshold = kDefaultInvalidThreshold;

private:
  mutable Engine::Ref<Engine::Rigidbody> m_Rigidbody;
  mutable Engine::Ref<Engine::BoxCollider> m_DieCollider;
  std::vector<std::shared_ptr<DataStore::DieFace>> m_FacesMetadata;
  bool m_Collided = false;
};

}  // namespace Vesko::View
