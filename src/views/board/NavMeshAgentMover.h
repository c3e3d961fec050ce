#pragma once
// What walks a token over the board's navigation mesh, as the token steps
// use it: the walk along a square path or through world points, the
// teleport, the pre-calculated next move (its doors and length), and the
// events of a walk. The board scene's mover component implements it and
// raises the events from its walk, stepped across frames. Header only: the
// presentation steps hold it without linking the views.
//
// Every event carries the walking token's player id first, so that one
// listener can tell the movers of different tokens apart.

#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/runtime/Event.h"
#include "game/board/OffMeshLinkMoveMethod.h"
#include "game/utils/Coord.h"
#include "views/board/IPlayerView.h"

namespace Vesko::Data {
class PlayerData;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::View {

class IBoardSceneView;

class NavMeshAgentMover {
public:
  using ReachableSpaces = IPlayerView::ReachableSpaces;
  using PlayerIdEvent = Engine::Event<const std::string&>;
  using PlayerPairEvent = Engine::Event<const std::string&, const std::string&>;

  enum class EAGENTMOVEREVENTS {
    NEAR_INSIDE_DOOR = 0,
    NEAR_DESTINATION = 1,
    ON_ENTER_TOKEN_COLLISION = 2,
    ON_LEAVE_TOKEN_COLLISION = 3,
  };

  // Distances in world units. A leg counts as reached below
  // STOP_DISTANCE_RECT, or when the distance to its point stops changing
  // below STUCK_DISTANCE.
  static constexpr float STUCK_DISTANCE = 0.55f;
  static constexpr float NEAR_DESTINATION_DISTANCE = 0.55f;
  static constexpr float NEAR_INSIDE_DOOR_DISTANCE = 0.55f;
  // On the last leg, the destination room's door comes this close.
  static constexpr float NEAR_OUTSIDE_DOOR_DISTANCE = 2.55f;
  // Two tokens within this distance touch.
  static constexpr float NEAR_TOKEN_DISTANCE = 1.3f;
  static constexpr float STOP_DISTANCE_RECT = 0.001f;
  // Degrees per second: the token turns at once while it walks.
  static constexpr float ANGULAR_SPEED = 9999.0f;

  virtual ~NavMeshAgentMover() = default;

  // While a walk or a teleport runs.
  virtual bool Moving() const = 0;
  virtual bool InsideRoom() const = 0;
  // Squares of the pre-calculated move.
  virtual int NextMovementDistance() const = 0;
  // The door squares the pre-calculated move passes, in order.
  virtual const std::vector<Utils::Coord>& NextMoveDoorCoords() const = 0;
  // On: the navigation agent is enabled and resumes; off: stopped and disabled.
  virtual void ToggleAgent(bool enable) = 0;
  // Computes and keeps the path points, doors and length of the move to
  // destination (at worldPos) within the reachable squares.
  virtual void PreCalculateAStarPath(Logic::GameContext& gameContext, const Data::PlayerData& playerData,
                                     const Engine::Vector3& worldPos, Utils::Coord destination,
                                     IBoardSceneView& boardView, const ReachableSpaces& reachableSpaces) = 0;
  // A square path: Grid walks the pre-calculated path (the same room chosen
  // again: no walk and no event; a secret passage teleports); Teleport
  // places the token at the last square.
  virtual void MoveTo(const Data::PlayerData& playerData, Logic::GameContext& gameContext,
                      const std::vector<Utils::Coord>& path, const ReachableSpaces& reachableSpaces,
                      IBoardSceneView& boardView, OffMeshLinkMoveMethod method) = 0;
  // World points: walks through them, or places the token at the last one.
  virtual void MoveTo(const Data::PlayerData& playerData, Logic::GameContext& gameContext,
                      const std::vector<Engine::Vector3>& pathPoints, bool teleport) = 0;

  // The token heads for its next path point.
  PlayerIdEvent OnNodeChanged;
  // Every frame while the token is in the first half of a leg.
  PlayerIdEvent OnNearOriginPoint;
  // Every frame in the last quarter of a leg, with the progress through it
  // (0 to 1).
  Engine::Event<const std::string&, float> OnFinalStretch;
  // A token that started in a room comes near its first point (the door);
  // with the room's card id.
  PlayerPairEvent OnNearDoorFromInside;
  // Once, on the last leg, when the destination is another room than the
  // start's; with the destination room's card id.
  PlayerPairEvent OnNearDoorFromOutside;
  // Once per walk: near the end of the last leg, else when the walk ends.
  PlayerIdEvent OnNearDestination;
  // With the other token's player id: the two come within, or part beyond,
  // NEAR_TOKEN_DISTANCE; at the end of every walk the parting comes for
  // every player.
  PlayerPairEvent OnBeforeTokenCollision;
  PlayerPairEvent OnAfterTokenCollision;

protected:
  NavMeshAgentMover() = default;
  // A copy (a cloned token's mover) starts without listeners.
  NavMeshAgentMover(const NavMeshAgentMover&) {}
  NavMeshAgentMover& operator=(const NavMeshAgentMover&) = delete;
};

}  // namespace Vesko::View
