// The match state: defaults, queries, mutators, reserved seats and its JSON.

#include <gtest/gtest.h>

#include "StateTestSupport.h"
#include "game/content/DieFace.h"
#include "game/logic/EPlayerLogicType.h"
#include "game/state/GameCardDeck.h"
#include "game/state/StateJson.h"
#include "support/TestSupport.h"

namespace {

using namespace Vesko::Data;
using StateTesting::Computer;
using StateTesting::Human;

class GameDataTest : public ::testing::Test {
protected:
  // Runs before each test. Reading a match creates its actions by "$type" name, which works only
  // for registered types.
  void SetUp() override { StateTesting::RegisterTypes(); }

  // A lobby of the given seats (null for empty ones).
  static GameData Lobby(const std::vector<GameData::PlayerPtr>& seats) {
    GameData gameData;
    // The result is not checked here: more than six seats would be refused and leave the lobby
    // without them.
    gameData.ACTION_SetPlayers(seats);
    return gameData;
  }

  // A board-phase match with histories, seats, reservations and a play order.
  static GameData Populated() {
    GameData g;
    g.ACTION_SetGameType(EGameType::PlayWithFriends);
    g.ACTION_SetGameMode(EGameMode::ViriCards);
    g.ACTION_SetGameDifficulty("Hard");
    g.ACTION_SetThemeId("Harrowmere");
    g.ACTION_SetBoardId("Harrowmere");
    g.ACTION_SetRoomName("ROOM-4411");
    g.ACTION_SetGameId("0123456789abcdef");
    g.ACTION_SetLobbySetupPhase(EGameSetupStep::GameModeSelection);
    g.ACTION_SetChangingThemeFlag(true);
    g.SetHasOnlineBots(true);
    // The four empty seats must exist before anything below names an index, because the mutators
    // refuse an index outside the seats.
    g.ACTION_SetNumPlayers(4);
    auto alice = Human("alice");
    // No token is given, and the seat derives one from the suspect: the round-trip test reads back
    // Harrowmere_Token_Colonel.
    alice->ACTION_SetSuspectId("Harrowmere_Colonel", std::nullopt);
    // A human seat with an AI strategy, so that the JSON tests see a value in this member.
    alice->ACTION_SetAIStrategy(Vesko::DataStore::EAIStrategy::Example_Hard);
    alice->ACTION_SetLogicState(static_cast<int>(Vesko::Players::EPlayerState::RollDice));
    g.ACTION_SetPlayerData(alice, 0);
    g.ACTION_SetPlayerData(Computer(1), 1);
    g.ACTION_SetPlayerData(Human("bob"), 3);
    // Seat 2 stays empty but reserved, which gives the JSON both a null seat and a reservation.
    g.ACTION_ReserveSlot("carol", 2);
    // The order lists seat indices and may name filled seats only, so it comes after the seats.
    // Position 1 in it is seat 0, alice.
    g.ACTION_SetPlayOrder({3, 0, 1});
    g.ACTION_SetCurrentPlayOrderIndex(1);
    g.ACTION_SetCurrentPhase(EPhase::Board);
    // An action with a consequence makes the game history nested, so reading must restore a tree
    // and not just a list.
    auto root = StateTesting::MakeAction(11, 1);
    root->AddConsequence(StateTesting::MakeAction(12, 2));
    g.GameHistory().RegisterAction(root);
    g.LobbyHistory().RegisterAction(StateTesting::MakeAction(3, 7));
    g.ACTION_SetGameEnded();
    // Rebuilt by replay, never written.
    g.ACTION_SetSolution(GameCardSet(0b111));
    g.ACTION_SetWinnerPlayerId("alice");
    alice->ACTION_SetCardHand(GameCardSet(0b111000));
    return g;
  }
};

// Absent members keep these values when an older or shorter JSON is read, so a changed default
// also changes what such a text means.
TEST_F(GameDataTest, NewMatchDefaults) {
  GameData g;
  EXPECT_EQ(g.CurrentPhase(), EPhase::Lobby);
  EXPECT_FALSE(g.PhaseChanged());
  EXPECT_EQ(g.GameType(), EGameType::SinglePlayer);
  EXPECT_EQ(g.GameMode(), EGameMode::Classic);
  EXPECT_EQ(g.GameDifficulty(), "Easy");
  // -1 stands for no turn yet, which is why GetCurrentPlayer gives null further down.
  EXPECT_EQ(g.CurrentPlayOrderIndex(), -1);
  EXPECT_EQ(g.GameSetupStep(), EGameSetupStep::GatherPlayers);
  EXPECT_FALSE(g.PlayOrder().has_value());
  EXPECT_TRUE(g.Players().empty());
  EXPECT_TRUE(g.ReservedSlots().empty());
  EXPECT_TRUE(g.GameHistory().Empty() && g.LobbyHistory().Empty() && g.PostGameHistory().Empty());
  // The optionals are tested for holding a value, so one set to an empty string would fail here as
  // well.
  EXPECT_FALSE(g.RoomName() || g.ThemeId() || g.BoardId() || g.GameId() || g.WinnerPlayerId());
  EXPECT_FALSE(g.Ended() || g.HasOnlineBots() || g.LocalPlayChangingTheme() || g.LocalPlayChangingGameMode());
  EXPECT_TRUE(g.Solution().Empty() && g.NonDistributedCards().Empty());
  EXPECT_EQ(g.CardDeck(), nullptr);
  EXPECT_EQ(g.GetCurrentPlayer(), nullptr) << "no turn yet";
  EXPECT_EQ(GameData::NUM_MIN_PLAYERS, 3);
  EXPECT_EQ(GameData::NUM_MAX_PLAYERS, 6);
  EXPECT_EQ(GameData::MIN_HUMAN_PLAYERS_ONLINE, 2);
}

TEST_F(GameDataTest, GameTypesThatUseTheRoomService) {
  // LocalPlay counts as online although its name suggests otherwise, and Simulation is neither
  // online nor single player.
  struct Case {
    EGameType type;
    bool online, simulation;
  } cases[] = {{EGameType::SinglePlayer, false, false}, {EGameType::PlayWithFriends, true, false},
               {EGameType::Online, true, false},        {EGameType::LocalPlay, true, false},
               {EGameType::Simulation, false, true}};
  for (const Case& c : cases) {
    GameData g;
    g.ACTION_SetGameType(c.type);
    EXPECT_EQ(g.IsOnlineGame(), c.online) << Engine::Json::EnumToString(c.type);
    EXPECT_EQ(g.IsSimulation(), c.simulation) << Engine::Json::EnumToString(c.type);
  }
}

TEST_F(GameDataTest, SeatQueriesSkipEmptySeats) {
  // Seats 0 and 3 share the id "a" on purpose, to show which one a search by id returns.
  GameData g = Lobby({Human("a"), nullptr, Computer(2), Human("a"), Computer(4)});
  // Fills the empty seat 1 with a copy of a seat, so all five are taken from here on.
  g.ACTION_SetPlayerData(std::make_shared<PlayerData>(*Human("dup")), 1);
  g.GetPlayerByIndex(1)->ACTION_SetSuspectId("S_1", std::nullopt);
  EXPECT_EQ(g.GetPlayerIndexForId("a"), 0) << "first of a repeated id";
  EXPECT_EQ(g.GetPlayerById("nobody"), nullptr);
  EXPECT_EQ(g.GetPlayerIndexForId("nobody"), -1);
  // Five seats have the indices 0 to 4. Indices outside give null, so callers can probe without a
  // range check of their own.
  EXPECT_EQ(g.GetPlayerByIndex(5), nullptr) << "the array length is outside";
  EXPECT_EQ(g.GetPlayerByIndex(-1), nullptr);
  // With true the count is of seats, with false of filled seats. They agree here and part once
  // seat 1 is emptied below: 5 seats, 4 filled.
  EXPECT_EQ(g.GetNumPlayers(true), 5);
  EXPECT_EQ(g.GetNumPlayers(false), 5);
  EXPECT_EQ(g.GetNumAIPlayers(), 2);
  EXPECT_EQ(g.GetPlayerBySuspectId("S_1")->PlayerId(), "dup");
  EXPECT_EQ(g.GetPlayerBySuspectId("S_9"), nullptr);
  g.ACTION_SetPlayerData(nullptr, 1);
  EXPECT_EQ(g.GetNumPlayers(false), 4);
}

TEST_F(GameDataTest, ReservedSeatRules) {
  {
    // Four seats, 1 and 3 empty, 3 reserved: one empty seat is free.
    GameData g = Lobby({Human("a"), nullptr, Human("b"), nullptr});
    g.ACTION_ReserveSlot("late", 3);
    EXPECT_EQ(g.GetNumUnreservedSlots(), 1);
    EXPECT_EQ(g.GetReservedSlotIndex("late"), 3);
    EXPECT_EQ(g.GetReservedSlotIndex("other"), -1);
  }
  // The lowest index without a reservation wins, whoever sits there: with 0 and 1 reserved the
  // answer is 2. When all six are reserved, the lowest computer seat is given up and its player id
  // is reported, here "player_2" from seat 2. Without a computer seat the answer is -1.
  struct Case {
    const char* name;
    std::vector<int> reserved;
    std::vector<bool> computerSeats;  // per seat of six; others human
    int expected;
    std::optional<std::string> replaced;
  } cases[] = {
      {"no reservation", {}, {false, false, true, false, true, false}, 0, std::nullopt},
      {"first free index, occupied or not", {0, 1}, {false, false, false, false, false, false}, 2, std::nullopt},
      {"all reserved: lowest computer seat", {0, 1, 2, 3, 4, 5}, {false, false, true, false, true, false}, 2,
       "player_2"},
      {"all reserved, no computer seat", {0, 1, 2, 3, 4, 5}, {false, false, false, false, false, false}, -1,
       std::nullopt},
  };
  for (const Case& c : cases) {
    std::vector<GameData::PlayerPtr> seats;
    for (int i = 0; i < 6; ++i) seats.push_back(c.computerSeats[i] ? Computer(i) : Human("h" + std::to_string(i)));
    GameData g = Lobby(seats);
    for (int index : c.reserved) g.ACTION_ReserveSlot("r" + std::to_string(index), index);
    // The old text must be gone afterwards: the call also clears the output when nobody is
    // replaced.
    std::optional<std::string> replaced = "stale";
    EXPECT_EQ(g.GetFirstUnreservedSlot(replaced), c.expected) << c.name;
    EXPECT_EQ(replaced, c.replaced) << c.name;
  }
}

TEST_F(GameDataTest, ReservationsAreAddedOverwrittenAndRemoved) {
  GameData g = Lobby({nullptr, nullptr, nullptr});
  EXPECT_TRUE(g.ACTION_ReserveSlot("p", 0));
  // A player has one reservation at most. The second call moves "p" from seat 0 to seat 2.
  EXPECT_TRUE(g.ACTION_ReserveSlot("p", 2));
  EXPECT_EQ(g.GetReservedSlotIndex("p"), 2);
  g.ACTION_UnreserveSlot("p");
  // Removing a reservation that does not exist does nothing.
  g.ACTION_UnreserveSlot("absent");
  EXPECT_TRUE(g.ReservedSlots().empty());
}

TEST_F(GameDataTest, SeatCountChanges) {
  GameData g = Lobby({Human("a"), Human("b"), Human("c"), Human("d"), Human("e"), Human("f")});
  g.ACTION_ReserveSlot("late", 5);
  // ACTION_UpdateNumPlayers resizes and keeps the seats that still fit. ACTION_SetNumPlayers below
  // starts over with empty seats.
  ASSERT_TRUE(g.ACTION_UpdateNumPlayers(4));
  EXPECT_EQ(g.GetNumPlayers(true), 4);
  EXPECT_EQ(g.GetPlayerByIndex(3)->PlayerId(), "d") << "the first seats stay";
  EXPECT_EQ(g.GetReservedSlotIndex("late"), -1) << "a reservation of a dropped seat goes with it";
  // Growing again does not bring back e and f: the two new seats are empty.
  ASSERT_TRUE(g.ACTION_UpdateNumPlayers(6));
  EXPECT_EQ(g.GetNumPlayers(true), 6);
  EXPECT_EQ(g.GetNumPlayers(false), 4) << "two empty seats added";
  // All four remaining players are dropped, though three would have fitted.
  ASSERT_TRUE(g.ACTION_SetNumPlayers(3));
  EXPECT_EQ(g.GetNumPlayers(false), 0);
  EXPECT_EQ(g.GetNumPlayers(true), 3);
}

TEST_F(GameDataTest, IndexTakingMutatorsRefuseIndicesOutsideTheSeats) {
  GameData g = Lobby({Human("a"), Human("b"), nullptr});
  // The text before the calls is the measure: a refused call must leave nothing half done in what
  // is written.
  const std::string before = WriteState(g);
  Testing::LogCapture log;
  // Three seats have the indices 0 to 2, so 3 is the first one outside.
  EXPECT_FALSE(g.ACTION_SetPlayerData(Human("x"), 3));
  EXPECT_FALSE(g.ACTION_SetPlayerData(Human("x"), -1));
  EXPECT_FALSE(g.ACTION_ReserveSlot("x", 7));
  EXPECT_FALSE(g.ACTION_SetNumPlayers(7));
  EXPECT_FALSE(g.ACTION_UpdateNumPlayers(-1));
  EXPECT_FALSE(g.ACTION_SetPlayers(std::vector<GameData::PlayerPtr>(7)));
  EXPECT_FALSE(g.ACTION_SetPlayOrder({0, 2})) << "seat 2 is empty";
  // A seat may stand in the play order once only.
  EXPECT_FALSE(g.ACTION_SetPlayOrder({0, 0}));
  EXPECT_FALSE(g.ACTION_SetPlayOrder({0, 5}));
  EXPECT_FALSE(g.ACTION_SetCurrentPlayOrderIndex(0)) << "no play order yet";
  EXPECT_EQ(WriteState(g), before);
  // Ten calls are refused above, and each has to log an error. The check allows more than one line
  // per call.
  EXPECT_GE(log.Count(Engine::LogLevel::Error), 10);
}

TEST_F(GameDataTest, TurnOrderAndPhaseFlag) {
  GameData g = Lobby({Human("a"), Human("b"), Human("c")});
  EXPECT_EQ(g.GetNextPlayerOrderIndex(), 0) << "no play order";
  // The order maps positions to seats: position 0 is seat 2 (c), 1 is seat 0 (a), 2 is seat 1 (b).
  ASSERT_TRUE(g.ACTION_SetPlayOrder({2, 0, 1}));
  EXPECT_EQ(g.GetNextPlayerOrderIndex(), 0) << "from -1";
  // From the last position the next is (2 + 1) % 3 = 0. The same step from -1 gives 0, so the
  // first turn needs no special case for the caller.
  ASSERT_TRUE(g.ACTION_SetCurrentPlayOrderIndex(2));
  EXPECT_EQ(g.GetCurrentPlayer()->PlayerId(), "b");
  EXPECT_EQ(g.GetNextPlayerOrderIndex(), 0) << "wraps";
  EXPECT_EQ(g.GetPlayerOrderIndex("c"), 0);
  EXPECT_EQ(g.GetPlayerOrderIndex("zz"), -1);
  // -1 is accepted as a way back to no current turn, unlike other indices outside the order.
  EXPECT_TRUE(g.ACTION_SetCurrentPlayOrderIndex(-1));

  g.ACTION_SetCurrentPhase(EPhase::Board);
  // The first call reports the change and lowers the flag, so a second one in the same phase
  // reports nothing.
  EXPECT_TRUE(g.CheckAndClearPhaseChanged());
  EXPECT_FALSE(g.CheckAndClearPhaseChanged());
  EXPECT_FALSE(g.HasGameFinished("a"));
  g.ACTION_SetGameEnded();
  // Once the game has ended the answer is true for any id, even one that has no seat.
  EXPECT_TRUE(g.HasGameFinished("anyone"));
}

TEST_F(GameDataTest, WrittenThenReadIsEqualAndWritesTheSameText) {
  const GameData original = Populated();
  const std::string json = WriteState(original);
  GameData back;
  std::string error;
  ASSERT_TRUE(TryReadState(json, back, &error)) << error;
  // Equal text covers the written members in one go. The getters below are still needed, since a
  // member missing from both texts would compare equal.
  EXPECT_EQ(WriteState(back), json) << "byte-identical when written again";

  EXPECT_EQ(back.GameType(), EGameType::PlayWithFriends);
  EXPECT_EQ(back.GameMode(), EGameMode::ViriCards);
  EXPECT_EQ(back.CurrentPhase(), EPhase::Board);
  // The flag was raised by entering the board phase and travels with the match, so the reader of
  // the state still learns of the change.
  EXPECT_TRUE(back.PhaseChanged());
  EXPECT_EQ(back.GameDifficulty(), "Hard");
  EXPECT_EQ(back.ThemeId(), "Harrowmere");
  EXPECT_EQ(back.BoardId(), "Harrowmere");
  EXPECT_EQ(back.RoomName(), "ROOM-4411");
  EXPECT_EQ(back.GameId(), "0123456789abcdef");
  EXPECT_EQ(back.GameSetupStep(), EGameSetupStep::GameModeSelection);
  EXPECT_TRUE(back.LocalPlayChangingTheme());
  EXPECT_TRUE(back.HasOnlineBots());
  EXPECT_TRUE(back.Ended());
  EXPECT_EQ(back.ReservedSlots(), original.ReservedSlots());
  EXPECT_EQ(back.PlayOrder(), original.PlayOrder());
  EXPECT_EQ(back.CurrentPlayOrderIndex(), 1);
  ASSERT_EQ(back.GetNumPlayers(true), 4);
  // The empty seat stays in place as null. Dropping it would shift bob from seat 3 and break the
  // play order and the reservation.
  EXPECT_EQ(back.GetPlayerByIndex(2), nullptr);
  EXPECT_EQ(back.GetPlayerByIndex(0)->TokenId(), "Harrowmere_Token_Colonel");
  EXPECT_EQ(back.GetPlayerByIndex(0)->AIStrat(), Vesko::DataStore::EAIStrategy::Example_Hard);
  EXPECT_EQ(back.GetPlayerByIndex(1)->PlayerType(), EPlayerType::AI);

  ASSERT_EQ(back.GameHistory().Count(), 1);
  // The cast succeeds only if the reader made the action's own class and not a plain base action.
  auto root = std::dynamic_pointer_cast<StateTesting::RecordedAction>(back.GameHistory().GetActions()[0]);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->ActionId(), 11);
  EXPECT_DOUBLE_EQ(root->Timestamp(), 5.5);
  ASSERT_EQ(root->Consequences().size(), 1u);
  EXPECT_EQ(std::dynamic_pointer_cast<StateTesting::RecordedAction>(root->Consequences()[0])->m_Value, 2);
  EXPECT_EQ(back.LobbyHistory().Count(), 1);

  // Replay rebuilds these; they never travel.
  EXPECT_TRUE(back.Solution().Empty());
  EXPECT_FALSE(back.WinnerPlayerId().has_value());
  EXPECT_TRUE(back.GetPlayerByIndex(0)->CardHand().Empty());
}

TEST_F(GameDataTest, JsonConventions) {
  const std::string json = WriteState(Populated());
  // A search backwards from position 0 can match nowhere but at the start, so this tests for a
  // prefix.
  EXPECT_EQ(json.rfind(R"({"$type":"Vesko.Data.GameData, Vesko",)", 0), 0u) << json.substr(0, 80);
  // The ordered variant keeps members as they were written. The plain json type would sort them
  // and defeat the order check below.
  const auto parsed = nlohmann::ordered_json::parse(json);
  EXPECT_EQ(StateTesting::FirstObjectWithoutType(parsed), "");

  // Names for the game type, phase and player type; numbers for the rest.
  EXPECT_EQ(parsed["m_GameType"], "PlayWithFriends");
  EXPECT_EQ(parsed["m_CurrentPhase"], "Board");
  EXPECT_EQ(parsed["m_GameMode"], 2);
  EXPECT_EQ(parsed["m_GameSetupStep"], 4);
  EXPECT_EQ(parsed["m_Players"][0]["m_PlayerType"], "Human");
  EXPECT_EQ(parsed["m_Players"][1]["m_PlayerType"], "AI");
  EXPECT_EQ(parsed["m_Players"][0]["m_AIStrategy"], 3);
  EXPECT_EQ(parsed["m_Players"][0]["m_LogicStateIndex"], 4);
  EXPECT_TRUE(parsed["m_Players"][2].is_null()) << "an empty seat";
  // The type name sits among the entries of the dictionary itself, so a reader must not take
  // "$type" for a player id.
  EXPECT_EQ(parsed["m_ReservedSlots"]["$type"],
            "System.Collections.Generic.Dictionary`2[[System.String, mscorlib],[System.Int32, mscorlib]], mscorlib");
  EXPECT_EQ(parsed["m_ReservedSlots"]["carol"], 2);
  EXPECT_EQ(parsed["m_GameHistory"]["$type"], "Vesko.ActionHistory, Vesko");
  EXPECT_EQ(parsed["m_GameHistory"]["m_Actions"][0]["m_Consequences"][0]["$type"],
            "Vesko.Tests.RecordedAction, VeskoTests");

  // The members are gathered in file order, since the order is part of the expected format along
  // with the names.
  std::vector<std::string> members;
  for (auto it = parsed.begin(); it != parsed.end(); ++it) members.push_back(it.key());
  const std::vector<std::string> expected = {
      "$type", "m_GameHistory", "m_LobbyHistory", "m_PostGameHistory", "m_RoomName", "m_GameType", "m_Ended",
      "m_GameId", "m_Players", "m_CurrentPhase", "m_PhaseChanged", "m_GameMode", "m_GameDifficulty",
      "m_ReservedSlots", "m_PlayOrder", "m_CurrentPlayOrderIndex", "m_ThemeId", "m_BoardId", "m_GameSetupStep",
      "m_LocalPlayChangingTheme", "m_LocalPlayChangingGameMode", "m_HasOnlineBots"};
  EXPECT_EQ(members, expected) << "no deck, envelope, winner or viri-card pile";
}

TEST_F(GameDataTest, WhichEnumerationsTravelByName) {
  using Vesko::Logic::EPlayerLogicType;
  // The first five are written by name, the other four as plain numbers, so inserting an
  // enumerator before Ready, for instance, would change its 12.
  struct Case {
    std::string written, expected;
  } cases[] = {
      {WriteState(EGameType::LocalPlay), R"("LocalPlay")"},
      {WriteState(EPhase::PostGameAnalysis), R"("PostGameAnalysis")"},
      {WriteState(EPlayerType::Human), R"("Human")"},
      {WriteState(EPlayerLogicType::Remote), R"("Remote")"},
      {WriteState(Vesko::DataStore::EDieName::ViriCards), R"("ViriCards")"},
      {WriteState(EGameMode::Variant), "1"},
      {WriteState(EGameSetupStep::Lobby), "8"},
      {WriteState(Vesko::DataStore::EAIStrategy::Example_Medium), "2"},
      {WriteState(Vesko::Players::EPlayerState::Ready), "12"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.written, c.expected);
}

TEST_F(GameDataTest, AReaderAcceptsNumbersForNamedEnumsAndKeepsDefaultsOfAbsentMembers) {
  GameData g;
  // The game type arrives as 2 and becomes Online, although the writer would put the name. The
  // phase by name works in the same text.
  ASSERT_TRUE(TryReadState(R"({"$type":"Vesko.Data.GameData, Vesko","m_GameType":2,"m_CurrentPhase":"Board"})", g));
  EXPECT_EQ(g.GameType(), EGameType::Online);
  EXPECT_EQ(g.CurrentPhase(), EPhase::Board);
  EXPECT_EQ(g.GameDifficulty(), "Easy");
  EXPECT_EQ(g.CurrentPlayOrderIndex(), -1);
}

TEST_F(GameDataTest, BadInputIsRefusedAndNothingStoredChanges) {
  const std::string good = WriteState(Populated());
  // The value is parsed as JSON, so a string needs its own quotes inside the raw literal. Each
  // helper parses the good text afresh, so no change leaks into another case.
  auto with = [&](const std::string& member, const std::string& value) {
    auto j = nlohmann::ordered_json::parse(good);
    j[member] = nlohmann::ordered_json::parse(value);
    return j.dump();
  };
  auto withPlayerMember = [&](const std::string& member, const std::string& value) {
    auto j = nlohmann::ordered_json::parse(good);
    // Seat 0 is alice, a filled seat. Seat 2 is null and has no members to replace.
    j["m_Players"][0][member] = nlohmann::ordered_json::parse(value);
    return j.dump();
  };
  auto withAction = [&](const std::string& type) {
    auto j = nlohmann::ordered_json::parse(good);
    // Here the argument is a plain string and not JSON, unlike in the two helpers above.
    j["m_GameHistory"]["m_Actions"][0]["$type"] = type;
    return j.dump();
  };
  // An empty reason is found in any text, so such a case asks just for some error. The index cases
  // sit at the edges of the good match: it has four seats, so a reservation at 4 is outside, and
  // three entries in the play order, so turn position 3 is. The order [3, 2] fails because seat 2
  // is empty.
  struct Case {
    const char* name;
    std::string text;
    const char* reason;
  } cases[] = {
      {"malformed text", good.substr(0, good.size() / 2), ""},
      {"empty text", "", "no record"},
      {"a string where a bool belongs", with("m_Ended", R"("yes")"), ""},
      {"an object where a string belongs", with("m_ThemeId", R"({"$type":"x"})"), ""},
      {"another class as the root", R"({"$type":"Vesko.Data.PlayerData, Vesko"})", ""},
      {"an action type outside the registry", withAction("Vesko.Action.NoSuchAction, Vesko"), "NoSuchAction"},
      {"a registered type that is no action", withAction("Vesko.Data.GameData, Vesko"), "does not fit"},
      {"an avatar type that is no provider",
       withPlayerMember("m_Customisation", R"({"$type":"Vesko.Data.PlayerCustomisationData, Vesko",
           "m_AvatarProvider":{"$type":"Vesko.Data.GameData, Vesko"}})"),
       "does not fit"},
      {"an unknown game type name", with("m_GameType", R"("Tournament")"), "Tournament"},
      {"an undeclared game mode number", with("m_GameMode", "9"), "m_GameMode"},
      {"a play order seat outside the seats", with("m_PlayOrder", "[3, 0, 7]"), "m_PlayOrder"},
      {"a play order naming an empty seat", with("m_PlayOrder", "[3, 2]"), "m_PlayOrder"},
      {"a turn position outside the play order", with("m_CurrentPlayOrderIndex", "3"), "m_CurrentPlayOrderIndex"},
      {"a reservation outside the seats",
       with("m_ReservedSlots", R"({"$type":"System.Collections.Generic.Dictionary`2[[System.String, mscorlib],[System.Int32, mscorlib]], mscorlib","x":4})"),
       "m_ReservedSlots"},
      {"seven seats", with("m_Players", "[null,null,null,null,null,null,null]"), "at most 6"},
      {"a seat state that does not exist", withPlayerMember("m_LogicStateIndex", "9"), "m_LogicStateIndex"},
      {"a seat without an id", withPlayerMember("m_PlayerId", R"("")"), "m_PlayerId"},
  };
  for (const Case& c : cases) {
    // The target already holds a whole match, so a reader that cleared it before finding the error
    // would be noticed in the text afterwards.
    GameData target = Populated();
    const std::string before = WriteState(target);
    std::string error;
    Testing::LogCapture log;
    EXPECT_FALSE(TryReadState(c.text, target, &error)) << c.name;
    EXPECT_NE(error, "") << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    // The refusal is also logged under the name of the type being read, here the match, even when
    // the fault lies in a nested action or seat.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Refused Vesko.Data.GameData, Vesko")) << c.name;
    EXPECT_EQ(WriteState(target), before) << c.name;
  }
}

}  // namespace
