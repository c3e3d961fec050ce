// Where a token may go: reachable squares after a roll, the rooms a Variant
// move may pick, and the allowance of the viri card that sends players to
// a room.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BoardTestSupport.h"
#include "game/board/GameBoard.h"
#include "game/utils/SeededRandom.h"
#include "support/TestSupport.h"

namespace {

using namespace BoardTesting;
using Engine::LogLevel;
using Location = GameBoard::Location;
using CoordSet = GameBoard::CoordSet;
using Vesko::Data::EGameMode;

std::vector<std::string> NamesOf(const std::vector<const Location*>& rooms) {
  // A null room becomes a visible name, so a wrong list shows up in the comparison instead of
  // crashing the test.
  std::vector<std::string> names;
  for (const Location* room : rooms) names.push_back(room ? room->Name : "<null>");
  return names;
}

// Drops order and duplicates, for checks that only ask whether a square is in the result.
std::set<Coord> AsSet(const std::vector<Coord>& squares) { return {squares.begin(), squares.end()}; }

// The link rule, read off the board's public queries.
std::vector<Coord> ReferenceLinks(const GameBoard& board, Coord square) {
  std::vector<Coord> links;
  const auto* space = board.GetBoardSpace(square);
  // Room and foyer squares have no links at all, which is what ends a walk there. The square
  // itself must be on the board, as its space is read unchecked.
  if (!space->Data->HasType(EBoardSpaceType::CORRIDOR) || space->Data->HasType(EBoardSpaceType::FOYER)) return links;
  for (const Coord& direction : Coord::DIRECTIONS) {
    const Coord next = square + direction;
    // A neighbouring square that belongs to a room is left out even when it touches the corridor;
    // rooms are entered through the door link below. That link comes last, and the order matters
    // because the search settles equal distances in the order they were found.
    if (board.GetBoardSpace(next) && !board.GetBoardLocation(next)) links.push_back(next);
  }
  if (space->Data->HasType(EBoardSpaceType::DOOR)) {
    if (const auto* door = board.GetCorridorDoor(square)) links.push_back(door->PointB);
  }
  return links;
}

// The search exactly as the rules state it: a plain open list scanned for
// its first minimal entry.
std::vector<Coord> ReferenceSearch(const GameBoard& board, Coord position, int numMoves, const CoordSet& blockedSpaces,
                                   const CoordSet& nonLandingSpaces, bool allowToRemainInRoom) {
  // Works on a copy, since leaving a room may close further squares for this one search.
  std::set<Coord> blocked(blockedSpaces.begin(), blockedSpaces.end());
  std::vector<Coord> open;
  std::map<Coord, int> dist;
  std::set<Coord> settledSet;
  std::vector<Coord> settled;
  std::vector<Coord> starts;
  const Location* room = board.GetBoardSpace(position)->Data->HasType(EBoardSpaceType::ROOM)
                             ? board.GetBoardLocation(position)
                             : nullptr;
  if (room) {
    for (const auto& door : room->GetDoors()) {
      // A blocked door front or passage end is no way out. With every exit blocked the open list
      // starts empty and so does the result.
      if (!blocked.count(door.PointB)) starts.push_back(door.PointB);
    }
    for (const auto& passage : room->GetSecretPassages()) {
      if (!blocked.count(passage.PointB)) starts.push_back(passage.PointB);
    }
    // This must come after the starts are collected. The passage's far end is then still reached
    // as a start, while the room's own door squares can no longer be entered: from (1,1) with 2
    // steps, (8,7) is found and (2,2) is not.
    if (!allowToRemainInRoom) {
      for (const auto& door : room->GetDoors()) blocked.insert(door.PointA);
      for (const auto& passage : room->GetSecretPassages()) blocked.insert(passage.PointB);
    }
    // Leaving a room costs one step, yet the starts are settled whatever the roll, because the
    // roll is only compared before going further. With 0 moves from the Boathouse, (3,2) and (8,7)
    // are still found.
    for (const Coord& start : starts) dist[start] = 1;
  } else {
    // A corridor start is not checked against the blocked squares; it is settled at distance 0 and
    // can only be taken out by the non-landing set.
    starts = {position};
    dist[position] = 0;
  }
  open = starts;
  while (!open.empty()) {
    auto best = open.begin();
    for (auto it = open.begin(); it != open.end(); ++it) {
      // The strict comparison keeps the earliest of several equal entries, so ties settle in the
      // order they were added. The expected lists rely on this.
      if (dist[*it] < dist[*best]) best = it;
    }
    const Coord current = *best;
    open.erase(best);
    // Two doors may share a front square and so put it in the open list twice; the set keeps it
    // from being listed twice.
    if (settledSet.insert(current).second) settled.push_back(current);
    const int d = dist[current];
    if (d >= numMoves) continue;
    for (const Coord& next : ReferenceLinks(board, current)) {
      if (blocked.count(next) || settledSet.count(next)) continue;
      if (!dist.count(next) || d + 1 < dist[next]) dist[next] = d + 1;
      if (std::find(open.begin(), open.end(), next) == open.end()) open.push_back(next);
    }
  }
  std::vector<Coord> result;
  for (const Coord& square : settled) {
    // Non-landing squares are removed only now, after the walk has passed through them. From (4,0)
    // with 4 steps and a token on (4,2), the search still gets to (5,2), (4,3) and (3,2), but
    // (4,2) itself is dropped.
    if (!nonLandingSpaces.count(square)) result.push_back(square);
  }
  return result;
}

// Shortest walks over the board's own links: leaving a room is one step to
// the square in front of any door or to a passage's far end.
std::map<Coord, int> WalkDistances(const GameBoard& board, Coord position) {
  // Spreads outwards one ring at a time. Every link costs one step, so the first visit to a square
  // already gives its shortest distance. There is no roll and no blocked or occupied square here:
  // callers compare the distances with the roll themselves.
  std::map<Coord, int> dist;
  std::vector<Coord> frontier;
  const Location* room = board.GetBoardSpace(position)->Data->HasType(EBoardSpaceType::ROOM)
                             ? board.GetBoardLocation(position)
                             : nullptr;
  if (room) {
    for (const auto& door : room->GetDoors()) frontier.push_back(door.PointB);
    for (const auto& passage : room->GetSecretPassages()) frontier.push_back(passage.PointB);
    for (const Coord& square : frontier) dist[square] = 1;
  } else {
    frontier = {position};
    dist[position] = 0;
  }
  while (!frontier.empty()) {
    std::vector<Coord> next;
    for (const Coord& square : frontier) {
      // Uses the board's own links, not ReferenceLinks, so this check depends on the link test
      // having established them.
      for (const Coord& link : board.GetLinks(square)) {
        if (dist.count(link)) continue;
        dist[link] = dist[square] + 1;
        next.push_back(link);
      }
    }
    frontier = std::move(next);
  }
  return dist;
}

// Shorthand for a search with no blocked squares. Occupied squares go in as non-landing ones,
// which may be crossed.
std::vector<Coord> Reachable(const GameBoard& board, Coord from, int roll, const CoordSet& occupied = {},
                             bool remain = true) {
  return board.GetReachableSpaces_Improved(from, roll, {}, occupied, remain);
}

// [SECTION] The rules' examples

class MovementExamples : public ::testing::Test {
protected:
  void SetUp() override { board = BuildModel(MovementBoard()); }
  std::unique_ptr<GameBoard> board;
};

TEST_F(MovementExamples, LinksOfCorridorDoorFoyerAndRoomSquares) {
  struct Case {
    Coord square;
    std::vector<Coord> links;
  };
  // Vectors are compared, so the order of links counts. At (5,6) the x+1 neighbour (6,6) is a room
  // square and is skipped in the direction loop; it returns at the end as the door link.
  const Case cases[] = {
      {{4, 3}, {{5, 3}, {4, 4}, {3, 3}, {4, 2}}},  // x+1, y+1, x-1, y-1
      {{4, 0}, {{4, 1}}},                          // the tunnel's end
      {{3, 2}, {{4, 2}, {3, 3}, {2, 2}}},          // a door square leads into its room last
      {{5, 6}, {{5, 7}, {4, 6}, {5, 5}, {6, 6}}},
      {{6, 3}, {{6, 4}, {5, 3}}},                  // room squares are no neighbours
      {{6, 4}, {}},                                // a foyer is walked onto, never through
      {{2, 2}, {}},                                // rooms end every move
      {{0, 0}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(board->GetLinks(c.square), c.links) << c.square.ToString();
    // The reference is held against the same hand-written links, which gives the comparisons on
    // the authored boards something firm to stand on.
    EXPECT_EQ(ReferenceLinks(*board, c.square), c.links) << c.square.ToString();
  }
  EXPECT_EQ(board->GetCorridorDoor(Coord(5, 2))->PointB, Coord(6, 2));
  EXPECT_EQ(board->GetCorridorDoor(Coord(4, 2)), nullptr);
}

TEST(MovementCorridorArea, OnlyABlankOrExactCorridorNameGivesTheDoorsTheirWayIn) {
  struct Case {
    std::string name;
    bool doorsLeadIn;
  };
  // The match is exact apart from blank names: a longer name or a different case leaves the doors
  // without their link.
  const Case cases[] = {{"Corridor", true}, {"", true}, {"  ", true}, {"Corridor East", false}, {"corridor", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.name + "'");
    MiniBoard mini = MovementBoard();
    mini.corridorName = c.name;
    // Opened before the board is built, so that errors logged during its set-up are counted too.
    Testing::LogCapture log;
    auto board = BuildModel(mini);
    EXPECT_EQ(board->Locations().size(), 3u);
    const auto links = board->GetLinks(Coord(3, 2));
    // Counting, rather than searching, also catches a door link that is added twice.
    EXPECT_EQ(std::count(links.begin(), links.end(), Coord(2, 2)), c.doorsLeadIn ? 1 : 0);
    EXPECT_EQ(board->GetCorridorDoor(Coord(3, 2)) != nullptr, c.doorsLeadIn);
    EXPECT_EQ(log.Contains(LogLevel::Error, "Door square " + Coord(3, 2).ToString()), !c.doorsLeadIn);
    // The drawing has three doors, and three errors are expected when none of them leads in; the
    // lower-case name brings one more.
    EXPECT_EQ(log.Count(LogLevel::Error), c.doorsLeadIn ? 0 : (c.name == "corridor" ? 4 : 3));
  }
}

TEST_F(MovementExamples, ReachableSquaresInSettleOrder) {
  struct Case {
    const char* what;
    Coord from;
    int roll;
    CoordSet occupied;
    bool remain;
    std::vector<Coord> expected;
  };
  // Squares come out by distance, and within a distance in the order they were found. From (4,4)
  // with 2 steps the four neighbours settle first, starting with (5,4). Its links then add (6,4),
  // (5,5) and (5,3), (4,5) adds (4,6) and (3,5), (3,4) adds (2,4) and (3,3), and (4,3) adds (4,2).
  // The start settles at distance 0 but is occupied, so it is not listed.
  const Case cases[] = {
      {"a roll of 2 reaches every corridor square within two steps, but not the mover's own square",
       {4, 4}, 2, {{4, 4}}, true,
       {{5, 4}, {4, 5}, {3, 4}, {4, 3}, {6, 4}, {5, 5}, {5, 3}, {4, 6}, {3, 5}, {2, 4}, {3, 3}, {4, 2}}},
      {"an occupied square on the only route is passed but not landed on",
       {4, 0}, 4, {{4, 0}, {4, 2}}, true,
       {{4, 1}, {5, 2}, {4, 3}, {3, 2}, {5, 3}, {6, 2}, {4, 4}, {3, 3}, {2, 2}}},
      {"leaving a room: the squares in front of its doors and the passage's far end are one step",
       {1, 1}, 1, {}, true, {{3, 2}, {8, 7}}},
      {"out and back in: with 2 the room's own door square is reachable again",
       {1, 1}, 2, {}, true, {{3, 2}, {8, 7}, {4, 2}, {3, 3}, {2, 2}}},
      {"without remaining, the room's doors stay closed",
       {1, 1}, 2, {}, false, {{3, 2}, {8, 7}, {4, 2}, {3, 3}}},
      {"the passage's far end is reached even with nothing to walk, and nothing beyond it",
       {0, 1}, 0, {}, true, {{3, 2}, {8, 7}}},
      {"a passage end is reached from its room whatever the roll",
       {8, 7}, 0, {}, true, {{5, 6}, {0, 0}}},
      {"a door square with steps to spare leads into its room, which ends the walk",
       {5, 3}, 2, {{5, 3}}, true, {{6, 3}, {5, 4}, {4, 3}, {5, 2}, {6, 4}, {5, 5}, {4, 4}, {3, 3}, {4, 2}, {6, 2}}},
      {"a foyer is reached but not walked through",
       {5, 4}, 3, {{5, 4}}, true,
       {{6, 4}, {5, 5}, {4, 4}, {5, 3}, {5, 6}, {4, 5}, {3, 4}, {4, 3}, {6, 3}, {5, 2}, {5, 7}, {4, 6}, {6, 6},
        {3, 5}, {2, 4}, {3, 3}, {4, 2}, {6, 2}}},
      {"from a foyer nothing is reachable: its own square is occupied by the mover",
       {6, 4}, 6, {{6, 4}}, true, {}},
      {"the start square counts when nobody occupies it", {4, 0}, 1, {}, true, {{4, 0}, {4, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto found = Reachable(*board, c.from, c.roll, c.occupied, c.remain);
    EXPECT_EQ(found, c.expected);
    // The reference must give the hand-written result as well, remain flag and occupied squares
    // included, before it is used as the yardstick on larger boards.
    EXPECT_EQ(found, ReferenceSearch(*board, c.from, c.roll, {}, c.occupied, c.remain));
  }
  // With nobody on the foyer its own square is listed, but (7,4) is not: the nook can only be
  // reached through the foyer, which has no links.
  EXPECT_FALSE(AsSet(Reachable(*board, Coord(6, 4), 6, {})).count(Coord(7, 4)));
}

TEST_F(MovementExamples, BlockedSquaresAreNeitherEnteredNorPassed) {
  // With the tunnel blocked the walk from its end goes nowhere.
  EXPECT_EQ(board->GetReachableSpaces_Improved(Coord(4, 0), 6, {Coord(4, 2)}, {Coord(4, 0)}, true),
            (std::vector<Coord>{{4, 1}}));
  // A blocked door front keeps a token in its room unless a passage leads out.
  EXPECT_EQ(board->GetReachableSpaces_Improved(Coord(1, 1), 6, {Coord(3, 2), Coord(8, 7)}, {}, true),
            (std::vector<Coord>{}));
  // The Chapel has a single door and no passage, so blocking (5,2) leaves no start square.
  EXPECT_EQ(board->GetReachableSpaces_Improved(Coord(6, 0), 1, {Coord(5, 2)}, {}, true), (std::vector<Coord>{}));
}

TEST_F(MovementExamples, TheDictionaryFormKeepsTheOrderAndMarksEverySquareWithOne) {
  const CoordSet occupied{Coord(4, 0), Coord(4, 2)};
  const auto list = board->GetReachableSpaces_Improved(Coord(4, 0), 4, {}, occupied, true);
  for (const EGameMode mode : {EGameMode::Classic, EGameMode::ViriCards, EGameMode::Variant}) {
    const auto reachable = board->GetReachableSpaces(mode, {}, Coord(4, 0), 4, occupied, true);
    // Comparing the keys as a list checks the order too, and the same list is expected in each of
    // the three modes.
    EXPECT_EQ(reachable.Keys(), list);
    for (const auto& [square, value] : reachable) EXPECT_EQ(value, 1);
  }
}

TEST_F(MovementExamples, ASearchFromOutsideTheBoardIsRefused) {
  // There is no comparison with ReferenceSearch here, because it needs a start that is on the
  // board.
  EXPECT_TRUE(Reachable(*board, Coord::UNINITIALISED, 6).empty());
  EXPECT_TRUE(Reachable(*board, Coord(30, 30), 6).empty());
}

// [SECTION] Variant rooms and allowances

TEST_F(MovementExamples, AllowedRoomsFollowTheNeighbourLists) {
  const Location* boathouse = board->GetBoardLocationByName("Boathouse");
  const Location* chapel = board->GetBoardLocationByName("Chapel");
  const Location* aviary = board->GetBoardLocationByName("Aviary");
  struct Case {
    const Location* from;
    int hops;
    std::vector<std::string> rooms;
  };
  // Rooms are listed in the order they are met. From the Aviary, one hop finds the Chapel; the
  // second reads the Chapel's list and adds the Boathouse, and the Aviary closes the list. From
  // the Chapel, the Boathouse's own list leads back to the Chapel before it names the Aviary, so
  // the Chapel comes second. Nine hops add nothing, since all three rooms are already found.
  const Case cases[] = {
      {nullptr, 3, {"Boathouse", "Chapel", "Aviary"}},  // in a corridor: every room
      {nullptr, 0, {"Boathouse", "Chapel", "Aviary"}},
      {boathouse, 0, {"Boathouse"}},
      {boathouse, -2, {"Boathouse"}},
      {boathouse, 1, {"Chapel", "Aviary", "Boathouse"}},  // neighbours in order, then the room itself
      {aviary, 1, {"Chapel", "Aviary"}},
      {aviary, 2, {"Chapel", "Boathouse", "Aviary"}},    // the Chapel's unknown neighbour is skipped
      {chapel, 2, {"Boathouse", "Chapel", "Aviary"}},    // a list that leads back keeps the room's place
      {chapel, 9, {"Boathouse", "Chapel", "Aviary"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NamesOf(board->GetAllowedLocationsToPick(c.from, c.hops)), c.rooms)
        << (c.from ? c.from->Name : "corridor") << " " << c.hops;
  }
}

// [SECTION] The authored boards

TEST(MovementAuthored, SecretPassagesLeadToTheFarRoomOnly) {
  const auto board = BuiltContent().GetGameBoardById("Harrowmere");
  ASSERT_NE(board, nullptr);
  int passages = 0;
  for (const Location* room : board->Locations()) {
    for (const auto& passage : room->GetSecretPassages()) {
      ++passages;
      const Location* far = board->GetBoardLocation(passage.PointB);
      // Has to be fatal, as far is dereferenced in the lines that follow.
      ASSERT_NE(far, nullptr);
      EXPECT_NE(far, room);
      // Far rooms list the way back.
      const auto& back = far->GetSecretPassages();
      EXPECT_TRUE(std::any_of(back.begin(), back.end(), [&](const auto& p) { return p.PointB == passage.PointA; }));
      for (const Coord& square : room->Area->Spaces) {
        // A roll of 0 leaves just the room's exits: the squares in front of its doors and the
        // passage's far end. A reached square must therefore be in no room or in the far one. As
        // far is fixed for the inner loop, a room with passages to two different rooms would fail
        // here.
        const auto found = AsSet(Reachable(*board, square, 0));
        EXPECT_TRUE(found.count(passage.PointB)) << room->Name << " " << square.ToString();
        for (const Coord& reached : found) {
          const Location* in = board->GetBoardLocation(reached);
          EXPECT_TRUE(in == nullptr || in == far) << reached.ToString();
        }
      }
    }
  }
  // Keeps the loops above from passing on a board without passages. Each passage is counted from
  // both ends, so 4 stands for two connections.
  EXPECT_EQ(passages, 4);
}

TEST(MovementAuthored, TheSearchMatchesThePlainRuleOnEveryBoardSquare) {
  // The fixed seed makes a failure repeatable. The number and order of draws shape the whole
  // sequence, so an added draw changes all cases after it.
  Vesko::Utils::SeededRandom random(20240611);
  for (const std::string& boardId : BuiltContent().GetBoardIds()) {
    SCOPED_TRACE(boardId);
    const auto board = BuiltContent().GetGameBoardById(boardId);
    const auto& spaces = board->GetBoard()->Spaces;
    // Takes every third space as a start, which bounds the cost of the slow list scan in the
    // reference.
    for (std::size_t i = 0; i < spaces.size(); i += 3) {
      const Coord from = spaces[i].Id;
      CoordSet occupied;
      CoordSet blocked;
      // The upper limit of Next has to be exclusive for this index to stay in range; the roll
      // drawn below then runs from 0 to 12. A square drawn twice counts once in the set.
      for (int k = 0; k < 5; ++k) occupied.insert(spaces[static_cast<std::size_t>(random.Next(0, static_cast<int>(spaces.size())))].Id);
      if (i % 2 == 0) blocked.insert(spaces[static_cast<std::size_t>(random.Next(0, static_cast<int>(spaces.size())))].Id);
      const int roll = random.Next(0, 13);
      const bool remain = (i / 3) % 2 == 0;
      // Stops at the first difference. The lists are compared in order, so a changed tie-break
      // fails as surely as a wrong square.
      ASSERT_EQ(board->GetReachableSpaces_Improved(from, roll, blocked, occupied, remain),
                ReferenceSearch(*board, from, roll, blocked, occupied, remain))
          << from.ToString() << " roll " << roll;
    }
  }
}

// Random rolls from random squares: a square is reachable exactly when a
// walk over the board's links reaches it within the roll and no token stands
// on it.
TEST(MovementAuthored, EveryReachableSquareIsWithinTheRoll) {
  Vesko::Utils::SeededRandom random(7);
  for (const std::string& boardId : BuiltContent().GetBoardIds()) {
    SCOPED_TRACE(boardId);
    const auto board = BuiltContent().GetGameBoardById(boardId);
    const auto& spaces = board->GetBoard()->Spaces;
    for (int trial = 0; trial < 300; ++trial) {
      const Coord from = spaces[static_cast<std::size_t>(random.Next(0, static_cast<int>(spaces.size())))].Id;
      // Two draws from 1 to 6 give 2 to 12. A roll of 0 would not suit this test: a search from a
      // room still returns squares one step away, which is more than the roll.
      const int roll = random.Next(1, 7) + random.Next(1, 7);
      CoordSet occupied;
      // Only squares outside rooms are marked as occupied, so a token in a room does not take a
      // door square out of the result. A mover in the corridor occupies its own square.
      if (!board->GetBoardLocation(from)) occupied.insert(from);
      for (int k = 0; k < 5; ++k) {
        const Coord other = spaces[static_cast<std::size_t>(random.Next(0, static_cast<int>(spaces.size())))].Id;
        if (!board->GetBoardLocation(other)) occupied.insert(other);
      }
      const auto found = Reachable(*board, from, roll, occupied);
      const std::set<Coord> foundSet = AsSet(found);
      ASSERT_EQ(foundSet.size(), found.size()) << "a square listed twice";
      const auto walks = WalkDistances(*board, from);
      // First direction: each square found has a walk within the roll and carries no token. The
      // loop after it checks the reverse, that no such square was left out.
      for (const Coord& square : found) {
        const auto walk = walks.find(square);
        ASSERT_NE(walk, walks.end()) << square.ToString();
        EXPECT_LE(walk->second, roll) << from.ToString() << " -> " << square.ToString();
        EXPECT_FALSE(occupied.count(square));
      }
      for (const auto& [square, steps] : walks) {
        if (steps <= roll && !occupied.count(square)) {
          EXPECT_TRUE(foundSet.count(square)) << from.ToString() << " roll " << roll << " misses " << square.ToString();
        }
      }
    }
  }
}

TEST(MovementAuthored, FromEveryStartSquareAFullRollReachesOnlyCorridorsAndRooms) {
  const auto board = BuiltContent().GetGameBoardById("Harrowmere");
  for (const Coord& start : board->GetPlayerStartPositions(EGameMode::Classic)) {
    const auto found = Reachable(*board, start, 12, {start});
    // Without this an empty result would pass the loop below unnoticed.
    EXPECT_FALSE(found.empty());
    EXPECT_FALSE(AsSet(found).count(start));
    for (const Coord& square : found) {
      const auto* space = board->GetBoardSpace(square);
      ASSERT_NE(space, nullptr);
      EXPECT_TRUE(space->Data->HasType(EBoardSpaceType::AREA_MASK));
    }
  }
}

}  // namespace
