#pragma once
// A board as a grid of squares, the input of the board mesh and of the
// walkable geometry. The content build fills it from its board maps.
//
// Square (x, y) is at index y * width + x; x runs right and y runs down the
// map the way text rows do (row 0 is the top line of a board map). In the
// world, square (x, y) is centred at ((x + 0.5) * s, 0, -(y + 0.5) * s) for
// a square size s: x along +X and y along -Z, so the board covers x in
// [0, width * s] and z in [-height * s, 0], and a camera looking along +Z
// sees row 0 at the far edge, as the map shows it.

#include <cstdint>
#include <vector>

#include "engine/math/MathTypes.h"

namespace Engine {

enum class BoardSquareKind : std::uint8_t {
  Wall,      // not walkable: outside the board, pillars, the middle
  Corridor,  // walked square by square
  Room,      // part of a room's floor (room says which)
  Door,      // a room's threshold, entered only along its axis
};

// The direction a door is passed through.
enum class DoorAxis : std::uint8_t {
  None,
  X,  // from the left or right neighbour
  Y,  // from the neighbour in front or behind
};

struct BoardSquare {
  BoardSquareKind kind = BoardSquareKind::Wall;
  int room = -1;  // the room of a Room square, or the room a Door opens into (-1 none)
  DoorAxis doorAxis = DoorAxis::None;
  bool secretPassage = false;  // marks the square where a secret passage starts
};

struct BoardGrid {
  int width = 0;
  int height = 0;
  std::vector<BoardSquare> squares;  // width * height, row by row from y = 0

  BoardGrid() = default;
  BoardGrid(int width_, int height_);

  bool InBounds(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // Squares outside the grid read as walls.
  const BoardSquare& At(int x, int y) const;
  // Squares outside the grid are not writable; the call is ignored with an error logged.
  void Set(int x, int y, const BoardSquare& square);
  // A room square or a door that opens into room.
  bool InRoom(int x, int y, int room) const;
  static bool Walkable(BoardSquareKind kind) { return kind != BoardSquareKind::Wall; }
  // width * height matches the squares and both are positive.
  bool IsValid() const;

  // The square's centre on the floor (y = 0), and the square under a world
  // point (false when it lies off the grid).
  static Vector3 SquareCenter(int x, int y, float squareSize = 1.0f);
  bool WorldToSquare(const Vector3& world, float squareSize, Vector2Int& square) const;
};

}  // namespace Engine
