// The game's multiplayer facade offline and in a room: where messages go.

#include <gtest/gtest.h>

#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "net/VeskoMultiplayer.h"
#include "support/TestSupport.h"

namespace {

using Qzt::Network::NetworkMessage;
using Vesko::VeskoMultiplayer;
using Type = VeskoMultiplayer::ENetworkMessageType;

NetworkMessage Message(Type type, const std::string& text) {
  return {static_cast<std::uint8_t>(type), Engine::ToBytes(text)};
}

// A room that keeps what it was asked to send.
class RecordingRoom : public Qzt::Network::MockMultiplayerController {
public:
  bool IsInRoom() const override { return true; }
  PlayerPtr GetLocalPlayer() const override { return local; }
  PlayerPtr local = std::make_shared<Qzt::Network::NetworkPlayer>();
};

TEST(VeskoMultiplayer, OfflineItIsAMasterThatSendsNowhereButKeepsWhatItWasGiven) {
  VeskoMultiplayer multiplayer(nullptr);
  EXPECT_TRUE(multiplayer.IsLocal());
  EXPECT_TRUE(multiplayer.IsMaster());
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
  room->local->IsMasterClient = false;
  multiplayer.SetController(room);
  EXPECT_FALSE(multiplayer.IsMaster());
  multiplayer.SendNetworkMessage(Type::ActionHistory, "{}");
  EXPECT_EQ(room->SentMessages().size(), 1u);
  EXPECT_TRUE(multiplayer.MockController().SentMessages().empty());

  for (Type type : {Type::Action, Type::WaitingOnRemoteFeedback, Type::LocalGameData, Type::DiceRemoteEvent})
    room->OnMessageReceivedEvent.Invoke(Message(type, "{}"));
  EXPECT_EQ(multiplayer.DequeueNetworkMessage()->Code, 0);
  EXPECT_EQ(multiplayer.DequeueNetworkMessage()->Code, 2);
  EXPECT_FALSE(multiplayer.DequeueNetworkMessage());
  EXPECT_EQ(multiplayer.DequeueRemoteFeedbackEvent()->Code, 4);
  EXPECT_EQ(multiplayer.DequeueRemoteLocalGameDataEvent()->Code, 5);
}

// The accept-all base check.
class AcceptingValidator : public Vesko::IGameMessageValidator {};

TEST(VeskoMultiplayer, ItChecksReceivedMessagesWithTheValidatorItWasGivenAndRefusesAllWithoutOne) {
  auto given = std::make_shared<AcceptingValidator>();
  VeskoMultiplayer checked(given);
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
