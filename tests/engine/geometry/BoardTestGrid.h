#pragma once
// A small board map for the board mesh and walkable geometry tests.

#include <string>
#include <vector>

#include "engine/geometry/BoardGrid.h"

namespace BoardTestGrid {

// '#' wall, '.' corridor, '*' corridor with a secret passage, '0'-'9' room
// squares, 'a'-'j' doors into rooms 0-9 passed along X, 'A'-'J' along Y.
inline Engine::BoardGrid Parse(const std::vector<std::string>& rows) {
  using namespace Engine;
  BoardGrid grid(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
  for (int y = 0; y < grid.height; ++y) {
    for (int x = 0; x < grid.width; ++x) {
      const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
      BoardSquare s;
      if (c == '.' || c == '*') {
        s.kind = BoardSquareKind::Corridor;
        s.secretPassage = c == '*';
      } else if (c >= '0' && c <= '9') {
        s.kind = BoardSquareKind::Room;
        s.room = c - '0';
      } else if (c >= 'a' && c <= 'j') {
        s.kind = BoardSquareKind::Door;
        s.room = c - 'a';
        s.doorAxis = DoorAxis::X;
      } else if (c >= 'A' && c <= 'J') {
        s.kind = BoardSquareKind::Door;
        s.room = c - 'A';
        s.doorAxis = DoorAxis::Y;
      }
      grid.Set(x, y, s);
    }
  }
  return grid;
}

// Room 0 top left with a door on its right (row 1); room 1 bottom middle
// with a door in its top row; two wall squares bottom left.
inline Engine::BoardGrid Sample() {
  return Parse({
      "000.*.",
      "00a...",
      "......",
      "#.1B1.",
      "#.111.",
  });
}

}  // namespace BoardTestGrid
