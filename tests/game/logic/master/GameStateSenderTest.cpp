// Whole game states (code 1) replace this device's match, so only the
// master client may send one; a state the former master sent just before a
// switch still counts until the new master has sent its own flow.

#include <gtest/gtest.h>

#include "engine/codec/Bytes.h"
#include "game/actions/ActionEndTurn.h"
#include "game/actions/ActionStartGame.h"
#include "game/actions/ReceiveValidator.h"
#include "game/logic/LobbyPhaseLogic.h"
#include "game/logic/master/LobbyMatchSupport.h"
#include "game/state/StateJson.h"
#include "support/TestSupport.h"

namespace {

using Qzt::Network::NetworkMessage;
using Qzt::Network::NetworkPlayer;
using Vesko::Action::ReceiveValidator;

std::shared_ptr<NetworkPlayer> Member(const std::string& id, int actor, bool master) {
  auto member = std::make_shared<NetworkPlayer>();
  member->UserId = id;
  member->ActorNumber = actor;
  member->IsMasterClient = master;
  return member;
}

// An empty result means the sender is accepted, any other text is the refusal. The same validator
// serves all the checks because it has to remember who was master before the switch.
TEST(GameStateSender, OnlyTheMasterOrTheOneItReplacedMaySendTheWholeState) {
  ReceiveValidator validator;
  auto host = Member("host", 1, true);
  auto guest = Member("guest", 2, false);
  auto other = Member("other", 3, false);
  const ReceiveValidator::RoomPlayers room = {host, guest, other};
  // The validator sees the master only through the room passed in, so the checks before the switch
  // are what lets it know actor 1 as the former master.
  EXPECT_TRUE(validator.CheckGameDataSender(room, 1).empty());
  EXPECT_FALSE(validator.CheckGameDataSender(room, 2).empty());
  EXPECT_FALSE(validator.CheckGameDataSender(room, 9).empty());  // no member

  // The master moves to the guest; the old master's last state may still arrive.
  host->IsMasterClient = false;
  guest->IsMasterClient = true;
  EXPECT_TRUE(validator.CheckGameDataSender(room, 2).empty());
  // Accepting the new master as sender in the line above does not by itself end the old master's
  // right.
  EXPECT_TRUE(validator.CheckGameDataSender(room, 1).empty());
  // Actor 3 has never been master, so the switch gives it nothing.
  EXPECT_FALSE(validator.CheckGameDataSender(room, 3).empty());
}

TEST(GameStateSender, TheReceivePathDropsAStateFromAnOrdinaryMember) {
  LobbyTesting::LobbyMatch match;
  match.JoinRoom(false);
  auto host = match.room->Add("host", 5);
  host->IsMasterClient = true;
  match.room->Add("cheat", 6);
  match.multiplayer.SetMessageValidator(std::make_shared<ReceiveValidator>());
  match.Create(Vesko::Data::EGameType::Online, 4);
  match.Frame();
  // Kept as a pointer: an accepted state puts another object in its place, so comparing identity
  // tells whether the match was replaced.
  const auto own = match.context.GetGameData();
  Vesko::Data::GameData state;
  state.ACTION_SetPlayers({StateTesting::Human("host"), StateTesting::Computer(1), StateTesting::Computer(2)});
  state.ACTION_SetGameType(Vesko::Data::EGameType::Online);
  NetworkMessage message(1, Engine::ToBytes(Vesko::Data::WriteState(state)));
  // Looks the phase up on each call, so no pointer is held across a state that may replace the
  // phase logic.
  auto lobby = [&] { return dynamic_cast<Vesko::Logic::LobbyPhaseLogic*>(match.logic.GetCurrentPhaseLogic()); };
  ASSERT_NE(lobby(), nullptr);

  Testing::LogCapture log;
  // The same message is sent twice with only the actor changed, so the sender alone decides the
  // outcome.
  message.SenderActorNumber = 6;
  match.multiplayer.OnMessageReceived(message);
  // The frame runs before the checks, so a state that was merely waiting to be applied would show
  // up here.
  match.Frame();
  EXPECT_EQ(match.context.GetGameData(), own);
  EXPECT_FALSE(lobby()->HistoryReceived());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Refused a received game state from actor 6"));

  message.SenderActorNumber = 5;
  match.multiplayer.OnMessageReceived(message);
  match.Frame();
  EXPECT_NE(match.context.GetGameData(), own);
  EXPECT_NE(match.Data().GetPlayerById("host"), nullptr);
}

}  // namespace
