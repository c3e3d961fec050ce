/*
 * Stores the board's squares in one row-major array and converts between squares and world points.
 * Reads off the grid yield a shared wall square, so neighbour lookups need no bounds checks of
 * their own.
 */
#include "engine/geometry/BoardGrid.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace Engine {

BoardGrid::BoardGrid(int width_, int height_)
    : width(width_ > 0 ? width_ : 0),
      height(height_ > 0 ? height_ : 0),
      squares(static_cast<size_t>(width) * static_cast<size_t>(height)) {}

const BoardSquare& BoardGrid::At(int x, int y) const {
  static const BoardSquare outside;
  // The fields are public, so a size changed without resizing squares is caught here before
  // indexing.
  if (!InBounds(x, y) || !IsValid()) return outside;
  return squares[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

void BoardGrid::Set(int x, int y, const BoardSquare& square) {
  if (!InBounds(x, y) || !IsValid()) {
    Log::Error("BoardGrid: square (" + std::to_string(x) + ", " + std::to_string(y) + ") is off the grid");
    return;
  }
  squares[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = square;
}

bool BoardGrid::InRoom(int x, int y, int room) const {
  const BoardSquare& s = At(x, y);
  // Without room >= 0, asking for -1 would match room squares that have no room set.
  return room >= 0 && s.room == room && (s.kind == BoardSquareKind::Room || s.kind == BoardSquareKind::Door);
}

bool BoardGrid::IsValid() const {
  return width > 0 && height > 0 && squares.size() == static_cast<size_t>(width) * static_cast<size_t>(height);
}

Vector3 BoardGrid::SquareCenter(int x, int y, float squareSize) {
  return Vector3((static_cast<float>(x) + 0.5f) * squareSize, 0.0f, -(static_cast<float>(y) + 0.5f) * squareSize);
}

bool BoardGrid::WorldToSquare(const Vector3& world, float squareSize, Vector2Int& square) const {
  // Written as a negation so that a NaN size fails too.
  if (!(squareSize > 0.0f) || !std::isfinite(world.x) || !std::isfinite(world.z)) return false;
  const float fx = std::floor(world.x / squareSize);
  const float fy = std::floor(-world.z / squareSize);
  if (fx < 0.0f || fy < 0.0f || fx >= static_cast<float>(width) || fy >= static_cast<float>(height)) return false;
  square = Vector2Int(static_cast<int>(fx), static_cast<int>(fy));
  return true;
}

}  // namespace Engine
