// Where a computer seat moves: on a drawn board with hand-made desire lists,
// and end to end on content boards.

#include <set>

#include "../../board/BoardTestSupport.h"
#include "../../content/ContentTestSupport.h"
#include "ComponentTestSupport.h"
#include "game/ai/components/DefaultLocationPicker.h"
#include "game/ai/components/LocationDesire.h"
#include "game/logic/GameContext.h"
#include "game/state/EGameMode.h"

namespace {

using namespace ComponentTesting;
using BoardTesting::Coord;
using Vesko::GameBoard;
using Vesko::AI::LocationDesires;
using Vesko::AI::LocationPicker::DefaultLocationPicker;
using Vesko::Data::EGameMode;
using Vesko::Logic::GameContext;

const GameBoard::Location* Room(const GameBoard& board, const std::string& areaName) {
  for (const auto* location : board.Locations()) {
    if (location->Area->AreaName == areaName) return location;
  }
  ADD_FAILURE() << "no room " << areaName;
  return nullptr;
}

class LocationPickerTest : public ComponentTest {
protected:
  void SetUp() override {
    ComponentTest::SetUp();
    board = BoardTesting::BuildModel(BoardTesting::MovementBoard());
    boathouse = Room(*board, "Boathouse");
    chapel = Room(*board, "Chapel");
    aviary = Room(*board, "Aviary");
    seat.ACTION_SetBoardPosition(Coord(4, 3));
    seat.ACTION_SetAllowedSpacesToMove(4);
  }
  void Reach(std::initializer_list<Coord> squares) {
    Vesko::Data::PlayerData::ReachableSpaces spaces;
    for (const Coord& square : squares) spaces.TryAdd(square, 1);
    seat.SetReachableSpaces(std::move(spaces));
  }
  Coord PickClassic(const DefaultLocationPicker& picker, const LocationDesires& desired) {
    SeededRandom rng(1);
    return picker.PickOnBoard(rng, seat, EGameMode::Classic, *board, desired);
  }

  std::unique_ptr<GameBoard> board;
  const GameBoard::Location* boathouse = nullptr;
  const GameBoard::Location* chapel = nullptr;
  const GameBoard::Location* aviary = nullptr;
  Vesko::Data::PlayerData seat{"p0", Vesko::Data::EPlayerType::AI, "p0", "p0", std::nullopt, std::nullopt};
  DefaultLocationPicker focused{0.1f, 0.8f, 1};
  DefaultLocationPicker unfocused{0.1f, 0.8f, 0};
};

TEST_F(LocationPickerTest, TheMostDesiredRoomInReachGivesItsDoorSquareInside) {
  Reach({Coord(4, 2), Coord(5, 2), Coord(6, 2), Coord(3, 3)});
  const LocationDesires desired = {{chapel, 1.0f}, {boathouse, 0.5f}, {aviary, 0.2f}};
  EXPECT_EQ(PickClassic(focused, desired), Coord(6, 2));
  EXPECT_EQ(PickClassic(unfocused, desired), Coord(6, 2));
}

TEST_F(LocationPickerTest, FocusAimsAtTheMostDesiredRoomEvenWhenAnotherCouldBeEntered) {
  // The Boathouse could be entered at (2,2); the Aviary is out of reach. (4,4) and (5,4) are both
  // 2 from an Aviary door: the smaller square wins.
  Reach({Coord(4, 3), Coord(4, 4), Coord(5, 4), Coord(3, 2), Coord(2, 2)});
  const LocationDesires desired = {{aviary, 3.0f}, {boathouse, 1.0f}, {chapel, 0.5f}};
  EXPECT_EQ(PickClassic(focused, desired), Coord(4, 4));
  // Without the focus the enterable Boathouse with a positive desire is taken.
  EXPECT_EQ(PickClassic(unfocused, desired), Coord(2, 2));
}

TEST_F(LocationPickerTest, WithoutADesiredRoomInReachTheNearestSquareToAnyDoorWinsTiesToTheMoreDesired) {
  // (5,5) is 1 from the Aviary door, (3,3) is 1 from the Boathouse door; the Chapel is 2 away.
  Reach({Coord(5, 5), Coord(3, 3)});
  EXPECT_EQ(PickClassic(unfocused, {{aviary, 0.0f}, {boathouse, 0.0f}, {chapel, 0.0f}}), Coord(5, 5));
  EXPECT_EQ(PickClassic(unfocused, {{boathouse, 0.0f}, {aviary, 0.0f}, {chapel, 0.0f}}), Coord(3, 3));
  // The Chapel first but farther: the nearer room still wins.
  EXPECT_EQ(PickClassic(unfocused, {{chapel, 0.0f}, {aviary, 0.0f}, {boathouse, 0.0f}}), Coord(5, 5));
  // An enterable room with desire 0 does not count as a goal.
  Reach({Coord(3, 3), Coord(2, 2), Coord(5, 5)});
  EXPECT_EQ(PickClassic(unfocused, {{aviary, 0.0f}, {boathouse, 0.0f}}), Coord(2, 2));
}

TEST_F(LocationPickerTest, FocusTwoCountsAsOff) {
  EXPECT_TRUE(focused.m_FocusOnMostDesired);
  EXPECT_FALSE(DefaultLocationPicker(0.1f, 0.8f, 2).m_FocusOnMostDesired);
}

TEST_F(LocationPickerTest, NothingReachableIsLoggedAndGivesNoSquare) {
  Reach({});
  EXPECT_EQ(PickClassic(focused, {{aviary, 1.0f}}), Coord::UNINITIALISED);
  EXPECT_EQ(PickClassic(unfocused, {{aviary, 1.0f}}), Coord::UNINITIALISED);
}

TEST_F(LocationPickerTest, VariantTakesTheMostDesiredAllowedRoomElseDrawsFromTheGivenGenerator) {
  // In a corridor every room is allowed.
  SeededRandom rng(1);
  EXPECT_EQ(focused.PickOnBoard(rng, seat, EGameMode::Variant, *board, {{aviary, 0.0f}, {chapel, 1.0f}}),
            Coord(6, 6));
  // No desired room among the allowed: a door square of an allowed room, drawn from the generator.
  const std::set<Coord> doors = {Coord(2, 2), Coord(6, 2), Coord(6, 6)};
  std::set<Coord> seen;
  for (int seed = 1; seed <= 30; ++seed) {
    SeededRandom a(seed), b(seed);
    const Coord square = focused.PickOnBoard(a, seat, EGameMode::Variant, *board, {});
    EXPECT_EQ(square, focused.PickOnBoard(b, seat, EGameMode::Variant, *board, {}));
    EXPECT_TRUE(doors.count(square)) << square.ToString();
    seen.insert(square);
  }
  EXPECT_GT(seen.size(), 1u);
}

TEST_F(LocationPickerTest, VariantOnlyCountsTheRoomsTheMoveAllows) {
  // From the Aviary one hop reaches the Chapel only (the Aviary itself stays allowed).
  seat.ACTION_SetBoardPosition(Coord(7, 6));
  seat.ACTION_SetAllowedSpacesToMove(1);
  SeededRandom rng(1);
  EXPECT_EQ(focused.PickOnBoard(rng, seat, EGameMode::Variant, *board, {{boathouse, 5.0f}, {chapel, 1.0f}}),
            Coord(6, 2));
}

// [SECTION] End to end through the content database

class LocationPickerContentTest : public ContentTesting::ContentTest {};

TEST_F(LocationPickerContentTest, PickMapsRoomCardsToTheBoardByNameAndEntersTheReachableRoom) {
  std::shared_ptr<const Vesko::DataStore::VeskoDataStore> store = LoadFromFolder();
  auto deck = GameCardDeck::Create(*store, "Harrowmere", {"Harrowmere_Ash", "Harrowmere_Birch", "Harrowmere_Cedar"});
  ASSERT_TRUE(deck);
  auto game = Match({Cards({0, 3}), Cards({1}), Cards({2})}, deck);
  game->ACTION_SetBoardId(std::string("Board_Harrowmere"));
  auto& seat = *game->Players()[0];
  seat.ACTION_SetViriSheet(SheetOf(*game, 0));
  seat.ACTION_SetBoardPosition(Coord(0, 0));
  seat.ACTION_SetAllowedSpacesToMove(2);
  Vesko::Data::PlayerData::ReachableSpaces spaces;
  spaces.TryAdd(Coord(1, 0), 1);
  spaces.TryAdd(Coord(1, 1), 2);
  seat.SetReachableSpaces(std::move(spaces));
  GameContext context(game, store);

  const auto board = store->GetGameBoardById("Board_Harrowmere");
  ASSERT_TRUE(board);
  // The Cellar card names no room of this board: left out of the desire list.
  const LocationDesires desired = Vesko::AI::GetLocationsSortedByDesire(*seat.AIViriSheet(), *board, context);
  ASSERT_EQ(desired.size(), 1u);
  EXPECT_EQ(desired.front().first->Name, "Hall");

  SeededRandom rng(4);
  EXPECT_EQ(DefaultLocationPicker(0.1f, 0.8f, 1).Pick(rng, seat, *game, context), Coord(1, 1));
  // Without a board the seat has no target.
  game->ACTION_SetBoardId(std::string("Board_Nowhere"));
  EXPECT_EQ(DefaultLocationPicker(0.1f, 0.8f, 1).Pick(rng, seat, *game, context), Coord::UNINITIALISED);
}

}  // namespace
