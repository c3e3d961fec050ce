#pragma once
// NavMeshAgent: walks its object over a navigation mesh towards a
// destination, one step per Update, at a constant speed along the mesh
// path's corners, turning its object towards the way it goes at its angular
// speed (about the world's up). It comes to rest exactly: a step that would
// pass a corner ends on it, and at the last corner (or within the stopping
// distance of it) the agent stands still, so its position and remaining
// distance stay unchanged from then on. Arrived, it has no path left, so a
// token put elsewhere afterwards stays where it was put.
//
// The agent moves only while enabled, not stopped and with a path. Warp
// puts it on the mesh at once and drops the path. The meshes this engine
// builds carry no off-mesh links, so the agent is never on one; the state
// and CompleteOffMeshLink are there for callers that finish a link
// regardless.
//
// Main thread only (the mesh's queries keep search state).

#include <memory>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

namespace Engine {

class NavMesh;

class NavMeshAgent : public Cloneable<NavMeshAgent> {
public:
  // A point lies on the mesh when the mesh is this close below or above it
  // (and right under it).
  static constexpr float kOnMeshHeight = 0.5f;
  static constexpr float kOnMeshTolerance = 1e-3f;

  NavMeshAgent() = default;

  // The mesh the agent walks (null: none; the agent does not move).
  void SetNavMesh(std::shared_ptr<const NavMesh> mesh);
  const std::shared_ptr<const NavMesh>& navMesh() const { return m_Mesh; }

  int agentTypeID() const { return m_AgentTypeId; }
  void SetAgentTypeID(int id) { m_AgentTypeId = id; }
  // World units per second.
  float speed() const { return m_Speed; }
  void SetSpeed(float speed) { m_Speed = speed; }
  // Degrees per second.
  float angularSpeed() const { return m_AngularSpeed; }
  void SetAngularSpeed(float degreesPerSecond) { m_AngularSpeed = degreesPerSecond; }
  // The agent stops this close to its destination (along the path).
  float stoppingDistance() const { return m_StoppingDistance; }
  void SetStoppingDistance(float distance) { m_StoppingDistance = distance; }
  // A stopped agent keeps its path and resumes when released.
  bool isStopped() const { return m_Stopped; }
  void SetIsStopped(bool stopped) { m_Stopped = stopped; }

  // Plans the walk from the agent's position to the mesh point nearest the
  // target (no path left when it stands there already). False, with the
  // path dropped, when there is no mesh or no path (a partial path is kept
  // and walked as far as it goes).
  bool SetDestination(const Vector3& target);
  const Vector3& destination() const { return m_Destination; }
  // Until it arrives.
  bool hasPath() const { return !m_Corners.empty(); }
  // The path's target is unreachable: the path ends as close as it gets.
  bool isPathPartial() const { return m_Partial; }
  // Paths are planned at once and never go stale on a mesh that does not
  // change.
  bool pathPending() const { return false; }
  bool isPathStale() const { return false; }
  // What is left of the path from the agent's position; 0 without a path.
  float remainingDistance() const;
  // The corners still ahead, the next first.
  const std::vector<Vector3>& corners() const { return m_Corners; }

  // Puts the agent on the mesh point nearest position (the object moves
  // there) and drops the path; false, leaving it where it is, when the
  // mesh has nothing near.
  bool Warp(const Vector3& position);
  void ResetPath();

  // The object's position lies on the mesh.
  bool isOnNavMesh() const;
  bool isOnOffMeshLink() const { return m_OnOffMeshLink; }
  void CompleteOffMeshLink() { m_OnOffMeshLink = false; }

  // One step of deltaSeconds: Update calls it with the frame's delta time.
  void Step(float deltaSeconds);

protected:
  void Update() override;

private:
  std::shared_ptr<const NavMesh> m_Mesh;
  std::vector<Vector3> m_Corners;  // the next corner first
  Vector3 m_Destination{0.0f};
  int m_AgentTypeId = 0;
  float m_Speed = 3.5f;
  float m_AngularSpeed = 120.0f;
  float m_StoppingDistance = 0.0f;
  bool m_Stopped = false;
  bool m_Partial = false;
  bool m_OnOffMeshLink = false;
};

}  // namespace Engine
