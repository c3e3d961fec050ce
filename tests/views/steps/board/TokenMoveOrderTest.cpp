// What a player's move is built of, per kind of move: the order of its
// steps for room to room, corridor to corridor, a teleport, a secret
// passage and the same room, and the door list that decides the collider
// and door steps; in the Variant mode, the squares the walk may use.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TokenTestSupport.h"
#include "game/board/GameBoard.h"
#include "game/content/VeskoDataStore.h"
#include "views/steps/board/FeedbackMovePlayer.h"

namespace {

using namespace TokenTesting;
using Vesko::Feedback::FeedbackMovePlayer;
using Strings = std::vector<std::string>;

// A walk out of the Boathouse into a room, its path through four doors.
const Strings kOutOfTheBoathouse{
    "anim Token_Door",
    "[walk, collider on, door trigger on 4, open door Harrowmere_Boathouse, sound SFX_TokenStart, "
    "anim Token_Travel at door, collider on, door trigger on 4, movement audio, sound SFX_TokenMovementStart, "
    "anim Token_Stop at destination]",
    "fade 0.3", "collider off", "door trigger off 4", "door reset 4", "collider off", "door trigger off 4",
    "door reset 4"};

class MoveOrder : public TokenTest {
protected:
  void SetUp() override {
    TokenTest::SetUp();
    walker.mover->doors = {Coord(5, 3), Coord(6, 3), Coord(3, 8), Coord(3, 9)};
  }

  // The content of the move built for p1 now, as text.
  Strings Build(std::shared_ptr<FeedbackMovePlayer> move) {
    move->OnStart();
    built = move;
    return DescribeAll(move->Content());
  }
  Strings BuildPath(std::vector<Coord> path, bool teleport = false, bool useFade = true) {
    return Build(std::make_shared<FeedbackMovePlayer>(*context, "p1", std::move(path), teleport, useFade));
  }

  std::shared_ptr<FeedbackMovePlayer> built;
};

TEST_F(MoveOrder, RoomToRoomLeavesOneRoomAndEntersTheOther) {
  ASSERT_NE(BoardTesting::BuiltContent().GetGameBoardById("Harrowmere"), nullptr);
  Place("p1", kBoathouse, kWineCellar);
  EXPECT_EQ(BuildPath({kBoathouse, kWineCellar}),
            kOutOfTheBoathouse);
  // The walk was prepared for its destination when it was built.
  EXPECT_EQ(walker.mover->log->front(), "precalculate " + kWineCellar.ToString() + " at 2,11 in 0");

  // Out of a room whose doors do not animate: no door animation first.
  Place("p1", kWineCellar, kBoathouse);
  const Strings back = BuildPath({kWineCellar, kBoathouse});
  EXPECT_EQ(back.front().substr(0, 5), "[walk");
  EXPECT_EQ(back.size(), 8u);
}

TEST_F(MoveOrder, CorridorToCorridorStartsTheTokenAndHasNoRoomSteps) {
  Place("p1", kCorridorA, kCorridorB);
  EXPECT_EQ(BuildPath({kCorridorA, kCorridorB}),
            (Strings{"[anim Token_Start, sound SFX_TokenStart]",
                     "[walk, movement audio, sound SFX_TokenMovementStart, anim Token_Stop at destination]"}));
}

TEST_F(MoveOrder, ATeleportIsTheWalkAndTheRoomsFadeOnly) {
  Place("p1", kCorridorA, kBoathouse);
  EXPECT_EQ(BuildPath({kCorridorA, kBoathouse}, true), (Strings{"[walk]", "fade 0.3"}));
  EXPECT_EQ(*walker.mover->log, Strings{"teleport " + kBoathouse.ToString()});  // not pre-calculated
  Place("p1", kBoathouse, kCorridorA);
  EXPECT_EQ(BuildPath({kBoathouse, kCorridorA}, true), (Strings{"[walk]"}));
}

TEST_F(MoveOrder, ASecretPassageHasNoTravelAnimationNorFade) {
  Place("p1", kBoathouse, kBathhouse);
  ASSERT_TRUE(BoardTesting::BuiltContent().GetGameBoardById("Harrowmere")->UsedSecretPassage("p1", *gameData));
  walker.mover->doors.clear();  // the passage passes no door
  EXPECT_EQ(BuildPath({kBoathouse, kBathhouse}),
            (Strings{"[anim Token_Door, sound SFX_TokenStart]",
                     "[walk, movement audio, anim Token_Stop at destination]", "collider off", "door trigger off 0",
                     "door reset 0", "collider off", "door trigger off 0", "door reset 0"}));
  // Leaving a room whose doors do not animate.
  Place("p1", kBathhouse, kBoathouse);
  EXPECT_EQ(BuildPath({kBathhouse, kBoathouse}).front(), "[sound SFX_TokenStart]");
}

TEST_F(MoveOrder, TheSameRoomIsOnlyAFadeUnlessTheFadeIsNotWanted) {
  Place("p1", kBoathouse, kBoathouseCorner);
  EXPECT_EQ(BuildPath({kBoathouse, kBoathouseCorner}), (Strings{"fade 0.3"}));
  EXPECT_EQ(built->MovementContainer(), nullptr);
  EXPECT_EQ(BuildPath({kBoathouse, kBoathouseCorner}, false, false),
            kOutOfTheBoathouse);
}

TEST_F(MoveOrder, PointAndPositionMovesHaveNoDoorList) {
  Place("p1", kCorridorA, kBoathouse);
  const Strings expected{"[anim Token_Start, sound SFX_TokenStart]",
                         "[walk, movement audio, sound SFX_TokenMovementStart, anim Token_Stop at destination]",
                         "fade 0.3"};
  EXPECT_EQ(Build(std::make_shared<FeedbackMovePlayer>(*context, "p1",
                                                       std::vector<Engine::Vector3>{{3, 0, 3}, {2, 0, 2}}, false,
                                                       true, true)),
            expected);
  EXPECT_EQ(Build(std::make_shared<FeedbackMovePlayer>(*context, "p1", kBoathouse, false)), expected);
  EXPECT_EQ(Build(std::make_shared<FeedbackMovePlayer>(*context, "p1", Engine::Vector3(2, 0, 2), false)), expected);
}

TEST_F(MoveOrder, ThePathWithoutDoorsStillReleasesTheRooms) {
  Place("p1", kBoathouse, kWineCellar);
  walker.mover->doors.clear();
  const Strings steps = BuildPath({kBoathouse, kWineCellar});
  EXPECT_EQ(Strings(steps.end() - 6, steps.end()),
            (Strings{"collider off", "door trigger off 0", "door reset 0", "collider off", "door trigger off 0",
                     "door reset 0"}));
}

TEST_F(MoveOrder, TheContentIsBuiltFromThePositionsWhenTheMoveStarts) {
  Place("p1", kCorridorA, kCorridorB);
  auto move = std::make_shared<FeedbackMovePlayer>(*context, "p1", std::vector<Coord>{kBoathouse, kBoathouseCorner},
                                                   false, true);
  Place("p1", kBoathouse, kBoathouseCorner);  // the game data changes before it plays
  EXPECT_EQ(Build(move), (Strings{"fade 0.3"}));
}

TEST_F(MoveOrder, WithoutABoardOrTokenNothingIsShown) {
  Place("p1", kCorridorA, kCorridorB);
  gameView.board = nullptr;
  EXPECT_TRUE(BuildPath({kCorridorA, kCorridorB}).empty());
  gameView.board = &board;
  board.tokens.erase("p1");
  EXPECT_TRUE(BuildPath({kCorridorA, kCorridorB}).empty());
}

TEST_F(MoveOrder, VariantWalksUseTheRoomPathAndPointMovesThePlayersSquares) {
  gameData->ACTION_SetGameMode(Vesko::Data::EGameMode::Variant);
  Vesko::Data::PlayerData::ReachableSpaces own;
  own[kWineCellar] = 3;
  Player("p1")->SetReachableSpaces(own);
  Place("p1", kBoathouse, kWineCellar);
  BuildPath({kBoathouse, kWineCellar});
  const auto board = BoardTesting::BuiltContent().GetGameBoardById("Harrowmere");
  const auto roomPath = board->GetPreCalculatedPath("Boathouse", "WineCellar");
  ASSERT_TRUE(roomPath);
  ASSERT_EQ(walker.mover->lastReachable.size(), roomPath->size());
  for (const Coord& square : *roomPath) {
    const int* distance = walker.mover->lastReachable.Find(square);
    ASSERT_NE(distance, nullptr) << square.ToString();
    EXPECT_EQ(*distance, 0);
  }
  // A coordinate path that does not join two rooms keeps the player's squares.
  Place("p1", kCorridorA, kWineCellar);
  BuildPath({kCorridorA, kWineCellar});
  EXPECT_EQ(walker.mover->lastReachable.size(), 1u);
}

}  // namespace
