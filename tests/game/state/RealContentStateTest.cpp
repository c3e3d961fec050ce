// A match of the built "Harrowmere" content, loaded through the resource
// system the way the game loads it: its deck, its seats and the move-target
// checks on the real board.

#include <gtest/gtest.h>

#include <algorithm>

#include "StateTestSupport.h"
#include "core/logging/M.h"
#include "core/resources/AssetBundleResourceLoadHandler.h"
#include "core/resources/DefaultAssetBundleLoader.h"
#include "core/resources/ResourceSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "game/ai/AIStrategyManager.h"
#include "game/board/GameBoard.h"
#include "game/content/Suspect.h"
#include "game/content/VanityItem.h"
#include "game/content/VeskoDataStore.h"
#include "game/state/GameCardDeck.h"
#include "game/state/StateJson.h"
#include "game/state/avatar/AvatarProvider.h"
#include "support/TestSupport.h"

namespace {

using namespace Vesko::Data;
using Vesko::GameBoard;
using Vesko::DataStore::VeskoDataStore;
using Vesko::Utils::Coord;

// Runs a match on the built content instead of made-up data. The resource system is set up first,
// the store loads through it once for the whole suite, and each test then takes the board from the
// store and builds its own match. The movement tests ask the board for the squares or rooms in
// reach, put the seat in that situation and compare the answers of IsValidPosition and
// IsValidLocation with it. The one name serves as theme id, as board id and as the prefix of the
// card ids.
constexpr const char* kTheme = "Harrowmere";

// The store is shared by the tests of the suite, so a change made to it in one test would be seen
// by the next. Matches and seats are made afresh and can be changed freely.
class RealContent : public ::testing::Test {
protected:
  // The order matters: the old resource system is cleared and the new one installed before the
  // store loads its content through it.
  static void SetUpTestSuite() {
    QztLogger::M::Init();
    StateTesting::RegisterTypes();
    Vesko::AI::AIStrategyManager::ResetForTests();
    Qzt::ResourceSystem::ResourceSystem::ResetForTests();
    Qzt::ResourceSystem::ResourceSystem::Init(std::make_shared<Qzt::ResourceSystem::AssetBundleResourceLoadHandler>(
        "pc", std::make_shared<Qzt::ResourceSystem::DefaultAssetBundleLoader>(Engine::Application::StreamingAssetsPath())));
    s_Store = std::make_shared<VeskoDataStore>();
    // Only kept here; SetUp checks it, so that missing content fails each test with the path that
    // was tried.
    s_Loaded = s_Store->TryLoad();
  }
  // Releases the store before the resource system it was loaded through is reset.
  static void TearDownTestSuite() {
    s_Store.reset();
    Qzt::ResourceSystem::ResourceSystem::ResetForTests();
    Vesko::AI::AIStrategyManager::ResetForTests();
  }
  // A failed ASSERT in SetUp keeps the test body from running, so the tests can use the store and
  // the board without checking them again.
  void SetUp() override {
    ASSERT_TRUE(s_Loaded) << "the built content under " << Engine::Application::StreamingAssetsPath();
    board = s_Store->GetGameBoardById(kTheme);
    ASSERT_NE(board, nullptr);
  }

  // A Harrowmere board-phase match of three seats.
  GameData Match(EGameMode mode) {
    GameData g;
    // Mode, theme and board come before the seats, because the match is handed to GenerateAIPlayer
    // for each of them.
    g.ACTION_SetGameMode(mode);
    g.ACTION_SetThemeId(kTheme);
    g.ACTION_SetBoardId(kTheme);
    const auto suspects = s_Store->GetSuspectIdsForTheme(kTheme);
    std::vector<GameData::PlayerPtr> seats;
    // The seats get the ids player_0 to player_2 from their index, and each takes the suspect at
    // the same index, so the theme needs at least three suspects.
    for (int i = 0; i < 3; ++i) {
      auto seat = PlayerData::GenerateAIPlayer(g, *s_Store, i);
      seat->ACTION_SetSuspectId(suspects[static_cast<std::size_t>(i)], std::nullopt);
      seats.push_back(seat);
    }
    g.ACTION_SetPlayers(seats);
    // The deck takes the whole list of suspects in the theme, not just the three that are seated.
    g.ACTION_SetCardDeck(GameCardDeck::Create(*s_Store, kTheme, suspects));
    g.ACTION_SetCurrentPhase(EPhase::Board);
    return g;
  }

  static std::shared_ptr<VeskoDataStore> s_Store;
  static bool s_Loaded;
  std::shared_ptr<GameBoard> board;
};
// Static members that are not inline need this one definition outside the class.
std::shared_ptr<VeskoDataStore> RealContent::s_Store;
// Starts as false, so a suite setup that stops early makes SetUp fail instead of using a store
// that never loaded.
bool RealContent::s_Loaded = false;

// Cards lie in the deck as suspects, then weapons, then rooms, each with one bit as its id. The
// test goes from bit to card and back.
TEST_F(RealContent, TheThemesDeckMapsEveryBitToItsCard) {
  const auto suspects = s_Store->GetSuspectIdsForTheme(kTheme);
  auto deck = GameCardDeck::Create(*s_Store, kTheme, suspects);
  ASSERT_NE(deck, nullptr);
  const int weapons = static_cast<int>(s_Store->GetWeaponsForTheme(kTheme).size());
  const int rooms = static_cast<int>(s_Store->GetRoomsForTheme(kTheme).size());
  EXPECT_EQ(deck->NumCards(), static_cast<int>(suspects.size()) + weapons + rooms);
  EXPECT_LE(deck->NumCards(), GameCardDeck::kMaxCards);
  // A category's offset is the number of cards before it. With 6 suspects and 6 weapons, for
  // example, the weapons would start at bit 6 and the rooms at bit 12.
  EXPECT_EQ(deck->Categories()[1].Offset, static_cast<int>(suspects.size()));
  EXPECT_EQ(deck->Categories()[2].Offset, static_cast<int>(suspects.size()) + weapons);
  for (int i = 0; i < deck->NumCards(); ++i) {
    // The one being shifted has 64 bits, because shifting a 32-bit one by 32 or more is undefined.
    const GameCardId id(std::int64_t(1) << i);
    auto card = deck->GetCardByGameCardId(*s_Store, id);
    ASSERT_NE(card, nullptr);
    // The lookup by card id must lead back to the same bit. Two cards sharing an id would fail
    // here for at least one of them.
    EXPECT_EQ(deck->GetGameCardIdForCardId(card->UniqueId), id);
    EXPECT_EQ(card->UniqueId.rfind(std::string(kTheme) + "_", 0), 0u) << card->UniqueId;
    // The category is worked out from the position of the bit and must agree with the one the card
    // itself names.
    EXPECT_EQ(deck->GetCategoryForCardId(id)->Id, card->Category) << card->UniqueId;
  }
  // 0b11 holds the ids 1 and 2, that is bits 0 and 1. Their names come out lowest bit first,
  // joined by a comma.
  const GameCardSet firstTwo(0b11);
  EXPECT_EQ(firstTwo.ToString(*deck, *s_Store),
            deck->GetCardByGameCardId(*s_Store, 1)->Name + ", " + deck->GetCardByGameCardId(*s_Store, 2)->Name);

  Testing::LogCapture log;
  // One unknown suspect means no deck at all, not a shorter one, and the error names the id that
  // was not found.
  EXPECT_EQ(GameCardDeck::Create(*s_Store, kTheme, {"Harrowmere_NoSuchSuspect"}), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Harrowmere_NoSuchSuspect"));
}

TEST_F(RealContent, AMatchOfTheThemeRoundTrips) {
  GameData g = Match(EGameMode::Classic);
  // A generated seat uses its player id as name and owner too, and has no device platform.
  EXPECT_EQ(g.GetPlayerByIndex(2)->PlayerId(), "player_2");
  EXPECT_EQ(g.GetPlayerByIndex(2)->PlayerName(), "player_2");
  EXPECT_EQ(g.GetPlayerByIndex(2)->OwnerId(), "player_2");
  EXPECT_FALSE(g.GetPlayerByIndex(2)->PlayerDevicePlatform().has_value());
  // The cosmetics are drawn at random, so the round trip must hold for whatever was drawn; the
  // comparison of the two texts does not depend on it.
  auto bot = PlayerCustomisationData::GetRandomCustomisationDataForBot(g, *s_Store, nullptr, false);
  g.GetPlayerByIndex(1)->ACTION_SetCustomisationData(bot);
  // The call reports whether the order was taken. Each of the three seat indexes appears once.
  ASSERT_TRUE(g.ACTION_SetPlayOrder({2, 0, 1}));
  const std::string json = WriteState(g);
  GameData back;
  std::string error;
  ASSERT_TRUE(TryReadState(json, back, &error)) << error;
  EXPECT_EQ(WriteState(back), json);
  EXPECT_EQ(back.CardDeck(), nullptr) << "the deck is rebuilt by the game start";
}

// In this mode a seat may go to the squares it can reach. Reaching one square of a room opens the
// whole room to it.
TEST_F(RealContent, ClassicTargetsAreReachableSquaresAndAnySquareOfAReachableRoom) {
  GameData g = Match(EGameMode::Classic);
  auto seat = g.GetPlayerByIndex(0);
  const Coord start = board->GetPlayerStartPositions(EGameMode::Classic).at(0);
  seat->ACTION_SetBoardPosition(start);
  seat->ACTION_SetAllowedSpacesToMove(12);
  // The start square and the 12 steps are the same as those set on the seat, so the stored squares
  // fit the rest of its state. The match is then asked about exactly this set.
  seat->SetReachableSpaces(board->GetReachableSpaces(EGameMode::Classic, {}, start, 12, {}, false));
  const auto& reachable = seat->GetReachableSpaces();
  ASSERT_FALSE(reachable.empty());
  for (const auto& [square, distance] : reachable) EXPECT_TRUE(g.IsValidPosition(square, "player_0", *s_Store));

  // Every square of a room that a reachable square lies in counts.
  const auto rooms = board->GetLocationsForSpaces(reachable.Keys());
  // Without a room in reach the loop below would check nothing and still pass.
  ASSERT_FALSE(rooms.empty()) << "twelve steps from a start square reach a room";
  for (const auto& [room, squares] : rooms) {
    // Includes squares the walk itself did not reach, such as the far side of a room entered by
    // its door.
    for (const Coord& square : room->Spaces) EXPECT_TRUE(g.IsValidPosition(square, "player_0", *s_Store));
    EXPECT_TRUE(g.IsValidLocation(room->Name, "player_0", *s_Store)) << room->Name;
  }
  // Rooms out of reach, corridor squares out of reach and unknown names do not.
  int outOfReach = 0;
  // The other half of the rule: rooms without a reachable square are refused, both by name and by
  // their first square.
  for (const GameBoard::Location* room : board->Locations()) {
    if (rooms.Contains(room)) continue;
    ++outOfReach;
    EXPECT_FALSE(g.IsValidLocation(room->Name, "player_0", *s_Store)) << room->Name;
    EXPECT_FALSE(g.IsValidPosition(*room->Spaces.begin(), "player_0", *s_Store)) << room->Name;
  }
  // Makes sure the loop really met a room out of reach.
  EXPECT_GT(outOfReach, 0);
  EXPECT_FALSE(g.IsValidPosition(Coord(-50, -50), "player_0", *s_Store));
  EXPECT_FALSE(g.IsValidLocation("NoSuchRoom", "player_0", *s_Store));
  // An unknown player id gets a plain refusal, even for a square that exists.
  EXPECT_FALSE(g.IsValidPosition(start, "nobody", *s_Store));
  EXPECT_FALSE(g.IsValidPosition(start, "player_1", *s_Store)) << "player_1 has nowhere to go";
}

// In this mode the targets are whole rooms within the allowance. The room a seat starts in is
// refused until its turn count has left zero.
TEST_F(RealContent, VariantTargetsAreRoomsWithinTheAllowanceAndTheFirstMoveLeavesTheRoom) {
  GameData g = Match(EGameMode::Variant);
  auto seat = g.GetPlayerByIndex(0);
  const Coord start = board->GetPlayerStartPositions(EGameMode::Variant).at(0);
  const GameBoard::Location* home = board->GetBoardLocation(start);
  ASSERT_NE(home, nullptr) << "Variant seats start in rooms";
  seat->ACTION_SetBoardPosition(start);
  seat->ACTION_SetAllowedSpacesToMove(1);
  // Starting room and allowance match those set on the seat, so the board's list can serve as the
  // expected answer.
  const auto allowed = board->GetAllowedLocationsToPick(home, 1);
  // More than one room is needed, because the loop below leaves out the starting room and would
  // otherwise have nothing to check.
  ASSERT_GT(allowed.size(), 1u);

  EXPECT_FALSE(g.IsValidLocation(home->Name, "player_0", *s_Store)) << "before the first turn";
  EXPECT_FALSE(g.IsValidPosition(start, "player_0", *s_Store));
  for (const GameBoard::Location* room : allowed) {
    if (room == home) continue;
    EXPECT_TRUE(g.IsValidLocation(room->Name, "player_0", *s_Store)) << room->Name;
    EXPECT_TRUE(g.IsValidPosition(*room->Spaces.begin(), "player_0", *s_Store)) << room->Name;
  }
  for (const GameBoard::Location* room : board->Locations()) {
    // Rooms are compared by address. This works because both lists point to the rooms of the same
    // board.
    if (std::find(allowed.begin(), allowed.end(), room) == allowed.end()) {
      EXPECT_FALSE(g.IsValidLocation(room->Name, "player_0", *s_Store)) << room->Name;
    }
  }
  // Raises the turn count from 0 to 1 and changes nothing else, so the turn alone makes the
  // starting room a valid target.
  seat->ACTION_IncrementTurn();
  EXPECT_TRUE(g.IsValidLocation(home->Name, "player_0", *s_Store)) << "staying is allowed once the turns began";
}

}  // namespace
