// The board queries that read the seats: token spots, secret-passage use,
// the position sets the movement rules take, and the viri-card allowance.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BoardTestSupport.h"
#include "game/board/GameBoard.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "support/TestSupport.h"

namespace {

using namespace BoardTesting;
using Engine::LogLevel;
using Vesko::Data::EGameMode;
using Vesko::Data::GameData;
using Vesko::Data::PlayerData;
using CoordSet = GameBoard::CoordSet;

// Seats gather in players first; Match then hands them to the game, and Player looks them up
// there. A seat added after Match is therefore unknown to the game until Match is called again.
class BoardSeats : public ::testing::Test {
protected:
  void SetUp() override {
    board = BuildModel(MovementBoard());
    boathouse = board->GetBoardLocationByName("Boathouse");
    chapel = board->GetBoardLocationByName("Chapel");
    aviary = board->GetBoardLocationByName("Aviary");
    // A fatal failure in SetUp skips the test body, so the tests may dereference the three rooms
    // without checking them.
    ASSERT_TRUE(boathouse && chapel && aviary);
  }

  // Returns the player so that a test can move it step by step; the overload below places it in
  // one go, without a token spot unless one is given.
  std::shared_ptr<PlayerData> Seat(const std::string& id) {
    auto player =
        std::make_shared<PlayerData>(id, Vesko::Data::EPlayerType::Human, id, id, std::nullopt, std::nullopt);
    players.push_back(player);
    return player;
  }
  void Seat(const std::string& id, Coord position, Coord spot = Coord::UNINITIALISED) {
    auto player = Seat(id);
    player->ACTION_SetBoardPosition(position);
    player->ACTION_SetRoomLocator(spot);
  }
  // Returns a reference to the fixture's one game, so a later call changes the mode and the seats
  // seen through earlier references too.
  const GameData& Match(EGameMode mode = EGameMode::Classic) {
    game.ACTION_SetPlayers(players);
    game.ACTION_SetGameMode(mode);
    return game;
  }
  // The id must belong to a seat already handed over by Match, as the result is dereferenced.
  PlayerData& Player(const std::string& id) { return *game.GetPlayerById(id); }

  std::unique_ptr<GameBoard> board;
  const GameBoard::Location* boathouse = nullptr;
  const GameBoard::Location* chapel = nullptr;
  const GameBoard::Location* aviary = nullptr;
  std::vector<std::shared_ptr<PlayerData>> players;
  GameData game;
};

TEST_F(BoardSeats, AStayingPlayerKeepsItsSpotAndANewcomerTakesTheFirstFreeOne) {
  Seat("stays", Coord(0, 1), Coord(0, 1));  // the fourth spot
  Seat("holds", Coord(0, 0), Coord(0, 0));  // the first
  Seat("walks", Coord(4, 4));
  const GameData& match = Match();

  // Opened after the seats are set up, so the check for an empty log covers only the call that
  // keeps a spot.
  Testing::LogCapture log;
  EXPECT_EQ(board->GetUnoccupiedLocatorInRoom("stays", *boathouse, match), Coord(0, 1));
  EXPECT_TRUE(log.Lines().empty());
  // The first spot (0,0) is held and the second, (1,0), is free, so the newcomer gets that one.
  EXPECT_EQ(board->GetUnoccupiedLocatorInRoom("walks", *boathouse, match), Coord(1, 0));
  EXPECT_TRUE(log.Contains("get unoccupied locator. location: Boathouse locator chosen: " + Coord(1, 0).ToString()));
  // Its spot elsewhere does not follow a player into another room.
  EXPECT_EQ(board->GetUnoccupiedLocatorInRoom("stays", *chapel, match), Coord(6, 0));
}

TEST_F(BoardSeats, AFullRoomHasNoSpotLeft) {
  // The Aviary has nine squares, but six tokens on its spots are enough to fill it.
  for (int i = 0; i < 6; ++i) {
    const Coord spot = board->GetTokenRoomLocators(*aviary)[static_cast<std::size_t>(i)];
    Seat("p" + std::to_string(i), spot, spot);
  }
  const GameData& match = Match();
  Testing::LogCapture log;
  EXPECT_EQ(board->GetUnoccupiedLocatorInRoom("ghost", *aviary, match), Coord::UNINITIALISED);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no player with id 'ghost'"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Room Aviary has no free token spot for ghost"));
  // A full room still gives a seated player its own spot back: p5 holds the sixth, index 5.
  EXPECT_EQ(board->GetUnoccupiedLocatorInRoom("p5", *aviary, match), board->GetTokenRoomLocators(*aviary)[5]);
}

TEST_F(BoardSeats, SecretPassageUseComparesThePreviousAndCurrentRooms) {
  struct Case {
    const char* what;
    Coord previous;
    Coord current;
    bool used;
  };
  // Rooms are compared, not squares: (7,6) to (0,2) counts although neither is an end of the
  // passage.
  const Case cases[] = {
      {"through the passage", {1, 1}, {8, 7}, true},
      {"and back", {7, 6}, {0, 2}, true},
      {"by the corridor to a room the passage does not reach", {1, 1}, {7, 1}, false},
      {"from the corridor", {3, 2}, {8, 7}, false},
      {"into the corridor", {1, 1}, {3, 2}, false},
      {"staying in a room with a passage counts", {1, 1}, {2, 1}, true},
      {"staying in a room without one does not", {7, 1}, {8, 2}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case seats its own mover; without this the same id would be seated once more per case.
    players.clear();
    auto mover = Seat("mover");
    mover->ACTION_SetBoardPosition(c.previous);
    // The second call turns the first position into the previous one, which is what the query
    // compares.
    mover->ACTION_SetBoardPosition(c.current);
    EXPECT_EQ(board->UsedSecretPassage("mover", Match()), c.used);
  }
  Testing::LogCapture log;
  EXPECT_FALSE(board->UsedSecretPassage("nobody", Match()));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no player with id 'nobody'"));
}

TEST_F(BoardSeats, PositionSetsForTheMovementRules) {
  Seat("corridor", Coord(4, 4));
  Seat("room", Coord(1, 1), Coord(0, 0));
  Seat("unplaced");
  players.push_back(nullptr);  // an empty seat
  const GameData& match = Match();
  // Three entries from four seats: the null seat adds nothing, while the unplaced player adds
  // UNINITIALISED. In the spot set below, the corridor player and the unplaced one share that
  // value.
  EXPECT_EQ(board->GetPlayerBoardPositions(match.Players()), (CoordSet{{4, 4}, {1, 1}, Coord::UNINITIALISED}));
  EXPECT_EQ(board->GetPlayerRoomLocators(match.Players()), (CoordSet{Coord::UNINITIALISED, {0, 0}}));
  // The mover's own square is among them: it may not end where it stands.
  EXPECT_EQ(board->GetCorridorPlayersBoardPositions(match.Players()), (CoordSet{{4, 4}, Coord::UNINITIALISED}));

  // With one step from (4,4) only its four neighbours remain, since the mover's own square is in
  // the set passed as occupied.
  const auto reachable = board->GetReachableSpaces(EGameMode::Classic, {}, Coord(4, 4), 1,
                                                   board->GetCorridorPlayersBoardPositions(match.Players()), true);
  EXPECT_EQ(reachable.Keys(), (std::vector<Coord>{{5, 4}, {4, 5}, {3, 4}, {4, 3}}));
}

TEST_F(BoardSeats, ViriCardAllowances) {
  Seat("boathouse", Coord(1, 1));
  Seat("chapel", Coord(7, 1));
  Seat("corridor", Coord(4, 4));
  {
    const GameData& match = Match(EGameMode::ViriCards);
    // In this mode the roll has no influence: -1, 0 and 5 give the same allowance.
    for (const int roll : {-1, 0, 5}) {
      EXPECT_EQ(board->GetVariantAllowedSpaces(true, match, Player("corridor"), roll), 13);
      EXPECT_EQ(board->GetVariantAllowedSpaces(false, match, Player("boathouse"), roll), 12);
    }
  }
  // Other modes walk the neighbour lists from the player's room.
  struct Case {
    const char* player;
    int roll;
    int allowance;
  };
  // The roll acts as the number of hops. From the Chapel, one hop knows only the Boathouse and
  // gives 6; the second also reaches the Aviary and gives 9. With 0 hops there is no other room,
  // so the allowance is 0.
  const Case cases[] = {
      {"boathouse", 0, 0},
      {"boathouse", 1, 12},  // Chapel 6, Aviary 12
      {"chapel", 1, 6},      // Boathouse
      {"chapel", 2, 9},      // then Aviary; the Chapel itself is not counted
  };
  const GameData& match = Match(EGameMode::Classic);
  for (const Case& c : cases) {
    EXPECT_EQ(board->GetVariantAllowedSpaces(false, match, Player(c.player), c.roll), c.allowance)
        << c.player << " " << c.roll;
  }
  Testing::LogCapture log;
  // The corridor player has no room whose neighbour list could be followed, so outside the
  // ViriCards mode the answer is 0 with an error.
  EXPECT_EQ(board->GetVariantAllowedSpaces(true, match, Player("corridor"), 3), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "which is in no room"));
}

}  // namespace
