// The room-service controller over a scripted client: what each operation
// asks of the client, what comes back as events, the translation tables,
// and the refusals that never reach the service.

#include <gtest/gtest.h>

#include <stdexcept>

#include "net/rellix/RellixConnectionHandler.h"
#include "net/rellix/RellixEventHandler.h"
#include "net/rellix/RellixLobbyHandler.h"
#include "net/rellix/RellixMatchMakingHandler.h"
#include "net/rellix/RellixMultiplayerController.h"
#include "net/rellix/RellixRoomHandler.h"
#include "net/rellix/support/FakeRellixClient.h"
#include "support/TestSupport.h"

namespace {

using namespace Qzt::Network;
using namespace Qzt::Network::Rellix;
using NetTesting::FakeRellixClient;
using NetTesting::Member;

// All five handlers are made over the same client, which is how one fake can drive the whole
// controller. They are passed as temporaries, so the controller is left as their owner and
// destroying it destroys them too.
std::unique_ptr<RellixMultiplayerController> MakeController(const std::shared_ptr<FakeRellixClient>& client) {
  return std::make_unique<RellixMultiplayerController>(
      std::make_shared<RellixConnectionHandler>(client), std::make_shared<RellixMatchMakingHandler>(client),
      std::make_shared<RellixRoomHandler>(client), std::make_shared<RellixEventHandler>(client),
      std::make_shared<RellixLobbyHandler>(client));
}

// A room of three: the local member 2, the master 1 and an inactive 3.
ServiceRoom ThreeMembers() {
  // Open and visible are given opposite values, and the numbers all differ, so a conversion that
  // mixes up two fields shows in the checks.
  ServiceRoom room;
  room.Name = "4821";
  room.IsOpen = true;
  room.IsVisible = false;
  room.MaxPlayers = 6;
  room.PlayerTtl = 5000;
  room.EmptyRoomTtl = 60000;
  room.PublishUserId = true;
  // The master is stated twice, here and by the flag of member 1 below; the two have to agree,
  // since tests read the role from the room as well as from the member.
  room.MasterClientId = 1;
  room.CustomProperties = {{"C0", std::int32_t{3}}, {"Theme", std::string("manor")}};
  // C1 is listed without being a property of the room, and Theme is a property without being
  // listed, so the two sets cannot be taken for one another.
  room.PropertiesListedInLobby = {"C0", "C1"};
  room.Players = {{1, Member(1, "ann", true)}, {2, Member(2, "bob")}, {3, Member(3, "cy", false, true)}};
  return room;
}

// The members are initialised in the order they are declared: the controller is built from the
// client, so the client has to come first.
class RellixControllerTest : public ::testing::Test {
protected:
  std::shared_ptr<FakeRellixClient> client = std::make_shared<FakeRellixClient>();
  std::unique_ptr<RellixMultiplayerController> controller = MakeController(client);
  Testing::LogCapture log;
};

TEST_F(RellixControllerTest, EveryHandlerRegistersWhenMadeAndUnregistersWhenDestroyed) {
  EXPECT_EQ(client->TargetCount(), 5u);
  // The client outlives the controller here. A handler that stayed registered would be called
  // after its destruction the next time the client is serviced.
  controller.reset();
  EXPECT_EQ(client->TargetCount(), 0u);
}

TEST_F(RellixControllerTest, ReceivedEventsUpToCode200ArriveFromServiceWithTheServersSender) {
  std::vector<NetworkMessage> received;
  controller->OnMessageReceivedEvent.Add([&](const NetworkMessage& message) { received.push_back(message); });
  // Both sides of the limit and both ends of the byte: 0 and 200 must arrive, 201 and 255 must be
  // dropped without a word, which leaves two messages from four events.
  for (int code : {0, 200, 201, 255}) client->QueueEvent({static_cast<std::uint8_t>(code), Engine::ToBytes("{}"), 4});
  EXPECT_TRUE(received.empty()) << "nothing before the client is serviced";
  // The fake holds events back until it is serviced, so handlers run inside this call and nowhere
  // else.
  client->Service();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].Code, 0);
  EXPECT_EQ(received[1].Code, 200);
  EXPECT_EQ(received[1].SenderActorNumber, 4) << "the sender is the server's stamp";
  EXPECT_EQ(Engine::ToString(received[1].Message), "{}");
}

TEST_F(RellixControllerTest, SendingRaisesOneReliableEventToEveryoneOrToTheListedActors) {
  // The local member is actor 2, so the listed targets 1 and 3 are the two others in the room.
  client->EnterRoom(ThreeMembers(), 2);
  EXPECT_TRUE(controller->SendMessage(NetworkMessage(3, Engine::ToBytes("scroll"))));
  EXPECT_TRUE(controller->SendMessage(NetworkMessage(4, Engine::ToBytes("barrier")), {1, 3}));
  ASSERT_EQ(client->Raised.size(), 2u);
  EXPECT_EQ(client->Raised[0].Code, 3);
  EXPECT_TRUE(client->Raised[0].Targets.empty()) << "no targets: every other member";
  EXPECT_TRUE(client->Raised[0].Reliable);
  EXPECT_EQ(Engine::ToString(client->Raised[0].Data), "scroll");
  EXPECT_EQ(client->Raised[1].Targets, (std::vector<int>{1, 3}));
  // From here on the fake refuses what it is asked, and SendMessage has to hand that refusal back
  // instead of reporting success.
  client->Answer = false;
  EXPECT_FALSE(controller->SendMessage(NetworkMessage(0, {}))) << "the client's refusal is the answer";
}

TEST_F(RellixControllerTest, ErrorCodesTranslateByTheTableAndOnlyUnknownOnesAreLogged) {
  // The numbers have gaps, so the translation has to go by single codes and not by a range.
  const std::vector<std::pair<std::int16_t, EErrorCode>> table = {
      {32742, EErrorCode::SlotError},
      {32746, EErrorCode::JoinFailedFoundActiveJoiner},
      {32748, EErrorCode::JoinFailedWithRejoinerNotFound},
      {32749, EErrorCode::JoinFailedFoundInactiveJoiner},
      {32750, EErrorCode::JoinFailedPeerAlreadyJoined},
      {32756, EErrorCode::InvalidRegion},
      {32757, EErrorCode::MaxCcuReached},
      {32758, EErrorCode::GameDoesNotExist},
      {32760, EErrorCode::NoRandomMatchFound},
      {32762, EErrorCode::ServerFull},
      {32763, EErrorCode::AlreadyMatched},
      {32764, EErrorCode::GameClosed},
      {32765, EErrorCode::GameFull},
      {32766, EErrorCode::GameIdAlreadyExists},
  };
  for (const auto& [code, expected] : table) EXPECT_EQ(controller->ParseErrorCode(code), expected) << code;
  EXPECT_FALSE(log.Contains("Error code unhandled!"));
  // 32747 lies between two known codes, 32746 and 32748, and must still be Unknown; 0 and -1 stand
  // for numbers far from the table.
  for (std::int16_t unknown : {std::int16_t{32747}, std::int16_t{0}, std::int16_t{-1}}) {
    // Cleared for each code, so that the line found next was written by this call.
    log.Clear();
    EXPECT_EQ(controller->ParseErrorCode(unknown), EErrorCode::Unknown);
    EXPECT_TRUE(log.Contains("[RellixMultiplayerController] Error code unhandled! Code " + std::to_string(unknown)));
  }
}

TEST_F(RellixControllerTest, DisconnectCausesOneToSeventeenPassAndEveryOtherNumberIsNone) {
  // The table takes both edges of the range: 1 and 17 keep their meaning, 0 and 18 give None, and
  // so do a negative number and one far above.
  const std::vector<std::pair<std::int32_t, EDisconnectCause>> table = {
      {2, EDisconnectCause::DnsExceptionOnConnect},    {1, EDisconnectCause::ExceptionOnConnect},
      {11, EDisconnectCause::AuthenticationTicketExpired}, {15, EDisconnectCause::DisconnectByClientLogic},
      {17, EDisconnectCause::DisconnectByDisconnectMessage}, {18, EDisconnectCause::None},
      {0, EDisconnectCause::None},                     {-3, EDisconnectCause::None},
      {99, EDisconnectCause::None},
  };
  for (const auto& [cause, expected] : table) EXPECT_EQ(controller->ParseDisconnectCause(cause), expected) << cause;
}

TEST_F(RellixControllerTest, HandlerEventsComeOutTranslatedOnTheInterface) {
  // One list for all events, so the order across the different handlers is checked along with the
  // translation.
  std::vector<std::string> seen;
  controller->OnConnectedEvent.Add([&] { seen.push_back("connected"); });
  controller->OnConnectedToMasterEvent.Add([&] { seen.push_back("master"); });
  // The event carries the translated cause and the name of the service's own cause. For
  // ApplicationQuit the first is None, and only the name still tells what happened.
  controller->OnDisconnectedEvent.Add([&](EDisconnectCause cause, std::string name) {
    seen.push_back("disconnected " + ToString(cause) + " " + name);
  });
  controller->OnCreatedRoomEvent.Add([&] { seen.push_back("created"); });
  controller->OnJoinedRoomEvent.Add([&] { seen.push_back("joined"); });
  controller->OnLeftRoomEvent.Add([&] { seen.push_back("left"); });
  // Builds one listener per failure event, each with its own prefix. The inner lambda copies
  // `what` because it is called long after this one has returned; `seen` is taken by reference and
  // must outlive the Service call below.
  const auto failed = [&](const char* what) {
    return [&seen, what](EErrorCode code, std::string message) {
      seen.push_back(std::string(what) + " " + ToString(code) + " " + message);
    };
  };
  controller->OnCreateRoomFailedEvent.Add(failed("create failed"));
  controller->OnJoinRoomFailedEvent.Add(failed("join failed"));
  controller->OnJoinRandomFailedEvent.Add(failed("random failed"));
  controller->OnJoinedLobbyEvent.Add([&] { seen.push_back("lobby"); });
  controller->OnLeftLobbyEvent.Add([&] { seen.push_back("left lobby"); });

  // Set before the connection callback runs, because the connection handler reads the region then
  // and writes it into the log line checked at the end.
  client->Region = "local";
  // Callbacks of different kinds go into the queue mixed, and the expected list has them in the
  // same order: nothing is regrouped by kind on delivery.
  client->QueueConnection([](IConnectionCallbacks& c) { c.OnConnected(); });
  client->QueueConnection([](IConnectionCallbacks& c) { c.OnConnectedToMaster(); });
  client->QueueLobby([](ILobbyCallbacks& c) { c.OnJoinedLobby(); });
  // The numbers go through the same table as ParseErrorCode: 32766 comes out as
  // GameIdAlreadyExists, while the text "taken" passes unchanged.
  client->QueueMatchmaking([](IMatchmakingCallbacks& c) { c.OnCreateRoomFailed(32766, "taken"); });
  client->QueueMatchmaking([](IMatchmakingCallbacks& c) { c.OnJoinRoomFailed(32758, "gone"); });
  client->QueueMatchmaking([](IMatchmakingCallbacks& c) { c.OnJoinRandomFailed(32760, "none"); });
  client->QueueMatchmaking([](IMatchmakingCallbacks& c) { c.OnCreatedRoom(); });
  client->QueueMatchmaking([](IMatchmakingCallbacks& c) { c.OnJoinedRoom(); });
  client->QueueMatchmaking([](IMatchmakingCallbacks& c) { c.OnLeftRoom(); });
  client->QueueLobby([](ILobbyCallbacks& c) { c.OnLeftLobby(); });
  client->QueueConnection([](IConnectionCallbacks& c) { c.OnDisconnected(EServiceDisconnectCause::ClientTimeout); });
  client->QueueConnection([](IConnectionCallbacks& c) { c.OnDisconnected(EServiceDisconnectCause::ApplicationQuit); });
  client->Service();

  EXPECT_EQ(seen, (std::vector<std::string>{
                      "connected", "master", "lobby", "create failed GameIdAlreadyExists taken",
                      "join failed GameDoesNotExist gone", "random failed NoRandomMatchFound none", "created",
                      "joined", "left", "left lobby", "disconnected ClientTimeout ClientTimeout",
                      "disconnected None ApplicationQuit"}));
  EXPECT_TRUE(log.Contains("[RellixConnectionHandler] Connected to Rellix. Region: local"));
}

TEST_F(RellixControllerTest, RoomRequestsAreRefusedBeforeTheServiceUnlessConnectedOutsideAnyRoomAndNotJoining) {
  struct Case {
    const char* name;
    std::function<void(FakeRellixClient&)> arrange;
    const char* line;
  };
  const std::vector<Case> cases = {
      {"not connected", [](FakeRellixClient&) {}, "_CanJoinOrCreateRoom: Rellix was not connected and ready"},
      {"in a room", [](FakeRellixClient& c) { c.EnterRoom(ThreeMembers(), 2); },
       "_CanJoinOrCreateRoom: was already in room"},
      {"joining",
       [](FakeRellixClient& c) {
         // Connected first and only then moved to Joining, so that the refusal is for the join
         // under way and not for a missing connection.
         c.BeConnected();
         c.ClientState = EClientState::Joining;
       },
       "_CanJoinOrCreateRoom: was already joining"},
  };
  const NetworkLobby lobby("VeskoLobby", NetworkLobby::EType::Sql);
  // Every way of asking for a room, the three forms of a random join among them. Each is tried in
  // each of the three states, 18 refusals in all.
  const std::vector<std::function<bool(IMultiplayerController&)>> requests = {
      [&](IMultiplayerController& c) { return c.CreateRoom("1234", NetworkRoomOptions(), lobby); },
      [](IMultiplayerController& c) { return c.JoinRoom("1234"); },
      [](IMultiplayerController& c) { return c.RejoinRoom("1234"); },
      [](IMultiplayerController& c) { return c.JoinRandomRoom(); },
      [](IMultiplayerController& c) { return c.JoinRandomRoom(PropertyMap{{"C0", std::int32_t{1}}}); },
      [&](IMultiplayerController& c) { return c.JoinRandomRoom(lobby, "C0 = 1"); },
  };
  for (const Case& c : cases) {
    // A new client and controller for each case, so that a room or a state arranged for one does
    // not decide the next.
    auto fake = std::make_shared<FakeRellixClient>();
    auto refusing = MakeController(fake);
    int failures = 0;
    const auto count = [&failures](EErrorCode, std::string) { ++failures; };
    refusing->OnCreateRoomFailedEvent.Add(count);
    refusing->OnJoinRoomFailedEvent.Add(count);
    refusing->OnJoinRandomFailedEvent.Add(count);
    c.arrange(*fake);
    for (const auto& request : requests) {
      // Without this the line of an earlier request would satisfy the check for a later one that
      // logs nothing.
      log.Clear();
      EXPECT_FALSE(request(*refusing)) << c.name;
      EXPECT_TRUE(log.Contains(std::string("[RellixMatchmakingHandler] ") + c.line)) << c.name;
    }
    // Servicing the client delivers whatever was queued. A refusal that had been turned into a
    // later failure event would be counted here.
    fake->Service();
    EXPECT_TRUE(fake->Calls.empty()) << c.name;
    EXPECT_EQ(failures, 0) << c.name << ": a refusal is no failure event";
  }
}

TEST_F(RellixControllerTest, RoomRequestsPassOptionsLobbyKindsAndFiltersToTheService) {
  client->BeConnected();
  // The three flags are, in order, publish user ids, open and visible, as the expected line shows:
  // publish=1, open=1, visible=0. The numbers after them are the player limit and the two times to
  // live.
  NetworkRoomOptions options(true, true, false, 6, -1, 60000);
  options.CustomProperties = {{"C0", std::int32_t{2}}, {"C3", std::string("6")}};
  options.CustomRoomPropertiesForLobby = {"C0", "C3"};
  EXPECT_TRUE(controller->CreateRoom("1234", options, NetworkLobby("VeskoLobby", NetworkLobby::EType::Sql)));
  EXPECT_TRUE(controller->JoinRoom("5678"));
  EXPECT_TRUE(controller->RejoinRoom("5678"));
  EXPECT_TRUE(controller->JoinRandomRoom());
  EXPECT_TRUE(controller->JoinRandomRoom(PropertyMap{{"C1", std::int32_t{0}}}));
  // The lobby's kind reaches the service as a number: AsyncRandom as 3 here, Sql as 2 in the room
  // creation above, Default as 0 in the list request below.
  EXPECT_TRUE(controller->JoinRandomRoom(NetworkLobby("Async", NetworkLobby::EType::AsyncRandom), "C0 = 2 OR C0 = 3"));
  controller->GetRoomList(NetworkLobby("VeskoLobby", NetworkLobby::EType::Default), "C4 >= 0");
  // Random joins without a lobby or a filter still make a call, with "none" and an empty filter;
  // max=0 stands in all three because the interface passes no player limit.
  EXPECT_EQ(client->Calls,
            (std::vector<std::string>{
                "OpCreateRoom 1234 open=1 visible=0 max=6 playerTtl=-1 emptyTtl=60000 publish=1 props[C0=2,C3=6] "
                "listed[C0,C3] lobby VeskoLobby/2",
                "OpJoinRoom 5678", "OpRejoinRoom 5678", "OpJoinRandomRoom [] max=0 lobby none filter ",
                "OpJoinRandomRoom [C1=0] max=0 lobby none filter ",
                "OpJoinRandomRoom [] max=0 lobby Async/3 filter C0 = 2 OR C0 = 3",
                "OpGetCustomRoomList VeskoLobby/0 C4 >= 0"}));
}

TEST_F(RellixControllerTest, OutsideARoomReadsAnswerNoneAndWritesOnlyLog) {
  // Connected on purpose: what is refused below is refused for want of a room, not of a
  // connection.
  client->BeConnected();
  EXPECT_FALSE(controller->IsInRoom());
  EXPECT_TRUE(controller->GetRoomPlayers().empty());
  EXPECT_EQ(controller->GetRoomOptions(), nullptr);
  EXPECT_EQ(controller->GetPlayer("ann"), nullptr);
  EXPECT_EQ(controller->GetLocalPlayer(), nullptr);
  EXPECT_FALSE(controller->GetRoomName());
  EXPECT_TRUE(log.Contains("[RellixMatchmakingHandler] GetRoomName: Not in room - returning null"));
  EXPECT_FALSE(controller->GetRoomProperties());
  EXPECT_TRUE(log.Contains("[RellixMultiplayerController] GetRoomProperties: not in room"));
  EXPECT_FALSE(controller->SetRoomOptions(NetworkRoomOptions()));
  EXPECT_FALSE(controller->SetMasterClient(NetworkPlayer(1, false, "ann", "Ann", false, false)));
  controller->SetRoomProperty("C0", std::int32_t{1});
  EXPECT_TRUE(log.Contains("[RellixMultiplayerController] SetRoomProperty: not in room"));
  // Returns nothing and has no log check of its own, so the empty call list at the end is what
  // proves that it sent nothing.
  controller->MakeRoomPropertyPublic("C0", true);
  EXPECT_FALSE(controller->LeaveRoom());
  EXPECT_TRUE(client->Calls.empty());
}

TEST_F(RellixControllerTest, InARoomRecordsAreBuiltFromTheClientsRoom) {
  client->EnterRoom(ThreeMembers(), 2);
  EXPECT_EQ(controller->GetRoomName(), "4821");
  // The members come in the order of their actor numbers, so index 1 is actor 2, the local one,
  // and index 2 the inactive actor 3. Inactive members are included.
  const auto players = controller->GetRoomPlayers();
  ASSERT_EQ(players.size(), 3u);
  EXPECT_EQ(players[1]->ToString(), "Actor 2, IsLocal True, UserId bob, DisplayName Nick bob, IsMaster False, IsInactive False");
  EXPECT_TRUE(players[2]->IsInactive);
  EXPECT_TRUE(controller->GetPlayer("ann")->IsMasterClient);
  EXPECT_EQ(controller->GetPlayer("Ann"), nullptr) << "user ids compare exactly";
  EXPECT_EQ(controller->GetLocalPlayer()->ActorNumber, 2);

  // The record is built from the room as it stands, not from the options it was once created with;
  // this room was never created through the controller.
  const auto options = controller->GetRoomOptions();
  ASSERT_NE(options, nullptr);
  EXPECT_TRUE(options->PublishUserId);
  EXPECT_FALSE(options->IsVisible);
  EXPECT_EQ(options->MaxPlayers, 6);
  EXPECT_EQ(options->PlayerTtl, 5000);
  EXPECT_EQ(options->EmptyRoomTtl, 60000);
  EXPECT_EQ(FakeRellixClient::Describe(options->CustomProperties), "C0=3,Theme=manor");
  // The room does list C0 and C1 in the lobby, but this record leaves the names out. Code that
  // needs them cannot get them from GetRoomOptions.
  EXPECT_TRUE(options->CustomRoomPropertiesForLobby.empty());
  EXPECT_EQ(FakeRellixClient::Describe(*controller->GetRoomProperties()), "C0=3,Theme=manor");

  // One call becomes five single settings at the client, in a fixed order. The first flag,
  // publishing user ids, is not among them, and neither are properties.
  EXPECT_TRUE(controller->SetRoomOptions(NetworkRoomOptions(false, false, true, 4, -1, 0)));
  controller->SetRoomProperty("C4", std::int32_t{1});
  controller->SetLocalPlayerProperty("FeedbackActionId", std::int32_t{7});
  EXPECT_TRUE(controller->LeaveRoom());
  EXPECT_EQ(client->Calls, (std::vector<std::string>{"SetRoomIsOpen 0", "SetRoomIsVisible 1", "SetRoomMaxPlayers 4",
                                                     "SetRoomPlayerTtl -1", "SetRoomEmptyRoomTtl 0",
                                                     "SetRoomProperties C4=1",
                                                     "SetLocalPlayerProperties FeedbackActionId=7",
                                                     "OpLeaveRoom inactive=0"}));
}

TEST_F(RellixControllerTest, LobbyListedNamesChangeOnlyWhenTheListWould) {
  struct Case {
    const char* key;
    bool makePublic;
    const char* sent;  // null: nothing sent
  };
  // The room starts with C0 and C1 listed. Listing C0 again or removing the absent C9 would leave
  // that as it is, so nothing goes out; C2 is added at the end, and removing C0 leaves C1. The
  // whole new list is sent, not the difference.
  const std::vector<Case> cases = {
      {"C0", true, nullptr}, {"C9", false, nullptr}, {"C2", true, "SetRoomPropertiesListedInLobby C0,C1,C2"},
      {"C0", false, "SetRoomPropertiesListedInLobby C1"},
  };
  for (const Case& c : cases) {
    // The room is entered anew for each case, so removing C0 starts from C0,C1 and not from the
    // list that adding C2 produced.
    client->EnterRoom(ThreeMembers(), 2);
    client->Calls.clear();
    controller->MakeRoomPropertyPublic(c.key, c.makePublic);
    if (c.sent) {
      EXPECT_EQ(client->Calls, (std::vector<std::string>{c.sent})) << c.key;
    } else {
      EXPECT_TRUE(client->Calls.empty()) << c.key;
    }
  }
}

TEST_F(RellixControllerTest, TheMasterRoleGoesOnlyToAMemberWithThatUserIdAndIsSentAtOnce) {
  client->EnterRoom(ThreeMembers(), 2);
  EXPECT_FALSE(controller->SetMasterClient(NetworkPlayer(9, false, "zed", "Zed", false, false)));
  EXPECT_TRUE(client->Calls.empty());
  // The actor number 0 and the empty name are both wrong, yet the member is found: the user id
  // "cy" alone decides, and the number sent is the 3 taken from the room.
  EXPECT_TRUE(controller->SetMasterClient(NetworkPlayer(0, false, "cy", "", false, false)));
  // The hand-over is followed directly by SendOutgoingCommands, so it does not wait for the next
  // time the client is serviced.
  EXPECT_EQ(client->Calls, (std::vector<std::string>{"SetMasterClient 3", "SendOutgoingCommands"}));
}

TEST_F(RellixControllerTest, RoomEventsCarryConvertedMembersAndTheWholeRoomAfterAPropertyChange) {
  client->EnterRoom(ThreeMembers(), 2);
  std::vector<std::string> seen;
  controller->OnPlayerEnteredRoomEvent.Add([&](IMultiplayerController::PlayerPtr p) { seen.push_back("in " + p->UserId); });
  controller->OnPlayerLeftRoomEvent.Add([&](IMultiplayerController::PlayerPtr p) { seen.push_back("out " + p->UserId); });
  controller->OnMasterClientSwitchedEvent.Add(
      [&](IMultiplayerController::PlayerPtr p) { seen.push_back("master " + p->UserId); });
  controller->OnRoomPropertiesUpdateEvent.Add([&](const NetworkRoom& room) {
    seen.push_back("room " + room.Name + " " + FakeRellixClient::Describe(room.CustomProperties) + " players " +
                   std::to_string(room.PlayerCount) + " master " + std::to_string(room.MasterClientActorNumber));
  });
  client->QueueInRoom([](IInRoomCallbacks& c) { c.OnPlayerEnteredRoom(Member(4, "dee")); });
  client->QueueInRoom([](IInRoomCallbacks& c) { c.OnPlayerLeftRoom(Member(3, "cy")); });
  client->QueueInRoom([](IInRoomCallbacks& c) { c.OnMasterClientSwitched(Member(2, "bob", true)); });
  // A change of a member's own properties has no entry in the expected list: none of the events
  // subscribed to here is raised for it.
  client->QueueInRoom([](IInRoomCallbacks& c) { c.OnPlayerPropertiesUpdate(Member(2, "bob"), {}); });
  // Only C0 is named as changed, but the listener gets Theme as well, because the room is read
  // from the client. For the same reason it still says three players and master 1: the queued
  // callbacks announce changes without making them in the fake's room.
  client->QueueInRoom([](IInRoomCallbacks& c) { c.OnRoomPropertiesUpdate({{"C0", std::int32_t{3}}}); });
  client->Service();
  EXPECT_EQ(seen, (std::vector<std::string>{"in dee", "out cy", "master bob",
                                             "room 4821 C0=3,Theme=manor players 3 master 1"}));
}

TEST_F(RellixControllerTest, RoomListsArriveConvertedInTheOrderGiven) {
  std::vector<NetworkRoom> rooms;
  controller->OnRoomListUpdateEvent.Add([&](const std::vector<NetworkRoom>& list) { rooms = list; });
  // After the two flags come the player limit, the number of players and the master's actor
  // number, here 6, 2 and 1. All three differ, so an exchange of two would be noticed.
  RoomInfo first{"1111", true, true, 6, 2, 1, {{"C0", std::int32_t{1}}}};
  RoomInfo second{"2222", false, true, 4, 4, 3, {}};
  // The callback refers to both rooms by reference and runs inside Service, so they have to live
  // until then.
  client->QueueLobby([&](ILobbyCallbacks& c) { c.OnRoomListUpdate({first, second}); });
  client->Service();
  ASSERT_EQ(rooms.size(), 2u);
  EXPECT_EQ(rooms[0].Name, "1111");
  EXPECT_EQ(rooms[0].PlayerCount, 2);
  EXPECT_EQ(rooms[0].MasterClientActorNumber, 1);
  EXPECT_EQ(FakeRellixClient::Describe(rooms[0].CustomProperties), "C0=1");
  EXPECT_FALSE(rooms[1].IsOpen);
  EXPECT_EQ(rooms[1].MaxPlayers, 4);
}

TEST_F(RellixControllerTest, KickingNeedsTheClientsSwitchThenARoomThenTheMasterRole) {
  // Entered as actor 1, the master, so that the missing switch is the one reason left for the
  // exception.
  client->EnterRoom(ThreeMembers(), 1);
  EXPECT_THROW(controller->KickPlayer("bob"), std::logic_error);
  EXPECT_TRUE(client->Calls.empty());

  client->Settings().EnableCloseConnection = true;
  controller->KickPlayer("bob");
  // No member has this user id, so the kick ends in a log line and not in an exception or a call;
  // the list below holds bob's alone.
  controller->KickPlayer("zed");
  EXPECT_TRUE(log.Contains("[RellixMultiplayerController] KickPlayer failed"));
  EXPECT_EQ(client->Calls, (std::vector<std::string>{"CloseConnection 2"}));

  // The same room seen by actor 2, who is not the master. The switch stays on, so the kick gets as
  // far as the check of the role.
  client->EnterRoom(ThreeMembers(), 2);
  controller->KickPlayer("cy");
  EXPECT_TRUE(log.Contains("KickPlayer: Attempting to call CloseConnection when not MasterClient"));
  // Only the flag changes; the fake keeps its room data. The refusal has to come from the flag.
  client->IsInRoom = false;
  controller->KickPlayer("cy");
  EXPECT_TRUE(log.Contains("KickPlayer: not in room"));
  EXPECT_EQ(client->Calls.size(), 1u);
}

// Six requests leave three calls: Connect and Reconnect pass while there is no connection and
// return false once there is one, and of the two Disconnect requests one reaches the client.
TEST_F(RellixControllerTest, ConnectionOperationsAskTheClientOnlyWhenThatCanHelp) {
  EXPECT_TRUE(controller->Connect());
  EXPECT_TRUE(controller->Reconnect());
  controller->Disconnect();
  client->BeConnected();
  EXPECT_FALSE(controller->Connect());
  EXPECT_FALSE(controller->Reconnect());
  controller->Disconnect();
  EXPECT_EQ(client->Calls, (std::vector<std::string>{"ConnectUsingSettings", "ReconnectToMaster", "Disconnect"}));
  // An empty answer, not an empty text, as long as the client has no region.
  EXPECT_FALSE(controller->GetRegion());
  client->Region = "local";
  EXPECT_EQ(controller->GetRegion(), "local");
  // The wish goes into the client's settings as FixedRegion, a field separate from the Region that
  // GetRegion reads.
  controller->SetRegion("eu");
  EXPECT_EQ(client->Settings().FixedRegion, "eu");
  client->Time = 12.5;
  EXPECT_EQ(controller->GetSyncedTime(), 12.5);
}

TEST(RellixLobbyConversion, LobbyKindsPassAsTheServicesNumbersBothWays) {
  for (auto type : {NetworkLobby::EType::Default, NetworkLobby::EType::Sql, NetworkLobby::EType::AsyncRandom}) {
    const TypedLobby service = RellixLobbyHandler::ToServiceLobby(NetworkLobby("L", type));
    EXPECT_EQ(service.Type, static_cast<std::uint8_t>(type));
    EXPECT_EQ(RellixLobbyHandler::ToNetworkLobby(service).Type, type);
  }
  // The loop compares with a cast of the same enum and would still pass if its values were
  // renumbered. This line ties Sql to the number 2 itself.
  EXPECT_EQ(RellixLobbyHandler::ToServiceLobby(NetworkLobby("L", NetworkLobby::EType::Sql)).Type, 2);
  // There and back through both conversions: 100 and 200 differ so that the two times cannot
  // change places, and the second flag is false to follow IsOpen through.
  NetworkRoomOptions options(true, false, true, 3, 100, 200);
  options.CustomProperties = {{"k", std::string("v")}};
  options.CustomRoomPropertiesForLobby = {"k"};
  const NetworkRoomOptions back =
      RellixMatchMakingHandler::ToNetworkRoomOptions(RellixMatchMakingHandler::ToServiceRoomOptions(options));
  EXPECT_EQ(back.PlayerTtl, 100);
  EXPECT_EQ(back.EmptyRoomTtl, 200);
  EXPECT_FALSE(back.IsOpen);
  // Unlike the record GetRoomOptions builds from a room, this conversion keeps the names listed in
  // the lobby.
  EXPECT_EQ(back.CustomRoomPropertiesForLobby, options.CustomRoomPropertiesForLobby);
  EXPECT_EQ(FakeRellixClient::Describe(back.CustomProperties), "k=v");
}

}  // namespace
