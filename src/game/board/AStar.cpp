/*
 * Finds a walking route between two squares, where turning costs extra and a room is left and
 * entered through its doors. GetAStarPath prepares the walkable tiles, runs one search for each
 * pair of start and finish door squares, and keeps the end node with the lowest fitness.
 * _BuildPath then follows the parent links back from that node to produce world positions, the
 * tile count and the door squares passed. All searches of one route share m_Pool, while the open
 * and closed lists are emptied for each search. That state lives in the object, so one instance
 * can work on only one route at a time.
 */
#include "game/board/AStar.h"

#include <algorithm>
#include <cmath>

#include "core/logging/M.h"
#include "game/board/AStarOpenList.h"
#include "game/host/IBoardSurface.h"
#include "game/state/GameData.h"

namespace Vesko {

namespace {

using QztLogger::M;
using Coord = Utils::Coord;

// Vectors closer than this (squared) count as equal.
constexpr float kSameDirection = 1e-10f;

// Compares the squared length of the difference, which spares a square root; the tolerance must
// therefore be squared too.
bool SameDirection(const Engine::Vector2& a, const Engine::Vector2& b) {
  const Engine::Vector2 d = a - b;
  return d.x * d.x + d.y * d.y < kSameDirection;
}

// The target comes first: from (2, 3) to (2, 4) is Direction((2, 4), (2, 3)) and gives (0, 1).
Engine::Vector2 Direction(Coord to, Coord from) {
  return {static_cast<float>(to.x - from.x), static_cast<float>(to.y - from.y)};
}

float Distance(Coord a, Coord b) {
  const float dx = static_cast<float>(a.x - b.x), dy = static_cast<float>(a.y - b.y);
  return std::sqrt(dx * dx + dy * dy);
}

bool IsDoorSquare(const GameBoard& board, Coord square) {
  const GameBoard::GameBoardSpace* space = board.GetBoardSpace(square);
  return space && space->Data && space->Data->HasType(DataStore::EBoardSpaceType::DOOR);
}

}  // namespace

AStar::AStar() : m_Open(std::make_unique<AStarOpenList>()) {}
// Defined here because unique_ptr needs the complete AStarOpenList type to delete it.
AStar::~AStar() = default;

// Gives the caller a separate map to pass to GetAStarPath, which removes and adds squares in the
// map it receives.
AStar::WalkableTiles AStar::ToWalkableTiles(const GameBoard::ReachableSpaces& spaces) {
  WalkableTiles tiles;
  tiles.reserve(spaces.size());
  for (const auto& [square, value] : spaces) tiles.emplace(square, value);
  return tiles;
}

// [SECTION] Route

AStarPath AStar::GetAStarPath(const Data::GameData& game, const GameBoard& board, Coord startCoord,
                              Coord finishCoord, WalkableTiles& reachableTiles, const Host::IBoardSurface& surface,
                              const Engine::Transform* /*player*/, bool optimized, int turnCost, int& nextMoveDist,
                              std::vector<Coord>& doorCoords) {
  doorCoords.clear();
  // A deque does not move its elements when it grows at the end, so parent pointers and the best
  // end node of an earlier door pair stay valid during later searches.
  m_Pool = std::make_shared<std::deque<AStarNode>>();

  const GameBoard::CoordSet occupied = board.GetPlayerBoardPositions(game.Players());
  const GameBoard::Location* startRoom = board.GetBoardLocation(startCoord);
  const GameBoard::Location* finishRoom = board.GetBoardLocation(finishCoord);

  // Squares of rooms other than the two at the ends are taken out, so a route cannot cut through a
  // third room. The erasure happens in the caller's map.
  for (auto it = reachableTiles.begin(); it != reachableTiles.end();) {
    const GameBoard::Location* room = board.GetBoardLocation(it->first);
    if (room && room != startRoom && room != finishRoom) {
      it = reachableTiles.erase(it);
    } else {
      ++it;
    }
  }
  // Tokens are walked past, and the mover's own old square becomes walkable.
  // A seat not yet on the board stands on no square and adds none.
  for (const Coord& square : occupied) {
    if (board.GetBoardSpace(square)) reachableTiles.try_emplace(square, 0);
  }
  const int walkable = static_cast<int>(reachableTiles.size());
  // Caps the turn cost by the number of walkable squares: the larger the area, the lower the cap,
  // but it never drops below 1. A turnCost under the cap is used unchanged.
  m_TurnCost = std::min(turnCost, std::max(1, MAX_PATH_COST / (walkable + 1)));

  // A route out of a room begins on the square outside a door, while a route into a room ends on
  // the square inside one. Two start doors and three finish doors make six searches.
  const std::vector<Coord> starts = _GetDoorCords(board, startCoord, false);
  const std::vector<Coord> finishes = _GetDoorCords(board, finishCoord, true);
  std::vector<Coord> allInsideDoors;
  if (startRoom) allInsideDoors = _GetDoorCords(board, startCoord, true);
  if (finishRoom) {
    const std::vector<Coord> finishInside = _GetDoorCords(board, finishCoord, true);
    allInsideDoors.insert(allInsideDoors.end(), finishInside.begin(), finishInside.end());
  }

  const AStarNode* endNode = nullptr;
  for (const Coord& start : starts) {
    for (const Coord& finish : finishes) {
      const AStarNode* found = _GetShortestPath(board, start, finish, reachableTiles, allInsideDoors);
      // The strict comparison keeps the earlier pair of doors when two are equally good.
      if (found && (!endNode || found->fitness < endNode->fitness)) endNode = found;
    }
  }

  AStarPath path;
  if (!endNode) {
    M::LogError(kLogChannel, "AStar error: endNode is null");
    m_Pool.reset();
    nextMoveDist = m_TotalTiles;
    return path;
  }

  std::vector<Coord> passedDoorSquares;
  if (!_BuildPath(board, *endNode, surface, optimized, passedDoorSquares, path)) {
    m_Pool.reset();
    nextMoveDist = m_TotalTiles;
    return AStarPath();
  }
  const auto passed = [&](Coord c) {
    return std::find(passedDoorSquares.begin(), passedDoorSquares.end(), c) != passedDoorSquares.end();
  };
  // doorCoords is a flat list in which each door takes two neighbouring entries, PointA then
  // PointB, hence the step of 2. A door already in it is not added again.
  const auto addDoor = [&](const DataStore::Board::Passage& door) {
    for (std::size_t i = 0; i + 1 < doorCoords.size(); i += 2) {
      if (doorCoords[i] == door.PointA && doorCoords[i + 1] == door.PointB) return;
    }
    doorCoords.push_back(door.PointA);
    doorCoords.push_back(door.PointB);
  };
  if (startRoom) {
    for (const auto& door : startRoom->GetDoors()) {
      // One end is enough here, since the route starts outside the room and need not contain the
      // inner square. The finish doors below need both ends, because the route crosses them.
      if (passed(door.PointA) || passed(door.PointB)) addDoor(door);
    }
  }
  if (finishRoom) {
    if (startRoom) {
      for (const auto& door : startRoom->GetDoors()) {
        if (passed(door.PointA) && passed(door.PointB)) addDoor(door);
      }
    }
    for (const auto& door : finishRoom->GetDoors()) {
      if (passed(door.PointA) && passed(door.PointB)) addDoor(door);
    }
  }
  nextMoveDist = m_TotalTiles;
  // The path points to nodes in the pool, so it takes over the ownership; without it those
  // pointers would dangle once the next route replaces the pool.
  path.m_Pool = std::move(m_Pool);
  return path;
}

std::vector<Coord> AStar::_GetDoorCords(const GameBoard& board, Coord coord, bool getDoorInsideRoom) const {
  const GameBoard::Location* room = board.GetBoardLocation(coord);
  // A square outside all rooms stands for itself, so the door loops also serve routes from or to
  // open squares.
  if (!room) return {coord};
  std::vector<Coord> out;
  out.reserve(room->GetDoors().size());
  for (const auto& door : room->GetDoors()) {
    const bool aInRoom = board.GetBoardLocation(door.PointA) != nullptr;
    // Takes PointA when its side is the wanted one, otherwise PointB. This relies on exactly one
    // end of a door lying in a room. A room without doors gives an empty list, and then no search
    // runs.
    out.push_back(aInRoom == getDoorInsideRoom ? door.PointA : door.PointB);
  }
  return out;
}

void AStar::_CalculateDoorDirections(const GameBoard& board, const std::vector<Coord>& allInsideDoors,
                                     DoorDirections& doorDirs) const {
  std::vector<const GameBoard::Location*> rooms;
  for (const Coord& square : allInsideDoors) {
    const GameBoard::Location* room = board.GetBoardLocation(square);
    // Several inside squares can belong to one room; each room is taken once, and all its doors
    // are then covered.
    if (room && std::find(rooms.begin(), rooms.end(), room) == rooms.end()) rooms.push_back(room);
  }
  for (const GameBoard::Location* room : rooms) {
    for (const auto& door : room->GetDoors()) {
      const bool aInside = board.GetBoardLocation(door.PointA) != nullptr;
      const Coord inside = aInside ? door.PointA : door.PointB;
      const Coord outside = aInside ? door.PointB : door.PointA;
      const bool known = std::any_of(doorDirs.begin(), doorDirs.end(),
                                     [&](const DoorDirection& d) { return d.inside == inside; });
      // The stored vector points into the room: inside (4, 7) and outside (4, 8) give (0, -1). If
      // two doors share an inside square, the first one sets the direction.
      if (!known) doorDirs.push_back({inside, Direction(inside, outside)});
    }
  }
}

// [SECTION] Search

const AStarNode* AStar::_GetShortestPath(const GameBoard& board, Coord start, Coord end,
                                         WalkableTiles& reachableTiles, const std::vector<Coord>& allInsideDoors) {
  DoorDirections doorDirs;
  _CalculateDoorDirections(board, allInsideDoors, doorDirs);
  // The finish may be missing from the reachable tiles and could then never be entered. A value
  // already present stays, and the search tests only whether a square is in the map.
  reachableTiles.try_emplace(end, MAX_PATH_COST);
  M::LogF(kLogChannel, "START COORD: {0} ({1}, {2}) END COORD: {3} ({4}, {5})", start, start.x, start.y, end,
          end.x, end.y);

  // Both lists may still hold pointers from an earlier search, even into a pool that is gone.
  m_Open->Clear();
  m_Closed.clear();
  // The zero direction marks the start, so the first step is never charged as a turn.
  AStarNode& startNode = m_Pool->emplace_back(start, 0.0f, 0.0f, 0.0f, nullptr, Engine::Vector2(0.0f),
                                              View::OffMeshLinkMoveMethod::Grid);
  m_Open->Insert(startNode);
  while (!m_Open->Empty()) {
    // The reference is used after RemoveMin and its address is stored in m_Closed, so Min has to
    // return the pooled node itself, not something owned by the list.
    const AStarNode& current = m_Open->Min();
    if (current.coord == end) {
      M::LogF(kLogChannel, "FOUND END: {0} # fitness: {1}", end, current.fitness);
      return &current;
    }
    m_Open->RemoveMin();
    const auto [it, added] = m_Closed.try_emplace(current.coord, &current);
    if (!added) {
      // A square can come up more than once through different parents; it is expanded again only
      // if the new node has a lower fitness than the recorded one.
      if (!(current.fitness < it->second->fitness)) continue;
      it->second = &current;
    }
    _AddNeighboursToOpenList(current, end, reachableTiles, doorDirs);
  }
  // The open list ran empty, so this pair of doors is not connected.
  return nullptr;
}

void AStar::_AddNeighboursToOpenList(const AStarNode& parent, Coord end, const WalkableTiles& reachableTiles,
                                     const DoorDirections& doorDirs) {
  // A member used as scratch space, emptied here so that neighbours of the previous node are not
  // inserted again.
  m_Neighbours.clear();
  _GetNeighbours(parent, end, reachableTiles, doorDirs, m_Neighbours);
  for (const AStarNode* node : m_Neighbours) _GetSortedListIndex(*node);
}

void AStar::_GetNeighbours(const AStarNode& parent, Coord end, const WalkableTiles& reachableTiles,
                           const DoorDirections& doorDirs, std::vector<const AStarNode*>& neighbours) {
  const Coord at = parent.coord;
  // Only the four straight neighbours are tried, so each direction is a unit step along one axis.
  _CreateNewNode(Coord(at.x, at.y + 1), parent, end, reachableTiles, neighbours, doorDirs);
  _CreateNewNode(Coord(at.x, at.y - 1), parent, end, reachableTiles, neighbours, doorDirs);
  _CreateNewNode(Coord(at.x - 1, at.y), parent, end, reachableTiles, neighbours, doorDirs);
  _CreateNewNode(Coord(at.x + 1, at.y), parent, end, reachableTiles, neighbours, doorDirs);
}

void AStar::_CreateNewNode(Coord square, const AStarNode& parent, Coord end, const WalkableTiles& reachableTiles,
                           std::vector<const AStarNode*>& neighbours, const DoorDirections& doorDirs) {
  const Engine::Vector2 d = Direction(square, parent.coord);
  if (reachableTiles.find(square) == reachableTiles.end()) return;
  // An inside door square of the start or finish room is entered and left
  // only along its door's axis, never sideways through the wall.
  if (!doorDirs.empty()) {
    const auto find = [&](Coord c) -> const DoorDirection* {
      for (const DoorDirection& dir : doorDirs) {
        if (dir.inside == c) return &dir;
      }
      return nullptr;
    };
    // The entered square is looked up first, then the one being left, so the rule holds both ways.
    const DoorDirection* door = find(square);
    if (!door) door = find(parent.coord);
    // A zero dot product means the step is at right angles to the door. With door direction (0,
    // -1), a step (1, 0) is refused, while (0, 1) and (0, -1) pass.
    if (door && d.x * door->direction.x + d.y * door->direction.y == 0.0f) return;
  }
  float step = 1.0f;
  if (!SameDirection(parent.direction, Engine::Vector2(0.0f)) && !SameDirection(d, parent.direction)) {
    // A straight step costs 1; with m_TurnCost at 3, a step that changes direction costs 4.
    step = static_cast<float>(m_TurnCost + 1);
  }
  const float heuristic = Distance(square, end);
  const float cost = step + parent.fitness;
  AStarNode& node = m_Pool->emplace_back(square, heuristic + cost, cost, heuristic, const_cast<AStarNode*>(&parent),
                                         d, View::OffMeshLinkMoveMethod::Grid);
  neighbours.push_back(&node);
}

// Despite the name this is the insertion into the open list; the search makes no use of the
// returned value.
float AStar::_GetSortedListIndex(const AStarNode& node) { return m_Open->Insert(node); }

// [SECTION] Path

bool AStar::_BuildPath(const GameBoard& board, const AStarNode& endNode, const Host::IBoardSurface& surface,
                       bool optimized, std::vector<Coord>& doorCoords, AStarPath& path) {
  // Starts at -1 because the loop counts squares while the result is meant in steps: four squares
  // make three. Squares left out of an optimized path are counted too.
  m_TotalTiles = -1;
  path.m_Nodes.clear();
  const AStarNode* previous = &endNode;
  // The pool owns every node; the path hands them out read-only.
  for (AStarNode* node = const_cast<AStarNode*>(&endNode); node; node = node->parent) {
    // Asked for every square, even one that is dropped later, so a single square without a view
    // fails the whole path.
    const std::optional<Engine::Vector3> position = surface.SquarePosition(node->coord);
    if (!position) {
      M::LogError(kLogChannel, "AStar error: the board view has no view for square " + node->coord.ToString());
      path.m_Nodes.clear();
      return false;
    }
    ++m_TotalTiles;
    // Recorded before the shortening below, so a door in the middle of a straight run is still
    // noticed.
    if (IsDoorSquare(board, node->coord) && std::find(doorCoords.begin(), doorCoords.end(), node->coord) == doorCoords.end()) {
      doorCoords.push_back(node->coord);
    }
    // A node's direction is that of the step into it. For (0,0), (1,0), (2,0), (2,1), going
    // backwards, the end and the corner (2,0) stay, (1,0) is dropped because it matches (2,0), and
    // the start stays through its zero direction.
    const bool insideRun = optimized && node != &endNode && SameDirection(node->direction, previous->direction);
    if (!insideRun) {
      node->worldPos = _GetNodeNavMeshWorldPosition(*node, *position, surface);
      // Nodes are added while walking back, so the path runs from finish to start.
      path.m_Nodes.push_back(node);
    }
    previous = node;
  }
  return true;
}

Engine::Vector3 AStar::_GetNodeNavMeshWorldPosition(const AStarNode& node, const Engine::Vector3& squarePosition,
                                                    const Host::IBoardSurface& surface) const {
  const std::optional<Engine::Vector3> snapped = surface.SnapToWalkable(squarePosition);
  // A square without a navigation mesh nearby does not fail the route; its unsnapped position is
  // used instead.
  if (!snapped) {
    M::LogWarning(kLogChannel, "No navigation mesh near square " + node.coord.ToString() + ": using its view position");
    return squarePosition;
  }
  return *snapped;
}

}  // namespace Vesko
