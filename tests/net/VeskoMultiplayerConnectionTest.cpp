// The facade's connection: building the controller over a client, the
// version it connects with, the game's connection handler, and the
// reconnection schedule on a clock the test turns.

#include <gtest/gtest.h>

#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "engine/core/Prefs.h"
#include "engine/runtime/Time.h"
#include "net/VeskoMultiplayer.h"
#include "net/VeskoRellixConnectionHandler.h"
#include "net/rellix/support/FakeRellixClient.h"
#include "support/TestSupport.h"

namespace {

using Qzt::Network::EDisconnectCause;
using Qzt::Network::Rellix::EClientState;
using Qzt::Network::Rellix::EServiceDisconnectCause;
using Qzt::Network::Rellix::IConnectionCallbacks;
using Vesko::VeskoMultiplayer;
using Vesko::Network::VeskoRellixConnectionHandler;

// A controller whose connection answers are set by the test.
class ScriptedConnection : public Qzt::Network::MockMultiplayerController {
public:
  bool Connect() override { return Record("Connect", connectAnswer); }
  bool Reconnect() override { return Record("Reconnect", reconnectAnswer); }
  void Disconnect() override { calls.push_back("Disconnect"); }
  bool IsConnectedAndReady() const override { return ready; }

  // Raises the event the facade listens to and touches nothing else. `ready` keeps its value, so a
  // test that wants the link to look up or down again has to set it itself.
  void Drop(EDisconnectCause cause) { OnDisconnectedEvent.Invoke(cause, Qzt::Network::ToString(cause)); }

  std::vector<std::string> calls;
  bool connectAnswer = true;
  bool reconnectAnswer = true;
  bool ready = false;

private:
  // Logs the call before giving the scripted answer, so a refused call still shows up in `calls`
  // and tests can compare the whole sequence, failures included.
  bool Record(const char* call, bool answer) {
    calls.emplace_back(call);
    return answer;
  }
};

// Runs the facade without any service client: all it learns comes from events raised on `room` and
// the answers set there, and all it does lands in `room->calls`.
class ReconnectionSchedule : public ::testing::Test {
protected:
  void SetUp() override {
    // The clock is static and shared by all tests in the process, so each test starts it afresh
    // here and TearDown hands real time back. Due times such as 1.5 hold only from this reset.
    Engine::Time::ResetForTests();
    multiplayer.SetController(room);
  }
  void TearDown() override { Engine::Time::UseManualRealtime(false); }

  // Takes an absolute time and turns it into the step that AdvanceRealtime wants: At(1.5) after
  // At(1.0) advances by 0.5. Then it ticks exactly once, so one call can show at most one tick's
  // worth of work. Use rising times within a test.
  void At(double seconds) {
    Engine::Time::AdvanceRealtime(seconds - Engine::Time::realtimeSinceStartup());
    multiplayer.Tick();
  }
  void HaveConnected() { room->OnConnectedEvent.Invoke(); }

  std::shared_ptr<ScriptedConnection> room = std::make_shared<ScriptedConnection>();
  VeskoMultiplayer multiplayer{nullptr};
  // Being the last member, it starts capturing after the facade is built but before SetUp runs, so
  // everything logged from SetController onwards can be searched.
  Testing::LogCapture log;
};

TEST_F(ReconnectionSchedule, DisconnectionsThisDeviceAskedForScheduleNothing) {
  HaveConnected();
  for (EDisconnectCause cause : {EDisconnectCause::DisconnectByClientLogic, EDisconnectCause::None}) {
    room->Drop(cause);
    // A negative timestamp means that no attempt is scheduled; the other tests rely on the same
    // convention.
    EXPECT_LT(multiplayer.NextReconnectScheduleTimestamp(), 0) << Qzt::Network::ToString(cause);
  }
  // Far beyond any due time this schedule could have set, so an empty call list means the attempt
  // was never planned, not that it is still waiting.
  At(100);
  EXPECT_TRUE(room->calls.empty());
  EXPECT_TRUE(log.Contains("[VeskoMultiplayer] _OnDisconnected: DisconnectByClientLogic"));
}

TEST_F(ReconnectionSchedule, NoAttemptBeforeTheFirstConnectionHoweverTheScheduleStands) {
  room->Drop(EDisconnectCause::ServerTimeout);
  EXPECT_DOUBLE_EQ(multiplayer.NextReconnectScheduleTimestamp(), 1.5) << "counted from no attempt yet (-1)";
  // The entry is overdue by now, but this tick neither runs it nor discards it. It stays pending,
  // which is why the tick at 10.1 reconnects without a second drop once the first connection has
  // been reported.
  At(10);
  EXPECT_TRUE(room->calls.empty());
  HaveConnected();
  EXPECT_TRUE(multiplayer.HasConnected());
  At(10.1);
  EXPECT_EQ(room->calls, (std::vector<std::string>{"Reconnect"}));
  EXPECT_TRUE(log.Contains("[VeskoMultiplayer] Attempting to reconnect"));
}

TEST_F(ReconnectionSchedule, TheNextAttemptFallsDueTwoAndAHalfSecondsAfterThePreviousOneAtOnceWhenThatWasLongAgo) {
  HaveConnected();
  // No attempt has been made yet, so the due time is -1 + 2.5 = 1.5. The tick at 1.0 is too early,
  // and the one at exactly 1.5 already counts as due.
  room->Drop(EDisconnectCause::ServerTimeout);
  At(1.0);
  EXPECT_TRUE(room->calls.empty()) << "due at 1.5";
  At(1.5);
  ASSERT_EQ(room->calls.size(), 1u) << "the first attempt, at 1.5";
  room->Drop(EDisconnectCause::ClientTimeout);
  // The attempt ran at 1.5, so the next is due at 1.5 + 2.5 = 4.0. The delay counts from the
  // previous attempt and not from the drop, and a further drop does not move it.
  EXPECT_DOUBLE_EQ(multiplayer.NextReconnectScheduleTimestamp(), 4.0);
  room->Drop(EDisconnectCause::ServerTimeout);
  EXPECT_DOUBLE_EQ(multiplayer.NextReconnectScheduleTimestamp(), 4.0) << "one attempt pending at most";
  At(3.9);
  EXPECT_EQ(room->calls.size(), 1u);
  At(4.0);
  EXPECT_EQ(room->calls.size(), 2u);

  At(500);
  room->Drop(EDisconnectCause::ServerTimeout);
  // The last attempt was at 4.0, giving 4.0 + 2.5 = 6.5. That lies behind the clock at 500, so the
  // very next tick runs it; the timestamp itself is not raised to the present.
  EXPECT_DOUBLE_EQ(multiplayer.NextReconnectScheduleTimestamp(), 6.5) << "long ago: due at once";
  At(500.01);
  EXPECT_EQ(room->calls.size(), 3u);
}

TEST_F(ReconnectionSchedule, AFailedReconnectFallsBackToDisconnectAndConnect) {
  struct Case {
    bool connectAnswer;
    bool retryScheduled;  // 2.5 s from this attempt
  };
  // Both cases share one facade and one clock, so the second starts from the first one's attempt.
  // The first attempt runs at 10; the second drop is then due at 12.5 and runs at 20. A step of 10
  // seconds always clears the 2.5 second gap.
  for (const Case& c : {Case{true, false}, Case{false, true}}) {
    room->calls.clear();
    room->reconnectAnswer = false;
    room->connectAnswer = c.connectAnswer;
    HaveConnected();
    room->Drop(EDisconnectCause::Exception);
    At(Engine::Time::realtimeSinceStartup() + 10);
    // The order matters: the cheap Reconnect is tried first, and only its refusal leads to closing
    // the session and opening a new one.
    EXPECT_EQ(room->calls, (std::vector<std::string>{"Reconnect", "Disconnect", "Connect"}));
    if (!c.retryScheduled) {
      EXPECT_LT(multiplayer.NextReconnectScheduleTimestamp(), 0);
    } else {
      // A refused Connect is planned again from the attempt just made: 20 + 2.5 = 22.5. A Connect
      // that started leaves nothing scheduled, because its outcome will arrive as an event.
      EXPECT_DOUBLE_EQ(multiplayer.NextReconnectScheduleTimestamp(), Engine::Time::realtimeSinceStartup() + 2.5);
    }
  }
}

TEST_F(ReconnectionSchedule, AnExpiredTicketDisconnectsAndConnectsWithoutAReconnect) {
  HaveConnected();
  room->Drop(EDisconnectCause::AuthenticationTicketExpired);
  // Reconnect would still answer true here, so its absence from the calls comes from the cause
  // alone. With Connect refused at 2, the retry falls due at 2 + 2.5 = 4.5.
  room->connectAnswer = false;
  At(2);
  EXPECT_EQ(room->calls, (std::vector<std::string>{"Disconnect", "Connect"}));
  EXPECT_TRUE(log.Contains("[VeskoMultiplayer] Auth ticket was expired: disconnect and connect again"));
  EXPECT_DOUBLE_EQ(multiplayer.NextReconnectScheduleTimestamp(), 4.5) << "Connect did not start";
  // The cause is used once: the retry is an ordinary reconnection.
  At(4.5);
  // Reconnect answers true this time, so the attempt stops there and it is the last call logged.
  // Had the expired cause been kept, the last entry would be Connect.
  EXPECT_EQ(room->calls.back(), "Reconnect");
}

TEST_F(ReconnectionSchedule, AnAttemptDueWhileConnectedAgainLeavesTheConnectionAlone) {
  HaveConnected();
  room->Drop(EDisconnectCause::ServerTimeout);
  // Set after the drop, as if the link had come back by itself before the attempt fell due. The
  // tick asks IsConnectedAndReady first, makes no call and clears the entry instead of postponing
  // it.
  room->ready = true;
  At(3);
  EXPECT_TRUE(room->calls.empty());
  EXPECT_LT(multiplayer.NextReconnectScheduleTimestamp(), 0);
}

// A connection counts as good only when it is ready and was made with the wanted version. With the
// same version the second call does nothing; with another one the facade disconnects and connects
// again.
TEST_F(ReconnectionSchedule, ConnectIfNeededKeepsTheVersionForAControllerInstalledWithoutAClient) {
  multiplayer.ConnectIfNeeded("4_LocalPlay");
  EXPECT_EQ(multiplayer.MultiplayerVersion(), "4_LocalPlay");
  room->ready = true;
  multiplayer.ConnectIfNeeded("4_LocalPlay");
  EXPECT_EQ(room->calls, (std::vector<std::string>{"Connect"}));
  // The script stays `ready` through the Disconnect, and Connect is called all the same: the
  // facade does not check in between but leaves it to the controller to accept or refuse.
  multiplayer.ConnectIfNeeded("4");
  EXPECT_EQ(room->calls, (std::vector<std::string>{"Connect", "Disconnect", "Connect"}));
  EXPECT_TRUE(log.Contains("[VeskoMultiplayer] Disconnecting: version we want is 4, have 4_LocalPlay"));
  EXPECT_EQ(multiplayer.MultiplayerVersion(), "4");
}

// [SECTION] Over the service client

class FacadeOverClient : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Time::ResetForTests();
    // Prefs go first because the store installed next reads from them. A region left there by
    // another test would send the handler down the fixed-region path and change the expected
    // client calls.
    Engine::Prefs::DeleteAll();
    Qzt::Storage::PersistentStorage::Init(std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>());
    multiplayer.InitNetworking(client);
  }
  void TearDown() override {
    // The store is global too; removing it keeps later tests from reading through this one.
    Qzt::Storage::PersistentStorage::Init(nullptr);
    Engine::Time::UseManualRealtime(false);
  }

  // The test keeps its own share of the client, so it can script callbacks and still read the
  // counters after Cleanup has let the facade's side go.
  std::shared_ptr<NetTesting::FakeRellixClient> client = std::make_shared<NetTesting::FakeRellixClient>();
  VeskoMultiplayer multiplayer{nullptr};
  Testing::LogCapture log;
};

TEST_F(FacadeOverClient, InitNetworkingBuildsTheControllerOnceAndTickDeliversTheClientsCallbacks) {
  EXPECT_FALSE(multiplayer.IsLocal());
  EXPECT_EQ(client->TargetCount(), 5u) << "five handlers registered";
  EXPECT_FALSE(client->Offline) << "the game's handler switches offline mode off";
  EXPECT_EQ(&multiplayer.Controller(), multiplayer.ControllerPtr().get());
  EXPECT_NE(&multiplayer.Controller(), &multiplayer.MockController());
  EXPECT_FALSE(multiplayer.IsMaster()) << "no local member outside a room";

  // A second call is refused whole: the new client is not adopted, and the first keeps its five
  // handlers without any being registered twice.
  multiplayer.InitNetworking(std::make_shared<NetTesting::FakeRellixClient>());
  EXPECT_TRUE(log.Contains("[VeskoMultiplayer] InitNetworking: Already initialized - call Cleanup first"));
  EXPECT_EQ(client->TargetCount(), 5u);

  // Queued callbacks do nothing until Tick pumps the client, hence the false just below. One Tick
  // then delivers both the connection and the event, and a code such as 7 ends up in the game
  // queue.
  client->QueueConnection([](IConnectionCallbacks& c) { c.OnConnected(); });
  client->QueueEvent({7, Engine::ToBytes("x"), 3});
  EXPECT_FALSE(multiplayer.HasConnected());
  multiplayer.Tick();
  EXPECT_TRUE(multiplayer.HasConnected());
  const auto message = multiplayer.DequeueNetworkMessage();
  ASSERT_TRUE(message);
  EXPECT_EQ(message->Code, 7);
  EXPECT_EQ(message->SenderActorNumber, 3);

  // The service reports its own cause type. It has to come through translated to the facade's
  // enum, since that value decides whether a reconnection is scheduled.
  client->QueueConnection([](IConnectionCallbacks& c) { c.OnDisconnected(EServiceDisconnectCause::ServerTimeout); });
  multiplayer.Tick();
  EXPECT_TRUE(log.Contains("[VeskoMultiplayer] _OnDisconnected: ServerTimeout"));
  EXPECT_GE(multiplayer.NextReconnectScheduleTimestamp(), 0);

  multiplayer.Cleanup();
  EXPECT_EQ(client->TargetCount(), 0u);
  EXPECT_TRUE(multiplayer.IsLocal());
}

TEST_F(FacadeOverClient, ConnectIfNeededConnectsWithTheVersionAndSwitchesVersionsByReconnecting) {
  multiplayer.ConnectIfNeeded("4_LocalPlay");
  // The client notes the version at the moment of connecting, so this fails if the facade sets the
  // version only after calling Connect.
  EXPECT_EQ(client->VersionsAtConnect, (std::vector<std::string>{"4_LocalPlay"})) << "the version is in place first";
  EXPECT_LT(multiplayer.NextReconnectScheduleTimestamp(), 0) << "a started connect clears the schedule";

  client->BeConnected();
  client->Calls.clear();
  multiplayer.ConnectIfNeeded("4_LocalPlay");
  EXPECT_TRUE(client->Calls.empty()) << "connected with that version already";

  multiplayer.ConnectIfNeeded("4");
  EXPECT_TRUE(log.Contains("[VeskoMultiplayer] Disconnecting: version we want is 4, have 4_LocalPlay"));
  EXPECT_EQ(client->Calls.front(), "Disconnect");
  // The handler already holds the new version although its connect was refused, so a later attempt
  // from the schedule uses "4" and not the old one.
  EXPECT_EQ(multiplayer.ConnectionHandler()->MultiplayerVersion(), "4");
  EXPECT_EQ(multiplayer.MultiplayerVersion(), "4");

  // The client still counts as connected until the disconnection lands:
  // the connect is refused and the schedule stays for Tick.
  EXPECT_GE(multiplayer.NextReconnectScheduleTimestamp(), 0);
  // Plays the disconnection landing. The version already matches, so it is the lost readiness
  // alone that makes the repeated call connect, and the started connect clears the schedule.
  client->ConnectedAndReady = false;
  client->ClientState = EClientState::Disconnected;
  multiplayer.ConnectIfNeeded("4");
  EXPECT_EQ(client->VersionsAtConnect.back(), "4");
  EXPECT_LT(multiplayer.NextReconnectScheduleTimestamp(), 0);
}

TEST_F(FacadeOverClient, TheGamesHandlerRefusesWithoutAVersionAndTakesTheRegionFromStorage) {
  VeskoRellixConnectionHandler& handler = *multiplayer.ConnectionHandler();
  EXPECT_FALSE(handler.Connect());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                           "MultiplayerVersion was null/empty - make sure this is set before calling Connect"));
  handler.SetMultiplayerVersion("");
  EXPECT_FALSE(handler.Connect());
  // Both refusals come before the client is touched, so not even ClearBestRegion may have been
  // called.
  EXPECT_TRUE(client->Calls.empty());

  handler.SetMultiplayerVersion("4");
  EXPECT_TRUE(handler.Connect());
  // Without a stored region the remembered best region is cleared before connecting, so that the
  // choice is made anew. With "eu" stored, further down, FixedRegion is set and the clearing is
  // left out.
  EXPECT_EQ(client->Calls, (std::vector<std::string>{"ClearBestRegion", "ConnectUsingSettings"}));
  EXPECT_FLOAT_EQ(client->Settings().KeepAliveInBackground, 5.0f);

  Qzt::Storage::PersistentStorage::SetString(VeskoRellixConnectionHandler::kRegionKey, "eu");
  client->Calls.clear();
  EXPECT_TRUE(handler.Connect());
  EXPECT_EQ(client->Settings().FixedRegion, "eu");
  EXPECT_EQ(client->Calls, (std::vector<std::string>{"ConnectUsingSettings"}));
}

// The handler compares the version it last connected with to the one set now. ReconnectToMaster
// resumes the old session and would keep its version, so after a switch the handler must connect
// in full.
TEST_F(FacadeOverClient, AReconnectionAfterAVersionSwitchOpensASessionOnTheNewVersion) {
  VeskoRellixConnectionHandler& handler = *multiplayer.ConnectionHandler();
  handler.SetMultiplayerVersion("4_LocalPlay");
  ASSERT_TRUE(handler.Connect());
  client->Calls.clear();
  EXPECT_TRUE(handler.Reconnect());
  EXPECT_EQ(client->Calls, (std::vector<std::string>{"ReconnectToMaster"})) << "the same version: the service's reconnect";
  handler.SetMultiplayerVersion("4");
  client->Calls.clear();
  EXPECT_TRUE(handler.Reconnect());
  EXPECT_EQ(client->Calls.back(), "ConnectUsingSettings");
  EXPECT_EQ(client->VersionsAtConnect.back(), "4");
}

TEST_F(FacadeOverClient, AProcessWithoutAStoreConnectsToTheBestRegion) {
  // Removes the store after InitNetworking has run. The region is looked up at connect time, and a
  // missing store has to behave like a store without a region.
  Qzt::Storage::PersistentStorage::Init(nullptr);
  multiplayer.ConnectIfNeeded("4");
  EXPECT_EQ(client->Calls, (std::vector<std::string>{"ClearBestRegion", "ConnectUsingSettings"}));
}

// Readiness needs both the client's flag and a settled state. The table holds the flag true and
// varies the state; the end keeps a good state, Joined, and takes the flag away.
TEST_F(FacadeOverClient, TheGamesHandlerIsReadyOnlyWhereRoomOperationsCanRun) {
  const VeskoRellixConnectionHandler& handler = *multiplayer.ConnectionHandler();
  client->ConnectedAndReady = true;
  const std::vector<std::pair<EClientState, bool>> table = {
      {EClientState::ConnectedToMaster, true}, {EClientState::JoinedLobby, true}, {EClientState::Joined, true},
      {EClientState::Joining, false},          {EClientState::JoiningLobby, false},
      {EClientState::Leaving, false},          {EClientState::ConnectingToMaster, false},
  };
  for (const auto& [state, ready] : table) {
    client->ClientState = state;
    EXPECT_EQ(handler.IsConnectedAndReady(), ready) << static_cast<int>(state);
  }
  client->ConnectedAndReady = false;
  client->ClientState = EClientState::Joined;
  EXPECT_FALSE(handler.IsConnectedAndReady());
}

TEST_F(FacadeOverClient, TheRegionComesWithoutItsWildcardSuffix) {
  const std::vector<std::pair<std::string, std::string>> table = {
      {"", ""}, {"local", "local"}, {"eu/*", "eu"}, {"us/*/*", "us"}};
  for (const auto& [region, expected] : table) {
    client->Region = region;
    EXPECT_EQ(multiplayer.Controller().GetRegion(), expected) << region;
  }
}

TEST(VeskoMultiplayerOffline, WithoutInitNetworkingItMakesNoClientAndConnectsNowhere) {
  Testing::LogCapture log;
  VeskoMultiplayer multiplayer(nullptr);
  // With no client the facade reports an error instead of connecting its offline mock. The Tick
  // that follows must also cope with having no client to pump.
  multiplayer.ConnectIfNeeded("4");
  multiplayer.Tick();
  EXPECT_EQ(multiplayer.Client(), nullptr);
  EXPECT_TRUE(multiplayer.IsLocal());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "ConnectIfNeeded: no room-service controller to connect"));
}

}  // namespace
