// Trees a peer could forge, through the real receive path of the master and
// of a joining device, and through a loaded save: a guest's own valid roll
// carrying what no roll makes (an accusation, the end of the match, also
// nested deep, a move of the host's token off the board), a root end of the
// match in the middle of a turn, a roll and a move out of turn, and seatings
// into the host's seat, into a seat reserved for another device, or with
// another player's id. Each is logged and refused whole, and the match goes
// on unchanged on every device; a local action failing its check is neither
// run nor sent.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ActionTestSupport.h"
#include "MatchDriver.h"
#include "ReplayHarness.h"
#include "engine/codec/Bytes.h"
#include "engine/core/Text.h"
#include "game/actions/ActionAccuse.h"
#include "game/actions/ActionAddLobbyPlayer.h"
#include "game/actions/ActionEndGame.h"
#include "game/actions/ActionMove.h"
#include "game/actions/ActionReserveLobbySlot.h"
#include "game/actions/ActionRollDice.h"
#include "game/actions/ActionStartGame.h"
#include "game/actions/ReceiveValidator.h"
#include "game/host/DiceRemoteEvent.h"
#include "game/host/IDiceController.h"
#include "game/host/IGameView.h"
#include "game/logic/LobbyPhaseLogic.h"
#include "game/logic/master/LobbyMatchSupport.h"
#include "game/logic/replay/ReplaySupport.h"
#include "game/state/GameData.h"
#include "game/state/LoadGameOptions.h"
#include "game/state/PlayerData.h"
#include "game/state/StateJson.h"
#include "support/TestSupport.h"

namespace {

using namespace ReplayTesting;
using Vesko::Action::ActionAccuse;
using Vesko::Action::ActionAddLobbyPlayer;
using Vesko::Action::ActionEndGame;
using Vesko::Action::ActionMove;
using Vesko::Action::ActionRollDice;
using Vesko::Action::BaseAction;
using Vesko::Data::EGameMode;
using Vesko::Data::EGameType;
using Vesko::Data::GameData;
using Vesko::Data::PlayerData;
using Vesko::Players::EPlayerState;
using Engine::Text::Excerpt;
using Json = nlohmann::json;

constexpr const char* kGuest = "guest";
constexpr int kGuestActor = 3;

// [SECTION] Forging

Json ToJson(const BaseAction::Ptr& action) { return Json::parse(Vesko::Data::WriteState(action)); }

BaseAction::Ptr FromJson(const Json& json) {
  BaseAction::Ptr action;
  std::string error;
  EXPECT_TRUE(Vesko::Data::TryReadState(json.dump(), action, &error)) << error;
  return action;
}

std::shared_ptr<PlayerData> Record(const std::string& id) {
  return std::make_shared<PlayerData>(id, Vesko::Data::EPlayerType::Human, id, id, std::string("LinuxPlayer"),
                                      std::nullopt);
}

// The seating a guest's device sends for id, claiming the seat at index.
std::string Seating(const std::string& id, const std::string& recordId, int index) {
  Json json = ToJson(std::make_shared<ActionAddLobbyPlayer>(id, Record(recordId)));
  json["m_LobbyIndex"] = index;
  json["m_ActionId"] = 900 + index;
  return json.dump();
}

// [SECTION] The board: master, joining device, guest

// Seat 0 the host's (the origin, master), seat 1 the guest's human seat
// (a third device, which sends the forgeries), seat 2 a computer's; the
// mirror is a joining device that only watches.
std::shared_ptr<GameData> GuestMatch() {
  auto match = NewMatch(3, EGameMode::Classic);
  auto players = match->Players();
  auto guest = Record(kGuest);
  guest->ACTION_SetSuspectId(players[1]->SuspectId(), std::nullopt);
  players[1] = guest;
  match->ACTION_SetPlayers(players);
  return match;
}

class ForgedTree : public ::testing::Test {
protected:
  void SetUp() override {
    harness = std::make_unique<ReplayHarness>(GuestMatch());
    driver = std::make_unique<MatchDriver>(*harness, 11);
    store = Content();
    masterRoom->localPlayer = masterRoom->Add(kHostId, kOriginActor);
    masterRoom->localPlayer->IsMasterClient = true;
    masterRoom->Add("mirror", kMirrorActor);
    masterRoom->Add(kGuest, kGuestActor);
    harness->OriginDevice().multiplayer.SetMessageValidator(std::make_shared<Vesko::Action::ReceiveValidator>());
    ASSERT_TRUE(harness->Run(driver->Next()));  // the start
  }

  // Until the seat's turn is at its roll.
  void PlayUntilTheRollOf(const std::string& seat) {
    for (int i = 0; i < 400; ++i) {
      const auto turn = harness->Origin().GetCurrentPlayer();
      if (turn && turn->PlayerId() == seat &&
          turn->LogicStateIndex() == static_cast<int>(EPlayerState::RollDice))
        return;
      ASSERT_TRUE(harness->Run(driver->Next()));
    }
    FAIL() << "no roll of " << seat << " came";
  }

  // The action as the guest's device makes it, on a copy of the match.
  BaseAction::Ptr Made(const BaseAction::Ptr& action) const {
    GameData copy;
    EXPECT_TRUE(Vesko::Data::TryReadState(Vesko::Data::WriteState(harness->Origin()), copy));
    ActionTesting::RunAction(copy, *store, action, true);
    return action;
  }
  // The guest's own roll of this turn, made as its device makes it.
  Json GuestRoll() const {
    Json roll = ToJson(Made(std::make_shared<ActionRollDice>(kGuest, std::vector<std::int32_t>{3, 4}, nullptr)));
    roll["m_ActionId"] = 777;
    return roll;
  }

  void Deliver(Device& device, const std::string& json, std::uint8_t code = 0) {
    Qzt::Network::NetworkMessage message(code, Engine::ToBytes(json));
    message.SenderActorNumber = kGuestActor;
    device.multiplayer.OnMessageReceived(message);
    device.phase->_ReceiveIncomingActions(device.context);
  }
  // The guest's message reaches both devices; the master hears it through
  // its room (it is offline otherwise, so that the harness sees what it
  // sends). Between its messages the guest is away: the harness plays its
  // seat from the master, as the master does for a player who left.
  void FromGuest(const std::string& json) {
    Device& master = harness->OriginDevice();
    master.multiplayer.SetController(masterRoom);
    Deliver(master, json);
    master.multiplayer.SetController(nullptr);
    auto& mirrorRoom = harness->MirrorRoom();
    mirrorRoom.Add(kGuest, kGuestActor);
    Deliver(harness->MirrorDevice(), json);
    mirrorRoom.players.pop_back();
  }

  void ExpectRefusedEverywhere(const std::string& what, const std::string& json) {
    SCOPED_TRACE(what);
    const std::string master = Vesko::Data::WriteState(harness->Origin());
    const std::string mirror = Vesko::Data::WriteState(harness->Mirror());
    Testing::LogCapture log;
    FromGuest(json);
    EXPECT_EQ(Vesko::Data::WriteState(harness->Origin()), master);
    EXPECT_EQ(Vesko::Data::WriteState(harness->Mirror()), mirror);
    EXPECT_GE(log.Count(Engine::LogLevel::Error), 2) << "one refusal logged on each device";
    EXPECT_TRUE(log.Contains("Refused"));
    EXPECT_EQ(harness->Compare(), "");
    forged.push_back(json);
  }
  // The match goes on the same on both devices.
  void PlayOn(int roots) {
    for (int i = 0; i < roots; ++i) {
      const auto next = driver->Next();
      if (!next) return;
      ASSERT_TRUE(harness->Run(next));
    }
  }

  std::unique_ptr<ReplayHarness> harness;
  std::unique_ptr<MatchDriver> driver;
  std::shared_ptr<const Vesko::DataStore::VeskoDataStore> store;
  std::shared_ptr<UPlayersTesting::FakeMultiplayerController> masterRoom =
      std::make_shared<UPlayersTesting::FakeMultiplayerController>();
  // Every forgery refused, for the load.
  std::vector<std::string> forged;
};

TEST_F(ForgedTree, WhatTheGuestsOwnRollCarriesIsRefusedWholeOnEveryDevice) {
  PlayUntilTheRollOf(kGuest);
  const std::string solution = ToJson(std::make_shared<ActionAccuse>(kHostId, harness->Origin().Solution())).dump();
  auto carrying = [&](const BaseAction::Ptr& extra) {
    Json roll = GuestRoll();
    roll["m_Consequences"].push_back(ToJson(extra));
    return roll.dump();
  };
  ExpectRefusedEverywhere("an accusation for the host",
                          carrying(std::make_shared<ActionAccuse>(kHostId, harness->Origin().Solution())));
  ExpectRefusedEverywhere("the end of the match", carrying(std::make_shared<ActionEndGame>()));
  Json deep = GuestRoll();
  ASSERT_FALSE(deep["m_Consequences"].empty());
  deep["m_Consequences"][0]["m_Consequences"].push_back(ToJson(std::make_shared<ActionEndGame>()));
  ExpectRefusedEverywhere("the end of the match, nested deep", deep.dump());
  ExpectRefusedEverywhere("the host's token off the board",
                          carrying(std::make_shared<ActionMove>(kHostId, Vesko::Utils::Coord(-40, -40))));
  ExpectRefusedEverywhere("its own accusation with the solution",
                          carrying(std::make_shared<ActionAccuse>(kGuest, harness->Origin().Solution())));
  // Its plain roll is sound: the refusals were of what it carried.
  const std::size_t before = harness->Mirror().GameHistory().Actions().size();
  FromGuest(GuestRoll().dump());
  EXPECT_EQ(harness->Mirror().GameHistory().Actions().size(), before + 1);
  EXPECT_EQ(harness->Compare(), "");
}

// What a peer sends reaches the log only as a bounded excerpt with its
// control characters escaped: megabytes make one short line, a newline with
// a line of its own after it forges nothing, and a message of a code no
// version sends or a dice event that is no JSON object is dropped with a
// line saying so.
TEST_F(ForgedTree, HostileTextReachesTheLogAsOneBoundedLine) {
  PlayUntilTheRollOf(kGuest);
  const std::string forgedLine = "\n[ReceiveValidator] Accepted ActionRollDice from actor 3";
  auto rollBy = [&](const std::string& seat) {
    Json roll = GuestRoll();
    roll["m_PlayerId"] = seat;
    return roll.dump();
  };
  // The guest's own roll, stamped with a time no clock gives.
  auto rollAt = [&](const char* time) {
    Json roll = GuestRoll();
    roll["m_Timestamp"] = time;
    return roll.dump();
  };
  struct Case {
    const char* what;
    std::uint8_t code;
    std::string payload;
    const char* fragment;
  };
  const Case cases[] = {
      {"4 MB that do not read", 0, "{\"$type\":\"" + std::string(4 << 20, 'x'), "deserializing incoming action"},
      {"a roll by a seat named with 4 MB", 0, rollBy(std::string(4 << 20, 'g')), "Refused"},
      {"a roll by a seat whose name forges a line", 0, rollBy(kGuest + forgedLine), "Refused"},
      {"a text that forges a line", 0, "nonsense" + forgedLine, "deserializing incoming action"},
      {"a code no version sends", 200, "payload" + forgedLine, "Dropped a message of unknown code 200"},
      {"a roll at time NaN", 0, rollAt("NaN"), "m_Timestamp is not a finite time"},
      {"a roll at time Infinity", 0, rollAt("Infinity"), "m_Timestamp is not a finite time"},
      {"a roll at time -Infinity", 0, rollAt("-Infinity"), "m_Timestamp is not a finite time"},
      {"a dice event that is no JSON", 2, std::string(1 << 20, '\x01') + forgedLine, "Dropped a dice event"},
  };
  Device& master = harness->OriginDevice();
  master.multiplayer.SetController(masterRoom);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string before = Vesko::Data::WriteState(harness->Origin());
    Testing::LogCapture log;
    Deliver(master, c.payload, c.code);
    EXPECT_EQ(Vesko::Data::WriteState(harness->Origin()), before);
    EXPECT_TRUE(log.Contains(c.fragment));
    for (const auto& line : log.Lines()) {
      EXPECT_LT(line.text.size(), 4096u);
      EXPECT_EQ(line.text.find_first_of("\r\n"), std::string::npos) << Excerpt(line.text);
      EXPECT_FALSE(line.text.starts_with("[ReceiveValidator] Accepted"));
    }
  }
  // A dice event that reads is the board's dice's, not the log's.
  Testing::LogCapture log;
  Deliver(master, "{\"Type\":\"Drag\"}", 2);
  EXPECT_TRUE(log.Lines().empty());
  master.multiplayer.SetController(nullptr);
}

// The dice of a game view that keep the mirrored gestures they are handed.
class MirroredDice : public Vesko::View::IDiceController {
public:
  int DieCount() const override { return 2; }
  int GetValueForFaceIndex(int, int faceIndex) const override { return faceIndex + 1; }
  std::shared_ptr<Vesko::View::DiceRollReplayData> FetchSimulationRollReplayData() override { return nullptr; }
  void HandleRemoteEvent(const Vesko::View::DiceRemoteEvent& remoteEvent) override { received.push_back(remoteEvent); }
  std::vector<Vesko::View::DiceRemoteEvent> received;
};

class MirroredDiceView : public Vesko::View::IGameView {
public:
  Vesko::Host::EAppType GetAppType() const override { return Vesko::Host::EAppType::MainBinary; }
  std::shared_ptr<Vesko::Feedback::IFeedback> OnLobbyCloseFeedback(Vesko::Logic::GameContext&) override {
    return nullptr;
  }
  Vesko::View::IDiceController* GetDiceController() override { return &dice; }
  MirroredDice dice;
};

TEST_F(ForgedTree, AMirroredDiceGestureReachesTheGameViewsDice) {
  PlayUntilTheRollOf(kGuest);
  Device& master = harness->OriginDevice();
  MirroredDiceView view;
  master.context.SetGameView(&view);
  master.multiplayer.SetController(masterRoom);
  using Vesko::View::DiceRemoteEvent;
  DiceRemoteEvent hold = DiceRemoteEvent::CreateEvent(DiceRemoteEvent::EType::Hold, {100.0f, 200.0f}, {}, {400.0f, 400.0f});
  hold.DiceRotationAngles = std::vector<Engine::Vector3>{{30.0f, 30.0f, 30.0f}, {40.0f, 40.0f, 40.0f}};
  const std::string before = Vesko::Data::WriteState(harness->Origin());
  Deliver(master, Vesko::Data::WriteState(hold), 2);
  Deliver(master, "[1, 2]", 2);
  ASSERT_EQ(view.dice.received.size(), 1u) << "what is no mirror event does not reach the dice";
  EXPECT_EQ(view.dice.received[0].Type, DiceRemoteEvent::EType::Hold);
  EXPECT_EQ(view.dice.received[0].NormalizedPointerPosition, Engine::Vector2(0.25f, 0.5f));
  EXPECT_EQ(view.dice.received[0].DiceRotationAngles, hold.DiceRotationAngles);
  EXPECT_EQ(Vesko::Data::WriteState(harness->Origin()), before) << "a mirror event changes no game state";
  master.multiplayer.SetController(nullptr);
  master.context.SetGameView(nullptr);
}

TEST_F(ForgedTree, AnEndOfTheMatchMidTurnAndARollOrMoveOutOfTurnAreRefused) {
  PlayUntilTheRollOf(kHostId);
  const auto square = harness->Origin().GetPlayerById(kGuest)->BoardPosition();
  auto numbered = [](BaseAction::Ptr action, int id) {
    Json json = ToJson(action);
    json["m_ActionId"] = id;
    return json.dump();
  };
  ExpectRefusedEverywhere("a roll out of turn",
                          numbered(std::make_shared<ActionRollDice>(kGuest, std::vector<std::int32_t>{3, 4}, nullptr), 801));
  ExpectRefusedEverywhere("a move out of turn", numbered(std::make_shared<ActionMove>(kGuest, square), 802));
  PlayUntilTheRollOf(kGuest);
  ExpectRefusedEverywhere("the end of the match mid-turn", numbered(std::make_shared<ActionEndGame>(), 803));
  ExpectRefusedEverywhere("a move before the roll", numbered(std::make_shared<ActionMove>(kGuest, square), 804));
  PlayOn(30);
}

TEST_F(ForgedTree, ALocalActionThatFailsItsCheckIsNeitherRunNorSent) {
  PlayUntilTheRollOf(kHostId);
  Device& master = harness->OriginDevice();
  auto& sink = master.multiplayer.MockController();
  sink.ClearSentMessages();
  const std::string before = Vesko::Data::WriteState(harness->Origin());
  Testing::LogCapture log;
  // A view fault: the host's token sent off the board before its roll.
  master.phase->RegisterAction(master.context,
                               std::make_shared<ActionMove>(kHostId, Vesko::Utils::Coord(-40, -40)), true);
  EXPECT_TRUE(sink.SentMessages().empty());
  EXPECT_EQ(Vesko::Data::WriteState(harness->Origin()), before);
  EXPECT_TRUE(log.Contains("Refused local action"));
  PlayOn(10);
}

TEST_F(ForgedTree, ALoadedSaveLeavesTheForgedRootsOutAndLoadsTheRest) {
  PlayUntilTheRollOf(kGuest);
  Json roll = GuestRoll();
  roll["m_Consequences"].push_back(ToJson(std::make_shared<ActionAccuse>(kGuest, harness->Origin().Solution())));
  Json deep = GuestRoll();
  deep["m_Consequences"][0]["m_Consequences"].push_back(ToJson(std::make_shared<ActionEndGame>()));
  Json end = ToJson(std::make_shared<ActionEndGame>());
  const std::vector<Json> forgeries{roll, deep, end};

  RegisterSavedGameTypes();
  const auto clean = std::make_shared<GameData>();
  ASSERT_TRUE(Vesko::Data::TryReadState(Vesko::Data::WriteState(harness->Origin()), *clean));
  const auto save = std::make_shared<GameData>();
  ASSERT_TRUE(Vesko::Data::TryReadState(Vesko::Data::WriteState(harness->Origin()), *save));
  for (const Json& forgery : forgeries) save->GameHistory().GetActions().push_back(FromJson(forgery));

  Vesko::Data::LoadGameOptions options;
  options.QuickLoad = false;
  LoadingDevice expected(clean, nullptr);
  ASSERT_TRUE(expected.Load(options));
  Testing::LogCapture log;
  LoadingDevice loaded(save, nullptr);
  ASSERT_TRUE(loaded.Load(options));
  EXPECT_EQ(loaded.logic.Result(), Vesko::Logic::LoadGameLogic::EResult::LoadedPartly);
  EXPECT_EQ(loaded.logic.LeftOutCount(), static_cast<int>(forgeries.size()));
  EXPECT_TRUE(log.Contains("Refused saved root action"));
  EXPECT_EQ(ComparableJson(loaded.Data()), ComparableJson(expected.Data()));
}

TEST_F(ForgedTree, ASaveWhoseStartIsForgedDoesNotLoad) {
  RegisterSavedGameTypes();
  const auto save = std::make_shared<GameData>();
  ASSERT_TRUE(Vesko::Data::TryReadState(Vesko::Data::WriteState(harness->Origin()), *save));
  Json start = ToJson(save->GameHistory().Actions().front());
  start["m_Consequences"].push_back(ToJson(std::make_shared<ActionEndGame>()));
  save->GameHistory().GetActions().front() = FromJson(start);
  LoadingDevice loaded(save, nullptr);
  EXPECT_FALSE(loaded.Load(Vesko::Data::LoadGameOptions()));
  EXPECT_EQ(loaded.logic.Result(), Vesko::Logic::LoadGameLogic::EResult::Failed);
  EXPECT_NE(loaded.logic.FailureReason().find("the start of the match was refused"), std::string::npos)
      << loaded.logic.FailureReason();
}

// A tree whose shape is sound but one of whose consequences fails its check
// on the state its predecessors left: the part that ran is undone.
TEST(ForgedTreeMidway, AStartWhoseFirstTurnIsNotTheFirstSeatsIsUndoneWhole) {
  ReplayHarness harness(GuestMatch());
  MatchDriver driver(harness, 11);
  const auto store = Content();
  GameData copy;
  ASSERT_TRUE(Vesko::Data::TryReadState(Vesko::Data::WriteState(harness.Origin()), copy));
  auto start = std::make_shared<Vesko::Action::ActionStartGame>();
  ActionTesting::RunAction(copy, *store, start, true);
  Json forged = ToJson(start);
  ASSERT_EQ(forged["m_Consequences"].size(), 1u);
  const auto order = start->PlayOrder();
  // The turn and its roll step both for the second seat: a shape the table allows.
  const std::string second = copy.Players()[static_cast<std::size_t>(order[1])]->PlayerId();
  forged["m_Consequences"][0]["m_PlayerId"] = second;
  for (Json& step : forged["m_Consequences"][0]["m_Consequences"]) step["m_PlayerId"] = second;
  forged["m_ActionId"] = 555;

  const std::string before = Vesko::Data::WriteState(harness.Mirror());
  Testing::LogCapture log;
  Qzt::Network::NetworkMessage message(0, Engine::ToBytes(forged.dump()));
  message.SenderActorNumber = kOriginActor;
  harness.MirrorDevice().multiplayer.OnMessageReceived(message);
  harness.MirrorDevice().phase->_ReceiveIncomingActions(harness.MirrorDevice().context);
  EXPECT_TRUE(log.Contains("the match starts with the first seat of the order of play"));
  EXPECT_TRUE(log.Contains("the match is as it was before it"));
  EXPECT_EQ(Vesko::Data::WriteState(harness.Mirror()), before);
  EXPECT_FALSE(harness.Mirror().CardDeck()) << "the deal that ran is undone";
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(harness.Run(driver.Next()));
}

// [SECTION] The lobby

// The master's lobby: its host "me" at seat 0, the guest (actor 2) and
// another device (actor 3) each holding a reserved seat.
struct MasterLobby : ::testing::Test {
  void SetUp() override {
    match.JoinRoom(true);
    match.room->Add(kGuest, 2);
    match.room->Add("other", 3);
    match.Create(EGameType::PlayWithFriends, 4);
    match.Frame();
    for (const char* id : {kGuest, "other"})
      if (match.Data().GetReservedSlotIndex(id) == -1)
        match.logic.RegisterAction(match.context, std::make_shared<Vesko::Action::ActionReserveLobbySlot>(id), true);
    match.Frame();
    guestSlot = match.Data().GetReservedSlotIndex(kGuest);
    otherSlot = match.Data().GetReservedSlotIndex("other");
    ASSERT_EQ(match.Data().GetReservedSlotIndex("me"), 0);
    ASSERT_NE(guestSlot, -1);
    ASSERT_NE(otherSlot, -1);
  }
  void FromGuest(const std::string& json) {
    Qzt::Network::NetworkMessage message(0, Engine::ToBytes(json));
    message.SenderActorNumber = 2;
    match.multiplayer.OnMessageReceived(message);
    match.Frame();
  }

  LobbyTesting::LobbyMatch match;
  int guestSlot = -1;
  int otherSlot = -1;
};

TEST_F(MasterLobby, AJoinerTakesOnlyItsOwnReservedSeat) {
  for (const auto& [what, json] : std::vector<std::pair<std::string, std::string>>{
           {"into the host's seat", Seating(kGuest, kGuest, 0)},
           {"into the seat reserved for another device", Seating(kGuest, kGuest, otherSlot)},
           {"with another player's id", Seating("other", "other", otherSlot)},
           {"with another player's record", Seating(kGuest, "other", guestSlot)},
       }) {
    SCOPED_TRACE(what);
    const std::string before = Vesko::Data::WriteState(match.Data());
    Testing::LogCapture log;
    FromGuest(json);
    EXPECT_EQ(Vesko::Data::WriteState(match.Data()), before);
    EXPECT_TRUE(log.Contains("Refused"));
  }
  FromGuest(Seating(kGuest, kGuest, guestSlot));
  const auto seat = match.Data().GetPlayerByIndex(guestSlot);
  ASSERT_NE(seat, nullptr) << "the guest's own seating is taken";
  EXPECT_EQ(seat->PlayerId(), kGuest);
  EXPECT_EQ(match.Data().GetPlayerByIndex(0)->PlayerId(), "me");
}

// A joining device ("me", actor 1) in a lobby another device masters:
// forgeries from the guest (actor 7), before and after the master's state.
TEST(JoiningLobby, AForgedSeatingIsRefusedAlsoWhenItWaitedForTheMastersState) {
  LobbyTesting::LobbyMatch match;
  match.JoinRoom(false);
  match.room->Add("host", 5)->IsMasterClient = true;
  match.room->Add(kGuest, 7);
  match.Create(EGameType::Online, 4);
  match.Frame();
  auto receive = [&](std::uint8_t code, const std::string& payload, int sender) {
    Qzt::Network::NetworkMessage message(code, Engine::ToBytes(payload));
    message.SenderActorNumber = sender;
    match.multiplayer.OnMessageReceived(message);
    match.Frame();
  };
  // Held back until the master's state has come, then checked against it.
  Testing::LogCapture log;
  receive(0, Seating(kGuest, kGuest, 0), 7);
  auto* lobby = match.logic.GetCurrentPhase<Vesko::Logic::LobbyPhaseLogic>();
  ASSERT_NE(lobby, nullptr);
  GameData state;
  state.ACTION_SetPlayers({StateTesting::Human("host"), nullptr, nullptr, nullptr});
  state.ACTION_SetGameType(EGameType::Online);
  state.ACTION_ReserveSlot("host", 0);
  state.ACTION_ReserveSlot("me", 1);
  state.ACTION_ReserveSlot(kGuest, 2);
  state.ACTION_SetCurrentPhase(Vesko::Data::EPhase::Lobby);
  receive(1, Vesko::Data::WriteState(state), 5);
  EXPECT_EQ(lobby->QueuedPlayerActionCount(), 0u);
  EXPECT_EQ(match.Data().GetPlayerByIndex(0)->PlayerId(), "host");
  EXPECT_TRUE(log.Contains("Refused incoming action"));

  const std::string before = Vesko::Data::WriteState(match.Data());
  for (const std::string& json : {Seating(kGuest, kGuest, 1), Seating("me", "me", 1), Seating(kGuest, "host", 2)}) {
    receive(0, json, 7);
    EXPECT_EQ(Vesko::Data::WriteState(match.Data()), before) << json;
  }
  receive(0, Seating(kGuest, kGuest, 2), 7);
  ASSERT_NE(match.Data().GetPlayerByIndex(2), nullptr);
  EXPECT_EQ(match.Data().GetPlayerByIndex(2)->PlayerId(), kGuest);
}

}  // namespace
