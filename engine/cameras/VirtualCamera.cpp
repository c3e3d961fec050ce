/*
 * Keeps a list of the enabled virtual cameras, picks the live one from it and computes the pose a
 * camera asks for. The list is ordered by activation, which Live relies on to settle equal
 * priorities. ComputePose only reads transforms and settings and moves nothing; its caller applies
 * the result.
 */
#include "engine/cameras/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quat.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

std::vector<VirtualCamera*>& Candidates() {
  static std::vector<VirtualCamera*> candidates;
  return candidates;
}

std::uint64_t& ActivationCounter() {
  static std::uint64_t counter = 0;
  return counter;
}

}  // namespace

void VirtualCamera::OnEnable() {
  m_Activation = ++ActivationCounter();
  auto& all = Candidates();
  // Erasing first keeps one entry per camera and moves a re-enabled one to the end, as the latest.
  std::erase(all, this);
  all.push_back(this);
}

void VirtualCamera::OnDisable() { std::erase(Candidates(), this); }

const std::vector<VirtualCamera*>& VirtualCamera::candidates() { return Candidates(); }

VirtualCamera* VirtualCamera::Live() {
  VirtualCamera* live = nullptr;
  // Later entries were activated later: >= lets them win ties.
  for (VirtualCamera* c : Candidates())
    if (live == nullptr || c->priority >= live->priority) live = c;
  return live;
}

CameraPose VirtualCamera::ComputePose() const {
  CameraPose pose;
  pose.fieldOfView = fieldOfView;
  const Transform* own = transform();
  const Transform* follow = followTarget.get();
  Vector3 centre = own->position();
  if (body == CameraBody::Orbital) {
    // Without a follow target the camera orbits its own object's position.
    if (follow != nullptr) centre = follow->position();
    const float yaw = glm::radians(orbitYaw);
    const float pitch = glm::radians(orbitPitch);
    // Yaw 0 puts the camera behind the centre (on -Z), looking along +Z.
    const Vector3 around(-std::sin(yaw) * std::cos(pitch), std::sin(pitch), -std::cos(yaw) * std::cos(pitch));
    // Yaw 90 and pitch 0 put the camera on -X. The offset moves the camera but not the centre it
    // turns to.
    pose.position = centre + around * orbitRadius + followOffset;
    pose.rotation = Quat::LookRotation(Vectors::Normalized(centre - pose.position));
  } else {
    pose.position = follow != nullptr ? follow->position() + followOffset : own->position();
    pose.rotation = own->rotation();
  }
  if (const Transform* look = lookAtTarget.get()) {
    const Vector3 dir = look->position() - pose.position;
    // A target practically at the camera's position gives no direction to normalize, so the
    // rotation from above stays.
    if (Vectors::SqrMagnitude(dir) > 1e-12f) pose.rotation = Quat::LookRotation(Vectors::Normalized(dir));
  }
  return pose;
}

}  // namespace Engine
