// Two game facades, each with the room-service controller over the real
// client, against a room server started for the test: connecting with a
// version, creating and joining by name, messages both ways stamped with
// their sender, a property change seen whole, the master hand-over and
// leaving.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unistd.h>

#include "net/VeskoMultiplayer.h"
#include "net/rellix/client/RellixClient.h"
#include "support/PumpUntil.h"
#include "support/RoomServer.h"

namespace {

using Qzt::Network::IMultiplayerController;
using Qzt::Network::NetworkLobby;
using Qzt::Network::NetworkMessage;
using Qzt::Network::NetworkRoom;
using Qzt::Network::NetworkRoomOptions;
using Vesko::VeskoMultiplayer;
using Type = VeskoMultiplayer::ENetworkMessageType;

// One device: a facade over a real client, with what its controller raised.
struct Device {
  Device(const std::string& address, const std::string& userId) {
    auto client = std::make_shared<Qzt::Network::Rellix::RellixClient>();
    client->Settings().ServerAddress = address;
    client->Settings().UserId = userId;
    client->Settings().NickName = "Nick " + userId;
    multiplayer.InitNetworking(client);
    IMultiplayerController& c = Controller();
    c.OnConnectedToMasterEvent.Add([this] { seen.push_back("master server"); });
    c.OnCreatedRoomEvent.Add([this] { seen.push_back("created"); });
    c.OnJoinedRoomEvent.Add([this] { seen.push_back("joined"); });
    c.OnLeftRoomEvent.Add([this] { seen.push_back("left"); });
    c.OnPlayerEnteredRoomEvent.Add([this](IMultiplayerController::PlayerPtr p) { seen.push_back("entered " + p->UserId); });
    c.OnPlayerLeftRoomEvent.Add([this](IMultiplayerController::PlayerPtr p) { seen.push_back("gone " + p->UserId); });
    c.OnMasterClientSwitchedEvent.Add(
        [this](IMultiplayerController::PlayerPtr p) { seen.push_back("new master " + p->UserId); });
    c.OnRoomPropertiesUpdateEvent.Add([this](const NetworkRoom& room) { rooms.push_back(room); });
  }

  IMultiplayerController& Controller() { return multiplayer.Controller(); }
  bool Saw(const std::string& what) const { return std::find(seen.begin(), seen.end(), what) != seen.end(); }

  VeskoMultiplayer multiplayer{nullptr};
  std::vector<std::string> seen;
  std::vector<NetworkRoom> rooms;
};

// Ticks both devices (their clients deliver only then) until done() holds.
bool Tick(Device& a, Device& b, const std::function<bool()>& done) {
  return Testing::PumpUntil([&] {
    a.multiplayer.Tick();
    b.multiplayer.Tick();
    return done();
  }, std::chrono::seconds(10));
}

TEST(RellixControllerLive, TwoControllersMeetInARoomByNameAndExchangeMessages) {
  Testing::RoomServer server;
  if (!server.SkipReason().empty()) GTEST_SKIP() << server.SkipReason();
  ASSERT_TRUE(server.IsRunning()) << server.FailureReason();

  Device ann(server.Address(), "ann");
  Device bob(server.Address(), "bob");
  ann.multiplayer.ConnectIfNeeded("4");
  bob.multiplayer.ConnectIfNeeded("4");
  ASSERT_TRUE(Tick(ann, bob, [&] { return ann.Controller().IsConnectedAndReady() && bob.Controller().IsConnectedAndReady(); }))
      << server.Log();
  EXPECT_TRUE(ann.multiplayer.HasConnected());
  EXPECT_TRUE(ann.Saw("master server"));

  const std::string code = "live" + std::to_string(::getpid());
  NetworkRoomOptions options(true, true, true, 6, 5000, 60000);
  options.CustomProperties = {{"C0", std::int32_t{2}}};
  options.CustomRoomPropertiesForLobby = {"C0"};
  ASSERT_TRUE(ann.Controller().CreateRoom(code, options, NetworkLobby("VeskoLobby", NetworkLobby::EType::Sql)));
  ASSERT_TRUE(Tick(ann, bob, [&] { return ann.Saw("joined"); })) << server.Log();
  EXPECT_TRUE(ann.Saw("created"));
  EXPECT_TRUE(ann.multiplayer.IsMaster());
  EXPECT_EQ(ann.Controller().GetRoomName(), code);

  ASSERT_TRUE(bob.Controller().JoinRoom(code));
  ASSERT_TRUE(Tick(ann, bob, [&] { return bob.Saw("joined") && ann.Saw("entered bob"); })) << server.Log();
  EXPECT_FALSE(bob.Saw("created"));
  EXPECT_FALSE(bob.multiplayer.IsMaster());
  ASSERT_EQ(bob.Controller().GetRoomPlayers().size(), 2u);
  const int annActor = ann.Controller().GetLocalPlayer()->ActorNumber;
  const int bobActor = bob.Controller().GetLocalPlayer()->ActorNumber;
  EXPECT_EQ(bob.Controller().GetPlayer("ann")->ActorNumber, annActor);
  EXPECT_GT(bob.Controller().GetSyncedTime(), 0.0);

  // A game message to everyone, and a barrier message to one actor.
  EXPECT_TRUE(ann.multiplayer.SendNetworkMessage(Type::Action, R"({"action":1})"));
  EXPECT_TRUE(bob.Controller().SendMessage(NetworkMessage(4, Engine::ToBytes("barrier")), {annActor}));
  std::optional<NetworkMessage> atBob;
  std::optional<NetworkMessage> atAnn;
  ASSERT_TRUE(Tick(ann, bob, [&] {
    if (!atBob) atBob = bob.multiplayer.DequeueNetworkMessage();
    if (!atAnn) atAnn = ann.multiplayer.DequeueRemoteFeedbackEvent();
    return atBob && atAnn;
  }));
  EXPECT_EQ(Engine::ToString(atBob->Message), R"({"action":1})");
  EXPECT_EQ(atBob->SenderActorNumber, annActor) << "the server's stamp";
  EXPECT_EQ(Engine::ToString(atAnn->Message), "barrier");
  EXPECT_EQ(atAnn->SenderActorNumber, bobActor);
  EXPECT_FALSE(ann.multiplayer.DequeueNetworkMessage()) << "the sender does not get its own broadcast";

  // One changed property brings the whole room.
  ann.Controller().SetRoomProperty("C4", std::int32_t{1});
  ASSERT_TRUE(Tick(ann, bob, [&] { return !bob.rooms.empty(); }));
  EXPECT_EQ(bob.rooms.back().CustomProperties.count("C0"), 1u);
  EXPECT_EQ(bob.rooms.back().CustomProperties.count("C4"), 1u);

  ann.multiplayer.RequestMasterClientSwap();
  ASSERT_TRUE(Tick(ann, bob, [&] { return bob.multiplayer.IsMaster() && !ann.multiplayer.IsMaster(); }));
  EXPECT_TRUE(ann.Saw("new master bob"));

  ann.multiplayer.MakeRoomPrivate(6);
  ASSERT_TRUE(Tick(ann, bob, [&] { return bob.multiplayer.IsRoomPrivate() && !bob.multiplayer.IsRoomOpen(); }));

  EXPECT_TRUE(bob.Controller().LeaveRoom());
  ASSERT_TRUE(Tick(ann, bob, [&] { return bob.Saw("left") && ann.Saw("gone bob"); }));
  // The service tells of the new master in a message of its own, which may
  // come after the one of the member gone.
  EXPECT_TRUE(Tick(ann, bob, [&] { return ann.multiplayer.IsMaster(); }))
      << "the master role comes back to the one who stays";
}

}  // namespace
