// Network faults under online matches between headless devices: packet loss
// and a silent partition inside a network namespace of the test's own (the
// server runs inside, each device reaches it at an address of its own, and
// nftables rules drop that address's packets), delay and a stall by a relay
// on loopback, and the server killed and started again.
//
// What each scenario must end in, from the room rules (a dropped member
// stays inactive for the room's player time-to-live, 5 s in a match's room;
// the server notices a silent peer after two unanswered pings, 6 to 9 s;
// a client that hears nothing for its receive time-out reports ClientTimeout
// and the facade reconnects every 2.5 s; a reconnected match rejoins its
// room by name, re-creates it when it is gone, and shows the connection
// error when its seat is gone):
//
// | scenario                        | fault                                   | expected outcome                                          |
// |---------------------------------|-----------------------------------------|-----------------------------------------------------------|
// | ShortLoss                       | 20 % of every device's packets lost,    | nothing changes: no disconnection on any device, the      |
// |                                 | both ways, for 3 s mid-board            | match ends, every device's game agrees                    |
// | PartitionPastTheReceiveTimeOut  | one non-master device cut silently for  | that device alone reports ClientTimeout, reconnects once  |
// |                                 | 6 s, its receive time-out 5 s           | the cut heals and rejoins its room in time (its seat is   |
// |                                 |                                         | kept until 11 s at the earliest); the master's game       |
// |                                 |                                         | reaches it, the match ends, every device's game agrees    |
// | DelayAndStall                   | 30 ms each way on every device for the  | nothing changes: no disconnection, the match ends, every  |
// |                                 | whole match, and one device's bytes     | device's game agrees                                      |
// |                                 | held back for 3 s mid-board             |                                                           |
// | KilledServer                    | the server (presence in memory) killed  | every device reports the lost connection and rejoins; the |
// |                                 | mid-board and started again at its port | first finds no room and creates it again (closed,         |
// |                                 |                                         | invisible), becomes master and plays the match to its end |
// |                                 |                                         | with the other seats; each other device ends on an error  |
// |                                 |                                         | path: its seat is not in the new room (rejoiner not       |
// |                                 |                                         | found) or the name is taken when it creates the room too  |
//
// In every scenario every device's client still serves at the end: each is
// connected to the service again.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <fstream>
#include <thread>

#include "engine/core/Random.h"
#include "game/host/room/IMultiplayerController.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "net/VeskoMultiplayer.h"
#include "net/e2e/support/MatchAgreement.h"
#include "net/e2e/support/MatchScenario.h"
#include "net/faults/support/DelayRelay.h"
#include "net/faults/support/FaultWorld.h"
#include "support/NetNamespace.h"
#include "support/RoomServer.h"
#include "support/TestSupport.h"

namespace {

using E2E::HeadlessDevice;
using E2E::MatchScenario;
using Faults::FaultWorld;
using Qzt::Network::EDisconnectCause;
using Qzt::Network::EErrorCode;
using Vesko::Data::EGameType;
using namespace std::chrono_literals;

// What the room service told one device from the moment of the fault on.
class ConnectionRecord {
public:
  explicit ConnectionRecord(Qzt::Network::IMultiplayerController& controller) : m_Controller(controller) {
    m_Ids[0] = controller.OnDisconnectedEvent.Add(
        [this](EDisconnectCause cause, const std::string&) { disconnects.push_back(cause); });
    m_Ids[1] = controller.OnJoinRoomFailedEvent.Add(
        [this](EErrorCode code, const std::string&) { joinFailures.push_back(code); });
    m_Ids[2] = controller.OnCreateRoomFailedEvent.Add(
        [this](EErrorCode code, const std::string&) { createFailures.push_back(code); });
    m_Ids[3] = controller.OnCreatedRoomEvent.Add([this] { ++created; });
    m_Ids[4] = controller.OnJoinedRoomEvent.Add([this] { ++joined; });
  }
  ~ConnectionRecord() {
    m_Controller.OnDisconnectedEvent.Remove(m_Ids[0]);
    m_Controller.OnJoinRoomFailedEvent.Remove(m_Ids[1]);
    m_Controller.OnCreateRoomFailedEvent.Remove(m_Ids[2]);
    m_Controller.OnCreatedRoomEvent.Remove(m_Ids[3]);
    m_Controller.OnJoinedRoomEvent.Remove(m_Ids[4]);
  }
  ConnectionRecord(const ConnectionRecord&) = delete;
  ConnectionRecord& operator=(const ConnectionRecord&) = delete;

  std::vector<EDisconnectCause> disconnects;
  std::vector<EErrorCode> joinFailures;
  std::vector<EErrorCode> createFailures;
  int created = 0;
  int joined = 0;

private:
  Qzt::Network::IMultiplayerController& m_Controller;
  Engine::ListenerId m_Ids[5] = {};
};

std::string Causes(const std::vector<EDisconnectCause>& causes) {
  std::string text;
  for (auto cause : causes) text += (text.empty() ? "" : ", ") + Qzt::Network::ToString(cause);
  return text.empty() ? "none" : text;
}

std::string Codes(const std::vector<EErrorCode>& codes) {
  std::string text;
  for (auto code : codes) text += (text.empty() ? "" : ", ") + Qzt::Network::ToString(code);
  return text.empty() ? "none" : text;
}

class RoomFaults : public ::testing::Test {
protected:
  // A world on that path for three devices, or the reason the test skips.
  bool MakeWorld(FaultWorld::EPath path, std::optional<double> receiveTimeout = std::nullopt) {
    auto world = std::make_unique<FaultWorld>(path, 3);
    if (!world->SkipReason().empty()) {
      m_Skip = world->SkipReason();
      return false;
    }
    EXPECT_EQ(world->FailureReason(), "");
    if (!world->FailureReason().empty()) return false;
    world->SetReceiveTimeout(receiveTimeout);
    m_World = world.get();
    m_Scenario = std::make_unique<MatchScenario>(std::move(world));
    return true;
  }

  // Three devices in a listed room ("ann" hosts and is master), on the
  // board, a few turns in. The process's generator starts from a fixed seed,
  // so that the master deals the same cards every run: an unseeded deal now
  // and then let a computer seat make its winning accusation in the first
  // round, and the match ended before the fault could meet it.
  void StartMatch(const std::string& room) {
    Engine::Random::InitState(kDealSeed);
    MatchScenario& scenario = *m_Scenario;
    HeadlessDevice& ann = scenario.AddDevice("ann");
    HeadlessDevice& bob = scenario.AddDevice("bob");
    HeadlessDevice& cid = scenario.AddDevice("cid");
    ASSERT_TRUE(scenario.ConnectAll());
    ASSERT_TRUE(scenario.Host(ann, room, EGameType::Online, 3, true));
    for (HeadlessDevice* joiner : {&bob, &cid}) {
      ASSERT_TRUE(scenario.Join(*joiner, room));
      ASSERT_TRUE(scenario.UntilSeated(*joiner));
    }
    for (HeadlessDevice* device : scenario.Devices()) device->SetReady();
    ASSERT_TRUE(scenario.UntilOnBoard());
    ASSERT_TRUE(scenario.RunUntil([&] { return MatchScenario::Turns(ann) >= 2 || ann.Ended(); }));
    ASSERT_FALSE(ann.Ended()) << "the match ended in its first round, before any fault: pick another deal seed";
    ASSERT_TRUE(ann.Facade().IsMaster());
    ASSERT_EQ(cid.Data()->RoomName(), std::optional<std::string>(room)) << "the match knows its room";
    for (HeadlessDevice* device : scenario.Devices())
      m_Records.push_back(std::make_unique<ConnectionRecord>(device->Controller()));
  }

  HeadlessDevice& Device(int index) const { return *m_Scenario->Devices().at(static_cast<std::size_t>(index)); }
  ConnectionRecord& Record(int index) const { return *m_Records.at(static_cast<std::size_t>(index)); }

  // Frames of every device for a while, whatever happens.
  void RunFor(std::chrono::milliseconds time) {
    const auto until = std::chrono::steady_clock::now() + time;
    m_Scenario->RunUntil([&] { return std::chrono::steady_clock::now() >= until; }, time + 1s);
  }

  // The match ends on every device and their games agree.
  void ExpectTheSameEnd() {
    ASSERT_TRUE(m_Scenario->UntilEnded()) << "the match did not end on every device";
    const auto devices = m_Scenario->Devices();
    std::cout << "[ FAULTS   ] the match ended after " << MatchScenario::Turns(*devices[0]) << " rounds" << std::endl;
    for (std::size_t i = 1; i < devices.size(); ++i)
      EXPECT_EQ(E2E::GameDisagreement(devices[0]->GameDataJson(), devices[i]->GameDataJson()), "")
          << devices[0]->Name() << " against " << devices[i]->Name();
    if (HasFailure())
      for (const HeadlessDevice* device : devices) {
        const std::string path = Testing::TempDir() + "/faults-" + device->Name() + ".json";
        std::ofstream(path) << device->GameDataJson();
        ADD_FAILURE() << device->Name() << "'s game: " << path;
      }
  }

  // Every device's client still serves: connected to the service.
  void ExpectEveryClientServes() {
    const auto devices = m_Scenario->Devices();
    EXPECT_TRUE(m_Scenario->RunUntil([&] {
      return std::all_of(devices.begin(), devices.end(),
                         [](const HeadlessDevice* d) { return d->Controller().IsConnectedAndReady(); });
    }, 30s)) << "a device's client no longer reaches the service";
  }

  void ExpectNoDisconnection() {
    for (int i = 0; i < 3; ++i)
      EXPECT_TRUE(Record(i).disconnects.empty()) << Device(i).Name() << " lost its connection: "
                                                 << Causes(Record(i).disconnects);
  }

  static constexpr std::int32_t kDealSeed = 20261229;

  Testing::LogCapture m_Log;
  std::string m_Skip;
  FaultWorld* m_World = nullptr;
  // The records go before the devices they listen to.
  std::unique_ptr<MatchScenario> m_Scenario;
  std::vector<std::unique_ptr<ConnectionRecord>> m_Records;

  void TearDown() override { m_Records.clear(); }
};

TEST_F(RoomFaults, ShortLoss) {
  if (!MakeWorld(FaultWorld::EPath::Namespace)) GTEST_SKIP() << m_Skip;
  StartMatch("faults-loss");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(m_World->Net().DropRandomly(-1, 20)) << m_World->Net().LastError();
  RunFor(3s);
  ASSERT_TRUE(m_World->Net().Heal()) << m_World->Net().LastError();
  ExpectTheSameEnd();
  ExpectNoDisconnection();
  ExpectEveryClientServes();
}

TEST_F(RoomFaults, PartitionPastTheReceiveTimeOut) {
  // A shorter receive time-out than the client's 10 s, above the server's
  // 3 s pings, so that a partition past it still ends well before the
  // dropped seat's time-to-live runs out.
  if (!MakeWorld(FaultWorld::EPath::Namespace, 5.0)) GTEST_SKIP() << m_Skip;
  StartMatch("faults-partition");
  if (HasFatalFailure()) return;
  HeadlessDevice& cid = Device(2);
  ASSERT_TRUE(m_World->Net().Partition(2)) << m_World->Net().LastError();
  const auto cut = std::chrono::steady_clock::now();
  ASSERT_TRUE(m_Scenario->RunUntil([&] { return !cid.Controller().IsConnectedAndReady(); }, 10s))
      << "the cut device never noticed";
  const auto noticed = std::chrono::steady_clock::now() - cut;
  EXPECT_LE(noticed, 6s) << "noticed only after the receive time-out";
  RunFor(std::chrono::duration_cast<std::chrono::milliseconds>(6s - std::min<std::chrono::nanoseconds>(noticed, 6s)));
  ASSERT_TRUE(m_World->Net().Heal()) << m_World->Net().LastError();
  ASSERT_TRUE(m_Scenario->RunUntil([&] { return cid.Controller().IsInRoom(); }, 30s)) << "the cut device did not rejoin";
  EXPECT_EQ(cid.Controller().GetRoomName(), std::optional<std::string>("faults-partition"));
  EXPECT_TRUE(Record(2).joinFailures.empty()) << "the rejoin was refused: its seat had gone";
  ASSERT_EQ(Record(2).disconnects.size(), 1u) << Causes(Record(2).disconnects);
  EXPECT_EQ(Record(2).disconnects[0], EDisconnectCause::ClientTimeout);
  for (int i = 0; i < 2; ++i)
    EXPECT_TRUE(Record(i).disconnects.empty()) << Device(i).Name() << ": " << Causes(Record(i).disconnects);
  ASSERT_TRUE(m_Scenario->RunUntil([&] {
    return cid.Reloads() > 0 || m_Log.Contains("ActionHistory received, but loading was not required");
  })) << "the master's game never reached the rejoiner";
  ExpectTheSameEnd();
  EXPECT_FALSE(m_Log.Contains("is neither run nor kept")) << "a live action was refused against the old state";
  ExpectEveryClientServes();
}

// The long run (VESKO_LONG_FAULTS=1): the client's own 10 s receive
// time-out and a 12 s partition. The device notices after 7 to 10 s and its
// first reconnection waits on the cut link (the kernel resends the opening
// packet 1, 3 and 7 s in), while the server frees the seat 11 to 14 s after
// the cut: the rejoin and the seat's end race. Either ending is the rules'
// own: back in the room and the same game, or refused as no longer a member
// (the connection error on the board), with the others playing the seat.
TEST_F(RoomFaults, LongPartitionWithTheClientsOwnTimeOut) {
  const char* wanted = std::getenv("VESKO_LONG_FAULTS");
  if (!wanted || std::string(wanted) != "1") GTEST_SKIP() << "the long run: set VESKO_LONG_FAULTS=1";
  if (!MakeWorld(FaultWorld::EPath::Namespace)) GTEST_SKIP() << m_Skip;
  StartMatch("faults-long-partition");
  if (HasFatalFailure()) return;
  HeadlessDevice& cid = Device(2);
  ASSERT_TRUE(m_World->Net().Partition(2)) << m_World->Net().LastError();
  RunFor(12s);
  ASSERT_TRUE(m_World->Net().Heal()) << m_World->Net().LastError();
  const auto& failures = Record(2).joinFailures;
  ASSERT_TRUE(m_Scenario->RunUntil([&] { return cid.Controller().IsInRoom() || !failures.empty(); }, 40s))
      << "the cut device neither rejoined nor was refused";
  ASSERT_FALSE(Record(2).disconnects.empty());
  EXPECT_EQ(Record(2).disconnects[0], EDisconnectCause::ClientTimeout);
  if (cid.Controller().IsInRoom()) {
    std::cout << "[ FAULTS   ] the long partition ended back in the room" << std::endl;
    ExpectTheSameEnd();
  } else {
    std::cout << "[ FAULTS   ] the long partition ended refused: " << Codes(failures) << std::endl;
    EXPECT_EQ(failures[0], EErrorCode::JoinFailedWithRejoinerNotFound);
    m_Scenario->Retire(cid);
    ASSERT_TRUE(m_Scenario->UntilEnded()) << "the others did not play the match to its end";
  }
  ExpectEveryClientServes();
}

TEST_F(RoomFaults, DelayAndStall) {
  if (!MakeWorld(FaultWorld::EPath::Relayed)) GTEST_SKIP() << m_Skip;
  for (int i = 0; i < 3; ++i) m_World->Relay(i).SetDelay(30ms);
  StartMatch("faults-delay");
  if (HasFatalFailure()) return;
  Faults::DelayRelay& cidRelay = m_World->Relay(2);
  cidRelay.Hold(true);
  RunFor(3s);
  cidRelay.Hold(false);
  ExpectTheSameEnd();
  ExpectNoDisconnection();
  EXPECT_GE(cidRelay.Accepted(), 2) << "the session and the room connection went through the relay";
  ExpectEveryClientServes();
}

TEST_F(RoomFaults, KilledServer) {
  if (!MakeWorld(FaultWorld::EPath::Loopback)) GTEST_SKIP() << m_Skip;
  StartMatch("faults-kill");
  if (HasFatalFailure()) return;
  m_World->KillServer();
  RunFor(1s);
  ASSERT_TRUE(m_World->StartServerAgain()) << m_World->FailureReason();
  // Every device either sits in the room again or ended on an error path.
  auto settled = [&](int i) {
    const auto& failures = Record(i).joinFailures;
    return (Device(i).Controller().IsInRoom() && Record(i).created > 0) || !Record(i).createFailures.empty() ||
           std::count(failures.begin(), failures.end(), EErrorCode::JoinFailedWithRejoinerNotFound) > 0;
  };
  ASSERT_TRUE(m_Scenario->RunUntil([&] { return settled(0) && settled(1) && settled(2); }, 40s))
      << "a device neither rejoined nor ended on an error path";
  int recreators = 0;
  for (int i = 0; i < 3; ++i) {
    const ConnectionRecord& record = Record(i);
    ASSERT_FALSE(record.disconnects.empty()) << Device(i).Name() << " never noticed";
    EXPECT_EQ(record.disconnects[0], EDisconnectCause::Exception) << Device(i).Name();
    if (record.created > 0) {
      ++recreators;
      EXPECT_TRUE(Device(i).Facade().IsMaster()) << Device(i).Name() << " made the room but is not its master";
      const auto options = Device(i).Controller().GetRoomOptions();
      ASSERT_TRUE(options);
      EXPECT_FALSE(options->IsOpen) << "the room made again is closed";
      EXPECT_FALSE(options->IsVisible) << "the room made again is invisible";
      continue;
    }
    // The error paths: the new room has no seat of this device, or the
    // name was taken when it made the room too.
    const bool notFound = std::count(record.joinFailures.begin(), record.joinFailures.end(),
                                     EErrorCode::JoinFailedWithRejoinerNotFound) > 0;
    const bool taken = std::count(record.createFailures.begin(), record.createFailures.end(),
                                  EErrorCode::GameIdAlreadyExists) > 0;
    EXPECT_TRUE(notFound || taken) << Device(i).Name() << " ended on no expected error path: join failures "
                                   << Codes(record.joinFailures) << ", create failures "
                                   << Codes(record.createFailures);
    EXPECT_FALSE(Device(i).Controller().IsInRoom()) << Device(i).Name();
  }
  EXPECT_EQ(recreators, 1) << "exactly the first rejoiner makes the room again";
  EXPECT_TRUE(m_Log.Contains("Attempting to rejoin room faults-kill"));
  // The one in the room plays the match to its end with every other seat.
  for (int i = 0; i < 3; ++i) {
    if (Record(i).created == 0) continue;
    HeadlessDevice& host = Device(i);
    for (int j = 0; j < 3; ++j)
      if (j != i) m_Scenario->Retire(Device(j));
    ASSERT_TRUE(m_Scenario->RunUntil([&] { return host.Ended(); }, 180s)) << host.Name() << "'s match did not end";
    for (int j = 0; j < 3; ++j) EXPECT_TRUE(host.Data()->GetPlayerById(Device(j).Name())) << "a seat was lost";
  }
  // Devices retired from the frames are served once more.
  for (int j = 0; j < 3; ++j) m_Scenario->Retire(Device(j));
  const auto devices = m_Scenario->Devices();
  E2E::DevicePump pump;
  EXPECT_TRUE(pump.Until(devices, [&] {
    return std::all_of(devices.begin(), devices.end(),
                       [](const HeadlessDevice* d) { return d->Controller().IsConnectedAndReady(); });
  })) << "a device's client no longer reaches the service";
}

}  // namespace
