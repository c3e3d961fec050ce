#pragma once
// The invariants the game's board model relies on, checked on a compiled
// board so that a fault fails the content build instead of a match:
// the corridor is the first area; every room has a door and six squares
// that are not door ends; every door opens from a room square onto an
// adjacent corridor square, one door per corridor square; every corridor
// door square has its door passage; one walking path per pair of rooms,
// each a real walk; every room can be reached from every start square, and
// in the Variant mode through the neighbour lists.

#include "content/tools/BoardModel.h"
#include "content/tools/Diagnostics.h"

namespace Vesko::ContentBuild {

class BoardValidator {
public:
  // Reports every fault to diag; true when there was none.
  static bool Validate(const BoardModel& board, Diagnostics& diag);

  // Rooms (area indices) a token can reach from the square, by the game's
  // movement links: corridor steps, corridor doors into rooms, a room's doors
  // out and its secret passages.
  static std::vector<int> ReachableRooms(const BoardModel& board, Coord start);

  static constexpr int kTokenSpotsPerRoom = 6;
  static constexpr int kMinimumStartSquares = 6;
};

}  // namespace Vesko::ContentBuild
