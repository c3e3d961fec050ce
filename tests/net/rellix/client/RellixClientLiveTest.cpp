// The client against a real room server started for each test, with two or
// three clients in this process.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "net/rellix/client/ClientPeer.h"
#include "support/RoomServer.h"

namespace {

using namespace RellixTesting;
using namespace std::chrono_literals;

// Every test gets its own server, so room names and actor numbers start afresh. The helpers build
// on one another: a peer is made, connected, and then creates a room or joins one. Each of the
// connected steps ends by clearing the records, so a test's first look at the calls shows only
// what it caused itself.
class RellixClientLive : public ::testing::Test {
protected:
  void SetUp() override {
    m_Server = std::make_unique<Testing::RoomServer>();
    // The skip must be asked before the running check: a machine that cannot run the server skips
    // the test, while a server that should have started and did not fails it.
    if (!m_Server->SkipReason().empty()) GTEST_SKIP() << m_Server->SkipReason();
    ASSERT_TRUE(m_Server->IsRunning()) << m_Server->FailureReason();
  }

  // The peer is not connected yet, for tests that change its settings or watch the connection
  // open.
  std::unique_ptr<ClientPeer> NewPeer(const std::string& userId, const std::string& version = "4") {
    return std::make_unique<ClientPeer>(m_Server->Address(), userId, version);
  }

  // Connected and ready, the calls so far forgotten.
  std::unique_ptr<ClientPeer> Connected(const std::string& userId, const std::string& version = "4") {
    auto peer = NewPeer(userId, version);
    EXPECT_TRUE(peer->Client.ConnectUsingSettings());
    // A disconnect ends the wait as well, so a refused connection fails quickly. The checks here
    // are EXPECT because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(Pump({peer.get()}, [&] { return peer->Has("OnConnectedToMaster") || peer->Disconnected; }))
        << "no welcome";
    EXPECT_TRUE(peer->Client.IsConnectedAndReady()) << m_Server->Log();
    peer->Forget();
    return peer;
  }

  // With a player time-to-live of 0 a lost member's seat is not kept; tests about rejoining pass a
  // larger one. The empty-room time-to-live of 0 lets a room vanish once nobody is in it, which
  // the tests that reuse a name or need a gone room rely on.
  static RoomOptions Options(int playerTtl = 0) {
    RoomOptions options;
    options.MaxPlayers = 6;
    options.PlayerTtl = playerTtl;
    options.EmptyRoomTtl = 0;
    options.PublishUserId = true;
    return options;
  }

  static void Create(ClientPeer& peer, const std::string& name, const RoomOptions& options = Options(),
                     const TypedLobby& lobby = {}) {
    ASSERT_TRUE(peer.Client.OpCreateRoom(name, options, lobby));
    // A taken name also ends the wait, and the room check after it then fails. A refusal with
    // another code runs into the time limit. As in any void helper, a fatal failure returns from
    // here only and does not stop the calling test.
    ASSERT_TRUE(Pump({&peer}, [&] { return peer.Has("OnJoinedRoom") || peer.CountOf("OnCreateRoomFailed 32766"); }));
    ASSERT_TRUE(peer.Client.InRoom());
    peer.Forget();
  }

  // Joins `joiner` to the room `host` is in, and waits until the host saw it.
  static void Join(ClientPeer& joiner, ClientPeer& host, const std::string& name) {
    // The number of entries is taken before the join, so an entry the host recorded earlier cannot
    // end the wait.
    const auto entered = host.Entered.size();
    ASSERT_TRUE(joiner.Client.OpJoinRoom(name));
    // Both are serviced, since the host learns of the newcomer only through its own callbacks. A
    // third member of the room is not serviced or cleared here and has to be handled by the test.
    ASSERT_TRUE(Pump({&joiner, &host}, [&] { return joiner.Has("OnJoinedRoom") && host.Entered.size() > entered; }))
        << "calls of the joiner: " << (joiner.Calls.empty() ? "none" : joiner.Calls.back());
    joiner.Forget();
    host.Forget();
  }

  std::unique_ptr<Testing::RoomServer> m_Server;
};

TEST_F(RellixClientLive, ConnectsWithAWelcome) {
  auto peer = NewPeer("ann");
  EXPECT_EQ(peer->Client.State(), EClientState::Disconnected);
  // Before the first session there is no server time to build on, and 0 is returned.
  EXPECT_EQ(peer->Client.ServerTime(), 0.0);
  ASSERT_TRUE(peer->Client.ConnectUsingSettings());
  EXPECT_EQ(peer->Client.State(), EClientState::ConnectingToMaster);
  EXPECT_FALSE(peer->Client.ConnectUsingSettings()) << "a second session while one opens";
  ASSERT_TRUE(Pump({peer.get()}, [&] { return peer->Has("OnConnectedToMaster") || peer->Disconnected; }));
  // Comparing the whole list proves the order and also that no further call came.
  EXPECT_EQ(peer->Calls, (std::vector<std::string>{"OnConnected", "OnConnectedToMaster"}));
  EXPECT_EQ(peer->Client.State(), EClientState::ConnectedToMaster);
  EXPECT_TRUE(peer->Client.IsConnectedAndReady());
  EXPECT_EQ(peer->Client.UserId(), "ann");
  EXPECT_EQ(peer->Client.CloudRegion(), "local");
  EXPECT_EQ(peer->Client.Limits().MaxEventData, 1048576u);
  EXPECT_GT(peer->Client.ServerTime(), 1.6e9) << "seconds since the Unix epoch";
  EXPECT_FALSE(peer->Client.InRoom());
  EXPECT_EQ(peer->Client.CurrentRoom(), nullptr);
  // An actor number of -1 means that the client is in no room.
  EXPECT_EQ(peer->Actor(), -1);
  EXPECT_EQ(peer->Client.LocalPlayer().UserId, "ann");
  EXPECT_EQ(peer->Client.LocalPlayer().NickName, "Nick ann");
}

TEST_F(RellixClientLive, ServerChoosesAUserIdWhenNoneIsGiven) {
  auto peer = Connected("");
  EXPECT_EQ(peer->Client.UserId().size(), 24u) << peer->Client.UserId();
}

TEST_F(RellixClientLive, ANicknameThatIsNotUtf8IsMendedNotThrown) {
  auto peer = NewPeer("ann");
  // The bytes 0xff and 0xfe occur in no valid UTF-8 text. The name is replaced before connecting,
  // because it is sent with the connection.
  peer->Client.Settings().NickName = "Ann\xff\xfe";
  ASSERT_TRUE(peer->Client.ConnectUsingSettings());
  ASSERT_TRUE(Pump({peer.get()}, [&] { return peer->Has("OnConnectedToMaster") || peer->Disconnected; }));
  EXPECT_TRUE(peer->Client.IsConnectedAndReady());
  // Searching backwards from position 0 tests whether the name starts with "Ann". What takes the
  // place of the bad bytes is left open.
  EXPECT_EQ(peer->Client.LocalPlayer().NickName.rfind("Ann", 0), 0u);
}

TEST_F(RellixClientLive, CreatesAndJoinsByName) {
  auto ann = Connected("ann");
  auto bob = Connected("bob");
  RoomOptions options = Options();
  options.CustomRoomProperties = {{"C0", std::int32_t{3}}, {"title", std::string("x")}};
  // Only C0 is shown to the lobby. The title stays a property of the room, which members see and
  // the lobby does not.
  options.CustomRoomPropertiesForLobby = {"C0"};
  // Set while outside a room, so the client has to keep it until the join; the check after the
  // join looks for the value 4.
  ann->Client.SetLocalPlayerProperties({{"seat", std::int32_t{4}}});
  ASSERT_TRUE(ann->Client.OpCreateRoom("1234", options, TypedLobby{"VeskoLobby", 2}));
  // The state changes in the call itself, before any answer. That is how the next operation can be
  // refused on the spot by its return value.
  EXPECT_EQ(ann->Client.State(), EClientState::Joining);
  EXPECT_FALSE(ann->Client.OpJoinRoom("other")) << "one matchmaking operation at a time";
  ASSERT_TRUE(Pump({ann.get()}, [&] { return ann->Has("OnJoinedRoom"); }));
  // The creator hears both calls, created before joined. A member who merely joins hears only the
  // second.
  EXPECT_EQ(ann->Calls, (std::vector<std::string>{"OnCreatedRoom", "OnJoinedRoom"}));
  EXPECT_EQ(ann->Client.State(), EClientState::Joined);
  const ServiceRoom* room = ann->Client.CurrentRoom();
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->Name, "1234");
  EXPECT_EQ(room->Lobby.Name, "VeskoLobby");
  EXPECT_EQ(room->Lobby.Type, 2);
  EXPECT_EQ(room->MaxPlayers, 6);
  EXPECT_EQ(room->MasterClientId, 1);
  EXPECT_EQ(room->CustomProperties, options.CustomRoomProperties);
  EXPECT_EQ(room->PropertiesListedInLobby, std::vector<std::string>{"C0"});
  EXPECT_EQ(ann->Actor(), 1);
  EXPECT_TRUE(ann->Client.LocalPlayer().IsMasterClient);
  EXPECT_EQ(ann->Client.LocalPlayer().CustomProperties.at("seat"), PropertyValue{std::int32_t{4}})
      << "properties set before joining travel with the join";
  EXPECT_FALSE(ann->Client.ReconnectionToken("1234").empty());
  ann->Forget();

  Join(*bob, *ann, "1234");
  EXPECT_EQ(bob->Actor(), 2);
  EXPECT_FALSE(bob->Client.LocalPlayer().IsMasterClient);
  ASSERT_EQ(bob->Client.CurrentRoom()->Players.size(), 2u);
  EXPECT_EQ(bob->Client.CurrentRoom()->Players.at(1).UserId, "ann");
  EXPECT_EQ(bob->Client.CurrentRoom()->Players.at(1).NickName, "Nick ann");
  // The flag depends on who looks: in bob's copy of the room actor 1 is a remote player and actor
  // 2 is himself.
  EXPECT_FALSE(bob->Client.CurrentRoom()->Players.at(1).IsLocal);
  EXPECT_TRUE(bob->Client.CurrentRoom()->Players.at(2).IsLocal);
  ASSERT_EQ(ann->Client.CurrentRoom()->Players.size(), 2u);
  EXPECT_EQ(ann->Client.CurrentRoom()->Players.at(2).UserId, "bob");
  EXPECT_EQ(ann->Client.CurrentRoom()->PlayerCount, 2);
}

TEST_F(RellixClientLive, RefusalsCarryTheServiceCode) {
  auto ann = Connected("ann");
  auto bob = Connected("bob");
  // The third client differs only in its game version, which keeps its rooms apart from those of
  // the other two.
  auto cid = Connected("cid", "4_android");
  Create(*ann, "5555");

  // A taken name fails and joins nothing.
  ASSERT_TRUE(bob->Client.OpCreateRoom("5555", Options(), {}));
  // Any call ends the wait, so an unexpected answer shows up in the comparison below and not as a
  // timeout.
  ASSERT_TRUE(Pump({bob.get()}, [&] { return !bob->Calls.empty(); }));
  EXPECT_EQ(bob->Calls, std::vector<std::string>{"OnCreateRoomFailed 32766"});
  EXPECT_FALSE(bob->Client.InRoom());
  // A refusal brings the state back from joining to connected, so the next operation is accepted
  // without a reconnect.
  EXPECT_EQ(bob->Client.State(), EClientState::ConnectedToMaster);
  bob->Forget();

  ASSERT_TRUE(bob->Client.OpJoinRoom("nope"));
  ASSERT_TRUE(Pump({bob.get()}, [&] { return !bob->Calls.empty(); }));
  EXPECT_EQ(bob->Calls, std::vector<std::string>{"OnJoinRoomFailed 32758"});

  // The same code lives apart in another game version.
  ASSERT_TRUE(cid->Client.OpJoinRoom("5555"));
  ASSERT_TRUE(Pump({cid.get()}, [&] { return !cid->Calls.empty(); }));
  EXPECT_EQ(cid->Calls, std::vector<std::string>{"OnJoinRoomFailed 32758"});
  cid->Forget();
  // Creating the same name succeeds where bob was refused, and the creator is actor 1, so this is
  // a second room.
  Create(*cid, "5555");
  EXPECT_EQ(cid->Client.CurrentRoom()->Name, "5555");
  EXPECT_EQ(cid->Actor(), 1);
}

TEST_F(RellixClientLive, RandomJoinMatchesTheFilterOrFails) {
  auto ann = Connected("ann");
  auto bob = Connected("bob");
  const TypedLobby lobby{"VeskoLobby", 2};
  RoomOptions options = Options();
  options.CustomRoomProperties = {{"C0", std::int32_t{1}}, {"C1", std::int32_t{2}}, {"hidden", std::int32_t{7}}};
  options.CustomRoomPropertiesForLobby = {"C0", "C1"};
  // The empty name leaves the choice to the server; the real name is read from the room once it is
  // joined.
  Create(*ann, "", options, lobby);
  const std::string name = ann->Client.CurrentRoom()->Name;
  EXPECT_EQ(name.size(), 10u) << "the server's choice of name";

  // The room does hold hidden = 7, but the key is not among those listed for the lobby. The filter
  // sees only C0 and C1, so the whole AND fails.
  ASSERT_TRUE(bob->Client.OpJoinRandomRoom({}, 0, lobby, "C0 = 1 AND hidden = 7"));
  ASSERT_TRUE(Pump({bob.get()}, [&] { return !bob->Calls.empty(); }));
  EXPECT_EQ(bob->Calls, std::vector<std::string>{"OnJoinRandomFailed 32760"}) << "unlisted keys never match";
  bob->Forget();

  // With C0 = 1 and C1 = 2 the first alternative C1 = 0 fails, the second C1 = 2 holds, and C0 >=
  // 0 holds, so the room matches. This covers brackets, OR and a comparison other than equality.
  ASSERT_TRUE(bob->Client.OpJoinRandomRoom({}, 0, lobby, "(C1 = 0 OR C1 = 2) AND C0 >= 0"));
  ASSERT_TRUE(Pump({bob.get()}, [&] { return !bob->Calls.empty(); }));
  EXPECT_EQ(bob->Calls, std::vector<std::string>{"OnJoinedRoom"});
  EXPECT_EQ(bob->Client.CurrentRoom()->Name, name);
}

TEST_F(RellixClientLive, RoomListsShowOnlyListedProperties) {
  auto ann = Connected("ann");
  auto bob = Connected("bob");
  const TypedLobby lobby{"VeskoLobby", 2};
  RoomOptions options = Options();
  options.CustomRoomProperties = {{"C0", std::int32_t{1}}, {"secret", std::string("s")}};
  options.CustomRoomPropertiesForLobby = {"C0"};
  Create(*ann, "4321", options, lobby);

  // The list is asked for without joining the lobby or the room; bob is merely connected.
  ASSERT_TRUE(bob->Client.OpGetCustomRoomList(lobby, "C0 = 1"));
  ASSERT_TRUE(Pump({bob.get()}, [&] { return !bob->RoomLists.empty(); }));
  ASSERT_EQ(bob->RoomLists[0].size(), 1u);
  const RoomInfo& info = bob->RoomLists[0][0];
  EXPECT_EQ(info.Name, "4321");
  EXPECT_EQ(info.PlayerCount, 1);
  EXPECT_EQ(info.MasterClientId, 1);
  EXPECT_EQ(info.MaxPlayers, 6);
  EXPECT_EQ(info.CustomProperties, (PropertyMap{{"C0", std::int32_t{1}}}));

  ASSERT_TRUE(bob->Client.OpGetCustomRoomList(lobby, "C0 = 2"));
  // The records were not cleared, so the second answer is the one at index 1. Waiting for the
  // count also tells an empty list from no answer.
  ASSERT_TRUE(Pump({bob.get()}, [&] { return bob->RoomLists.size() == 2; }));
  EXPECT_TRUE(bob->RoomLists[1].empty()) << "an empty list is an answer too";
}

TEST_F(RellixClientLive, JoinsAndLeavesALobby) {
  auto ann = Connected("ann");
  ASSERT_TRUE(ann->Client.OpJoinLobby({"VeskoLobby", 2}));
  EXPECT_EQ(ann->Client.State(), EClientState::JoiningLobby);
  ASSERT_TRUE(Pump({ann.get()}, [&] { return ann->Has("OnJoinedLobby"); }));
  EXPECT_EQ(ann->Client.State(), EClientState::JoinedLobby);
  ASSERT_TRUE(ann->Client.OpLeaveLobby());
  ASSERT_TRUE(Pump({ann.get()}, [&] { return ann->Has("OnLeftLobby"); }));
  // Leaving the lobby leads back to the connected state and keeps the session.
  EXPECT_EQ(ann->Client.State(), EClientState::ConnectedToMaster);
}

TEST_F(RellixClientLive, EventsReachOthersStampedWithTheSender) {
  auto ann = Connected("ann");
  auto bob = Connected("bob");
  auto cid = Connected("cid");
  Create(*ann, "7777");
  Join(*bob, *ann, "7777");
  Join(*cid, *ann, "7777");
  // The join helper clears only the joiner and the host, so bob still holds the call about cid's
  // arrival.
  ann->Forget();
  bob->Forget();

  const Engine::Bytes hi = Engine::ToBytes("hi");
  // No targets means everybody else in the room. The second event names actor 3 alone and has no
  // payload, so ann should count one event and cid two.
  ASSERT_TRUE(bob->Client.OpRaiseEvent(0, hi, {}, true));
  ASSERT_TRUE(bob->Client.OpRaiseEvent(200, Engine::Bytes{}, {3}, true));
  ASSERT_TRUE(Pump({ann.get(), bob.get(), cid.get()}, [&] { return ann->Events.size() == 1 && cid->Events.size() == 2; }));
  // The wait above ends as soon as the expected events are there. The extra time gives a wrong
  // one, to bob or a second to ann, the chance to show up.
  PumpFor({ann.get(), bob.get(), cid.get()}, 100ms);
  EXPECT_TRUE(bob->Events.empty()) << "the sender never gets its own event";
  ASSERT_EQ(ann->Events.size(), 1u) << "a targeted event reaches only its targets";
  EXPECT_EQ(ann->Events[0].Code, 0);
  EXPECT_EQ(ann->Events[0].CustomData, hi);
  EXPECT_EQ(ann->Events[0].Sender, 2);
  ASSERT_EQ(cid->Events.size(), 2u);
  // The event sent second is at index 1: events of one sender keep their order.
  EXPECT_EQ(cid->Events[1].Code, 200);
  EXPECT_TRUE(cid->Events[1].CustomData.empty());
  EXPECT_EQ(cid->Events[1].Sender, 2);
}

TEST_F(RellixClientLive, RefusesEventsOverTheLimits) {
  auto ann = Connected("ann");
  const Engine::Bytes small = Engine::ToBytes("x");
  EXPECT_FALSE(ann->Client.OpRaiseEvent(0, small, {}, true)) << "outside a room";
  Create(*ann, "8888");
  // The limits belong to the connected session, so they are read from the client and not written
  // down here.
  const auto& limits = ann->Client.Limits();
  // Code 200 is sent without trouble in the test above; 201 is the first one refused.
  EXPECT_FALSE(ann->Client.OpRaiseEvent(201, small, {}, true));
  EXPECT_FALSE(ann->Client.OpRaiseEvent(0, Engine::Bytes(limits.MaxEventData + 1, 7), {}, true));
  // Only the number of targets counts. All entries name actor 2, who is not in this room, and the
  // list of exactly the maximum length is still accepted below.
  EXPECT_FALSE(ann->Client.OpRaiseEvent(0, small, std::vector<int>(limits.MaxTargets + 1, 2), true));
  EXPECT_TRUE(ann->Client.OpRaiseEvent(0, Engine::Bytes(limits.MaxEventData, 7), {}, true)) << "at the limit";
  EXPECT_TRUE(ann->Client.OpRaiseEvent(0, small, std::vector<int>(limits.MaxTargets, 2), true));
  // The connection stays: the refused ones never went out.
  PumpFor({ann.get()}, 200ms);
  // The refusals are told by the return value alone, without a callback or a disconnect.
  EXPECT_TRUE(ann->Client.InRoom());
  EXPECT_FALSE(ann->Disconnected);
}

TEST_F(RellixClientLive, PropertyUpdatesArriveInOrderWithEvents) {
  auto ann = Connected("ann");
  auto bob = Connected("bob");
  Create(*ann, "2468");
  Join(*bob, *ann, "2468");

  // Two property updates with an event between them: the order in which bob hears of them is what
  // is tested. The value of 1 shifted by 40 does not fit in 32 bits, so it also shows that the
  // 64-bit type survives the trip.
  ASSERT_TRUE(ann->Client.SetRoomProperties({{"turn", std::int32_t{1}}}));
  ASSERT_TRUE(ann->Client.OpRaiseEvent(5, Engine::ToBytes("a"), {}, true));
  ASSERT_TRUE(ann->Client.SetRoomProperties({{"turn", std::int32_t{2}}, {"big", std::int64_t{1} << 40}}));
  ASSERT_TRUE(ann->Client.SetLocalPlayerProperties({{"ready", true}}));
  ASSERT_TRUE(Pump({ann.get(), bob.get()}, [&] { return bob->RoomChanges.size() == 2 && bob->Has("OnEvent 5"); }));
  ASSERT_TRUE(Pump({ann.get(), bob.get()}, [&] {
    // The peer keeps no record of changed player properties, so the wait looks into bob's copy of
    // the room.
    return bob->Client.CurrentRoom()->Players.at(1).CustomProperties.contains("ready");
  }));
  std::vector<std::string> seen;
  for (const auto& call : bob->Calls)
    if (call == "OnRoomPropertiesUpdate" || call == "OnEvent 5") seen.push_back(call);
  // Other calls are filtered out first, so that only the relation between updates and the event
  // matters.
  EXPECT_EQ(seen, (std::vector<std::string>{"OnRoomPropertiesUpdate", "OnEvent 5", "OnRoomPropertiesUpdate"}));
  // The callback carries just the changed keys, while the room holds the merged result: turn goes
  // from 1 to 2 and big is added.
  EXPECT_EQ(bob->RoomChanges[0], (PropertyMap{{"turn", std::int32_t{1}}}));
  const auto& properties = bob->Client.CurrentRoom()->CustomProperties;
  EXPECT_EQ(properties.at("turn"), PropertyValue{std::int32_t{2}});
  EXPECT_EQ(properties.at("big"), PropertyValue{std::int64_t{1} << 40});
  // The sender's own room sees the update too.
  ASSERT_TRUE(Pump({ann.get()}, [&] { return ann->RoomChanges.size() == 2; }));
  EXPECT_EQ(ann->Client.CurrentRoom()->CustomProperties, properties);

  ASSERT_TRUE(ann->Client.SetRoomIsOpen(false));
  ASSERT_TRUE(Pump({ann.get(), bob.get()}, [&] { return !bob->Client.CurrentRoom()->IsOpen; }));
}

TEST_F(RellixClientLive, MasterPassesOnLeaveOnDropAndOnRequest) {
  auto ann = Connected("ann");
  auto bob = Connected("bob");
  auto cid = Connected("cid");
  Create(*ann, "1357");
  Join(*bob, *ann, "1357");
  Join(*cid, *ann, "1357");

  // Asked for: only from the master.
  EXPECT_TRUE(bob->Client.SetMasterClient(3));
  // Bob's request was accepted by his client, which means only that it was sent. The pause gives a
  // wrong switch time to arrive before the master is checked.
  PumpFor({ann.get(), bob.get(), cid.get()}, 200ms);
  EXPECT_EQ(cid->Client.CurrentRoom()->MasterClientId, 1) << "not the master's request";
  ASSERT_TRUE(ann->Client.SetMasterClient(3));
  // Each member learns of the switch through its own callbacks, so the wait asks all three before
  // their rooms are compared.
  ASSERT_TRUE(Pump({ann.get(), bob.get(), cid.get()}, [&] { return !ann->Masters.empty() && !bob->Masters.empty() && !cid->Masters.empty(); }));
  EXPECT_EQ(bob->Masters[0].ActorNumber, 3);
  EXPECT_TRUE(cid->Client.LocalPlayer().IsMasterClient);
  EXPECT_FALSE(ann->Client.LocalPlayer().IsMasterClient);
  EXPECT_EQ(bob->Client.CurrentRoom()->MasterClientId, 3);

  // Leaving: the lowest active actor number takes over.
  ASSERT_TRUE(cid->Client.OpLeaveRoom(false));
  EXPECT_EQ(cid->Client.State(), EClientState::Leaving);
  ASSERT_TRUE(Pump({ann.get(), bob.get(), cid.get()}, [&] { return cid->Has("OnLeftRoom") && ann->Masters.size() == 2; }));
  // Actors 1 and 2 remain after 3 has left, so 1 takes over. It is ann's second entry, the first
  // being the switch to 3.
  EXPECT_EQ(ann->Masters[1].ActorNumber, 1);
  EXPECT_TRUE(ann->Client.LocalPlayer().IsMasterClient);
  EXPECT_EQ(cid->Client.State(), EClientState::ConnectedToMaster);
  EXPECT_FALSE(cid->Disconnected) << "leaving keeps the session";
  // A member who leaves for good is removed from the players, unlike an inactive one, whose entry
  // stays.
  EXPECT_FALSE(ann->Client.CurrentRoom()->Players.contains(3));

  // Dropping: the master's connection is lost.
  ann->Client.SimulateConnectionLoss();
  // Bob already has the switches to 3 and to 1 on record, so the newest entry is the one to test,
  // and a mere non-empty check would end the wait too early.
  ASSERT_TRUE(Pump({ann.get(), bob.get()}, [&] { return ann->Disconnected && !bob->Masters.empty() && bob->Masters.back().ActorNumber == 2; }));
  EXPECT_EQ(*ann->Disconnected, EServiceDisconnectCause::Exception);
  EXPECT_TRUE(bob->Client.LocalPlayer().IsMasterClient);
}

TEST_F(RellixClientLive, KickedMemberLeavesTheRoomButStaysConnected) {
  auto ann = Connected("ann");
  auto bob = Connected("bob");
  Create(*ann, "9999");
  Join(*bob, *ann, "9999");
  EXPECT_FALSE(ann->Client.CloseConnection(2)) << "kicking is switched off";
  // Read at the time of the call, so it can be switched on in the middle of a session.
  ann->Client.Settings().EnableCloseConnection = true;
  bob->Client.Settings().EnableCloseConnection = true;
  EXPECT_TRUE(bob->Client.CloseConnection(1));
  // Bob's client lets the kick out because his own setting allows it, yet he is not the master.
  // Ann must still be in the room after the pause.
  PumpFor({ann.get(), bob.get()}, 200ms);
  EXPECT_TRUE(ann->Client.InRoom()) << "only the master may kick";
  ASSERT_TRUE(ann->Client.CloseConnection(2));
  ASSERT_TRUE(Pump({ann.get(), bob.get()}, [&] { return bob->Has("OnLeftRoom") && !ann->Left.empty(); }));
  EXPECT_FALSE(bob->Disconnected);
  EXPECT_TRUE(bob->Client.IsConnectedAndReady());
  EXPECT_FALSE(bob->Client.InRoom());
  EXPECT_EQ(ann->Left[0].ActorNumber, 2);
  // Kicked means gone, not inactive: no seat is kept to return to.
  EXPECT_FALSE(ann->Left[0].IsInactive);
  // Gone for good: no way back in by rejoining.
  ASSERT_TRUE(bob->Client.OpRejoinRoom("9999"));
  // Bob's client still has a token for the room, so the attempt goes out, and the refusal comes as
  // a callback with a code.
  ASSERT_TRUE(Pump({bob.get()}, [&] { return bob->Has("OnJoinRoomFailed 32748"); }));
}

TEST_F(RellixClientLive, RejoinsAfterALostConnectionWithItsActorNumber) {
  auto ann = Connected("ann");
  auto bob = Connected("bob");
  // The time-to-live of 60000 keeps bob's seat through the loss; with the default of 0 there would
  // be nothing to rejoin.
  Create(*ann, "3333", Options(60000));
  Join(*bob, *ann, "3333");
  const std::string firstToken = bob->Client.ReconnectionToken("3333");

  const double timeBefore = bob->Client.ServerTime();
  bob->Client.SimulateConnectionLoss();
  // Waits for both views of the loss: bob's own report and ann being told that he left.
  ASSERT_TRUE(Pump({ann.get(), bob.get()}, [&] { return bob->Disconnected && !ann->Left.empty(); }));
  EXPECT_GE(bob->Client.ServerTime(), timeBefore) << "the clock holds between sessions";
  EXPECT_EQ(bob->Calls, std::vector<std::string>{"OnDisconnected Exception"}) << "reported once, as a loss";
  EXPECT_TRUE(ann->Left[0].IsInactive);
  // The inactive member still has his entry under the same number, which is what he gets back on
  // rejoining.
  EXPECT_TRUE(ann->Client.CurrentRoom()->Players.at(2).IsInactive);
  EXPECT_EQ(bob->Client.State(), EClientState::Disconnected);
  bob->Forget();
  ann->Forget();

  // The connection has to be restored before the room can be asked for; the token survives the
  // loss in the client.
  ASSERT_TRUE(bob->Client.ReconnectToMaster());
  ASSERT_TRUE(Pump({bob.get()}, [&] { return bob->Has("OnConnectedToMaster"); }));
  ASSERT_TRUE(bob->Client.OpRejoinRoom("3333"));
  ASSERT_TRUE(Pump({ann.get(), bob.get()}, [&] { return bob->Has("OnJoinedRoom") && !ann->Entered.empty(); }));
  EXPECT_FALSE(bob->Has("OnCreatedRoom"));
  EXPECT_EQ(bob->Actor(), 2);
  // To the others a return looks like an arrival, with the old actor number and the inactive mark
  // taken away.
  EXPECT_EQ(ann->Entered[0].ActorNumber, 2);
  EXPECT_FALSE(ann->Client.CurrentRoom()->Players.at(2).IsInactive);
  EXPECT_NE(bob->Client.ReconnectionToken("3333"), firstToken) << "every entry carries a new token";
}

TEST_F(RellixClientLive, LeavesInactiveAndRejoinsOnTheSameSession) {
  auto ann = Connected("ann");
  auto bob = Connected("bob");
  // Refused by the client itself, by the return value and with nothing sent.
  EXPECT_FALSE(bob->Client.OpRejoinRoom("3434")) << "no token kept for a room never joined";
  Create(*ann, "3434", Options(60000));
  Join(*bob, *ann, "3434");
  // The argument true asks to leave as inactive, in contrast to the false used where a member goes
  // for good.
  ASSERT_TRUE(bob->Client.OpLeaveRoom(true));
  ASSERT_TRUE(Pump({ann.get(), bob.get()}, [&] { return bob->Has("OnLeftRoom") && !ann->Left.empty(); }));
  EXPECT_FALSE(bob->Disconnected) << "only the room connection was dropped";
  EXPECT_TRUE(ann->Left[0].IsInactive) << "the seat is kept for the player time-to-live";
  // A plain join of an inactive member is refused: it has to rejoin.
  ASSERT_TRUE(bob->Client.OpJoinRoom("3434"));
  // The failed join uses up neither the seat nor the token, as the rejoin right after it shows.
  ASSERT_TRUE(Pump({bob.get()}, [&] { return bob->Has("OnJoinRoomFailed 32749"); }));
  ASSERT_TRUE(bob->Client.OpRejoinRoom("3434"));
  ASSERT_TRUE(Pump({ann.get(), bob.get()}, [&] { return bob->Has("OnJoinedRoom") && !ann->Entered.empty(); }));
  EXPECT_EQ(bob->Actor(), 2);
}

// A program killed in a room and started again: a new client of the same
// user id, given the token the first one had kept, takes the seat back.
TEST_F(RellixClientLive, ANewClientOfTheSameUserTakesTheSeatBackWithTheKeptToken) {
  auto ann = Connected("ann");
  auto bob = Connected("bob");
  std::vector<std::string> told;
  // Set before the join, so that the token handed out on entering is heard. It gives the room and
  // the token, the two things a later client needs.
  bob->Client.SetTokenListener([&](const std::string& room, const std::string& token) { told.push_back(room + " " + token); });
  Create(*ann, "3535", Options(60000));
  Join(*bob, *ann, "3535");
  const std::string token = bob->Client.ReconnectionToken("3535");
  ASSERT_FALSE(token.empty());
  EXPECT_EQ(told, std::vector<std::string>{"3535 " + token}) << "the listener hears each new token";
  bob->Client.SimulateConnectionLoss();
  // The client is destroyed with everything it kept. Only the copied token and the server's memory
  // of the seat remain.
  bob.reset();
  ASSERT_TRUE(Pump({ann.get()}, [&] { return !ann->Left.empty(); }));
  EXPECT_TRUE(ann->Left[0].IsInactive);

  // The user id has to be the same as before, since the seat belongs to that user.
  auto again = Connected("bob");
  EXPECT_FALSE(again->Client.OpRejoinRoom("3535")) << "a new client keeps no token of its own";
  again->Client.SetReconnectionToken("3535", "not a token!");
  EXPECT_FALSE(again->Client.OpRejoinRoom("3535")) << "text that is no token is not kept";
  again->Client.SetReconnectionToken("3535", token);
  ASSERT_TRUE(again->Client.OpRejoinRoom("3535"));
  ASSERT_TRUE(Pump({ann.get(), again.get()}, [&] { return again->Has("OnJoinedRoom") && !ann->Entered.empty(); }))
      << m_Server->Log();
  // Actor 2 and a count of two show that the old entry was taken over; a fresh join would have
  // made the newcomer actor 3.
  EXPECT_EQ(again->Actor(), 2) << "the same seat";
  EXPECT_EQ(ann->Client.CurrentRoom()->Players.size(), 2u) << "no second member";
}

// What refuses such a return, each with the service's code.
TEST_F(RellixClientLive, ANewClientsReturnIsRefusedForAStaleTokenAnExpiredSeatOrAGoneRoom) {
  enum class Case { StaleToken, SeatExpired, RoomGone };
  // Each row pairs a way of losing the right to return with the call the new client must then
  // hear. A missing room has a code of its own; the other two cases share one.
  const struct {
    Case which;
    const char* name;
    const char* refusal;
  } cases[] = {
      {Case::StaleToken, "stale token", "OnJoinRoomFailed 32748"},
      {Case::SeatExpired, "seat expired", "OnJoinRoomFailed 32748"},
      {Case::RoomGone, "room gone", "OnJoinRoomFailed 32758"},
  };
  int room = 3600;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases run against one server, so each gets its own name, 3601 to 3603, and cannot meet a
    // room left by the one before.
    const std::string name = std::to_string(++room);
    auto ann = Connected("ann");
    auto bob = Connected("bob");
    // The short time-to-live lets the seat run out while the test waits. The long one keeps it in
    // the other cases, so that their refusal cannot come from expiry.
    Create(*ann, name, Options(c.which == Case::SeatExpired ? 300 : 60000));
    Join(*bob, *ann, name);
    // Copied before anything else happens to bob, since the stale case needs the token of the
    // first entry.
    const std::string token = bob->Client.ReconnectionToken(name);
    if (c.which == Case::StaleToken) {
      // Back once more on its own session: the kept token is no longer the latest.
      bob->Client.SimulateConnectionLoss();
      ASSERT_TRUE(Pump({ann.get(), bob.get()}, [&] { return bob->Disconnected && !ann->Left.empty(); }));
      ASSERT_TRUE(bob->Client.ReconnectToMaster());
      ASSERT_TRUE(Pump({bob.get()}, [&] { return bob->Has("OnConnectedToMaster"); }));
      ASSERT_TRUE(bob->Client.OpRejoinRoom(name));
      ASSERT_TRUE(Pump({bob.get()}, [&] { return bob->Has("OnJoinedRoom"); }));
      // Without a changed token the case would test nothing.
      ASSERT_NE(bob->Client.ReconnectionToken(name), token);
    }
    bob->Client.SimulateConnectionLoss();
    bob.reset();
    if (c.which == Case::SeatExpired) {
      // Ann is told twice about the same member, first that he is inactive and then that he is
      // gone. The second report shows that the seat has expired.
      ASSERT_TRUE(Pump({ann.get()}, [&] { return ann->Left.size() >= 2; })) << "inactive, then gone for good";
    } else if (c.which == Case::RoomGone) {
      // Ann was the last active member. Once she is out nobody holds the room, and the pause after
      // it gives the server time to remove it.
      ASSERT_TRUE(ann->Client.OpLeaveRoom(false));
      ASSERT_TRUE(Pump({ann.get()}, [&] { return ann->Has("OnLeftRoom"); }));
      PumpFor({ann.get()}, 300ms);
    } else {
      // Lets the server notice the second loss before the same user comes back.
      PumpFor({ann.get()}, 200ms);
    }
    auto again = Connected("bob");
    again->Client.SetReconnectionToken(name, token);
    ASSERT_TRUE(again->Client.OpRejoinRoom(name));
    // A successful join ends the wait too, so a return that should have been refused fails at once
    // and with the last call in the message.
    ASSERT_TRUE(Pump({again.get()}, [&] { return again->Has(c.refusal) || again->Has("OnJoinedRoom"); }));
    EXPECT_TRUE(again->Has(c.refusal)) << (again->Calls.empty() ? "" : again->Calls.back());
    EXPECT_FALSE(again->Client.InRoom());
  }
}

TEST_F(RellixClientLive, ServerTimeNeverGoesBack) {
  auto ann = Connected("ann");
  const double wall =
      std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  double last = ann->Client.ServerTime();
  // Server and test run on the same machine, so both clocks agree to within a few seconds.
  EXPECT_NEAR(last, wall, 5.0);
  bool backwards = false;
  // Long enough for the samples taken at connect.
  Pump({ann.get()}, [&] {
    const double now = ann->Client.ServerTime();
    // Once set, the flag stays set, so a single step back among the many samples is enough to
    // fail. Equal values are allowed.
    backwards = backwards || now < last;
    last = now;
    return false;
  }, 500ms);
  EXPECT_FALSE(backwards);
  EXPECT_GT(last, wall);
}

TEST_F(RellixClientLive, LeavingReturnsToTheMasterAndAllowsANewRoom) {
  auto ann = Connected("ann");
  Create(*ann, "1111");
  EXPECT_FALSE(ann->Client.OpCreateRoom("2222", Options(), {})) << "already in a room";
  ASSERT_TRUE(ann->Client.OpLeaveRoom(false));
  ASSERT_TRUE(Pump({ann.get()}, [&] { return ann->Has("OnLeftRoom"); }));
  // Leaving brings just the one call: no disconnect, and no second report of being connected.
  EXPECT_EQ(ann->Calls, std::vector<std::string>{"OnLeftRoom"});
  EXPECT_EQ(ann->Actor(), -1);
  // The room is gone (empty, no time-to-live): its name can be created again.
  Create(*ann, "1111");
  EXPECT_EQ(ann->Actor(), 1);
}


TEST_F(RellixClientLive, DisconnectCausesOfFailedConnections) {
  // A port that nobody listens on, so the connection is refused and does not hang.
  const int closedPort = Testing::FreeLoopbackPort();
  // An address needs a host and a port and no scheme. 70000 lies above the highest port, 65535.
  // The top-level name "invalid" is reserved and never resolves, which makes the lookup fail on
  // any network.
  const std::vector<std::pair<std::string, EServiceDisconnectCause>> cases = {
      {"127.0.0.1:" + std::to_string(closedPort), EServiceDisconnectCause::ExceptionOnConnect},
      {"no-such-host.invalid:2567", EServiceDisconnectCause::DnsExceptionOnConnect},
      {"127.0.0.1", EServiceDisconnectCause::ServerAddressInvalid},
      {"127.0.0.1:70000", EServiceDisconnectCause::ServerAddressInvalid},
      {":2567", EServiceDisconnectCause::ServerAddressInvalid},
      {"127.0.0.1:port", EServiceDisconnectCause::ServerAddressInvalid},
      {"http://127.0.0.1:2567", EServiceDisconnectCause::ServerAddressInvalid},
  };
  for (const auto& [address, cause] : cases) {
    SCOPED_TRACE(address);
    ClientPeer peer(address, "ann");
    const bool started = peer.Client.ConnectUsingSettings();
    // A malformed address is rejected by the call, the other failures only show while connecting.
    // In both cases the disconnect is still told through a callback, so one wait serves all rows.
    EXPECT_EQ(started, cause != EServiceDisconnectCause::ServerAddressInvalid);
    ASSERT_TRUE(Pump({&peer}, [&] { return peer.Disconnected.has_value(); }, 30s))
        << "a name lookup may wait for an unreachable resolver";
    EXPECT_EQ(*peer.Disconnected, cause);
    EXPECT_EQ(peer.Client.State(), EClientState::Disconnected);
    // Keeps servicing after the report, to catch a second one.
    PumpFor({&peer}, 20ms);
    EXPECT_EQ(peer.Calls.size(), 1u) << "reported once";
  }
}

TEST_F(RellixClientLive, RefusedIdentityIsInvalidAuthentication) {
  // A game version of 200 characters passes the client, so the connection starts, and it is the
  // server that turns it down.
  auto peer = NewPeer("ann", std::string(200, 'v'));
  ASSERT_TRUE(peer->Client.ConnectUsingSettings());
  ASSERT_TRUE(Pump({peer.get()}, [&] { return peer->Disconnected.has_value(); }));
  EXPECT_EQ(*peer->Disconnected, EServiceDisconnectCause::InvalidAuthentication);
}

TEST_F(RellixClientLive, OwnDisconnectAndServerShutdownAreTold) {
  auto ann = Connected("ann");
  auto bob = Connected("bob");
  Create(*ann, "6666");
  ann->Client.Disconnect();
  EXPECT_EQ(ann->Client.State(), EClientState::Disconnecting);
  EXPECT_FALSE(ann->Client.IsConnectedAndReady());
  EXPECT_TRUE(ann->Calls.empty()) << "callbacks come only from Service()";
  ASSERT_TRUE(Pump({ann.get()}, [&] { return ann->Disconnected.has_value(); }));
  // Ann was in a room, yet she hears only of the disconnect and gets no separate call for leaving
  // the room.
  EXPECT_EQ(ann->Calls, std::vector<std::string>{"OnDisconnected DisconnectByClientLogic"});
  EXPECT_EQ(ann->Client.State(), EClientState::Disconnected);
  EXPECT_FALSE(ann->Client.InRoom());

  // Bob is connected but in no room, so the cause has to come from the master connection itself.
  m_Server->Stop();
  ASSERT_TRUE(Pump({bob.get()}, [&] { return bob->Disconnected.has_value(); }));
  EXPECT_EQ(*bob->Disconnected, EServiceDisconnectCause::DisconnectByServerLogic);
  EXPECT_EQ(bob->Calls.size(), 1u);
}

TEST_F(RellixClientLive, SilenceIsAClientTimeout) {
  auto ann = Connected("ann");
  // The server pings every 3 s; a limit below that sees the silence first.
  ann->Client.SetReceiveTimeout(0.5);
  // The limit of 5 s is well above the 0.5 s timeout, so a failure here means that the silence
  // went unnoticed.
  ASSERT_TRUE(Pump({ann.get()}, [&] { return ann->Disconnected.has_value(); }, 5s));
  EXPECT_EQ(*ann->Disconnected, EServiceDisconnectCause::ClientTimeout);
}

TEST_F(RellixClientLive, DestroyedMidConnectOrInARoomWithoutHarm) {
  {
    ClientPeer peer(m_Server->Address(), "ann");
    // The peer goes out of scope at the closing brace, with the connection still being opened.
    ASSERT_TRUE(peer.Client.ConnectUsingSettings());
  }
  {
    auto peer = Connected("bob");
    ASSERT_TRUE(peer->Client.OpCreateRoom("4444", Options(), {}));
    // One round of servicing and no wait for the answer, so the client is destroyed with the
    // create operation under way.
    peer->Client.Service();
  }
  auto cid = Connected("cid");
  EXPECT_TRUE(cid->Client.IsConnectedAndReady()) << "the server goes on";
}

}  // namespace

namespace {

using namespace RellixTesting;

// Two server processes on one Redis: a seat in a room of the other process
// carries that process's address, and the client follows it.
TEST(RellixClientTwoProcesses, JoinsARoomHostedByTheOtherProcess) {
  Testing::RoomServerOptions withRedis;
  withRedis.StartRedis = true;
  // The first server starts Redis and must be up before its URL is given to the second. Being
  // declared first it is also destroyed last, so the second never outlives it.
  Testing::RoomServer first(withRedis);
  if (!first.SkipReason().empty()) GTEST_SKIP() << first.SkipReason();
  ASSERT_TRUE(first.IsRunning()) << first.FailureReason();
  Testing::RoomServerOptions sharing;
  sharing.RedisUrl = first.RedisUrl();
  Testing::RoomServer second(sharing);
  ASSERT_TRUE(second.IsRunning()) << second.FailureReason();

  ClientPeer ann(first.Address(), "ann");
  // Each client knows only its own server's address; bob is never given that of ann's.
  ClientPeer bob(second.Address(), "bob");
  ASSERT_TRUE(ann.Client.ConnectUsingSettings());
  ASSERT_TRUE(bob.Client.ConnectUsingSettings());
  ASSERT_TRUE(Pump({&ann, &bob}, [&] { return ann.Has("OnConnectedToMaster") && bob.Has("OnConnectedToMaster"); }));
  // The fixture's helpers are not available in this plain test, so the options and waits are
  // written out.
  RoomOptions options;
  options.MaxPlayers = 6;
  ASSERT_TRUE(ann.Client.OpCreateRoom("2020", options, {}));
  ASSERT_TRUE(Pump({&ann}, [&] { return ann.Has("OnJoinedRoom"); }));
  ASSERT_TRUE(bob.Client.OpJoinRoom("2020"));
  ASSERT_TRUE(Pump({&ann, &bob}, [&] { return bob.Has("OnJoinedRoom") && !ann.Entered.empty(); }))
      << first.Log() << second.Log();
  // Being number 2 shows that bob entered ann's room; in a room of his own process he would be
  // number 1.
  EXPECT_EQ(bob.Actor(), 2);
  ASSERT_TRUE(bob.Client.OpRaiseEvent(4, Engine::ToBytes("x"), {}, true));
  // The event crosses from bob to ann, so the followed connection carries traffic beyond the join.
  ASSERT_TRUE(Pump({&ann, &bob}, [&] { return !ann.Events.empty(); }));
  EXPECT_EQ(ann.Events[0].Sender, 2);
}

}  // namespace
