#include "engine/geometry/BoardWalls.h"

namespace Engine {

namespace {

// The room whose walls enclose a square, or -1.
int RegionOf(const BoardGrid& grid, int x, int y) {
  const BoardSquare& s = grid.At(x, y);
  if ((s.kind == BoardSquareKind::Room || s.kind == BoardSquareKind::Door) && s.room >= 0) return s.room;
  return -1;
}

bool OpensAlong(const BoardSquare& s, DoorAxis axis) { return s.kind == BoardSquareKind::Door && s.doorAxis == axis; }

// Whether the edge between squares a and b (neighbours along axis) is walled.
bool Walled(const BoardGrid& grid, int ax, int ay, int bx, int by, DoorAxis axis) {
  if (RegionOf(grid, ax, ay) == RegionOf(grid, bx, by)) return false;
  return !OpensAlong(grid.At(ax, ay), axis) && !OpensAlong(grid.At(bx, by), axis);
}

}  // namespace

std::vector<BoardWallSegment> BoardWallSegments(const BoardGrid& grid) {
  std::vector<BoardWallSegment> out;
  if (!grid.IsValid()) return out;
  const int w = grid.width, h = grid.height;
  // Horizontal edges lie on line y = j between rows j - 1 and j; vertical
  // edges on line x = i between columns i - 1 and i.
  std::vector<bool> hWall(static_cast<size_t>((h + 1) * w)), vWall(static_cast<size_t>((w + 1) * h));
  auto hAt = [&](int i, int j) -> bool {
    return i >= 0 && i < w && j >= 0 && j <= h && hWall[static_cast<size_t>(j * w + i)];
  };
  auto vAt = [&](int i, int j) -> bool {
    return i >= 0 && i <= w && j >= 0 && j < h && vWall[static_cast<size_t>(i * h + j)];
  };
  for (int j = 0; j <= h; ++j) {
    for (int i = 0; i < w; ++i) hWall[static_cast<size_t>(j * w + i)] = Walled(grid, i, j - 1, i, j, DoorAxis::Y);
  }
  for (int i = 0; i <= w; ++i) {
    for (int j = 0; j < h; ++j) vWall[static_cast<size_t>(i * h + j)] = Walled(grid, i - 1, j, i, j, DoorAxis::X);
  }
  for (int j = 0; j <= h; ++j) {
    for (int i = 0; i < w;) {
      if (!hAt(i, j)) {
        ++i;
        continue;
      }
      const int start = i;
      while (hAt(i, j)) ++i;
      BoardWallSegment s{{start, j}, {i, j}, vAt(start, j - 1) || vAt(start, j), vAt(i, j - 1) || vAt(i, j)};
      out.push_back(s);
    }
  }
  for (int i = 0; i <= w; ++i) {
    for (int j = 0; j < h;) {
      if (!vAt(i, j)) {
        ++j;
        continue;
      }
      const int start = j;
      while (vAt(i, j)) ++j;
      BoardWallSegment s{{i, start}, {i, j}, hAt(i - 1, start) || hAt(i, start), hAt(i - 1, j) || hAt(i, j)};
      out.push_back(s);
    }
  }
  return out;
}

}  // namespace Engine
