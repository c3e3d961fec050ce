// The game's multiplayer facade offline and in a room: where messages go.

#include <gtest/gtest.h>

#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/host/IPlatformServices.h"
#include "net/VeskoMultiplayer.h"
#include "support/TestSupport.h"

namespace {

using Qzt::Network::NetworkMessage;
using Vesko::VeskoMultiplayer;
using Type = VeskoMultiplayer::ENetworkMessageType;

// Casts the type to the byte that travels as the message code. The tests compare plain numbers on
// purpose, because peers must agree on them: Action is 0, DiceRemoteEvent 2,
// WaitingOnRemoteFeedback 4 and LocalGameData 5.
NetworkMessage Message(Type type, const std::string& text) {
  return {static_cast<std::uint8_t>(type), Engine::ToBytes(text)};
}

// A room that keeps what it was asked to send.
class RecordingRoom : public Qzt::Network::MockMultiplayerController {
public:
  // Only room membership and the local player are scripted. Sending is inherited from the mock, so
  // what the facade sends through this room is found in its SentMessages.
  bool IsInRoom() const override { return inRoom; }
  PlayerPtr GetLocalPlayer() const override { return local; }
  PlayerPtr local = std::make_shared<Qzt::Network::NetworkPlayer>();
  bool inRoom = true;
};

TEST(VeskoMultiplayer, OfflineItIsAMasterThatSendsNowhereButKeepsWhatItWasGiven) {
  VeskoMultiplayer multiplayer(nullptr);
  EXPECT_TRUE(multiplayer.IsLocal());
  EXPECT_TRUE(multiplayer.IsMaster());
  // The result tells whether a message went out to others, not whether it was recorded: the mock
  // keeps it, as the next lines check, and the call still returns false.
  EXPECT_FALSE(multiplayer.SendNetworkMessage(Type::Action, R"({"a":1})")) << "nothing was sent";
  ASSERT_EQ(multiplayer.MockController().SentMessages().size(), 1u);
  EXPECT_EQ(multiplayer.MockController().SentMessages()[0].Code, 0);
  EXPECT_EQ(Engine::ToString(multiplayer.MockController().SentMessages()[0].Message), R"({"a":1})");
  EXPECT_EQ(multiplayer.Controller().GetLocalPlayer(), nullptr) << "no client number offline";
  // Nothing arrives offline: the game queue is not read while local.
  multiplayer.OnMessageReceived(Message(Type::Action, "{}"));
  EXPECT_FALSE(multiplayer.DequeueNetworkMessage());
}

TEST(VeskoMultiplayer, InARoomMessagesAreQueuedByCodeAndSentThroughTheRoom) {
  VeskoMultiplayer multiplayer(nullptr);
  auto room = std::make_shared<RecordingRoom>();
  // In a room the master role is read from the local player's flag, unlike offline, where there is
  // no local player and the facade counts as master.
  room->local->IsMasterClient = false;
  multiplayer.SetController(room);
  EXPECT_FALSE(multiplayer.IsMaster());
  multiplayer.SendNetworkMessage(Type::ActionHistory, "{}");
  EXPECT_EQ(room->SentMessages().size(), 1u);
  // The facade's own mock must stay empty: a message goes to the current controller only, never to
  // both.
  EXPECT_TRUE(multiplayer.MockController().SentMessages().empty());

  for (Type type : {Type::Action, Type::WaitingOnRemoteFeedback, Type::LocalGameData, Type::DiceRemoteEvent})
    room->OnMessageReceivedEvent.Invoke(Message(type, "{}"));
  // The codes arrive as 0, 4, 5, 2. The game queue gives 0 and then 2 and is empty after that,
  // which shows that 4 and 5 went to their own queues and do not hold up game messages.
  EXPECT_EQ(multiplayer.DequeueNetworkMessage()->Code, 0);
  EXPECT_EQ(multiplayer.DequeueNetworkMessage()->Code, 2);
  EXPECT_FALSE(multiplayer.DequeueNetworkMessage());
  EXPECT_EQ(multiplayer.DequeueRemoteFeedbackEvent()->Code, 4);
  EXPECT_EQ(multiplayer.DequeueRemoteLocalGameDataEvent()->Code, 5);
}

TEST(VeskoMultiplayer, WhileLocalGameMessagesWaitAndComeOutOldestFirstOnceItIsNot) {
  VeskoMultiplayer multiplayer(nullptr);
  multiplayer.SetController(std::make_shared<RecordingRoom>());
  // Has to follow SetController, which leaves the facade not local; the test above reads its queue
  // right after installing a room.
  multiplayer.SetLocal(true);
  multiplayer.OnMessageReceived(Message(Type::Action, "first"));
  multiplayer.OnMessageReceived(NetworkMessage(7, Engine::ToBytes("seven")));
  multiplayer.OnMessageReceived(Message(Type::WaitingOnRemoteFeedback, "barrier"));
  EXPECT_FALSE(multiplayer.DequeueNetworkMessage()) << "held while local";
  EXPECT_EQ(multiplayer.DequeueRemoteFeedbackEvent()->Code, 4) << "the local-play queues are read while local too";
  // Being local blocks only the reading of the game queue, not the receiving. Messages that
  // arrived meanwhile are kept and become readable here in order of arrival.
  multiplayer.SetLocal(false);
  EXPECT_EQ(Engine::ToString(multiplayer.DequeueNetworkMessage()->Message), "first");
  EXPECT_EQ(multiplayer.DequeueNetworkMessage()->Code, 7) << "an unknown code is a game message";
  EXPECT_FALSE(multiplayer.DequeueNetworkMessage());
  multiplayer.OnMessageReceived(Message(Type::LocalGameData, "notes"));
  // Clearing covers the separate local-play queues as well as the game queue; otherwise data from
  // an old match could reach the next one.
  multiplayer.ClearNetworkMessageQueues();
  EXPECT_FALSE(multiplayer.DequeueRemoteLocalGameDataEvent());
}

// A device back in its room: the master's game comes out first, what the
// others sent waits behind it in its order, and the wait ends with the game,
// with the master role or with the room.
TEST(VeskoMultiplayer, AReturningDeviceRunsNothingBeforeTheMastersGame) {
  VeskoMultiplayer multiplayer(nullptr);
  auto room = std::make_shared<RecordingRoom>();
  multiplayer.SetController(room);
  // Places the game third of four, so that a correct result needs a reordering: a plain first-in,
  // first-out queue would give "before" first.
  const auto queue = [&] {
    multiplayer.OnMessageReceived(Message(Type::Action, "before"));
    multiplayer.OnMessageReceived(Message(Type::DiceRemoteEvent, "dice"));
    multiplayer.OnMessageReceived(Message(Type::ActionHistory, "game"));
    multiplayer.OnMessageReceived(Message(Type::Action, "after"));
  };
  // Reads until the facade returns nothing. While a wait holds the queue this yields an empty
  // list, so it must run only after the game has arrived or when no wait applies.
  const auto drain = [&] {
    std::vector<std::string> out;
    while (auto message = multiplayer.DequeueNetworkMessage()) out.push_back(Engine::ToString(message->Message));
    return out;
  };

  // The room's player is not the master and is in the room, the one situation in which waiting
  // makes sense. From here an empty dequeue means held, not empty: "early" is already queued.
  multiplayer.AwaitGameHistory();
  multiplayer.OnMessageReceived(Message(Type::Action, "early"));
  EXPECT_FALSE(multiplayer.DequeueNetworkMessage()) << "nothing runs before the game";
  EXPECT_TRUE(multiplayer.IsAwaitingGameHistory());
  queue();
  // Five messages are waiting: early, before, dice, game, after. Only "game" moves, to the front;
  // the other four keep their order, those that came before it included. Taking it out ends the
  // wait, and the rest follow freely.
  EXPECT_EQ(drain(), (std::vector<std::string>{"game", "early", "before", "dice", "after"}));
  EXPECT_FALSE(multiplayer.IsAwaitingGameHistory());

  // No game comes to the master, nor outside the room: the queue runs as it is.
  for (const bool asMaster : {true, false}) {
    // Each pass breaks one condition of the wait: first the master inside the room, then an
    // ordinary member outside it. In both, "queued" must come out although no game ever arrives,
    // or the device would hang.
    room->local->IsMasterClient = asMaster;
    room->inRoom = asMaster;
    multiplayer.AwaitGameHistory();
    multiplayer.OnMessageReceived(Message(Type::Action, "queued"));
    EXPECT_EQ(drain(), std::vector<std::string>{"queued"}) << (asMaster ? "the master" : "out of the room");
    EXPECT_FALSE(multiplayer.IsAwaitingGameHistory());
  }
  // Restores the state in which a wait would hold, so that only SetLocal(true) can explain why
  // none starts below.
  room->local->IsMasterClient = false;
  room->inRoom = true;

  // Offline there is nothing to wait for.
  multiplayer.SetLocal(true);
  multiplayer.AwaitGameHistory();
  EXPECT_FALSE(multiplayer.IsAwaitingGameHistory());
}

// A room whose options and members the test sets, keeping what it is asked.
class ScriptedRoom : public RecordingRoom {
public:
  std::shared_ptr<Qzt::Network::NetworkRoomOptions> GetRoomOptions() const override {
    // Hands out a copy, so changes the facade makes to it cannot leak into the script. They count
    // only once they are passed to SetRoomOptions.
    return options ? std::make_shared<Qzt::Network::NetworkRoomOptions>(*options) : nullptr;
  }
  bool SetRoomOptions(const Qzt::Network::NetworkRoomOptions& applied) override {
    // The parameter hides the member of the same name, hence `this->`. The options are recorded
    // but not written back to `options`, so the next change starts again from what the test set.
    this->applied.push_back(applied);
    return true;
  }
  std::vector<PlayerPtr> GetRoomPlayers() const override { return players; }
  bool SetMasterClient(const Qzt::Network::NetworkPlayer& player) override {
    // Records the request only. The flags in `players` stay as they are, so the room does not show
    // a new master afterwards.
    masters.push_back(player.UserId);
    return true;
  }

  std::shared_ptr<Qzt::Network::NetworkRoomOptions> options;
  std::vector<Qzt::Network::NetworkRoomOptions> applied;
  std::vector<PlayerPtr> players;
  std::vector<std::string> masters;
};

// The friend-lobby hook as the facade calls it.
class RecordingPlatform : public Vesko::Host::IPlatformServices {
public:
  std::optional<std::string> UserId() const override { return std::nullopt; }
  void MetPlayer(const std::string&, const std::string&) override {}
  void CreateFriendLobby(const std::string&, int) override {}
  void JoinFriendLobby(const std::string&, int, int) override {}
  void ExitFriendLobby() override {}
  void SetFriendLobbyLocked(bool locked, int members, int seats) override {
    // Writes each call as one string, such as "lock 2/6" for two members and six seats, so that
    // order, state and counts are compared together.
    calls.push_back(std::string(locked ? "lock " : "unlock ") + std::to_string(members) + "/" + std::to_string(seats));
  }
  bool ShowShareSheet(const std::string&) override { return false; }
  std::vector<std::string> calls;
};

// Mind the order: the constructor takes `local` second, this helper takes it last. The id also
// serves as the name, so a log line can be matched against it.
std::shared_ptr<Qzt::Network::NetworkPlayer> Player(int actor, std::string id, bool master, bool inactive, bool local) {
  return std::make_shared<Qzt::Network::NetworkPlayer>(actor, local, id, id, master, inactive);
}

TEST(VeskoMultiplayer, RoomPrivacySetsFixedLifetimesLocksTheFriendLobbyAndDoesNothingOutsideARoom) {
  Testing::LogCapture log;
  VeskoMultiplayer multiplayer(nullptr);
  auto room = std::make_shared<ScriptedRoom>();
  auto platform = std::make_shared<RecordingPlatform>();
  multiplayer.SetController(room);
  multiplayer.SetPlatformServices(platform);

  // `inRoom` is still true here; it is the null options that stand for having no room. Both
  // queries answer false, and the two changes below must reach neither the room nor the platform.
  EXPECT_FALSE(multiplayer.IsRoomPrivate());
  EXPECT_FALSE(multiplayer.IsRoomOpen());
  multiplayer.MakeRoomPrivate(6);
  multiplayer.MakeRoomPublic(true, 6);
  EXPECT_TRUE(room->applied.empty());
  EXPECT_TRUE(platform->calls.empty());
  EXPECT_FALSE(log.Contains("Room has been made"));

  room->options = std::make_shared<Qzt::Network::NetworkRoomOptions>(true, true, true, 6, 5000, 60000);
  room->players = {Player(1, "a", true, false, true), Player(2, "b", false, false, false)};
  EXPECT_TRUE(multiplayer.IsRoomOpen());
  EXPECT_FALSE(multiplayer.IsRoomPrivate());
  multiplayer.MakeRoomPrivate(6);
  ASSERT_EQ(room->applied.size(), 1u);
  EXPECT_FALSE(room->applied[0].IsOpen);
  EXPECT_FALSE(room->applied[0].IsVisible);
  // Going private replaces the 5000 with -1 while the empty-room time stays at 60000; going public
  // applies 5000 again.
  EXPECT_EQ(room->applied[0].PlayerTtl, -1);
  EXPECT_EQ(room->applied[0].EmptyRoomTtl, 60000);
  EXPECT_EQ(room->applied[0].MaxPlayers, 6);
  EXPECT_TRUE(log.Contains("[VeskoMultiplayer] Room has been made private"));

  multiplayer.MakeRoomPublic(false, 4);
  ASSERT_EQ(room->applied.size(), 2u);
  EXPECT_TRUE(room->applied[1].IsOpen);
  EXPECT_FALSE(room->applied[1].IsVisible) << "visible as it was";
  EXPECT_EQ(room->applied[1].PlayerTtl, 5000);
  EXPECT_EQ(room->applied[1].EmptyRoomTtl, 60000);
  EXPECT_TRUE(log.Contains("[VeskoMultiplayer] Room has been made public"));
  // The members are counted from the room's list, two here, while the seats come from the
  // argument: 6 for the first call, 4 for the second. The refused calls at the start left no
  // entry.
  EXPECT_EQ(platform->calls, (std::vector<std::string>{"lock 2/6", "unlock 2/4"}));
}

TEST(VeskoMultiplayer, TheMasterSwapPicksTheFirstActiveOtherMemberOrNobody) {
  Testing::LogCapture log;
  VeskoMultiplayer multiplayer(nullptr);
  auto room = std::make_shared<ScriptedRoom>();
  multiplayer.SetController(room);
  room->players = {Player(1, "me", true, false, true), Player(2, "gone", false, true, false),
                   Player(3, "away", false, true, false)};
  multiplayer.RequestMasterClientSwap();
  EXPECT_TRUE(room->masters.empty()) << "every other member is inactive";

  // "me" is the local player, "master" already has the role and "gone" is inactive, so "dee" is
  // the first who qualifies. "eve" would too but comes later, which fixes the choice to list
  // order.
  room->players = {Player(1, "me", false, false, true), Player(2, "master", true, false, false),
                   Player(3, "gone", false, true, false), Player(4, "dee", false, false, false),
                   Player(5, "eve", false, false, false)};
  multiplayer.RequestMasterClientSwap();
  EXPECT_EQ(room->masters, (std::vector<std::string>{"dee"}));
  EXPECT_TRUE(log.Contains("[VeskoMultiplayer] Master client swap requested, new master will be dee"));
}

// The accept-all base check.
class AcceptingValidator : public Vesko::IGameMessageValidator {};

TEST(VeskoMultiplayer, ItChecksReceivedMessagesWithTheValidatorItWasGivenAndRefusesAllWithoutOne) {
  auto given = std::make_shared<AcceptingValidator>();
  VeskoMultiplayer checked(given);
  // Compares addresses, so the facade must use the very object it was given, not a copy.
  EXPECT_EQ(&checked.MessageValidator(), given.get());

  VeskoMultiplayer unchecked(nullptr);
  Testing::LogCapture log;
  const Vesko::Logic::GameContext context;
  const Vesko::Data::GameData gameData;
  EXPECT_FALSE(unchecked.MessageValidator().AcceptGameData(context, Message(Type::ActionHistory, "{}"), gameData));
  EXPECT_TRUE(log.Contains("no message validator"));
  // Taking the validator away again fails closed too.
  checked.SetMessageValidator(nullptr);
  EXPECT_NE(&checked.MessageValidator(), given.get());
}

}  // namespace
