#pragma once
// The square-by-square route a token walks on the board after its move is
// decided, from its previous square to its new one over the squares the move
// could reach. The rules never read the route: it shapes the walk, the door
// cues and the walking distance.
//
// Search: a lowest-total-weight search in which entering a square costs one
// step (a turn costs the turn cost + 1 instead) plus the square's distance
// to the finish, each node carrying its parent's fitness forward. A token
// leaves a room through the square in front of one of its doors and enters a
// room at one of its door squares, straight along the door's axis.
//
// One object serves one search at a time; main thread only.

#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "game/board/AStarNode.h"
#include "game/board/GameBoard.h"
#include "game/utils/Coord.h"

namespace Engine {
class Transform;
}

namespace Vesko::Data {
class GameData;
}

namespace Vesko::Host {
class IBoardSurface;
}

namespace Vesko {

class AStarOpenList;

// The nodes of a found route as a stack: the top is the first point of the
// walk. It keeps every node of its search alive, so parents stay valid.
class AStarPath {
public:
  bool Empty() const { return m_Nodes.empty(); }
  int Count() const { return static_cast<int>(m_Nodes.size()); }
  const AStarNode& Top() const { return *m_Nodes.back(); }
  void Pop() { m_Nodes.pop_back(); }
  // From the first point of the walk to the last.
  std::vector<const AStarNode*> Nodes() const { return {m_Nodes.rbegin(), m_Nodes.rend()}; }

private:
  friend class AStar;
  std::shared_ptr<const std::deque<AStarNode>> m_Pool;
  // Last point first.
  std::vector<const AStarNode*> m_Nodes;
};

class AStar {
public:
  static constexpr int MAX_PATH_COST = 1000;
  static constexpr const char* kLogChannel = "ASTAR";

  using Coord = Utils::Coord;
  // The walkable squares: a square is walkable when it is a key.
  using WalkableTiles = std::unordered_map<Coord, int>;
  static WalkableTiles ToWalkableTiles(const GameBoard::ReachableSpaces& spaces);

  AStar();
  ~AStar();
  AStar(const AStar&) = delete;
  AStar& operator=(const AStar&) = delete;

  // The route from startCoord to finishCoord, empty when there is none.
  // reachableTiles is changed (squares of other rooms removed, occupied and
  // finish squares added): pass a copy to keep the original. player is the
  // token's transform, which the search does not read. nextMoveDist gets the
  // route's steps; doorCoords the doors passed, each as its PointA then its
  // PointB (empty without a route). surface places the route's squares in
  // the world: each point of the walk is its square's position snapped to
  // the walkable floor.
  AStarPath GetAStarPath(const Data::GameData& game, const GameBoard& board, Coord startCoord, Coord finishCoord,
                         WalkableTiles& reachableTiles, const Host::IBoardSurface& surface,
                         const Engine::Transform* player, bool optimized, int turnCost, int& nextMoveDist,
                         std::vector<Coord>& doorCoords);

  int TurnCost() const { return m_TurnCost; }
  int TotalTiles() const { return m_TotalTiles; }

private:
  struct DoorDirection {
    Coord inside;
    Engine::Vector2 direction;
  };
  using DoorDirections = std::vector<DoorDirection>;

  const AStarNode* _GetShortestPath(const GameBoard& board, Coord start, Coord end, WalkableTiles& reachableTiles,
                                    const std::vector<Coord>& allInsideDoors);
  std::vector<Coord> _GetDoorCords(const GameBoard& board, Coord coord, bool getDoorInsideRoom) const;
  void _CalculateDoorDirections(const GameBoard& board, const std::vector<Coord>& allInsideDoors,
                                DoorDirections& doorDirs) const;
  void _AddNeighboursToOpenList(const AStarNode& parent, Coord end, const WalkableTiles& reachableTiles,
                                const DoorDirections& doorDirs);
  void _GetNeighbours(const AStarNode& parent, Coord end, const WalkableTiles& reachableTiles,
                      const DoorDirections& doorDirs, std::vector<const AStarNode*>& neighbours);
  void _CreateNewNode(Coord square, const AStarNode& parent, Coord end, const WalkableTiles& reachableTiles,
                      std::vector<const AStarNode*>& neighbours, const DoorDirections& doorDirs);
  float _GetSortedListIndex(const AStarNode& node);
  // False, with an error logged, when the surface has no position for a
  // square of the route.
  bool _BuildPath(const GameBoard& board, const AStarNode& endNode, const Host::IBoardSurface& surface,
                  bool optimized, std::vector<Coord>& doorCoords, AStarPath& path);
  Engine::Vector3 _GetNodeNavMeshWorldPosition(const AStarNode& node, const Engine::Vector3& squarePosition,
                                               const Host::IBoardSurface& surface) const;

  int m_TurnCost = 1;
  int m_TotalTiles = 0;
  // The working state of the current search.
  std::shared_ptr<std::deque<AStarNode>> m_Pool;
  std::unique_ptr<AStarOpenList> m_Open;
  std::unordered_map<Coord, const AStarNode*> m_Closed;
  std::vector<const AStarNode*> m_Neighbours;
};

}  // namespace Vesko
