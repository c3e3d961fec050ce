/*
 * Walks an object along corners planned on a navigation mesh. SetDestination fills the corner
 * list, Step removes corners from its front as the object reaches them, and an empty list means
 * there is nothing to walk. A new mesh, a warp or a reset empties the list, so corners planned on
 * one mesh are not followed on another.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <cmath>

#include "engine/math/Quat.h"
#include "engine/math/Vectors.h"
#include "engine/navigation/NavMesh.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {

void NavMeshAgent::SetNavMesh(std::shared_ptr<const NavMesh> mesh) {
  m_Mesh = std::move(mesh);
  ResetPath();
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
  // After a failure the raw target stays as the destination; on success the path's last corner
  // replaces it.
  m_Destination = target;
  m_Corners.clear();
  m_Partial = false;
  Transform* self = transform();
  if (!m_Mesh || !self) return false;
  NavMeshPath path = m_Mesh->FindPath(self->position(), target);
  if (path.status == NavMeshPath::Status::Invalid || path.corners.empty()) return false;
  m_Partial = path.status == NavMeshPath::Status::Partial;
  // The first corner is where the agent stands (snapped to the mesh).
  m_Destination = path.corners.back();
  // A path of one corner leaves the list empty and still counts as success.
  m_Corners.assign(path.corners.begin() + 1, path.corners.end());
  return true;
}

float NavMeshAgent::remainingDistance() const {
  Transform* self = transform();
  if (m_Corners.empty() || !self) return 0.0f;
  float total = Vectors::Distance(self->position(), m_Corners.front());
  for (std::size_t i = 1; i < m_Corners.size(); ++i) total += Vectors::Distance(m_Corners[i - 1], m_Corners[i]);
  return total;
}

bool NavMeshAgent::Warp(const Vector3& position) {
  Transform* self = transform();
  if (!m_Mesh || !self) return false;
  const auto hit = m_Mesh->FindNearestPoint(position, Vector3(1.0f, 2.0f, 1.0f));
  if (!hit) return false;
  self->SetPosition(hit->position);
  ResetPath();
  m_OnOffMeshLink = false;
  return true;
}

void NavMeshAgent::ResetPath() {
  m_Corners.clear();
  m_Partial = false;
}

bool NavMeshAgent::isOnNavMesh() const {
  Transform* self = transform();
  if (!m_Mesh || !self) return false;
  const Vector3 at = self->position();
  const auto hit = m_Mesh->FindNearestPoint(at, Vector3(kOnMeshTolerance, kOnMeshHeight, kOnMeshTolerance));
  if (!hit) return false;
  const float dx = hit->position.x - at.x, dz = hit->position.z - at.z;
  // The box only picks a polygon, so the sideways distance is tested again: an offset of 0.001 in
  // both x and z is about 0.0014 away and fails.
  return dx * dx + dz * dz <= kOnMeshTolerance * kOnMeshTolerance;
}

void NavMeshAgent::Update() { Step(Time::deltaTime()); }

void NavMeshAgent::Step(float deltaSeconds) {
  Transform* self = transform();
  // Written as a negated comparison so that a NaN step is refused too.
  if (!self || !enabled() || m_Stopped || m_Corners.empty() || !(deltaSeconds > 0.0f)) return;
  if (remainingDistance() <= m_StoppingDistance) return;
  Vector3 position = self->position();
  float budget = m_Speed * deltaSeconds;
  Vector3 heading(0.0f);
  // The budget carries over corners: 3.5 units/s for 0.1 s gives 0.35, so a corner 0.2 away leaves
  // 0.15 for the next leg.
  while (budget > 0.0f && !m_Corners.empty()) {
    const Vector3 corner = m_Corners.front();
    const float toCorner = Vectors::Distance(position, corner);
    if (toCorner > 0.0f) heading = corner - position;
    if (toCorner <= budget) {
      position = corner;
      budget -= toCorner;
      m_Corners.erase(m_Corners.begin());
    } else {
      position += (corner - position) * (budget / toCorner);
      budget = 0.0f;
    }
  }
  self->SetPosition(position);
  const Vector3 flat(heading.x, 0.0f, heading.z);
  // A purely vertical leg has no direction to face, and normalising it would divide by almost
  // zero.
  if (flat.x * flat.x + flat.z * flat.z > 1e-10f) {
    const Quaternion want = Quat::LookRotation(Vectors::Normalized(flat), Vectors::up);
    self->SetRotation(Quat::RotateTowards(self->rotation(), want, m_AngularSpeed * deltaSeconds));
  }
}

}  // namespace Engine
