/*
 * Moves a player's token across the board's navigation mesh, by a walk along a list of points or
 * by a teleport. Init supplies the player, the mesh and the agent. A grid move then stays put,
 * teleports through a secret passage or walks an A* path, which may have been calculated
 * beforehand. Walks and teleports run as routines spread over frames, one at a time, and share the
 * moving flag. During a walk, events tell listeners how near the token is to doors, other tokens
 * and its destination.
 */
#include "views/board/movement/NavMeshAgentMover.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "core/logging/M.h"
#include "engine/math/Quat.h"
#include "engine/math/Vectors.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/board/AStar.h"
#include "game/board/GameBoard.h"
#include "game/content/VeskoDataStore.h"
#include "game/host/IBoardSurface.h"
#include "game/host/IGameView.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "views/board/IBoardSceneView.h"
#include "views/board/PlayerView.h"

namespace Vesko::NavMesh {

namespace {

using Engine::Vector3;
using Engine::Vectors;
using QztLogger::M;

std::string Text(const Vector3& v) {
  return "(" + QztLogger::FormatArgument(v.x) + ", " + QztLogger::FormatArgument(v.y) + ", " +
         QztLogger::FormatArgument(v.z) + ")";
}

const char* MethodName(View::OffMeshLinkMoveMethod method) {
  switch (method) {
    case View::OffMeshLinkMoveMethod::Teleport:
      return "Teleport";
    case View::OffMeshLinkMoveMethod::Grid:
      return "Grid";
  }
  return "?";
}

// The ids of the match's players in seat order.
std::vector<std::string> SeatIds(const Logic::GameContext* context) {
  std::vector<std::string> ids;
  const Data::GameData* game = context ? context->GetGameData() : nullptr;
  if (!game) return ids;
  const int seats = game->GetNumPlayers(true);
  // A seat for which the game gives no player is skipped, so the list can be shorter than the seat
  // count.
  for (int i = 0; i < seats; ++i)
    if (auto player = game->GetPlayerByIndex(i)) ids.push_back(player->PlayerId());
  return ids;
}

// The token of a player on the match's board, through its game view.
Engine::Transform* TokenOf(const Logic::GameContext* context, const std::string& playerId) {
  // Each link of the chain may be missing, and a board's player view may be of another class; both
  // give null, and the walk then ignores that token.
  View::IGameView* gameView = context ? context->GetGameView() : nullptr;
  View::IBoardView* board = gameView ? gameView->GetBoardView() : nullptr;
  auto* token = board ? dynamic_cast<View::PlayerView*>(board->GetPlayerView(playerId)) : nullptr;
  return token ? token->transform() : nullptr;
}

float Angle(const Vector3& a, const Vector3& b) {
  // A zero vector has no direction. Answering 0 makes it count as already aligned, so a leg with
  // nowhere to face starts without a turn.
  if (Vectors::SqrMagnitude(a) == 0.0f || Vectors::SqrMagnitude(b) == 0.0f) return 0.0f;
  return Vectors::Angle(a, b);
}

}  // namespace

NavMeshAgentMover::NavMeshAgentMover() = default;

// Copies the editor settings only. Player, mesh, agent, prepared path and running routine stay
// with the original, so a copy needs its own Init or Start.
NavMeshAgentMover::NavMeshAgentMover(const NavMeshAgentMover& other)
    : Cloneable(other),
      View::NavMeshAgentMover(other),
      CREATE_PATH_MARKERS(other.CREATE_PATH_MARKERS),
      OPTIMIZED_PATH(other.OPTIMIZED_PATH),
      TURN_COST(other.TURN_COST),
      CHANGE_DIR_WAIT_TIMER(other.CHANGE_DIR_WAIT_TIMER) {}

NavMeshAgentMover::~NavMeshAgentMover() = default;

void NavMeshAgentMover::Start() {
  // A token initialised (and perhaps already moving) before its first frame
  // keeps its agent and its walk.
  if (!Agent()) _InitAgent();
}

void NavMeshAgentMover::Init(std::shared_ptr<const Engine::NavMesh> navmesh,
                             std::shared_ptr<const Data::PlayerData> playerData) {
  m_Player = std::move(playerData);
  m_NavMesh = std::move(navmesh);
  // Has to run before Agent() is asked, since it is what looks the agent up. Without an agent
  // component the player and the mesh are still kept.
  _InitAgent();
  if (Engine::NavMeshAgent* agent = Agent()) {
    agent->SetNavMesh(m_NavMesh);
    // The board's mesh is built for one kind of agent.
    agent->SetAgentTypeID(0);
  }
}

Engine::NavMeshAgent* NavMeshAgentMover::Agent() const { return m_Agent.get(); }

// Looks up the agent on this object, which may leave it null, and starts with a fresh path finder.
// The moving flag is cleared, which is why Start avoids calling this when an agent is already
// held.
void NavMeshAgentMover::_InitAgent() {
  m_Agent = GetComponent<Engine::NavMeshAgent>();
  m_AStar = std::make_unique<AStar>();
  _SetMoveStatus(false);
  M::Log(kLogChannel, "init agent");
}

void NavMeshAgentMover::_SetMoveStatus(bool moving) {
  // Logged only on a change, so repeated calls with the same state leave the log quiet.
  if (moving != m_Moving) M::LogF(kLogChannel, "set move status: {0}", moving);
  m_Moving = moving;
}

void NavMeshAgentMover::SetTokenSpeed(float speed) {
  if (Engine::NavMeshAgent* agent = Agent()) agent->SetSpeed(speed);
}

// The two directions mirror each other: the agent is enabled before it is released, and stopped
// before it is disabled, so the stopped flag is changed only while the agent is enabled. Disabling
// an agent that is already off does nothing.
void NavMeshAgentMover::ToggleAgent(bool enable) {
  Engine::NavMeshAgent* agent = Agent();
  if (!agent) return;
  if (enable) {
    agent->SetEnabled(true);
    agent->SetIsStopped(false);
  } else if (agent->enabled()) {
    agent->SetIsStopped(true);
    agent->SetEnabled(false);
  }
}

std::shared_ptr<GameBoard> NavMeshAgentMover::_Board(const Logic::GameContext& gameContext) const {
  const Data::GameData* game = gameContext.GetGameData();
  const DataStore::VeskoDataStore* store = gameContext.GetDataStore();
  // Null when the match has no data, no data store or no board chosen yet; callers treat that as a
  // board without rooms or paths.
  if (!game || !store || !game->BoardId()) return nullptr;
  return store->GetGameBoardById(*game->BoardId());
}

// Tries the mesh from Init first, then the agent's own. With no mesh, or nothing found within
// kSnapExtent, the point comes back unchanged, so callers always get a position but not
// necessarily one on the mesh.
Vector3 NavMeshAgentMover::_NearestOnMesh(const Vector3& point) const {
  const Engine::NavMesh* mesh = m_NavMesh.get();
  if (!mesh && Agent()) mesh = Agent()->navMesh().get();
  if (!mesh) return point;
  const auto hit = mesh->FindNearestPoint(point, Vector3(kSnapExtent));
  return hit ? hit->position : point;
}

// [SECTION] Paths

std::vector<Vector3> NavMeshAgentMover::CalculateAStarPath(Logic::GameContext& gameContext,
                                                           const Data::PlayerData& playerData,
                                                           const Vector3& /*worldPos*/, Coord destination,
                                                           View::IBoardSceneView& boardView,
                                                           const ReachableSpaces& reachableSpaces, int& nextMoveDist,
                                                           std::vector<Coord>& nextMoveDoors) {
  std::vector<Vector3> points;
  const std::shared_ptr<GameBoard> board = _Board(gameContext);
  // Kept before any check can return, because _MoveRoutine dumps these squares to the log when it
  // is given an empty path.
  m_ReachableSpaces = reachableSpaces;
  if (TURN_COST < 0) {
    // An editor fault: logged, and the move has no path rather than an
    // exception in the middle of a presentation step.
    M::LogErrorF(kLogChannel, "TURN_COST must not be negative: {0}", TURN_COST);
    return points;
  }
  // The squares' positions come through a second interface of the same view object; the cast gives
  // null if the view does not implement it.
  const auto* surface = dynamic_cast<const Host::IBoardSurface*>(&boardView);
  if (!board || !surface || !gameContext.GetGameData()) {
    M::LogError(kLogChannel, board ? "the board view places no squares" : "the match has no board");
    return points;
  }
  // Covers a path asked for before Start or Init has created the finder.
  if (!m_AStar) m_AStar = std::make_unique<AStar>();
  AStar::WalkableTiles tiles = AStar::ToWalkableTiles(m_ReachableSpaces);
  // The search starts at the player's previous square, not at the token's present position, so the
  // player data must already hold the move being shown.
  const AStarPath path = m_AStar->GetAStarPath(*gameContext.GetGameData(), *board, playerData.PreviousBoardPosition(),
                                               destination, tiles, *surface, transform(), OPTIMIZED_PATH, TURN_COST,
                                               nextMoveDist, nextMoveDoors);
  for (const AStarNode* node : path.Nodes()) points.push_back(node->worldPos);
  return points;
}

void NavMeshAgentMover::PreCalculateAStarPath(Logic::GameContext& gameContext, const Data::PlayerData& playerData,
                                              const Vector3& worldPos, Coord destination,
                                              View::IBoardSceneView& boardView,
                                              const ReachableSpaces& reachableSpaces) {
  // Both are reset here because CalculateAStarPath leaves them untouched when it returns early;
  // the last move's doors and distance would otherwise remain.
  m_NextMoveDoors.clear();
  m_NextMovementDistance = 0;
  // The result waits for _GridMovement, which takes any non-empty path without comparing
  // destinations. It must therefore be calculated for the move that comes next.
  m_NextMovePath = CalculateAStarPath(gameContext, playerData, worldPos, destination, boardView, reachableSpaces,
                                      m_NextMovementDistance, m_NextMoveDoors);
}

// [SECTION] Moves

void NavMeshAgentMover::MoveTo(const Data::PlayerData& playerData, Logic::GameContext& gameContext,
                               const std::vector<Coord>& path, const ReachableSpaces& reachableSpaces,
                               View::IBoardSceneView& boardView, OffMeshLinkMoveMethod method) {
  if (path.empty()) {
    M::LogError(kLogChannel, "a move needs at least one square");
    return;
  }
  // Only the last square counts here: the route itself comes from the A* search, not from the
  // squares passed in.
  const Coord destination = path.back();
  const Vector3 worldPos = boardView.GetNavMeshWorldPos(destination);
  if (!Agent()) {
    M::LogWarning(kLogChannel, "Agent NULL for " + name());
    return;
  }
  M::LogF(kLogChannel, "moving {0} to {1}. moveMethod: {2}", playerData.PlayerId(), Text(worldPos),
          MethodName(method));
  switch (method) {
    case OffMeshLinkMoveMethod::Grid:
      _GridMovement(playerData, gameContext, destination, worldPos, boardView, reachableSpaces);
      return;
    case OffMeshLinkMoveMethod::Teleport:
      _DoTeleport(worldPos);
      return;
  }
  // Both known methods return above, so this is reached only by a value outside the enumeration.
  _SetMoveStatus(false);
  M::LogF(kLogChannel, "no movement for method: {0}", static_cast<int>(method));
}

void NavMeshAgentMover::MoveTo(const Data::PlayerData& playerData, Logic::GameContext& gameContext,
                               const std::vector<Vector3>& pathPoints, bool teleport) {
  // This overload takes its points as given, without a path search or room checks. A teleport uses
  // only the last point and refuses an empty list; a walk accepts an empty list, and its routine
  // then goes straight to the closing events.
  if (teleport) {
    if (pathPoints.empty()) {
      M::LogError(kLogChannel, "a teleport needs a point");
      return;
    }
    _DoTeleport(pathPoints.back());
    return;
  }
  // The routine outlives this call, so the id, the squares and the points are passed by value. The
  // game context goes as a pointer and has to last until the walk ends.
  _StartRoutine(_MoveRoutine(&gameContext, playerData.PlayerId(), playerData.PreviousBoardPosition(),
                             playerData.BoardPosition(), pathPoints));
}

void NavMeshAgentMover::_GridMovement(const Data::PlayerData& playerData, Logic::GameContext& gameContext,
                                      Coord destination, const Vector3& worldPos, View::IBoardSceneView& boardView,
                                      const ReachableSpaces& reachableSpaces) {
  const std::shared_ptr<GameBoard> board = _Board(gameContext);
  // The previous square gives the room being left and the current one the room being entered. Null
  // means the square lies in no room, or that there is no board.
  const GameBoard::Location* startRoom = board ? board->GetBoardLocation(playerData.PreviousBoardPosition()) : nullptr;
  const GameBoard::Location* endRoom = board ? board->GetBoardLocation(playerData.BoardPosition()) : nullptr;
  const Vector3 nearest = _NearestOnMesh(worldPos);
  // Both shortcuts need a start inside a room. The outer test also keeps two squares outside any
  // room, null on both sides, from passing as the same room.
  if (startRoom) {
    if (startRoom == endRoom) {
      _SetMoveStatus(false);
      M::Log(kLogChannel, "same room as last turn chosen, do not move");
      return;
    }
    if (endRoom) {
      for (const auto& passage : startRoom->GetSecretPassages()) {
        // The passages are those of the starting room, so one end lying in the destination room is
        // enough to show that the two are linked; either end may be the far one.
        if (endRoom->IsTileInsideLocation(passage.PointA) || endRoom->IsTileInsideLocation(passage.PointB)) {
          M::Log(kLogChannel, "used secret passage, teleport");
          _DoTeleport(nearest);
          return;
        }
      }
    }
  }
  M::LogF(kLogChannel, "m_NextMovePath: {0}", static_cast<int>(m_NextMovePath.size()));
  // A path from PreCalculateAStarPath is used as it is; only without one is the search run now,
  // with the same resets as there.
  if (m_NextMovePath.empty()) {
    M::LogF(kLogChannel, "AStar args - destination: {0}, reachableSpaces: {1}", destination,
            static_cast<int>(reachableSpaces.size()));
    m_NextMoveDoors.clear();
    m_NextMovementDistance = 0;
    m_NextMovePath = CalculateAStarPath(gameContext, playerData, worldPos, destination, boardView, reachableSpaces,
                                        m_NextMovementDistance, m_NextMoveDoors);
    M::LogF(kLogChannel, "generated path size: {0}", static_cast<int>(m_NextMovePath.size()));
  }
  _StartRoutine(_MoveRoutine(&gameContext, playerData.PlayerId(), playerData.PreviousBoardPosition(),
                             playerData.BoardPosition(), m_NextMovePath));
}

void NavMeshAgentMover::_DoTeleport(const Vector3& worldPos) { _StartRoutine(_TeleportRoutine(worldPos)); }

void NavMeshAgentMover::_StartRoutine(Engine::Routine routine) {
  // One move at a time: a move asked for while one runs replaces it.
  if (m_Routine && Engine::RoutineScheduler::IsRunning(m_Routine)) {
    M::LogWarning(kLogChannel, "a move replaces the one still running");
    StopRoutine(m_Routine);
    // The stopped routine may have been a teleport that had switched the agent off and can no
    // longer switch it back on. The new move needs it enabled.
    ToggleAgent(true);
  }
  m_Routine = StartRoutine(std::move(routine));
}

Engine::Routine NavMeshAgentMover::_TeleportRoutine(Vector3 worldPos) {
  _SetMoveStatus(true);
  // The agent is switched off while the position is set directly, so that it does not steer the
  // token during the jump.
  ToggleAgent(false);
  const Vector3 point = _NearestOnMesh(worldPos);
  co_await Engine::NextFrame{};
  if (Engine::Transform* self = transform()) self->SetPosition(point);
  Engine::NavMeshAgent* agent = Agent();
  if (agent) agent->CompleteOffMeshLink();
  _SetMoveStatus(false);
  M::Log(kLogChannel, "teleport routine");
  if (agent) {
    // Warp brings the agent to the token's new place before it is enabled. Making that same point
    // its destination replaces an older one, which could otherwise pull the token away again.
    agent->Warp(point);
    ToggleAgent(true);
    agent->SetDestination(point);
  }
}

// [SECTION] The walk

void NavMeshAgentMover::_CreatePathMarker(int index, const Vector3& point) {
  if (!CREATE_PATH_MARKERS) return;
  Engine::SceneObject* marker = Engine::SceneObject::Create("pathPoint_" + std::to_string(index));
  marker->transform()->SetPosition(point);
  marker->transform()->SetLocalScale(Vector3(0.5f));
}

// Walks the points leg by leg. A leg is set up, may turn the token on the spot, then repeats the
// walking step once a frame until its point is reached. A walk that runs out or cannot begin goes
// through _EndOfWalk, so listeners get their closing events; one replaced by _StartRoutine is cut
// off without them.
Engine::Routine NavMeshAgentMover::_MoveRoutine(Logic::GameContext* gameContext, std::string playerId,
                                                Coord previous, Coord current, std::vector<Vector3> pathPoints) {
  _SetMoveStatus(true);
  // The flags tested further down limit the door and destination events to one each per walk.
  m_MoveEvents.Init();
  if (pathPoints.empty()) {
    M::Log(kLogChannel, "empty path");
    for (const auto& [coord, value] : m_ReachableSpaces)
      M::LogF(kLogChannel, "path dump - coord: {0} val: {1}", coord, value);
    _EndOfWalk(gameContext, playerId, false, pathPoints);
    co_return;
  }
  Engine::Transform* self = transform();
  Engine::NavMeshAgent* agent = Agent();
  if (!self || !agent) {
    M::LogWarning(kLogChannel, "Agent NULL for " + name());
    _EndOfWalk(gameContext, playerId, false, pathPoints);
    co_return;
  }

  // The other tokens stand still while this one walks.
  std::map<std::string, SPlayerDist> others;
  // Positions are read once, before the walk. The last distance starts at FLT_MAX so that a token
  // already close by in the first walking frame counts as just approached.
  for (const std::string& id : SeatIds(gameContext)) {
    if (id == playerId) continue;
    if (Engine::Transform* token = TokenOf(gameContext, id)) others[id] = {token->position(), FLT_MAX};
  }

  agent->SetStoppingDistance(STOP_DISTANCE_RECT);
  agent->SetAngularSpeed(ANGULAR_SPEED);
  // Looking at the point the token stands on would give no direction, so that case is left out.
  if (self->position() != pathPoints.front()) self->LookAt(pathPoints.front(), Vectors::up);
  m_InsideRoom = true;
  co_await Engine::NextFrame{};

  // A token off the mesh is put on its nearest point and given a frame there before the agent is
  // steered.
  if (!agent->isOnNavMesh()) {
    self->SetPosition(_NearestOnMesh(self->position()));
    co_await Engine::NextFrame{};
  }

  const std::shared_ptr<GameBoard> board = gameContext ? _Board(*gameContext) : nullptr;
  const GameBoard::Location* firstLocation = board ? board->GetBoardLocation(previous) : nullptr;
  const GameBoard::Location* lastLocation = board ? board->GetBoardLocation(current) : nullptr;
  const bool startedInRoom = firstLocation != nullptr;
  // A walk from outside a room begins exactly on its first point. The distance to it is then 0, so
  // the loop passes over that point and heads for the second.
  if (!startedInRoom) {
    self->SetPosition(pathPoints.front());
    m_InsideRoom = false;
  }

  const int count = static_cast<int>(pathPoints.size());
  for (int index = 0; index < count; ++index) {
    // Set before the skip below, so when a room's first point is passed over, the leg to the
    // second still counts as inside.
    m_InsideRoom = startedInRoom && index == 0;
    if (index == 0 && Vectors::Distance(self->position(), pathPoints[0]) < kSkipFirstPointDistance) {
      // With a single point nothing is left to walk, and _EndOfWalk alone puts the token in place.
      index = 1;
      if (index >= count) break;
    }
    const Vector3 point = pathPoints[index];
    const bool lastLeg = index >= count - 1;

    // Leg set-up.
    _CreatePathMarker(index, point);
    bool reached = false;
    // No real distance is negative, so the first frame of a leg cannot look unchanged.
    float lastDistance = -1.0f;
    bool stuckReported = false;
    float stuckSeconds = 0.0f;
    OnNodeChanged.Invoke(playerId);
    const float initialDistance = Vectors::Distance(self->position(), point);
    // The agent is sent to the point's nearest place on the mesh, while arrival is measured to the
    // point itself.
    const Vector3 target = _NearestOnMesh(point);
    const Vector3 startFacing = self->forward();
    Vector3 look = target - self->position();
    // Dropping the height keeps the turn level. A target straight above or below leaves almost
    // nothing to normalise, so the direction becomes zero and no turn is made.
    look.y = 0.0f;
    look = Vectors::Magnitude(look) > 1e-5f ? Vectors::Normalized(look) : Vector3(0.0f);
    if (CHANGE_DIR_WAIT_TIMER > 0.0f) agent->SetIsStopped(true);
    const float turnTime = CHANGE_DIR_WAIT_TIMER + kTurnHoldSeconds;
    float turnTimer = 0.0f;
    // A walk that started in a room never turns on the spot, on any leg; other walks skip the turn
    // when they already face the target. Filling the timer marks the turn as done, and the agent
    // may go at once.
    if (startedInRoom || Angle(startFacing, look) < kTurnAngleThreshold) {
      turnTimer = turnTime;
      agent->SetIsStopped(false);
    }
    // While a turn is pending the agent stays stopped without a new destination; the end of the
    // turn supplies it.
    if (!agent->isStopped()) agent->SetDestination(target);

    while (!reached) {
      const bool turning = !startedInRoom && CHANGE_DIR_WAIT_TIMER > 0.0f && turnTimer < turnTime;
      if (turning) {
        // Facing the target closely enough ends the turn in this frame, whatever time is left.
        if (Angle(self->forward(), look) < kTurnAngleThreshold) turnTimer = turnTime;
        // Taken before this frame's time is added: with a wait of 0.5 s and 0.2 s elapsed,
        // progress is 0.4 of the way from the old facing to the new. The division cannot be by
        // zero, since turning requires a positive wait.
        const float progress = std::clamp(turnTimer / CHANGE_DIR_WAIT_TIMER, 0.0f, 1.0f);
        turnTimer += Engine::Time::deltaTime();
        if (Vectors::SqrMagnitude(look) > 0.0f && Vectors::SqrMagnitude(startFacing) > 0.0f) {
          const Engine::Quaternion from = Engine::Quat::LookRotation(startFacing, Vectors::up);
          const Engine::Quaternion to = Engine::Quat::LookRotation(look, Vectors::up);
          self->SetRotation(turnTimer >= CHANGE_DIR_WAIT_TIMER ? to : Engine::Quat::Slerp(from, to, progress));
        }
        if (turnTimer >= turnTime) {
          agent->SetIsStopped(false);
          agent->SetDestination(target);
        }
        co_await Engine::NextFrame{};
        // Skips the walking part, so no nearness event, arrival test or stuck timing runs during a
        // turn.
        continue;
      }

      // Walking.
      const float distance = Vectors::Distance(self->position(), point);
      // These two events repeat every frame of every leg. On a leg of length 4, the first fires at
      // distance 2 or more and the second below 1, where a distance of 0.5 reports 0.5 and the
      // value rises towards 1; in between neither fires. A leg of length 0 always takes the first
      // branch, so the division below is not reached with zero.
      if (distance >= initialDistance * 0.5f) {
        OnNearOriginPoint.Invoke(playerId);
      } else if (distance < initialDistance * 0.25f) {
        OnFinalStretch.Invoke(playerId, 1.0f - distance / (initialDistance * 0.25f));
      }
      // Measured to the current leg's point, so the first leg that comes near enough fires it.
      // Having started in a room guarantees that firstLocation is not null.
      if (!m_MoveEvents.nearDoorFromInsideEventFired && distance < NEAR_INSIDE_DOOR_DISTANCE && startedInRoom) {
        m_MoveEvents.nearDoorFromInsideEventFired = true;
        OnNearDoorFromInside.Invoke(playerId, firstLocation->CardId);
      }
      // Needs the last leg and a destination room other than the one left, so a walk that ends
      // outside any room does not fire it.
      if (lastLeg && !m_MoveEvents.nearDoorFromOutsideEventFired && distance < NEAR_OUTSIDE_DOOR_DISTANCE &&
          lastLocation && lastLocation != firstLocation) {
        m_MoveEvents.nearDoorFromOutsideEventFired = true;
        OnNearDoorFromOutside.Invoke(playerId, lastLocation->CardId);
      }
      if (lastLeg && !m_MoveEvents.nearDestinationEventFired && distance < NEAR_DESTINATION_DISTANCE) {
        m_MoveEvents.nearDestinationEventFired = true;
        OnNearDestination.Invoke(playerId);
      }
      for (auto& [otherId, other] : others) {
        const float apart = Vectors::Distance(self->position(), other.position);
        // Fires on crossing the limit, not while inside it. For a limit of 1, going from 1.2 to
        // 0.9 fires the first event and going back to 1.1 the second; staying at 0.9 fires
        // nothing.
        if (other.lastDistance > NEAR_TOKEN_DISTANCE && apart <= NEAR_TOKEN_DISTANCE) {
          OnBeforeTokenCollision.Invoke(playerId, otherId);
        } else if (other.lastDistance <= NEAR_TOKEN_DISTANCE && apart > NEAR_TOKEN_DISTANCE) {
          OnAfterTokenCollision.Invoke(playerId, otherId);
        }
        other.lastDistance = apart;
      }
      // Exact equality is meant: an agent that did not move measures the same distance again.
      // Standing still within STUCK_DISTANCE also counts as arrival, since the agent may settle
      // slightly short of the point.
      const bool unchanged = distance == lastDistance;
      reached = distance < STOP_DISTANCE_RECT || (unchanged && distance < STUCK_DISTANCE);
      if (!reached && unchanged) {
        if (!stuckReported) {
          stuckReported = true;
          M::LogF(kStuckLogChannel, "possibly stuck at {0} # dist: {1} # {2}/{3} ", Text(self->position()), distance,
                  index + 1, count);
          M::LogF(kStuckLogChannel, "pathStale: {0} isOnNav: {1} isOffMesh: {2} hasPath: {3} remainingDist: {4}",
                  agent->isPathStale(), agent->isOnNavMesh(), agent->isOnOffMeshLink(), agent->hasPath(),
                  agent->remainingDistance());
        }
        // Only time spent at an unchanged distance is added up, and any change sets it back to
        // zero. Once it reaches kStuckRecoverySeconds the token is put on the point, so a blocked
        // agent cannot hold the walk up for good.
        stuckSeconds += Engine::Time::deltaTime();
        if (stuckSeconds >= kStuckRecoverySeconds) {
          M::LogWarningF(kStuckLogChannel, "stuck for {0} s at {1} # dist: {2} # {3}/{4}: put on the point",
                         kStuckRecoverySeconds, Text(self->position()), distance, index + 1, count);
          self->SetPosition(point);
          // The agent is moved along with the transform, so the next leg starts from the same
          // place for both.
          agent->Warp(point);
          reached = true;
        }
      } else if (!unchanged) {
        stuckSeconds = 0.0f;
      }
      // Earlier legs may end a little short, within the stopping distance; only the last is
      // finished exactly on its point.
      if (reached && lastLeg) self->SetPosition(point);
      lastDistance = distance;
      co_await Engine::NextFrame{};
    }
  }
  _EndOfWalk(gameContext, playerId, true, pathPoints);
}

// The common end of every walk. When walked is false the token stays where it is and the prepared
// path is kept, but the events still go out and the moving flag is cleared.
void NavMeshAgentMover::_EndOfWalk(Logic::GameContext* gameContext, const std::string& playerId, bool walked,
                                   const std::vector<Vector3>& pathPoints) {
  Engine::NavMeshAgent* agent = Agent();
  if (walked && !pathPoints.empty()) {
    M::LogF(kLogChannel, "agent reached destination -> agent: {0}", name());
    if (agent && agent->isOnOffMeshLink()) agent->CompleteOffMeshLink();
    // The final position is taken from the mesh, and the agent's destination is set to it so that
    // it has nowhere further to go.
    const Vector3 last = _NearestOnMesh(pathPoints.back());
    if (Engine::Transform* self = transform()) self->SetPosition(last);
    if (agent) agent->SetDestination(last);
    // A used path is dropped, so the next grid move has to prepare or calculate its own.
    m_NextMovePath.clear();
  }
  M::Log(kLogChannel, "END OF MOVE ROUTINE");
  // Makes up for a walk that never came to this event, such as an empty path, so listeners waiting
  // for the arrival still get it once.
  if (!m_MoveEvents.nearDestinationEventFired) {
    m_MoveEvents.nearDestinationEventFired = true;
    OnNearDestination.Invoke(playerId);
  }
  // Listeners fade every token back in.
  for (const std::string& id : SeatIds(gameContext)) OnAfterTokenCollision.Invoke(playerId, id);
  // Cleared last: the moving flag is still set while the listeners above run.
  _SetMoveStatus(false);
}

}  // namespace Vesko::NavMesh
