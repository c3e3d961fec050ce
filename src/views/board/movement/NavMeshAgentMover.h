#pragma once
// The token's mover on the 3D board: it sits on the token's object next to
// its navigation agent (Engine::NavMeshAgent) and turns a move into a walk
// over the board's navigation mesh. The board model's path search picks the
// squares, their points on the mesh are the legs, and the agent walks from
// point to point while the walk routine, stepped once per frame after the
// agent has moved, raises the events near doors, near the destination and
// near other tokens. A move through a secret passage is a teleport; a move
// that keeps the token in its room does nothing.
//
// A leg is reached below STOP_DISTANCE_RECT, or when the distance to its
// point is unchanged since the last frame and below STUCK_DISTANCE (the
// agent comes to rest exactly on the mesh point under the square). A leg
// whose distance stays unchanged at STUCK_DISTANCE or more is reported
// once; after kStuckRecoverySeconds of it the token is put on the point,
// that is logged, and the walk goes on, so a move step never waits for
// ever.
//
// One move at a time: a move asked for while another runs replaces it
// (logged). Main thread only.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "views/board/NavMeshAgentMover.h"

namespace Engine {
class NavMesh;
class NavMeshAgent;
}  // namespace Engine
namespace Vesko {
class AStar;
class GameBoard;
}  // namespace Vesko

namespace Vesko::NavMesh {

class NavMeshAgentMover : public Engine::Cloneable<NavMeshAgentMover>, public View::NavMeshAgentMover {
public:
  using OffMeshLinkMoveMethod = View::OffMeshLinkMoveMethod;
  using Coord = Utils::Coord;

  static constexpr const char* kLogChannel = "NavMeshAgent";
  // The stuck report and the agent dump.
  static constexpr const char* kStuckLogChannel = "NavMeshAgentMover";
  // A leg stuck at STUCK_DISTANCE or more for this long is given up: the
  // token is put on its point.
  static constexpr float kStuckRecoverySeconds = 3.0f;
  // The first point is skipped when the token stands this close to it.
  static constexpr float kSkipFirstPointDistance = 1.0f;
  // How long a token holds its new facing before it walks.
  static constexpr float kTurnHoldSeconds = 0.2f;
  static constexpr float kTurnAngleThreshold = 0.01f;
  // The half sizes of the box within which points snap to the mesh.
  static constexpr float kSnapExtent = 1000.0f;

  struct SMoveEvents {
    bool nearDestinationEventFired = false;
    bool nearDoorFromInsideEventFired = false;
    bool nearDoorFromOutsideEventFired = false;
    void Init() { *this = SMoveEvents{}; }
  };
  struct SPlayerDist {
    Engine::Vector3 position{0.0f};
    float lastDistance = 0.0f;
  };

  // Editor settings of the token template.
  bool CREATE_PATH_MARKERS = false;
  bool OPTIMIZED_PATH = true;
  // Must not be negative.
  int TURN_COST = 1;
  // Seconds the token turns on the spot before a leg of a walk that began
  // in a corridor; 0: no turning on the spot (the agent turns as it walks).
  float CHANGE_DIR_WAIT_TIMER = 0.0f;

  NavMeshAgentMover();
  NavMeshAgentMover(const NavMeshAgentMover& other);
  ~NavMeshAgentMover() override;

  // Keeps the player, takes the object's agent and sets it on the board's
  // mesh. The token view calls it when it is initialised.
  void Init(std::shared_ptr<const Engine::NavMesh> navmesh, std::shared_ptr<const Data::PlayerData> playerData);
  Engine::NavMeshAgent* Agent() const;
  void SetTokenSpeed(float speed);

  // [SECTION] View::NavMeshAgentMover
  bool Moving() const override { return m_Moving; }
  bool InsideRoom() const override { return m_InsideRoom; }
  int NextMovementDistance() const override { return m_NextMovementDistance; }
  const std::vector<Coord>& NextMoveDoorCoords() const override { return m_NextMoveDoors; }
  void ToggleAgent(bool enable) override;
  void PreCalculateAStarPath(Logic::GameContext& gameContext, const Data::PlayerData& playerData,
                             const Engine::Vector3& worldPos, Coord destination, View::IBoardSceneView& boardView,
                             const ReachableSpaces& reachableSpaces) override;
  void MoveTo(const Data::PlayerData& playerData, Logic::GameContext& gameContext, const std::vector<Coord>& path,
              const ReachableSpaces& reachableSpaces, View::IBoardSceneView& boardView,
              OffMeshLinkMoveMethod method) override;
  void MoveTo(const Data::PlayerData& playerData, Logic::GameContext& gameContext,
              const std::vector<Engine::Vector3>& pathPoints, bool teleport) override;

  // The path points, start square first, of the walk from the player's
  // previous square to destination; empty when there is none (a negative
  // TURN_COST, a board or surface that is missing, or no route: each
  // logged). worldPos is not used.
  std::vector<Engine::Vector3> CalculateAStarPath(Logic::GameContext& gameContext, const Data::PlayerData& playerData,
                                                  const Engine::Vector3& worldPos, Coord destination,
                                                  View::IBoardSceneView& boardView,
                                                  const ReachableSpaces& reachableSpaces, int& nextMoveDist,
                                                  std::vector<Coord>& nextMoveDoors);
  const std::vector<Engine::Vector3>& NextMovePath() const { return m_NextMovePath; }

protected:
  void Start() override;

private:
  void _InitAgent();
  void _SetMoveStatus(bool moving);
  void _DoTeleport(const Engine::Vector3& worldPos);
  void _GridMovement(const Data::PlayerData& playerData, Logic::GameContext& gameContext, Coord destination,
                     const Engine::Vector3& worldPos, View::IBoardSceneView& boardView,
                     const ReachableSpaces& reachableSpaces);
  void _StartRoutine(Engine::Routine routine);
  Engine::Routine _MoveRoutine(Logic::GameContext* gameContext, std::string playerId, Coord previous, Coord current,
                               std::vector<Engine::Vector3> pathPoints);
  Engine::Routine _TeleportRoutine(Engine::Vector3 worldPos);
  void _EndOfWalk(Logic::GameContext* gameContext, const std::string& playerId, bool walked,
                  const std::vector<Engine::Vector3>& pathPoints);
  // The mesh point nearest point; the point itself without a mesh or a hit.
  Engine::Vector3 _NearestOnMesh(const Engine::Vector3& point) const;
  std::shared_ptr<GameBoard> _Board(const Logic::GameContext& gameContext) const;
  void _CreatePathMarker(int index, const Engine::Vector3& point);

  Engine::RoutineHandle m_Routine;
  Engine::Ref<Engine::NavMeshAgent> m_Agent;
  std::shared_ptr<const Engine::NavMesh> m_NavMesh;
  std::shared_ptr<const Data::PlayerData> m_Player;
  std::unique_ptr<AStar> m_AStar;
  ReachableSpaces m_ReachableSpaces;
  std::vector<Engine::Vector3> m_NextMovePath;
  std::vector<Coord> m_NextMoveDoors;
  int m_NextMovementDistance = 0;
  bool m_Moving = false;
  bool m_InsideRoom = false;
  SMoveEvents m_MoveEvents;
};

}  // namespace Vesko::NavMesh
