/*
 * Turns a game board into a grid of squares and builds a navigation mesh from it. BuildGrid shifts
 * board coordinates so that the smallest x and y land on cell (0, 0), and reports that shift as
 * the origin. Build stores the grid and origin, makes walkable geometry from the grid and scales
 * the mesh settings to the square size. SquarePosition applies the same origin, so its positions
 * line up with the mesh.
 */
#include "views/board/BoardNavigation.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/logging/M.h"
#include "engine/geometry/WalkableGeometry.h"
#include "engine/navigation/NavMesh.h"
#include "game/board/GameBoard.h"

namespace Vesko {

namespace {
constexpr const char* kLogChannel = "BoardNavigation";
}

// Returns an empty grid, with the origin left uninitialised, when the board has no spaces or is
// too wide or high. Spaces from (3, 5) to (10, 9) give origin (3, 5) and a grid of 8 by 5.
Engine::BoardGrid BoardNavigation::BuildGrid(const GameBoard& board, Coord& origin) {
  const auto& record = board.GetBoard();
  origin = Coord::UNINITIALISED;
  if (!record || record->Spaces.empty()) return {};
  int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
  for (const auto& space : record->Spaces) {
    minX = std::min(minX, space.Id.x);
    minY = std::min(minY, space.Id.y);
    maxX = std::max(maxX, space.Id.x);
    maxY = std::max(maxY, space.Id.y);
  }
  // Widened before subtracting, because the distance between two extreme int coordinates can
  // overflow an int.
  const long long width = static_cast<long long>(maxX) - minX + 1;
  const long long height = static_cast<long long>(maxY) - minY + 1;
  if (width > kMaxSpan || height > kMaxSpan) return {};
  origin = Coord(minX, minY);
  Engine::BoardGrid grid(static_cast<int>(width), static_cast<int>(height));
  for (const auto& space : record->Spaces) {
    Engine::BoardSquare square;
    const GameBoard::Location* room = board.GetBoardLocation(space.Id);
    if (room) {
      square.kind = Engine::BoardSquareKind::Room;
      square.room = room->Index();
    } else if (space.HasType(DataStore::EBoardSpaceType::CORRIDOR)) {
      square.kind = Engine::BoardSquareKind::Corridor;
    }
    grid.Set(space.Id.x - minX, space.Id.y - minY, square);
  }
  // Doors and passages need a second pass: a door is only placed on a square already marked as a
  // room, so all the rooms must be in the grid first.
  for (const GameBoard::Location* room : board.Locations()) {
    for (const auto& door : room->GetDoors()) {
      // A door joins two points in either order; the end that lies in this room is the inside one,
      // and the door goes on that square.
      const Coord inside = board.GetBoardLocation(door.PointA) == room ? door.PointA : door.PointB;
      const Coord outside = inside == door.PointA ? door.PointB : door.PointA;
      const int gx = inside.x - minX, gy = inside.y - minY;
      if (!grid.InBounds(gx, gy)) continue;
      Engine::BoardSquare square = grid.At(gx, gy);
      // Also skips a square that an earlier door has already turned into a Door, so the first
      // door's axis stays.
      if (square.kind != Engine::BoardSquareKind::Room) continue;
      square.kind = Engine::BoardSquareKind::Door;
      // The axis is the one along which the two ends differ: from (4, 2) to (5, 2) it is X.
      square.doorAxis = inside.x != outside.x ? Engine::DoorAxis::X : Engine::DoorAxis::Y;
      grid.Set(gx, gy, square);
    }
    for (const auto& passage : room->GetSecretPassages()) {
      const int gx = passage.PointA.x - minX, gy = passage.PointA.y - minY;
      if (!grid.InBounds(gx, gy)) continue;
      Engine::BoardSquare square = grid.At(gx, gy);
      // Only the flag is added; the square keeps its kind, room and door axis.
      square.secretPassage = true;
      grid.Set(gx, gy, square);
    }
  }
  return grid;
}

std::unique_ptr<BoardNavigation> BoardNavigation::Build(const GameBoard& board, float squareSize,
                                                        const Engine::NavMeshBuildSettings& settings) {
  // NaN passes a plain "<= 0" test, so the finite check is needed to catch it.
  if (!std::isfinite(squareSize) || squareSize <= 0.0f) {
    QztLogger::M::LogError(kLogChannel, "The square size of board " + board.GetBoardId() + " must be positive");
    return nullptr;
  }
  std::unique_ptr<BoardNavigation> out(new BoardNavigation());
  out->m_SquareSize = squareSize;
  out->m_Grid = BuildGrid(board, out->m_Origin);
  if (!out->m_Grid.IsValid()) {
    QztLogger::M::LogError(kLogChannel, "Board " + board.GetBoardId() +
                                            " has no squares or spans more than " + std::to_string(kMaxSpan) +
                                            " columns or rows");
    return nullptr;
  }
  Engine::WalkableGeometryOptions options;
  options.squareSize = squareSize;
  options.includeWalls = true;
  const Engine::WalkableGeometry geometry = Engine::WalkableGeometry::Build(out->m_Grid, options);
  // The default settings are in units of a square of size 1.
  Engine::NavMeshBuildSettings scaled = settings;
  // The lengths grow with the squares: at a square size of 2, an agent radius of 0.3 becomes 0.6.
  // Settings not listed here keep the caller's values.
  scaled.cellSize *= squareSize;
  scaled.cellHeight *= squareSize;
  scaled.agentRadius *= squareSize;
  scaled.agentHeight *= squareSize;
  scaled.agentMaxClimb *= squareSize;
  scaled.edgeMaxLength *= squareSize;
  out->m_Mesh = Engine::NavMesh::Build(geometry, scaled);
  if (!out->m_Mesh) {
    QztLogger::M::LogError(kLogChannel, "No navigation mesh for board " + board.GetBoardId());
    return nullptr;
  }
  return out;
}

// With origin (3, 5), square (4, 5) is cell (1, 0). The square is not checked against the grid's
// bounds.
Engine::Vector3 BoardNavigation::SquarePosition(Coord square) const {
  return Engine::BoardGrid::SquareCenter(square.x - m_Origin.x, square.y - m_Origin.y, m_SquareSize);
}

}  // namespace Vesko
