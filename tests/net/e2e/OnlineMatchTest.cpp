// Whole online matches between headless devices in one room: created,
// joined, played to the end by the computer on every seat, and compared.

#include <gtest/gtest.h>

#include "game/host/room/IMultiplayerController.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "net/VeskoMultiplayer.h"
#include "net/e2e/support/RoomServerWorld.h"
#include "support/TestSupport.h"
#include "net/e2e/support/MatchAgreement.h"
#include "net/e2e/support/MatchScenario.h"

namespace {

using E2E::HeadlessDevice;
using E2E::MatchScenario;
using Vesko::Data::EGameType;

// Every scenario on a room server of its own; skipped where it cannot run.
class OnlineMatch : public ::testing::Test {
protected:
  void SetUp() override { StartWorld(1); }
  void StartWorld(int servers) {
    auto world = std::make_unique<E2E::RoomServerWorld>(servers);
    if (!world->SkipReason().empty()) GTEST_SKIP() << world->SkipReason();
    ASSERT_EQ(world->FailureReason(), "");
    servers_ = world.get();
    scenario = std::make_unique<MatchScenario>(std::move(world));
  }
  // Every device and each pair of them agree on the game, and every action
  // that arrived carried its origin's actor number in its id's top bits.
  void ExpectAgreement(const std::vector<HeadlessDevice*>& devices) {
    ASSERT_FALSE(devices.empty());
    for (std::size_t i = 1; i < devices.size(); ++i) {
      const std::string parted = E2E::GameDisagreement(devices[0]->GameDataJson(), devices[i]->GameDataJson());
      EXPECT_EQ(parted, "") << devices[0]->Name() << " against " << devices[i]->Name();
    }
    // A seat that accused wrongly asks the others to confirm before it is
    // ready itself, so the master cannot end the turn between the two.
    EXPECT_FALSE(m_Log.Contains("is not the current turn's driver for Vesko.Action.ActionSetPlayerState_ConfirmReady"));
    for (const HeadlessDevice* device : devices) {
      EXPECT_FALSE(device->ReceivedActions().empty()) << device->Name() << " heard no action";
      for (const auto& received : device->ReceivedActions())
        EXPECT_EQ(E2E::OriginOfActionId(received.actionId), received.sender) << device->Name();
    }
  }

  Testing::LogCapture m_Log;
  E2E::RoomServerWorld* servers_ = nullptr;
  std::unique_ptr<MatchScenario> scenario;
};

// Two devices play with friends, with a computer seat the host adds (the
// countdown needs three seats): on one room server, and on two server
// processes sharing a Redis, each device on its own, the joiner finding
// the host's room by its code.
class PlayWithFriends : public OnlineMatch, public ::testing::WithParamInterface<int> {
protected:
  void SetUp() override { StartWorld(GetParam()); }
};

TEST_P(PlayWithFriends, TheJoinerSitsInItsReservedSeatAndBothDevicesEndWithTheSameGame) {
  MatchScenario& scenario = *this->scenario;
  servers_->UseServer(0);
  HeadlessDevice& ann = scenario.AddDevice("ann");
  servers_->UseServer(GetParam() - 1);
  HeadlessDevice& bob = scenario.AddDevice("bob");
  ASSERT_TRUE(scenario.ConnectAll());
  const std::string code = std::to_string(E2E::DrawRoomCode());
  ASSERT_TRUE(scenario.Host(ann, code, EGameType::PlayWithFriends, 6, false));
  ASSERT_TRUE(scenario.Join(bob, code));
  EXPECT_EQ(bob.Controller().GetRoomName(), std::optional<std::string>(code));
  EXPECT_TRUE(E2E::IsInCrossPlayRoomCodeRange(*bob.Controller().GetRoomName()));
  ASSERT_TRUE(scenario.UntilSeated(bob)) << "the joiner never sat";
  EXPECT_EQ(bob.Data()->GameId(), ann.Data()->GameId()) << "the joiner took the master's game";
  EXPECT_EQ(bob.Data()->GetReservedSlotIndex(bob.PlayerId()), 1) << "the master reserved the joiner's seat";
  ann.AddComputerSeat();
  ann.SetReady();
  bob.SetReady();
  ASSERT_TRUE(scenario.UntilOnBoard()) << "ready and the countdown did not close the lobby";
  EXPECT_FALSE(ann.Controller().GetRoomOptions()->IsOpen) << "the countdown closes the room";
  ASSERT_TRUE(scenario.UntilEnded());
  EXPECT_EQ(ann.Data()->Players().size(), 3u);
  ExpectAgreement({&ann, &bob});
}

INSTANTIATE_TEST_SUITE_P(Servers, PlayWithFriends, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "OneServer" : "TwoServersOnRedis"; });

// Three devices in a listed room; the master goes mid-board, by leaving or
// by losing its connection, and the others play on to the end.
class MasterGoes : public OnlineMatch, public ::testing::WithParamInterface<bool> {};

TEST_P(MasterGoes, TheNextMasterTakesOverAndTheAbsentSeatIsPlayedToTheEnd) {
  const bool leaves = GetParam();
  MatchScenario& scenario = *this->scenario;
  HeadlessDevice& ann = scenario.AddDevice("ann");
  HeadlessDevice& bob = scenario.AddDevice("bob");
  HeadlessDevice& cid = scenario.AddDevice("cid");
  ASSERT_TRUE(scenario.ConnectAll());
  ASSERT_TRUE(scenario.Host(ann, "online-1", EGameType::Online, 3, true));
  ASSERT_TRUE(scenario.Join(bob, "online-1"));
  ASSERT_TRUE(scenario.UntilSeated(bob));
  ASSERT_TRUE(scenario.Join(cid, "online-1"));
  ASSERT_TRUE(scenario.UntilSeated(cid));
  for (HeadlessDevice* device : scenario.Devices()) device->SetReady();
  ASSERT_TRUE(scenario.UntilOnBoard());
  // Mid-board: the first turn has begun. (A match may end within its first
  // round: a first suggestion nobody can answer, of cards the suggester does
  // not hold, names the envelope.)
  ASSERT_TRUE(scenario.RunUntil([&] { return MatchScenario::Turns(ann) >= 1; }));
  ASSERT_TRUE(ann.Facade().IsMaster());

  const std::string annSeat = ann.PlayerId();
  const int rootsBefore = bob.Data()->GameHistory().Count();
  if (leaves)
    ann.Controller().LeaveRoom();
  else
    ann.Drop();
  scenario.Retire(ann);
  ASSERT_TRUE(scenario.RunUntil([&] { return bob.Facade().IsMaster(); })) << "nobody took the master's role";
  ASSERT_TRUE(scenario.UntilEnded());
  // The match went on after the master went; how long depends on the deal
  // and on who accuses when, so a match may end within the same round.
  EXPECT_GT(bob.Data()->GameHistory().Count(), rootsBefore);
  ExpectAgreement({&bob, &cid});
  ASSERT_TRUE(bob.Data()->GetPlayerById(annSeat)) << "the absent seat stays in the match";
}

// A device that is not the master loses its connection mid-board and keeps
// running: the facade reconnects, the match rejoins its room by name, the
// master's computer gives the seat back, and every device ends the same.
TEST_F(OnlineMatch, ADroppedDeviceRejoinsItsRoomAndConverges) {
  MatchScenario& scenario = *this->scenario;
  HeadlessDevice& ann = scenario.AddDevice("ann");
  HeadlessDevice& bob = scenario.AddDevice("bob");
  HeadlessDevice& cid = scenario.AddDevice("cid");
  ASSERT_TRUE(scenario.ConnectAll());
  ASSERT_TRUE(scenario.Host(ann, "online-2", EGameType::Online, 3, true));
  for (HeadlessDevice* joiner : {&bob, &cid}) ASSERT_TRUE(scenario.Join(*joiner, "online-2"));
  ASSERT_TRUE(scenario.UntilSeated(bob));
  ASSERT_TRUE(scenario.UntilSeated(cid));
  for (HeadlessDevice* device : scenario.Devices()) device->SetReady();
  ASSERT_TRUE(scenario.UntilOnBoard());
  // Mid-board: the first turn has begun (a match may end within its first round).
  ASSERT_TRUE(scenario.RunUntil([&] { return MatchScenario::Turns(ann) >= 1; }));
  ASSERT_EQ(cid.Data()->RoomName(), std::optional<std::string>("online-2")) << "the match knows its room";

  m_Log.Clear();
  cid.Drop();
  ASSERT_TRUE(scenario.RunUntil([&] { return !cid.Controller().IsConnectedAndReady(); }));
  ASSERT_TRUE(scenario.RunUntil([&] { return cid.Controller().IsInRoom(); }, std::chrono::seconds(45)))
      << "the dropped device did not rejoin";
  EXPECT_EQ(cid.Controller().GetRoomName(), std::optional<std::string>("online-2"));
  // A short absence may have missed nothing: the game then arrives and
  // needs no reload.
  ASSERT_TRUE(scenario.RunUntil([&] {
    return cid.Reloads() > 0 || m_Log.Contains("ActionHistory received, but loading was not required");
  })) << "the master's game never reached the rejoiner";
  // What the others sent while the rejoiner was away or waiting for the
  // master's game runs after that game, once: nothing is refused against the
  // rejoiner's old state, nothing is played twice.
  ASSERT_TRUE(scenario.UntilEnded());
  EXPECT_FALSE(m_Log.Contains("is neither run nor kept")) << "a live action was refused against the old state";
  ExpectAgreement({&ann, &bob, &cid});
}

// The room vanishes under its match (here: the service itself goes away and
// comes back empty at the same address). The device reconnects, its rejoin
// finds no room, and it creates the room again under its name; its lobby
// gives the new room the match's parameters, and a friend joins it by code.
TEST_F(OnlineMatch, AVanishedRoomIsCreatedAgainUnderItsName) {
  MatchScenario& scenario = *this->scenario;
  HeadlessDevice& ann = scenario.AddDevice("ann");
  HeadlessDevice& bob = scenario.AddDevice("bob");
  ASSERT_TRUE(scenario.ConnectAll());
  ASSERT_TRUE(scenario.Host(ann, "7070", EGameType::PlayWithFriends, 6, false));
  ASSERT_TRUE(scenario.RunUntil([&] { return ann.Data()->RoomName() == std::optional<std::string>("7070"); }))
      << "the match does not know its room";

  m_Log.Clear();
  ASSERT_TRUE(servers_->RestartServer(0)) << servers_->FailureReason();
  ASSERT_TRUE(scenario.RunUntil([&] { return m_Log.Contains("_OnMultiplayerRoomCreatedEvent"); },
                                std::chrono::seconds(60)))
      << "the room was not created again";
  EXPECT_TRUE(m_Log.Contains("Attempting to rejoin room 7070"));
  ASSERT_TRUE(scenario.RunUntil([&] {
    const auto options = ann.Controller().GetRoomOptions();
    return options && options->CustomProperties.count("C0") && options->CustomProperties.count("C4");
  })) << "the new room did not get the match's parameters";
  EXPECT_EQ(ann.Controller().GetRoomName(), std::optional<std::string>("7070"));
  EXPECT_TRUE(ann.Facade().IsMaster());

  ASSERT_TRUE(scenario.Join(bob, "7070"));
  ASSERT_TRUE(scenario.UntilSeated(bob)) << "the friend found no seat in the room made again";
}

INSTANTIATE_TEST_SUITE_P(Online, MasterGoes, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Leaves" : "Drops"; });

}  // namespace
