/*
 * Answers lookups over a compiled board by scanning its lists from the front, so the first match
 * wins; a miss gives nullptr or -1, which a caller has to test before using the result.
 */
#include "content/tools/BoardModel.h"

#include <algorithm>

namespace Vesko::ContentBuild {

const BoardSquare* BoardModel::FindSquare(Coord c) const {
  for (const BoardSquare& s : spaces)
    if (s.id == c) return &s;
  return nullptr;
}

int BoardModel::RoomOf(Coord c) const {
  for (std::size_t i = 0; i < areas.size(); ++i) {
    if (areas[i].isCorridor) continue;
    if (std::find(areas[i].spaces.begin(), areas[i].spaces.end(), c) != areas[i].spaces.end())
      return static_cast<int>(i);
  }
  return -1;
}

int BoardModel::FindArea(const std::string& name) const {
  for (std::size_t i = 0; i < areas.size(); ++i)
    if (areas[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace Vesko::ContentBuild
