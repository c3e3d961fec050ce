/*
 * Checks how a move target is picked from the squares a seat can reach, using a small handmade
 * board with two rooms and a corridor. The fixture builds the board and match anew for each test,
 * and its Aim helper makes the request for ada. A reachable room leads to a free token spot in it;
 * otherwise the corridor square nearest a door is chosen, with distances truncated to whole
 * numbers. Random choices are made repeatable by seeding the engine's generator first. The last
 * test covers the owned themes, which need no board.
 */
#include "game/utils/UPlayersBoard.h"

#include <gtest/gtest.h>

#include <set>

#include "UPlayersTestSupport.h"
#include "core/logging/M.h"
#include "engine/core/Random.h"
#include "game/content/Board.h"
#include "game/content/Theme.h"
#include "support/TestSupport.h"

namespace Vesko {
namespace {

using DataStore::Board;
using DataStore::EBoardSpaceType;
using Engine::LogLevel;
using Utils::Coord;

// Two Harrowmere rooms above a corridor:
//   x: 012345678
//   y0 BBB...CCC      Boathouse (B) with its door at (2,1) > (3,1),
//   y1 BBB...CCC      Chapel (C) with its door at (6,1) < (5,1).
//   y2 BBB...CCC
//   y3 .........
//   y4 .........
std::unique_ptr<GameBoard> AimBoard() {
  auto board = std::make_shared<Board>();
  board->UniqueId = "Harrowmere_Aim";
  Board::Area corridor, boathouse, chapel;
  corridor.AreaName = "Corridor";
  boathouse.AreaName = "Boathouse";
  chapel.AreaName = "Chapel";
  const std::vector<std::string> rows = {"BBB...CCC", "BBB...CCC", "BBB...CCC", ".........", "........."};
  const Coord boathouseDoor(2, 1), chapelDoor(6, 1), boathouseFront(3, 1), chapelFront(5, 1);
  for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
    for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
      const Coord at(x, y);
      const char c = rows[y][x];
      EBoardSpaceType type = c == '.' ? EBoardSpaceType::CORRIDOR : EBoardSpaceType::ROOM;
      // Both sides of a doorway carry the DOOR flag on top of their own type. Four squares get it:
      // the two inside the rooms and the two corridor squares in front of them.
      if (at == boathouseDoor || at == chapelDoor || at == boathouseFront || at == chapelFront)
        type = type | EBoardSpaceType::DOOR;
      board->Spaces.push_back(Board::BoardSpace{at, type});
      (c == '.' ? corridor : c == 'B' ? boathouse : chapel).Spaces.push_back(at);
    }
  }
  // A door pair starts with the area's own square and ends with the one beyond. Each doorway is
  // therefore listed twice, once from the corridor and once, reversed, from its room.
  corridor.Doors = {{boathouseFront, boathouseDoor}, {chapelFront, chapelDoor}};
  boathouse.Doors = {{boathouseDoor, boathouseFront}};
  chapel.Doors = {{chapelDoor, chapelFront}};
  boathouse.NeighbouringRooms = {"Chapel", "", "", ""};
  chapel.NeighbouringRooms = {"Boathouse", "", "", ""};
  board->Areas = {corridor, boathouse, chapel};
  // The bounds include their end squares, so (0,0) to (8,4) covers the 9 by 5 layout. They have to
  // change along with the rows.
  board->BoundsLower = Coord(0, 0);
  board->BoundsUpper = Coord(8, 4);
  auto model = std::make_unique<GameBoard>(board->UniqueId, board);
  model->Init(*UPlayersTesting::BuiltContent());
  return model;
}

class UPlayersBoardTest : public ::testing::Test {
protected:
  void SetUp() override {
    QztLogger::M::Init();
    m_Board = AimBoard();
    // The corridor is an area but not a location, which leaves two of the three areas here.
    ASSERT_EQ(m_Board->Locations().size(), 2u);
    m_Boathouse = m_Board->GetBoardLocationByName("Boathouse");
    m_Chapel = m_Board->GetBoardLocationByName("Chapel");
    ASSERT_TRUE(m_Boathouse && m_Chapel);
  }

  // Without given rooms the helper works out the rooms from the reachable squares. Passing a map
  // replaces that step.
  Coord Aim(const std::vector<Coord>& reachable,
            const std::optional<GameBoard::LocationSpaces>& rooms = std::nullopt) {
    return U::GetGameBoardRandomTargetSpaceFromReachableSpaces("ada", m_Match.context, *m_Board, reachable, rooms);
  }

  UPlayersTesting::Match m_Match{{{"ada"}, {"bo"}, {"cy"}}};
  std::unique_ptr<GameBoard> m_Board;
  // These point into m_Board and serve as keys for LocationSpaces, so they have to come from the
  // same board the helper is given.
  const GameBoard::Location* m_Boathouse = nullptr;
  const GameBoard::Location* m_Chapel = nullptr;
};

TEST(UPlayersBoardDistanceTest, DistancesAreEuclideanAndTruncated) {
  struct Case {
    Coord a, b;
    int expected;
  };
  // Fractions are cut off, not rounded: (0,0) to (2,2) is 2.83 and gives 2, and (0,0) to (6,6) is
  // 8.49 and gives 8. The pair with negative coordinates is exact, as 6 and 8 make 10.
  const Case cases[] = {{{0, 0}, {0, 0}, 0}, {{0, 0}, {3, 4}, 5},  {{2, 1}, {4, 2}, 2}, {{2, 1}, {3, 3}, 2},
                        {{0, 0}, {2, 2}, 2}, {{5, 5}, {-1, -3}, 10}, {{0, 0}, {1, 1}, 1}, {{0, 0}, {6, 6}, 8}};
  for (const Case& c : cases) {
    EXPECT_EQ(U::DistanceToCoord(c.a, c.b), c.expected) << c.a.ToString() << " " << c.b.ToString();
    EXPECT_EQ(U::DistanceToCoord(c.b, c.a), c.expected);
  }
}

TEST_F(UPlayersBoardTest, WithoutARoomInReachTheSquareNearestADoorIsAimedFor) {
  struct Case {
    std::vector<Coord> reachable;
    Coord expected;
  };
  // For the second case, (8,4) is 3.6 from the Chapel door at (6,1) and counts as 3, while (5,3)
  // is 2.24 away and counts as 2.
  const Case cases[] = {
      {{{4, 4}, {3, 3}}, {3, 3}},  // 3 from both doors against 2 from the Boathouse door
      {{{8, 4}, {5, 3}}, {5, 3}},
      // Equally near: the first in square order (row by row), whatever the input order.
      {{{5, 3}, {3, 3}}, {3, 3}},
      // 2.24 and 2.0 from a door both count as 2, and row 2 comes before row 3.
      {{{2, 3}, {4, 2}}, {4, 2}},
      {{{4, 4}}, {4, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected.ToString());
    EXPECT_EQ(Aim(c.reachable), c.expected);
  }
}

TEST_F(UPlayersBoardTest, NothingReachableAimsNowhere) {
  Testing::LogCapture log;
  EXPECT_EQ(Aim({}), Coord::UNINITIALISED);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[Utils] Move target for ada: no reachable square"));
}

TEST_F(UPlayersBoardTest, AReachableRoomIsAimedForAtAFreeTokenSpot) {
  const std::vector<Coord>& spots = m_Board->GetTokenRoomLocators(*m_Boathouse);
  ASSERT_EQ(spots.size(), 6u);
  // Of these squares (1,1) alone lies in a room; (3,1) is the corridor side of the door. One room
  // square outweighs the corridor squares, and the answer is a token spot of that room rather than
  // the square itself.
  EXPECT_EQ(Aim({{3, 3}, {3, 1}, {1, 1}}), spots[0]);
  // A spot another seat holds is skipped.
  m_Match.Player("bo").ACTION_SetRoomLocator(spots[0]);
  EXPECT_EQ(Aim({{3, 3}, {1, 1}}), spots[1]);
  // Given rooms replace the rooms of the squares.
  GameBoard::LocationSpaces chapelOnly;
  chapelOnly[m_Chapel] = {Coord(7, 1)};
  EXPECT_EQ(Aim({{1, 1}}, chapelOnly), m_Board->GetTokenRoomLocators(*m_Chapel)[0]);
}

TEST_F(UPlayersBoardTest, TheRoomIsDrawnWithTheEnginesRandomRange) {
  const Coord boathouseSpot = m_Board->GetTokenRoomLocators(*m_Boathouse)[0];
  const Coord chapelSpot = m_Board->GetTokenRoomLocators(*m_Chapel)[0];
  std::set<Coord> aimed;
  for (int seed = 0; seed < 32; ++seed) {
    Engine::Random::InitState(seed);
    // The upper end is exclusive, so the draw gives 0 or 1. Seeding again before Aim replays the
    // same draw, which holds as long as the helper's first random number is the one that picks the
    // room. An extra draw before it would break this test.
    const int expectedRoom = Engine::Random::Range(0, 2);  // the rooms in the order the squares met them
    Engine::Random::InitState(seed);
    const Coord target = Aim({{1, 1}, {4, 3}, {7, 2}});
    EXPECT_EQ(target, expectedRoom == 0 ? boathouseSpot : chapelSpot) << seed;
    aimed.insert(target);
  }
  // Guards against a helper that always takes one room: both must turn up within the 32 seeds.
  EXPECT_EQ(aimed.size(), 2u);
}

TEST_F(UPlayersBoardTest, OwnedThemesAreEveryThemeInContentOrder) {
  const auto& store = *UPlayersTesting::BuiltContent();
  std::vector<std::string> expected;
  for (const auto& theme : store.GetAllThemes()) expected.push_back(theme->UniqueId);
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(U::GetOwnedThemeIds(store), expected);
  std::set<std::string> picked;
  for (int seed = 0; seed < 40; ++seed) {
    Engine::Random::InitState(seed);
    picked.insert(U::GetRandomOwnedThemeId(store));
  }
  // Every theme has to be picked at least once in 40 seeded draws. Content with many more themes
  // may need more seeds here.
  EXPECT_EQ(picked, std::set<std::string>(expected.begin(), expected.end()));
}

}  // namespace
}  // namespace Vesko
