/*
 * Checks a compiled board and reports its faults to Diagnostics, carrying on after a fault where
 * it can, so one run may name several. Validate indexes the squares by coordinate, then goes
 * through rooms, corridor doors, computed paths, start squares and neighbour lists in turn,
 * sharing that index and the list of room indices between the steps. ReachableRooms is a
 * breadth-first walk that Validate runs once per start square. The board itself is only read.
 */
#include "content/tools/BoardValidator.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "content/tools/TextUtil.h"

namespace Vesko::ContentBuild {

namespace {

std::string CoordText(Coord c) { return "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")"; }

// Two squares are orthogonal neighbours exactly when this is 1: (3,4) and (3,5) give 1, the
// diagonal pair (3,4) and (4,5) gives 2.
int Manhattan(Coord a, Coord b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

// The first match wins, and a blank name counts as the corridor; -1 means the board has none.
int CorridorAreaIndex(const BoardModel& board) {
  for (std::size_t i = 0; i < board.areas.size(); ++i)
    if (board.areas[i].name == "Corridor" || Trim(board.areas[i].name).empty()) return static_cast<int>(i);
  return -1;
}

}  // namespace

// The start must be a square of the board, since at() below throws for an unknown coordinate;
// later entries have been through push, which drops such links. A start inside a room works too,
// and that room counts as reached.
std::vector<int> BoardValidator::ReachableRooms(const BoardModel& board, Coord start) {
  const int corridor = CorridorAreaIndex(board);
  std::unordered_map<Coord, const BoardSquare*> squares;
  for (const BoardSquare& s : board.spaces) squares.emplace(s.id, &s);
  std::unordered_set<Coord> seen;
  std::set<int> rooms;
  std::deque<Coord> open{start};
  seen.insert(start);
  // Marks a square as seen when it is queued, not when it is taken out, so a square with several
  // ways in is queued once and the walk ends even on loops.
  auto push = [&](Coord c) {
    if (squares.count(c) && seen.insert(c).second) open.push_back(c);
  };
  while (!open.empty()) {
    const Coord c = open.front();
    open.pop_front();
    const BoardSquare* s = squares.at(c);
    const int room = board.RoomOf(c);
    // A room is one node of the walk: the first of its squares to come up queues all its ways out,
    // and a later square of the same room stops at the failed insert.
    if (room >= 0) {
      // A token in a room leaves by its doors or its secret passages.
      if (!rooms.insert(room).second) continue;
      for (const BoardPassage& d : board.areas[room].doors) push(d.b);
      for (const BoardPassage& p : board.areas[room].passages) push(p.b);
      continue;
    }
    if (!(s->type & SpaceType::CORRIDOR)) continue;
    // A foyer square ends the walk unless it is the start, so a route may begin in the foyer but
    // not pass through it.
    if ((s->type & SpaceType::FOYER) && c != start) continue;
    for (const Coord& dir : Coord::DIRECTIONS) {
      const Coord n = c + dir;
      auto it = squares.find(n);
      // Plain steps stay out of rooms. A room square beside the corridor is entered only through
      // the door link below, so the wall between them holds.
      if (it == squares.end() || board.RoomOf(n) >= 0) continue;
      push(n);
    }
    // The first corridor door starting here supplies the link. Validate's corridor check stops at
    // the same first match, so both judge the same passage.
    if ((s->type & SpaceType::DOOR) && corridor >= 0) {
      for (const BoardPassage& d : board.areas[corridor].doors) {
        if (d.a == c) {
          push(d.b);
          break;
        }
      }
    }
  }
  // The set yields the area indices in ascending order, without repeats.
  return {rooms.begin(), rooms.end()};
}

bool BoardValidator::Validate(const BoardModel& board, Diagnostics& diag) {
  // The collector may already hold errors from elsewhere, so the verdict compares with the count
  // on entry.
  const int errorsBefore = diag.ErrorCount();
  const SourceLocation& file = board.where;

  // The corridor first: the game reads corridor doors from the first area
  // named "Corridor" (or blank), and the board scene expects it at the front.
  const int corridor = CorridorAreaIndex(board);
  // Returns at once because the next check reads areas[0].
  if (board.areas.empty()) {
    diag.Error(file, "board " + board.id + " has no areas");
    return false;
  }
  // Covers -1 as well: a board without a corridor gets this message, and the corridor door check
  // further down is skipped.
  if (corridor != 0) {
    diag.Error(board.areas[0].where, "the first area of board " + board.id + " is '" + board.areas[0].name +
                                         "'; the corridor area 'Corridor' must come first");
  }

  std::unordered_map<Coord, const BoardSquare*> squares;
  for (const BoardSquare& s : board.spaces) {
    // For a repeated coordinate emplace keeps the first square, so later lookups see that one's
    // type.
    if (!squares.emplace(s.id, &s).second)
      diag.Error(s.where, "square " + CoordText(s.id) + " appears twice on board " + board.id);
  }

  std::vector<int> rooms;
  for (std::size_t i = 0; i < board.areas.size(); ++i)
    if (!board.areas[i].isCorridor) rooms.push_back(static_cast<int>(i));

  // Rooms: doors and token spots.
  std::map<Coord, std::string> doorFronts;  // corridor square -> room whose door opens onto it
  for (int ri : rooms) {
    const BoardArea& room = board.areas[ri];
    if (room.doors.empty()) diag.Error(room.where, "room " + room.name + " has no door");
    std::set<Coord> doorEnds;
    // An end outside the room takes nothing off the count, as only the room's own squares are
    // counted. Seven squares with two doors on different squares leave five plain ones and fail;
    // with one door they leave six and pass.
    for (const BoardPassage& d : room.doors) doorEnds.insert(d.a), doorEnds.insert(d.b);
    int plain = 0;
    for (const Coord& c : room.spaces)
      if (!doorEnds.count(c)) ++plain;
    if (plain < kTokenSpotsPerRoom)
      diag.Error(room.where, "room " + room.name + " has " + std::to_string(plain) +
                                 " squares that are not door ends; it needs at least six for the token spots");
    for (const BoardPassage& d : room.doors) {
      auto a = squares.find(d.a);
      auto b = squares.find(d.b);
      if (a == squares.end() || board.RoomOf(d.a) != ri) {
        diag.Error(d.where, "a door of " + room.name + " starts at " + CoordText(d.a) + ", outside the room");
        continue;
      }
      // The end() test comes first because the type is read through b.
      if (b == squares.end() || !(b->second->type & SpaceType::CORRIDOR) || board.RoomOf(d.b) >= 0 ||
          Manhattan(d.a, d.b) != 1) {
        diag.Error(d.where, "the door of " + room.name + " at " + CoordText(d.a) + " opens into a wall at " +
                                CoordText(d.b));
        continue;
      }
      // Only doors that passed both tests above get here, so a faulty one claims no square. When
      // emplace fails, it points at the earlier entry, whose room the message names; two doors of
      // one room onto one square are caught too.
      if (auto [it, fresh] = doorFronts.emplace(d.b, room.name); !fresh)
        diag.Error(d.where, "the doors of " + it->second + " and " + room.name + " open onto the same square " +
                                CoordText(d.b));
    }
    for (const BoardPassage& p : room.passages) {
      const int far = board.RoomOf(p.b);
      // A negative index means no room, so a passage ending in the corridor fails just like one
      // that leads back into its own room.
      if (board.RoomOf(p.a) != ri || far < 0 || far == ri)
        diag.Error(p.where, "the secret passage of " + room.name + " at " + CoordText(p.a) +
                                " does not lead into another room");
    }
  }

  // Every corridor door square needs the passage the game walks through.
  if (corridor >= 0) {
    for (const BoardSquare& s : board.spaces) {
      if ((s.type & SpaceType::CORRIDOR) == 0 || (s.type & SpaceType::DOOR) == 0) continue;
      bool found = false;
      for (const BoardPassage& d : board.areas[corridor].doors) {
        if (d.a == s.id) {
          found = true;
          if (board.RoomOf(d.b) < 0)
            diag.Error(s.where, "the corridor door square " + CoordText(s.id) + " leads to " + CoordText(d.b) +
                                    ", which lies in no room");
          break;
        }
      }
      if (!found)
        diag.Error(s.where, "the corridor door square " + CoordText(s.id) +
                                " has no door passage: no room door opens onto it");
    }
  }

  // One path per pair of rooms, each a real walk.
  std::map<std::pair<std::string, std::string>, SourceLocation> pairs;
  for (int ri : rooms) {
    const BoardArea& room = board.areas[ri];
    for (const BoardPath& path : room.computedPaths) {
      // Puts the two names in sorted order, so a path from Hall to Kitchen and one from Kitchen to
      // Hall share the key (Hall, Kitchen) and the second is reported.
      const auto key = std::minmax(room.name, path.destination);
      if (auto [it, fresh] = pairs.emplace(key, path.where); !fresh) {
        diag.Error(path.where, "a second computed path for the rooms " + key.first + " and " + key.second +
                                   " (the first is at " + it->second.ToString() + ")");
        continue;
      }
      const int dest = board.FindArea(path.destination);
      if (dest < 0 || board.areas[dest].isCorridor) {
        diag.Error(path.where, "path from " + room.name + " to '" + path.destination + "', which is no room");
        continue;
      }
      // The length test comes first, as front and back need a path that is not empty.
      if (path.path.size() < 2 || board.RoomOf(path.path.front()) != ri || board.RoomOf(path.path.back()) != dest) {
        diag.Error(path.where, "the path from " + room.name + " to " + path.destination +
                                   " must start in " + room.name + " and end in " + path.destination);
        continue;
      }
      // Takes each step from a to b. It holds when b is a square and lies either one orthogonal
      // step away or at the end of a secret passage listed from a. The first bad step ends the
      // check of this path.
      for (std::size_t k = 1; k < path.path.size(); ++k) {
        const Coord a = path.path[k - 1], b = path.path[k];
        bool passage = false;
        const int ra = board.RoomOf(a);
        if (ra >= 0)
          for (const BoardPassage& p : board.areas[ra].passages) passage |= (p.a == a && p.b == b);
        if (!squares.count(b) || (Manhattan(a, b) != 1 && !passage)) {
          diag.Error(path.where, "the path from " + room.name + " to " + path.destination + " jumps from " +
                                     CoordText(a) + " to " + CoordText(b));
          break;
        }
        // The last square is exempt because it must lie in the destination: with four squares k
        // runs from 1 to 3, and k = 3 skips this test. A secret passage may also land in a room
        // midway.
        if (k + 1 < path.path.size() && board.RoomOf(b) >= 0 && !passage) {
          diag.Error(path.where, "the path from " + room.name + " to " + path.destination + " crosses a room at " +
                                     CoordText(b));
          break;
        }
      }
    }
  }

  // Start squares and reachability.
  std::vector<const BoardSquare*> starts;
  for (const BoardSquare& s : board.spaces)
    if (s.type & SpaceType::PLAYER_START) starts.push_back(&s);
  if (static_cast<int>(starts.size()) < kMinimumStartSquares)
    diag.Error(file, "board " + board.id + " has " + std::to_string(starts.size()) +
                         " start squares; six seats need at least six");
  // Rooms already named, so a room cut off from several start squares gives one error, with the
  // first start that missed it.
  std::set<int> reported;
  for (const BoardSquare* s : starts) {
    std::vector<int> reach = ReachableRooms(board, s->id);
    for (int ri : rooms) {
      if (std::find(reach.begin(), reach.end(), ri) != reach.end() || reported.count(ri)) continue;
      reported.insert(ri);
      diag.Error(board.areas[ri].where, "room " + board.areas[ri].name + " cannot be reached from the start square " +
                                            CoordText(s->id));
    }
  }

  // The Variant mode hops along the neighbour lists.
  for (int ri : rooms) {
    const BoardArea& room = board.areas[ri];
    if (room.neighbouringRooms.size() != 4)
      diag.Error(room.neighboursWhere, room.name + " must list four neighbouring rooms (empty entries allowed)");
    for (const std::string& n : room.neighbouringRooms) {
      if (n.empty()) continue;
      const int ni = board.FindArea(n);
      if (ni < 0 || board.areas[ni].isCorridor)
        diag.Error(room.neighboursWhere, "neighbouring room '" + n + "' of " + room.name + " is no room of the board");
      else if (ni == ri)
        diag.Error(room.neighboursWhere, room.name + " lists itself as its neighbour");
    }
  }
  // Neighbour lists work one way, so the search runs afresh from each room. If A lists B, B lists
  // C and C lists nobody, A reaches both others, while B and C are reported.
  for (int ri : rooms) {
    std::set<int> seen{ri};
    std::deque<int> open{ri};
    while (!open.empty()) {
      const int at = open.front();
      open.pop_front();
      for (const std::string& n : board.areas[at].neighbouringRooms) {
        const int ni = n.empty() ? -1 : board.FindArea(n);
        if (ni >= 0 && !board.areas[ni].isCorridor && seen.insert(ni).second) open.push_back(ni);
      }
    }
    for (int other : rooms) {
      if (seen.count(other)) continue;
      diag.Error(board.areas[ri].neighboursWhere, "in the Variant mode " + board.areas[other].name +
                                                      " cannot be reached from " + board.areas[ri].name +
                                                      " through the neighbouring rooms");
      // One unreached room is reported per starting room, not the whole list.
      break;
    }
  }
  return diag.ErrorCount() == errorsBefore;
}

}  // namespace Vesko::ContentBuild
