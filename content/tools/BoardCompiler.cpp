/*
 * Turns the text of a board map into a BoardModel with its squares, areas, doors, secret passages,
 * paths and neighbours. Compile has ReadText break the text into a ParsedMap and then builds the
 * model in a fixed order: squares, marks, the order of squares within each room, bounds and
 * adjacency, and last the walks, which need the doors and passages in place. A faulty item is
 * reported with its line and mostly left out while the work goes on, so a model that is returned
 * can still belong to a board with errors. Coordinates count from (0,0) at the map's top left, y
 * downwards.
 */
#include "content/tools/BoardCompiler.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "content/tools/TextUtil.h"
#include "engine/core/Text.h"

namespace Vesko::ContentBuild {

namespace {

// [SECTION] Reading the text

struct Cell {
  Coord c;
  // A square takes two characters of its map row: first the key of its area, then its mark, a
  // space when it has none.
  char key;
  char mark;
  SourceLocation where;
};

// What the text says before it is held against the board: the rooms named in neighbours and paths
// are not looked up yet, and cells may carry keys that no area has.
struct ParsedMap {
  std::string id;
  SourceLocation idWhere;
  std::vector<BoardArea> legend;
  std::vector<Cell> cells;  // squares only, row by row
  int width = 0;
  int height = 0;
  struct Neighbours {
    std::string room;
    std::vector<std::string> names;
    SourceLocation where;
  };
  std::vector<Neighbours> neighbours;
  struct AuthoredPath {
    std::string from, to;
    std::vector<Coord> squares;
    SourceLocation where;
  };
  std::vector<AuthoredPath> paths;
};

// The space stands for a square without a mark. The other characters each have a branch in
// Compile, so a new mark must be added in both places; added only here, it would be accepted and
// do nothing.
bool IsMark(char m) {
  static const std::string marks = " ^v<>*@sf+";
  return marks.find(m) != std::string::npos || (m >= '1' && m <= '9');
}

std::string CoordText(Coord c) { return "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")"; }

// Exactly one comma is wanted. The lines of [paths] are split into words before they come here, so
// "3,4" is one square, while "3, 4" arrives as two words and is refused.
std::optional<Coord> ParseCoord(const std::string& text) {
  auto parts = Split(text, ',');
  if (parts.size() != 2) return std::nullopt;
  auto x = ParseInt(Trim(parts[0]));
  auto y = ParseInt(Trim(parts[1]));
  if (!x || !y) return std::nullopt;
  return Coord(static_cast<std::int32_t>(*x), static_cast<std::int32_t>(*y));
}

// Squares a side at most: boards are a few dozen, and every check of a
// board walks it once per room pair.
constexpr int kMaxBoardSide = 128;

// Returns false after any fault, but what was understood stays in out, and Compile goes by that
// instead of the result. A board over the size limit has its cells cleared, which makes Compile
// give up.
bool ReadText(const std::string& text, const std::string& fileName, ParsedMap& out, Diagnostics& diag) {
  std::istringstream in(std::string(SkipByteOrderMark(text)));
  std::string line;
  std::string section;
  int lineNo = 0;
  int mapRow = 0;
  bool ok = true;
  while (std::getline(in, line)) {
    ++lineNo;
    // getline ends a line at '\n' only. The '\r' of a Windows line end would otherwise be read as
    // a key or mark at the end of a map row.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    SourceLocation where{fileName, lineNo};
    // Names go into JSON, which holds UTF-8 only.
    if (const auto bad = Engine::Text::InvalidUtf8At(line)) {
      diag.Error(where, "the line is not valid UTF-8 (byte " + std::to_string(*bad + 1) + " of the line)");
      ok = false;
      continue;
    }
    const std::string trimmed = Trim(line);
    // Map rows come before the test for comments, because '#' is a wall inside a map. The
    // untrimmed line is used, since a character's position gives its x; whatever stands before the
    // first '|' is dropped.
    if (section == "map" && line.find('|') != std::string::npos) {
      const std::string row = line.substr(line.find('|') + 1);
      // Rounded up, so the last square may lack its mark character: "A B" has 3 characters and
      // gives 2 columns, the second with the mark taken as a space.
      const int columns = static_cast<int>((row.size() + 1) / 2);
      // Refused at once: nothing of a board that size is read.
      if (columns > kMaxBoardSide || mapRow >= kMaxBoardSide) {
        diag.Error(where, std::string("the board is ") + (columns > kMaxBoardSide ? "wider" : "taller") + " than " +
                              std::to_string(kMaxBoardSide) + " squares");
        out.cells.clear();
        return false;
      }
      for (int x = 0; x < columns; ++x) {
        const char key = row[2 * x];
        const char mark = 2 * x + 1 < static_cast<int>(row.size()) ? row[2 * x + 1] : ' ';
        // A space or '#' as the key makes no square, though the column still counts towards the
        // board's width.
        if (key == ' ' || key == '#') {
          if (mark != ' ') {
            diag.Error(where, std::string("mark '") + mark + "' at " + CoordText(Coord(x, mapRow)) +
                                  " stands on no square");
            ok = false;
          }
          continue;
        }
        if (!IsMark(mark)) {
          diag.Error(where, std::string("unknown mark '") + mark + "' at " + CoordText(Coord(x, mapRow)));
          ok = false;
          continue;
        }
        out.cells.push_back({Coord(x, mapRow), key, mark, where});
      }
      out.width = std::max(out.width, columns);
      // A row counts even when it holds no square, so a line with nothing after its '|' still
      // moves the rows below it down by one.
      ++mapRow;
      out.height = mapRow;
      continue;
    }
    if (trimmed.empty() || trimmed[0] == '#') continue;
    if (trimmed.front() == '[' && trimmed.back() == ']') {
      // An unknown name becomes the current section too. Its lines are then reported as outside
      // any section instead of being read as part of the one before.
      section = Trim(trimmed.substr(1, trimmed.size() - 2));
      if (section != "board" && section != "areas" && section != "map" && section != "neighbours" &&
          section != "paths") {
        diag.Error(where, "unknown section [" + section + "]");
        ok = false;
      }
      continue;
    }
    if (section == "board") {
      auto eq = trimmed.find('=');
      if (eq == std::string::npos || Trim(trimmed.substr(0, eq)) != "id") {
        diag.Error(where, "expected 'id = <board id>' in [board]");
        ok = false;
        continue;
      }
      out.id = Trim(trimmed.substr(eq + 1));
      out.idWhere = where;
    } else if (section == "areas") {
      auto words = SplitWords(trimmed);
      if (words.size() != 3 || words[0].size() != 1) {
        diag.Error(where, "expected '<key> <name> <#colour>' in [areas]");
        ok = false;
        continue;
      }
      BoardArea area;
      area.key = words[0][0];
      area.name = words[1] == "-" ? std::string() : words[1];
      // The name alone decides the kind: "North Corridor" and the blank name written as '-' are
      // corridors, "Kitchen" is a room. Doors, token spots, paths and neighbours all depend on
      // this flag.
      area.isCorridor = area.name.find("Corridor") != std::string::npos || area.name.empty();
      auto colour = ParseColour(words[2]);
      // The area is kept despite a bad colour. Leaving it out would bring a further error for
      // every square that carries its key.
      if (!colour) {
        diag.Error(where, "'" + words[2] + "' is not a colour (#rrggbb or #rrggbbaa)");
        ok = false;
      } else {
        area.colour = *colour;
      }
      area.where = where;
      if (area.key == '#' || area.key == '|') {
        diag.Error(where, std::string("'") + area.key + "' cannot be an area key");
        ok = false;
        continue;
      }
      // A second area of one key or name is reported and left out: the
      // steps after this one know each area by either.
      bool twice = false;
      for (const BoardArea& other : out.legend) {
        if (other.key == area.key) {
          diag.Error(where, std::string("area key '") + area.key + "' is already used by " + other.name);
          twice = true;
        }
        if (other.name == area.name) {
          diag.Error(where, "area name '" + area.name + "' is used twice");
          twice = true;
        }
      }
      if (twice) {
        ok = false;
        continue;
      }
      out.legend.push_back(area);
    } else if (section == "neighbours") {
      auto eq = trimmed.find('=');
      if (eq == std::string::npos) {
        diag.Error(where, "expected '<room> = <room>, <room>, ...' in [neighbours]");
        ok = false;
        continue;
      }
      ParsedMap::Neighbours n;
      n.room = Trim(trimmed.substr(0, eq));
      // Empty entries are dropped, so a comma at the end of the list adds no nameless neighbour.
      for (const std::string& name : Split(trimmed.substr(eq + 1), ','))
        if (!Trim(name).empty()) n.names.push_back(Trim(name));
      n.where = where;
      out.neighbours.push_back(std::move(n));
    } else if (section == "paths") {
      auto arrow = trimmed.find("->");
      auto eq = trimmed.find('=');
      if (arrow == std::string::npos || eq == std::string::npos || eq < arrow) {
        diag.Error(where, "expected '<room> -> <room> = x,y x,y ...' in [paths]");
        ok = false;
        continue;
      }
      ParsedMap::AuthoredPath p;
      p.from = Trim(trimmed.substr(0, arrow));
      p.to = Trim(trimmed.substr(arrow + 2, eq - arrow - 2));
      p.where = where;
      for (const std::string& word : SplitWords(trimmed.substr(eq + 1))) {
        auto c = ParseCoord(word);
        if (!c) {
          diag.Error(where, "'" + word + "' is not a square (x,y)");
          ok = false;
          continue;
        }
        p.squares.push_back(*c);
      }
      out.paths.push_back(std::move(p));
    } else {
      diag.Error(where, "text outside any section");
      ok = false;
    }
  }
  if (out.id.empty()) {
    diag.Error({fileName, 0}, "the board has no id ([board] id = ...)");
    ok = false;
  }
  if (out.legend.empty()) {
    diag.Error({fileName, 0}, "the board has no areas ([areas])");
    ok = false;
  }
  if (out.cells.empty()) {
    diag.Error({fileName, 0}, "the board has no squares ([map])");
    ok = false;
  }
  return ok;
}

// [SECTION] Building the model

Coord DoorDirection(char mark) {
  // Rows grow downwards, so '^' lowers y: a door marked '^' at (5,3) opens onto (5,2). Compile
  // asks only for marks that IsDoorMark accepts, so it does not meet the zero step.
  switch (mark) {
    case '^': return Coord(0, -1);
    case 'v': return Coord(0, 1);
    case '<': return Coord(-1, 0);
    case '>': return Coord(1, 0);
    default: return Coord(0, 0);
  }
}

bool IsDoorMark(char m) { return m == '^' || m == 'v' || m == '<' || m == '>'; }

// The area of the corridor door passages: the first named exactly "Corridor"
// or left blank, as the game's board model looks it up.
int CorridorAreaIndex(const BoardModel& board) {
  // This is narrower than isCorridor: "North Corridor" is a corridor area but is not found here.
  // With -1, Compile records no doors on the corridor side, and walks can then reach a room only
  // by a secret passage.
  for (std::size_t i = 0; i < board.areas.size(); ++i)
    if (board.areas[i].name == "Corridor" || Trim(board.areas[i].name).empty()) return static_cast<int>(i);
  return -1;
}

int SquareIndex(const std::unordered_map<Coord, std::size_t>& index, Coord c) {
  auto it = index.find(c);
  return it == index.end() ? -1 : static_cast<int>(it->second);
}

// The area of each square (a square lies in the first area listing it, as
// BoardModel::RoomOf finds it), of the rooms alone or of every area: the
// walks and checks below ask this for every square they visit, which the
// linear lookup made quadratic in the size of the board.
class AreaIndex {
public:
  // emplace ignores a square it already holds, which is what makes the first area win. The squares
  // are copied in, so an index does not follow later changes to the areas.
  AreaIndex(const BoardModel& board, bool roomsOnly) {
    for (std::size_t i = 0; i < board.areas.size(); ++i) {
      if (roomsOnly && board.areas[i].isCorridor) continue;
      for (const Coord& c : board.areas[i].spaces) m_Area.emplace(c, static_cast<int>(i));
    }
  }
  // -1 when no such area holds the square.
  int Of(Coord c) const {
    const auto it = m_Area.find(c);
    return it == m_Area.end() ? -1 : it->second;
  }

private:
  std::unordered_map<Coord, int> m_Area;
};

// What a walk looks squares up by: made once for all the walks over a board
// (its squares, their areas and the doors stay; other marks may change).
struct WalkIndex {
  // Must be built after the doors are in place. The corridor's passages have the corridor square
  // in a and the room square in b, and where two doors open onto one square, emplace keeps the one
  // listed first.
  explicit WalkIndex(const BoardModel& board) : rooms(board, true) {
    for (std::size_t i = 0; i < board.spaces.size(); ++i) squares.emplace(board.spaces[i].id, i);
    // The walk stops at the first door of a corridor square, like the game's.
    if (const int corridor = CorridorAreaIndex(board); corridor >= 0)
      for (const BoardPassage& d : board.areas[corridor].doors) firstDoorInto.emplace(d.a, d.b);
  }
  std::unordered_map<Coord, std::size_t> squares;
  AreaIndex rooms;
  // Corridor door square -> the room square behind its first door.
  std::unordered_map<Coord, Coord> firstDoorInto;
};

// The walks from one room to every room it reaches, by area index: the walk
// along the corridors from the origin's doors to the first square whose
// door enters that room (breadth first, so the shortest and, among those,
// the first found), else a secret passage into it. One search serves every
// destination, since what it visits does not depend on where it goes.
std::map<int, std::vector<Coord>> WalksFrom(const BoardModel& board, const WalkIndex& walkIndex, int originArea) {
  const BoardArea& origin = board.areas[originArea];
  const std::unordered_map<Coord, std::size_t>& index = walkIndex.squares;
  const AreaIndex& rooms = walkIndex.rooms;
  auto isWalkable = [&](Coord c) {
    int i = SquareIndex(index, c);
    if (i < 0) return false;
    const std::uint32_t t = board.spaces[i].type;
    return (t & SpaceType::CORRIDOR) && rooms.Of(c) < 0;
  };

  std::map<int, std::vector<Coord>> walks;
  // Doubles as the record of visited squares. A start square is its own parent, which is the sign
  // that ends the walk back below. All the origin's doors start together, so the nearest one to
  // each destination wins by itself.
  std::unordered_map<Coord, Coord> parent;
  std::unordered_map<Coord, Coord> firstDoor;  // corridor start square -> origin door square
  std::deque<Coord> open;
  for (const BoardPassage& door : origin.doors) {
    if (!isWalkable(door.b) || parent.count(door.b)) continue;
    parent.emplace(door.b, door.b);
    firstDoor.emplace(door.b, door.a);
    open.push_back(door.b);
  }
  while (!open.empty()) {
    const Coord c = open.front();
    open.pop_front();
    if (const auto door = walkIndex.firstDoorInto.find(c); door != walkIndex.firstDoorInto.end()) {
      const int room = rooms.Of(door->second);
      // Breadth-first order makes the first arrival the shortest, so later ones are passed over.
      // The origin's own room can get an entry as well, through the door just left; Compile does
      // not ask for it.
      if (room >= 0 && !walks.count(room)) {
        std::vector<Coord> walk;
        Coord at = c;
        while (true) {
          walk.push_back(at);
          Coord up = parent.at(at);
          if (up == at) break;
          at = up;
        }
        // The parents lead from the end to the start, hence the reversal. Leaving by door square
        // (3,4) onto (3,5), then (4,5) and into (4,4), the loop collects (4,5) (3,5), and the
        // finished walk is (3,4) (3,5) (4,5) (4,4).
        std::reverse(walk.begin(), walk.end());
        walk.insert(walk.begin(), firstDoor.at(walk.front()));
        walk.push_back(door->second);
        walks.emplace(room, std::move(walk));
      }
    }
    const int ci = SquareIndex(index, c);
    // Placed after the door lookup, so a room whose door opens onto a foyer square is still
    // reached from it.
    if (board.spaces[ci].type & SpaceType::FOYER) continue;  // reached, never walked through
    for (const Coord& dir : Coord::DIRECTIONS) {
      const Coord n = c + dir;
      if (!isWalkable(n) || parent.count(n)) continue;
      parent.emplace(n, c);
      open.push_back(n);
    }
  }
  // Looked at only after the search, so a route along the corridors is preferred even when the
  // passage is shorter. A passage walk is just its two end squares.
  for (const BoardPassage& p : origin.passages)
    if (const int room = rooms.Of(p.b); room >= 0 && !walks.count(room))
      walks.emplace(room, std::vector<Coord>{p.a, p.b});
  return walks;
}

std::vector<Coord> Walk(const std::map<int, std::vector<Coord>>& walks, int destinationArea) {
  const auto it = walks.find(destinationArea);
  return it == walks.end() ? std::vector<Coord>{} : it->second;
}

}  // namespace

// The walk holds the door squares of both rooms, and is empty when the destination cannot be
// reached. Each call indexes the board and searches from the origin afresh; Compile shares one
// index between its searches instead.
std::vector<Coord> BoardCompiler::FindPath(const BoardModel& board, int originArea, int destinationArea) {
  return Walk(WalksFrom(board, WalkIndex(board), originArea), destinationArea);
}

std::optional<BoardModel> BoardCompiler::Compile(const std::string& text, const std::string& fileName,
                                                 Diagnostics& diag) {
  ParsedMap map;
  const int errorsBefore = diag.ErrorCount();
  ReadText(text, fileName, map, diag);
  // These three are the least a model can be built on. Other faults from ReadText are already
  // reported and do not stop the work here.
  if (map.legend.empty() || map.cells.empty() || map.id.empty()) return std::nullopt;

  BoardModel board;
  board.id = map.id;
  board.where = {fileName, map.idWhere.line};
  board.areas = map.legend;

  std::map<char, int> areaOfKey;
  for (std::size_t i = 0; i < board.areas.size(); ++i) areaOfKey[board.areas[i].key] = static_cast<int>(i);

  // Squares, row by row; each joins the area of its key.
  std::vector<int> cellArea(map.cells.size(), -1);
  for (std::size_t i = 0; i < map.cells.size(); ++i) {
    const Cell& cell = map.cells[i];
    auto it = areaOfKey.find(cell.key);
    if (it == areaOfKey.end()) {
      diag.Error(cell.where, std::string("'") + cell.key + "' at " + CoordText(cell.c) + " is no area of [areas]");
      continue;
    }
    // Runs parallel to map.cells, not to board.spaces: a cell with an unknown key gets no square,
    // so positions in the two lists can differ. That is why the steps below find a square by its
    // coordinate.
    cellArea[i] = it->second;
    BoardArea& area = board.areas[it->second];
    BoardSquare square;
    square.id = cell.c;
    square.type = area.isCorridor ? SpaceType::CORRIDOR : SpaceType::ROOM;
    square.where = cell.where;
    board.spaces.push_back(square);
    area.spaces.push_back(cell.c);
  }
  std::unordered_map<Coord, std::size_t> index;
  for (std::size_t i = 0; i < board.spaces.size(); ++i) index.emplace(board.spaces[i].id, i);
  // Hands out pointers into board.spaces, so no square may be added from here on. A null result
  // means a wall or a place outside the board.
  auto square = [&](Coord c) -> BoardSquare* {
    int i = SquareIndex(index, c);
    return i < 0 ? nullptr : &board.spaces[i];
  };
  const int corridor = CorridorAreaIndex(board);
  // Marks and spot orders move no square to another area.
  const AreaIndex roomOfSquare(board, true);

  // Marks.
  std::map<char, std::vector<std::size_t>> passageEnds;
  std::vector<std::vector<Coord>> tokenSpots(board.areas.size());
  std::vector<int> labelCount(board.areas.size(), 0);
  // A second pass over the cells, because a door looks at the square next to it, which may stand
  // in a later row and must already exist with its type.
  for (std::size_t i = 0; i < map.cells.size(); ++i) {
    const Cell& cell = map.cells[i];
    const int areaIndex = cellArea[i];
    if (areaIndex < 0) continue;
    BoardArea& area = board.areas[areaIndex];
    BoardSquare* sq = square(cell.c);
    const char mark = cell.mark;
    if (IsDoorMark(mark)) {
      if (area.isCorridor) {
        diag.Error(cell.where, "door mark on the corridor square " + CoordText(cell.c) +
                                   ": mark the room square the door belongs to");
        continue;
      }
      const Coord outside = cell.c + DoorDirection(mark);
      BoardSquare* out = square(outside);
      const int outsideRoom = out ? roomOfSquare.Of(outside) : -1;
      if (!out) {
        diag.Error(cell.where, "the door of " + area.name + " at " + CoordText(cell.c) + " opens into a wall at " +
                                   CoordText(outside));
        continue;
      }
      if (outsideRoom >= 0 || !(out->type & SpaceType::CORRIDOR)) {
        diag.Error(cell.where, "the door of " + area.name + " at " + CoordText(cell.c) + " opens into a wall of " +
                                   (outsideRoom >= 0 ? board.areas[outsideRoom].name : std::string("another area")) +
                                   " at " + CoordText(outside) + ", not onto a corridor");
        continue;
      }
      // Both ends get the flag: the room square that carries the mark and the corridor square in
      // front of it.
      sq->type |= SpaceType::DOOR;
      out->type |= SpaceType::DOOR;
      // Each door is stored twice, with a on the side of the area that holds it. WalksFrom leaves
      // a room by the first copy, and WalkIndex finds the room behind a corridor square by the
      // second.
      area.doors.push_back({cell.c, outside, cell.where});
      if (corridor >= 0) board.areas[corridor].doors.push_back({outside, cell.c, cell.where});
    } else if (mark >= '1' && mark <= '9') {
      // Only collected here, as the other end may be rows away. The numbers are positions in
      // map.cells, in reading order.
      passageEnds[mark].push_back(i);
    } else if (mark == 's') {
      if (!area.isCorridor) {
        diag.Error(cell.where, "start square " + CoordText(cell.c) + " lies in " + area.name + ", not in a corridor");
        continue;
      }
      sq->type |= SpaceType::PLAYER_START;
    } else if (mark == 'f') {
      if (!area.isCorridor) {
        diag.Error(cell.where, "foyer square " + CoordText(cell.c) + " lies in " + area.name + ", not in a corridor");
        continue;
      }
      sq->type |= SpaceType::FOYER;
    } else if (mark == '+') {
      if (!area.isCorridor) {
        diag.Error(cell.where, "door mat " + CoordText(cell.c) + " lies in " + area.name + ", not in a corridor");
        continue;
      }
      sq->type |= SpaceType::DOOR;  // a door must open onto it (checked with the board)
    } else if (mark == '*') {
      if (area.isCorridor) {
        diag.Error(cell.where, "token spot " + CoordText(cell.c) + " lies in a corridor");
        continue;
      }
      tokenSpots[areaIndex].push_back(cell.c);
    } else if (mark == '@') {
      // The first '@' of an area in reading order wins. A corridor takes the location too, but its
      // square gets no label flag.
      if (++labelCount[areaIndex] > 1) {
        diag.Error(cell.where, "second label square of " + area.name + " at " + CoordText(cell.c));
        continue;
      }
      area.labelLocation = cell.c;
      if (!area.isCorridor) sq->type |= SpaceType::PROTOTYPE_LOCATION_LABEL;
    }
  }

  // Secret passages: each digit marks exactly two squares in two rooms.
  for (auto& [digit, ends] : passageEnds) {
    // A digit has an entry only once a square was added to it, so the first end is there even when
    // the count is wrong.
    const Cell& first = map.cells[ends[0]];
    if (ends.size() != 2) {
      diag.Error(first.where, std::string("secret passage '") + digit + "' has " + std::to_string(ends.size()) +
                                  " ends; it needs exactly two");
      continue;
    }
    const Cell& second = map.cells[ends[1]];
    const int ra = roomOfSquare.Of(first.c), rb = roomOfSquare.Of(second.c);
    if (ra < 0 || rb < 0) {
      diag.Error((ra < 0 ? first : second).where,
                 std::string("secret passage '") + digit + "' ends outside a room at " +
                     CoordText((ra < 0 ? first : second).c));
      continue;
    }
    if (ra == rb) {
      diag.Error(second.where, std::string("secret passage '") + digit + "' joins " + board.areas[ra].name +
                                   " to itself");
      continue;
    }
    square(first.c)->type |= SpaceType::SECRET_PASSAGE;
    square(second.c)->type |= SpaceType::SECRET_PASSAGE;
    // Stored in both rooms, each seen from its own side, so a walk from either finds its own
    // square in a.
    board.areas[ra].passages.push_back({first.c, second.c, first.where});
    board.areas[rb].passages.push_back({second.c, first.c, second.where});
  }

  // Token spots first: the game takes a room's first six squares that are
  // not door ends, so the intended spots go to the front.
  for (std::size_t ai = 0; ai < board.areas.size(); ++ai) {
    BoardArea& area = board.areas[ai];
    if (area.isCorridor) continue;
    std::vector<Coord> spots = tokenSpots[ai];
    // A list that is too long is cut to its first six in reading order after the error, so the
    // steps below can count on at most six.
    if (spots.size() > 6) {
      diag.Error(area.where, area.name + " marks " + std::to_string(spots.size()) + " token spots; at most six");
      spots.resize(6);
    }
    // Squares that must not be filled in, or only as a last resort. A square holds one mark, so
    // one marked '*' is neither a door nor a passage end of its room.
    std::unordered_set<Coord> doorSquares, passageSquares;
    for (const BoardPassage& d : area.doors) doorSquares.insert(d.a);
    for (const BoardPassage& p : area.passages) passageSquares.insert(p.a);
    auto isDoor = [&](Coord c) { return doorSquares.count(c) > 0; };
    auto isPassage = [&](Coord c) { return passageSquares.count(c) > 0; };
    // Fill up from the plain squares, then from passage ends.
    for (int pass = 0; pass < 2 && spots.size() < 6; ++pass) {
      for (const Coord& c : area.spaces) {
        if (spots.size() >= 6) break;
        if (isDoor(c) || std::find(spots.begin(), spots.end(), c) != spots.end()) continue;
        // The first pass skips passage ends, the second skips everything else. A room with 3
        // marked spots, 2 plain squares and 1 passage end takes them in that order and reaches
        // six; a smaller room simply ends up with fewer.
        if ((pass == 0) == isPassage(c)) continue;
        spots.push_back(c);
      }
    }
    // The chosen spots lead and the rest follow in map order. No square is lost or added, only the
    // order changes.
    std::vector<Coord> ordered = spots;
    for (const Coord& c : area.spaces)
      if (std::find(spots.begin(), spots.end(), c) == spots.end()) ordered.push_back(c);
    area.spaces = std::move(ordered);
    for (const Coord& c : spots) square(c)->type |= SpaceType::TOKEN_LOCATOR;

    // Default label: the square nearest the room's middle.
    if (area.labelLocation == Coord::UNINITIALISED && !area.spaces.empty()) {
      double mx = 0, my = 0;
      for (const Coord& c : area.spaces) mx += c.x, my += c.y;
      mx /= area.spaces.size();
      my /= area.spaces.size();
      double best = std::numeric_limits<double>::max();
      // Goes through the board's squares because the room's own list is no longer in map order. On
      // a tie the strict comparison keeps the first: in a room from (2,1) to (5,3) the middle is
      // (3.5,2), and of the equally near (3,2) and (4,2) the label takes (3,2).
      for (const BoardSquare& s : board.spaces) {
        if (roomOfSquare.Of(s.id) != static_cast<int>(ai)) continue;
        const double d = (s.id.x - mx) * (s.id.x - mx) + (s.id.y - my) * (s.id.y - my);
        if (d < best) best = d, area.labelLocation = s.id;
      }
    }
  }

  // Bounds.
  Coord lower(std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max());
  Coord upper(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min());
  for (const BoardSquare& s : board.spaces) {
    lower.x = std::min(lower.x, s.id.x), lower.y = std::min(lower.y, s.id.y);
    upper.x = std::max(upper.x, s.id.x), upper.y = std::max(upper.y, s.id.y);
  }
  // When no cell had a known key there are no squares, and the bounds keep the values they had
  // instead of the extreme starting numbers.
  if (!board.spaces.empty()) board.boundsLower = lower, board.boundsUpper = upper;

  // Adjacent areas: any square of one next to a square of the other (every
  // square lies in exactly one area).
  const AreaIndex areaOfSquare(board, false);
  for (std::size_t ai = 0; ai < board.areas.size(); ++ai) {
    // A set, since many squares can touch the same neighbour; its order also lists the names as
    // the legend does.
    std::set<int> touching;
    for (const Coord& c : board.areas[ai].spaces) {
      for (const Coord& dir : Coord::DIRECTIONS) {
        const Coord n = c + dir;
        if (!square(n)) continue;
        const int bi = areaOfSquare.Of(n);
        if (bi >= 0 && bi != static_cast<int>(ai)) touching.insert(bi);
      }
    }
    for (int bi : touching) board.areas[ai].adjacentAreas.push_back(board.areas[bi].name);
  }

  // Room-to-room walking paths, one per pair, kept by the room listed first.
  const WalkIndex walkIndex(board);
  std::map<int, std::map<int, std::vector<Coord>>> walksFrom;
  // The first question about a room runs its search and keeps all the walks found. Nine rooms thus
  // need at most nine searches for their 36 pairs, and the neighbours below use the same results.
  auto walk = [&](int from, int to) {
    auto it = walksFrom.find(from);
    if (it == walksFrom.end()) it = walksFrom.emplace(from, WalksFrom(board, walkIndex, from)).first;
    return Walk(it->second, to);
  };
  std::vector<int> rooms;
  for (std::size_t i = 0; i < board.areas.size(); ++i)
    if (!board.areas[i].isCorridor) rooms.push_back(static_cast<int>(i));
  std::set<std::pair<std::string, std::string>> authoredPairs;
  for (const ParsedMap::AuthoredPath& p : map.paths) {
    const int from = board.FindArea(p.from), to = board.FindArea(p.to);
    if (from < 0 || board.areas[from].isCorridor) {
      diag.Error(p.where, "path from '" + p.from + "', which is no room of the board");
      continue;
    }
    if (to < 0 || board.areas[to].isCorridor) {
      diag.Error(p.where, "path to '" + p.to + "', which is no room of the board");
      continue;
    }
    // Kept by the room the author names first, even when the legend lists it later, with the
    // squares as written.
    board.areas[from].computedPaths.push_back({p.to, p.squares, p.where, true});
    // The two names are put in order, so "Study -> Hall" and "Hall -> Study" make the same pair,
    // and an authored path in either direction keeps the loop below from adding a computed one.
    authoredPairs.insert(std::minmax(p.from, p.to));
  }
  // Every pair comes up once: rooms 0, 2 and 5 give 0-2, 0-5 and 2-5. The way back is not stored
  // separately.
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    for (std::size_t j = i + 1; j < rooms.size(); ++j) {
      BoardArea& a = board.areas[rooms[i]];
      const BoardArea& b = board.areas[rooms[j]];
      if (authoredPairs.count(std::minmax(a.name, b.name))) continue;
      std::vector<Coord> steps = walk(rooms[i], rooms[j]);
      if (steps.empty()) continue;  // reported as an unreachable room by the validator
      a.computedPaths.push_back({b.name, std::move(steps), a.where, false});
    }
  }

  // Neighbouring rooms of the Variant mode: authored, else the nearest rooms
  // by walking distance (secret passages count as one step).
  std::map<std::string, const ParsedMap::Neighbours*> authored;
  for (const ParsedMap::Neighbours& n : map.neighbours) {
    const int ai = board.FindArea(n.room);
    if (ai < 0 || board.areas[ai].isCorridor) {
      diag.Error(n.where, "'" + n.room + "' in [neighbours] is no room of the board");
      continue;
    }
    if (authored.count(n.room)) {
      diag.Error(n.where, "second neighbour list of " + n.room);
      continue;
    }
    // Reported, yet still entered; the list is cut to four further down.
    if (n.names.size() > 4) diag.Error(n.where, n.room + " lists " + std::to_string(n.names.size()) +
                                                    " neighbouring rooms; at most four");
    // Points into map.neighbours, which must not change while this map is in use.
    authored[n.room] = &n;
  }
  for (int ri : rooms) {
    BoardArea& area = board.areas[ri];
    std::vector<std::string> names;
    if (auto it = authored.find(area.name); it != authored.end()) {
      names = it->second->names;
      area.neighboursWhere = it->second->where;
    } else {
      std::vector<std::pair<std::size_t, int>> byDistance;
      for (int other : rooms) {
        if (other == ri) continue;
        const std::vector<Coord> steps = walk(ri, other);
        // The length counts the squares in both rooms. A passage walk has 2 and the shortest
        // corridor walk 3, so a room reached only by a secret passage comes first. The stable sort
        // leaves rooms at equal distance in legend order.
        if (!steps.empty()) byDistance.push_back({steps.size(), other});
      }
      std::stable_sort(byDistance.begin(), byDistance.end(),
                       [](const auto& l, const auto& r) { return l.first < r.first; });
      // At most three rooms are chosen by distance, though an authored list may fill all four
      // places.
      for (std::size_t k = 0; k < byDistance.size() && k < 3; ++k) names.push_back(board.areas[byDistance[k].second].name);
      area.neighboursWhere = area.where;
    }
    // Leaves exactly four entries: two names are padded with two empty ones, and six stay six here
    // until the next line cuts them to four.
    names.resize(std::max<std::size_t>(names.size(), 4));
    if (names.size() > 4) names.resize(4);
    area.neighbouringRooms = std::move(names);
  }

  // Returned even after faults so the validator can report what else is wrong;
  // the caller fails the build on any error.
  (void)errorsBefore;
  return board;
}

}  // namespace Vesko::ContentBuild
