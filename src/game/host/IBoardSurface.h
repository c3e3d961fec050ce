#pragma once
// The board in the world, as the path search needs it: where a square's
// centre lies and the nearest walkable point to a point. The board view
// answers from its squares and its navigation mesh.

#include <optional>

#include "engine/math/MathTypes.h"
#include "game/utils/Coord.h"

namespace Vesko::Host {

class IBoardSurface {
public:
  virtual ~IBoardSurface() = default;
  // None for a square the board has no view of.
  virtual std::optional<Engine::Vector3> SquarePosition(Utils::Coord square) const = 0;
  // None when nothing walkable is near.
  virtual std::optional<Engine::Vector3> SnapToWalkable(const Engine::Vector3& point) const = 0;
};

}  // namespace Vesko::Host
