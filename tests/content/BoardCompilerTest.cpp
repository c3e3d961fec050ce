// Board maps compiled into the data the game's board model reads.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/tools/BoardCompiler.h"
#include "content/tools/BoardValidator.h"

namespace {

using namespace Vesko::ContentBuild;

// Two rooms joined by a corridor and a secret passage. The Study marks two
// token spots late in its area; the Vault marks none.
const char* kMap = R"([board]
id = Test

[areas]
. Corridor #808080
S Study    #ff0000
V Vault    #0000ff

[map]
 0 |S1S S S S . V V V V V1
 1 |S S S S S . V V V V V
 2 |S S S S*S>. V V V V V
 3 |S S S*S S . V<V V V V
 4 |.s.s.s.s.s.s.s.s.s.s.s
)";

BoardModel Compile(const std::string& text, Diagnostics& diag) {
  auto board = BoardCompiler::Compile(text, "test.map", diag);
  EXPECT_TRUE(board.has_value());
  return board ? *board : BoardModel{};
}

const BoardArea& Area(const BoardModel& b, const std::string& name) { return b.areas[b.FindArea(name)]; }

}  // namespace

TEST(BoardCompiler, TheMarkedTokenSpotsComeFirstAndDoorSquaresAreNeverSpots) {
  Diagnostics diag;
  const BoardModel board = Compile(kMap, diag);
  ASSERT_FALSE(diag.HasErrors()) << diag.Messages().front().text;
  EXPECT_TRUE(BoardValidator::Validate(board, diag)) << (diag.Messages().empty() ? "" : diag.Messages().front().text);

  const BoardArea& study = Area(board, "Study");
  // The two marked spots lead, then the room's first plain squares in reading order.
  const std::vector<Coord> expected{{3, 2}, {2, 3}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
  EXPECT_EQ(std::vector<Coord>(study.spaces.begin(), study.spaces.begin() + 6), expected);
  // The game takes the first six squares that are not door ends: exactly those.
  std::set<Coord> doorEnds;
  for (const BoardPassage& d : study.doors) doorEnds.insert(d.a), doorEnds.insert(d.b);
  std::vector<Coord> taken;
  for (const Coord& c : study.spaces)
    if (!doorEnds.count(c) && taken.size() < 6) taken.push_back(c);
  EXPECT_EQ(taken, expected);
  // Unmarked: the Vault's spots are its first plain squares, the passage end left for last.
  const BoardArea& vault = Area(board, "Vault");
  EXPECT_EQ(vault.spaces.front(), Coord(6, 0));
  EXPECT_EQ(std::count(vault.spaces.begin(), vault.spaces.begin() + 6, Coord(10, 0)), 0);
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(board.FindSquare(study.spaces[i])->type & SpaceType::TOKEN_LOCATOR);
}

TEST(BoardCompiler, DoorsPassagesAndStartsAreWrittenTheWayTheGameReadsThem) {
  Diagnostics diag;
  const BoardModel board = Compile(kMap, diag);
  ASSERT_FALSE(diag.HasErrors());

  // A room's door runs from its square to the corridor square in front; the
  // corridor's runs the other way.
  const BoardArea& study = Area(board, "Study");
  ASSERT_EQ(study.doors.size(), 1u);
  EXPECT_EQ(study.doors[0].a, Coord(4, 2));
  EXPECT_EQ(study.doors[0].b, Coord(5, 2));
  const BoardArea& corridor = board.areas[0];
  ASSERT_EQ(corridor.doors.size(), 2u);
  EXPECT_EQ(corridor.doors[0].a, Coord(5, 2));
  EXPECT_EQ(corridor.doors[0].b, Coord(4, 2));
  EXPECT_EQ(board.FindSquare({5, 2})->type, SpaceType::CORRIDOR | SpaceType::DOOR);
  EXPECT_EQ(board.FindSquare({4, 2})->type, SpaceType::ROOM | SpaceType::DOOR);

  // The secret passage goes both ways, from this room's end to the far one.
  ASSERT_EQ(study.passages.size(), 1u);
  EXPECT_EQ(study.passages[0].a, Coord(0, 0));
  EXPECT_EQ(study.passages[0].b, Coord(10, 0));
  ASSERT_EQ(Area(board, "Vault").passages.size(), 1u);
  EXPECT_EQ(Area(board, "Vault").passages[0].a, Coord(10, 0));
  EXPECT_TRUE(board.FindSquare({10, 0})->type & SpaceType::SECRET_PASSAGE);

  int starts = 0;
  for (const BoardSquare& s : board.spaces) starts += (s.type & SpaceType::PLAYER_START) ? 1 : 0;
  EXPECT_EQ(starts, 11);
  EXPECT_EQ(board.boundsLower, Coord(0, 0));
  EXPECT_EQ(board.boundsUpper, Coord(10, 4));
  // Squares come row by row, as the game's square order sorts them.
  EXPECT_TRUE(std::is_sorted(board.spaces.begin(), board.spaces.end(),
                             [](const BoardSquare& a, const BoardSquare& b) { return a.id < b.id; }));
}

TEST(BoardCompiler, OnePathPerPairOfRoomsWalkingTheCorridor) {
  Diagnostics diag;
  const BoardModel board = Compile(kMap, diag);
  const BoardArea& study = Area(board, "Study");
  ASSERT_EQ(study.computedPaths.size(), 1u);
  EXPECT_TRUE(Area(board, "Vault").computedPaths.empty());
  const BoardPath& path = study.computedPaths[0];
  EXPECT_EQ(path.destination, "Vault");
  // Out of the Study's door, down the corridor column, into the Vault's door.
  const std::vector<Coord> expected{{4, 2}, {5, 2}, {5, 3}, {6, 3}};
  EXPECT_EQ(path.path, expected);
  // The neighbour lists always hold four entries.
  EXPECT_EQ(study.neighbouringRooms, (std::vector<std::string>{"Vault", "", "", ""}));
}

TEST(BoardCompiler, MapFaultsAreReportedAtTheirLine) {
  struct Case {
    const char* from;
    const char* to;
    int line;
    const char* fragment;
  };
  const Case cases[] = {
      {"S S S S*S>.", "S S S S*S<.", 12, "opens into a wall of Study"},
      {"S1S S S S .", "S1S S S S .x", 10, "unknown mark 'x'"},
      {"V V V V V1", "V V V V V ", 10, "secret passage '1' has 1 ends"},
      {"S S S*S S .", "S S S*S S .*", 13, "token spot (5,3) lies in a corridor"},
      {".s.s.s.s.s.s", ".s.s.s.s.s.sZ ", 14, "'Z' at (6,4) is no area"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    Diagnostics diag;
    std::string text = kMap;
    text.replace(text.find(c.from), std::string(c.from).size(), c.to);
    BoardCompiler::Compile(text, "test.map", diag);
    bool found = false;
    for (const auto& m : diag.Messages())
      found |= m.location.line == c.line && m.text.find(c.fragment) != std::string::npos;
    EXPECT_TRUE(found) << (diag.Messages().empty() ? "no message" : diag.Messages().front().location.ToString() + " " +
                                                                        diag.Messages().front().text);
  }
}

TEST(BoardValidator, ReachabilityFollowsTheGamesMovementLinks) {
  Diagnostics diag;
  const BoardModel board = Compile(kMap, diag);
  // From the bottom-left start: the Study through its door, the Vault through its own.
  const std::vector<int> rooms = BoardValidator::ReachableRooms(board, {0, 4});
  EXPECT_EQ(rooms, (std::vector<int>{1, 2}));
}
