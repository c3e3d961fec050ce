#pragma once
// Turns a board map (the text format below) into a BoardModel: squares with
// their flags, areas in legend order, doors from the direction marks, secret
// passages from paired digits, token spots first in every room, neighbour
// lists and one walking path for every pair of rooms.
//
//   [board]
//   id = Harrowmere
//
//   [areas]                 one line per area: map key, name, colour
//   .  Corridor  #8c7b5a    the corridor must come first
//   B  Boathouse #3e6e8e
//
//   [map]                   rows start at "|"; two characters per square:
//    0 |B1B B*B>. .s# .     the area key ("#" or blank: no square), then a mark
//
//   [neighbours]            rooms a Variant move may hop to (at most four);
//   Boathouse = Aviary      rooms left out get their nearest rooms
//
//   [paths]                 a walking path to use instead of the computed one
//   Boathouse -> Aviary = 5,3 6,3 7,3 ...
//
// Marks: "^" "v" "<" ">" a door of the room square opening up (row - 1),
// down, left or right; "*" one of the room's six token spots; "@" the area's
// label square; "1".."9" the two ends of a secret passage; "s" a start
// square; "f" a foyer square (reached, never walked through); "+" a corridor
// square in front of a door (optional: every door marks its own); " " none.

#include <optional>
#include <string>

#include "content/tools/BoardModel.h"
#include "content/tools/Diagnostics.h"

namespace Vesko::ContentBuild {

class BoardCompiler {
public:
  // Nothing when the map cannot be read; every fault is reported to diag.
  static std::optional<BoardModel> Compile(const std::string& text, const std::string& fileName, Diagnostics& diag);

  // The shortest corridor walk from a door of one room to a door of the
  // other (both door squares included), or through a secret passage joining
  // them; empty when there is none.
  static std::vector<Coord> FindPath(const BoardModel& board, int originArea, int destinationArea);
};

}  // namespace Vesko::ContentBuild
