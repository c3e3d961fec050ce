#pragma once
// The compiled form of one board map: every square with its type flags and
// every area with its squares, doors, secret passages, neighbours and
// room-to-room paths, in the order the game's board record stores them.
// Built by BoardCompiler, checked by BoardValidator, written as the board
// record by BoardRecordWriter.

#include <cstdint>
#include <string>
#include <vector>

#include "content/tools/Diagnostics.h"
#include "content/tools/RgbaColour.h"
#include "game/utils/Coord.h"

namespace Vesko::ContentBuild {

using Utils::Coord;

// The board record's square flags.
namespace SpaceType {
inline constexpr std::uint32_t NONE = 0;
inline constexpr std::uint32_t CORRIDOR = 1;
inline constexpr std::uint32_t ROOM = 2;
inline constexpr std::uint32_t DOOR = 4;
inline constexpr std::uint32_t SECRET_PASSAGE = 8;
inline constexpr std::uint32_t PLAYER_START = 16;
inline constexpr std::uint32_t TOKEN_LOCATOR = 32;
inline constexpr std::uint32_t PROTOTYPE_LOCATION_LABEL = 64;
inline constexpr std::uint32_t FOYER = 128;
inline constexpr std::uint32_t AREA_MASK = 3;
}  // namespace SpaceType

struct BoardSquare {
  Coord id;
  std::uint32_t type = SpaceType::NONE;
  SourceLocation where;
};

// For a room: a is inside the room, b outside (corridor, or the far room of a
// secret passage). For the corridor: a is the corridor square, b the room's.
struct BoardPassage {
  Coord a;
  Coord b;
  SourceLocation where;
};

struct BoardPath {
  std::string destination;
  std::vector<Coord> path;  // origin room's square first
  SourceLocation where;
  bool authored = false;  // written in the source rather than computed
};

struct BoardArea {
  std::string name;
  char key = 0;  // the map character of the area
  RgbaColour colour;
  bool isCorridor = false;  // the name holds "Corridor"
  std::vector<Coord> spaces;
  std::vector<BoardPassage> doors;
  std::vector<BoardPassage> passages;
  std::vector<std::string> adjacentAreas;
  Coord labelLocation = Coord::UNINITIALISED;
  std::vector<std::string> neighbouringRooms;  // always four entries, "" where empty
  std::vector<BoardPath> computedPaths;
  SourceLocation where;               // its legend line
  SourceLocation neighboursWhere;     // its line in [neighbours], if any
};

struct BoardModel {
  std::string id;
  SourceLocation where;  // the source file
  std::vector<BoardSquare> spaces;  // row by row
  std::vector<BoardArea> areas;     // legend order
  Coord boundsLower = Coord::UNINITIALISED;
  Coord boundsUpper = Coord::UNINITIALISED;

  // Lookups over the compiled data (linear; boards are small).
  const BoardSquare* FindSquare(Coord c) const;
  // Index into areas of the room (not corridor) holding the square, or -1.
  int RoomOf(Coord c) const;
  int FindArea(const std::string& name) const;
};

}  // namespace Vesko::ContentBuild
