#pragma once
// Where a board's squares lie in the world and the navigation mesh over its
// walkable floor. Square (x, y) of the board sits in the grid at
// (x - origin.x, y - origin.y), origin being the smallest column and row of
// the board's squares, and the grid places it as Engine::BoardGrid does.
//
// The mesh keeps the room walls as obstacles, so it links rooms and
// corridors only through the doors.

#include <memory>

#include "engine/geometry/BoardGrid.h"
#include "engine/math/MathTypes.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "game/utils/Coord.h"

namespace Engine {
class NavMesh;
}

namespace Vesko {

class GameBoard;

class BoardNavigation {
public:
  using Coord = Utils::Coord;

  // Null, with an error logged, when the board has no squares, spans more
  // than kMaxSpan columns or rows, or leaves nothing walkable. The settings'
  // lengths are for squares of size 1 and scale with squareSize.
  static std::unique_ptr<BoardNavigation> Build(const GameBoard& board, float squareSize = 1.0f,
                                                const Engine::NavMeshBuildSettings& settings = {});
  // The board as a grid: rooms by their position in the board's Locations,
  // the rooms' door squares as doors passed along their door's axis.
  static Engine::BoardGrid BuildGrid(const GameBoard& board, Coord& origin);

  static constexpr int kMaxSpan = 1024;

  const Engine::BoardGrid& Grid() const { return m_Grid; }
  Coord Origin() const { return m_Origin; }
  float SquareSize() const { return m_SquareSize; }
  const std::shared_ptr<const Engine::NavMesh>& Mesh() const { return m_Mesh; }
  // The centre of the square on the floor.
  Engine::Vector3 SquarePosition(Coord square) const;

private:
  BoardNavigation() = default;

  Engine::BoardGrid m_Grid;
  Coord m_Origin;
  float m_SquareSize = 1.0f;
  std::shared_ptr<const Engine::NavMesh> m_Mesh;
};

}  // namespace Vesko
