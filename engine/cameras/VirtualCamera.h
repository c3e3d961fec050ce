#pragma once
// VirtualCamera: a named camera pose that a CameraBrain can put the real
// Camera on. It draws nothing itself.
//
// It is a candidate while it is active and enabled; the live camera is the
// candidate of the highest priority, ties going to the one activated last
// (enabling it, or its object becoming active, activates it). Its name is
// its object's.
//
// The pose comes from its body:
//   Fixed    where its own object is; with a follow target, at the
//            target's position plus followOffset (world axes)
//   Orbital  on a sphere of orbitRadius around the follow target (or its
//            own object's position without one), at orbitYaw degrees
//            around world up and orbitPitch degrees above the horizon,
//            plus followOffset
// It looks at the look-at target when it has one, else an orbital body
// looks at its centre and a fixed body keeps its object's rotation.

#include <cstdint>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Transform;

enum class CameraBody { Fixed, Orbital };

// Where a camera is, where it looks, and its vertical field of view.
struct CameraPose {
  Vector3 position{0.0f};
  Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float fieldOfView = 60.0f;
};

class VirtualCamera : public Cloneable<VirtualCamera> {
public:
  VirtualCamera() = default;
  // A copy is activated when its own object is.
  VirtualCamera(const VirtualCamera&) = default;

  int priority = 10;
  // Degrees, vertical.
  float fieldOfView = 60.0f;
  CameraBody body = CameraBody::Fixed;
  Ref<Transform> followTarget;
  Vector3 followOffset{0.0f};
  Ref<Transform> lookAtTarget;
  float orbitRadius = 5.0f;
  float orbitYaw = 0.0f;
  float orbitPitch = 30.0f;

  // The pose its body and targets give now.
  CameraPose ComputePose() const;

  // Active and enabled.
  bool isCandidate() const { return isActiveAndEnabled(); }
  // Increases each time it is activated; 0 before the first.
  std::uint64_t activationSequence() const { return m_Activation; }

  // The live camera now (null when none is a candidate).
  static VirtualCamera* Live();
  // Every candidate, in the order they were activated.
  static const std::vector<VirtualCamera*>& candidates();

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  std::uint64_t m_Activation = 0;
};

}  // namespace Engine
