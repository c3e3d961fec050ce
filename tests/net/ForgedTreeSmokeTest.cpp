// The facade a room match receives through, with the game's receive
// validator: a guest's roll carrying the end of the match is refused
// before the match sees it, the same roll alone is handed on, and the
// match's receive path drops the forgery without a trace.

#include <gtest/gtest.h>

#include "engine/codec/Bytes.h"
#include "game/actions/ActionEndGame.h"
#include "game/actions/ActionRollDice.h"
#include "game/actions/ActionTypes.h"
#include "game/actions/ReceiveValidator.h"
#include "game/content/VeskoDataStore.h"
#include "game/logic/BoardPhaseLogic.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/state/StateJson.h"
#include "net/VeskoMultiplayer.h"
#include "support/TestSupport.h"

namespace {

using Qzt::Network::NetworkMessage;
using Qzt::Network::NetworkPlayer;

// A room of the host (this device, the master) and a guest (actor 2).
class Room : public Qzt::Network::MockMultiplayerController {
public:
  // The default initialisers of host and guest run before this body although they are declared
  // below it, so both pointers can be dereferenced here.
  Room() {
    host->UserId = "host";
    host->ActorNumber = 1;
    host->IsMasterClient = true;
    guest->UserId = "guest";
    guest->ActorNumber = 2;
  }
  bool IsInRoom() const override { return true; }
  PlayerPtr GetLocalPlayer() const override { return host; }
  std::vector<PlayerPtr> GetRoomPlayers() const override { return {host, guest}; }
  PlayerPtr host = std::make_shared<NetworkPlayer>();
  PlayerPtr guest = std::make_shared<NetworkPlayer>();
};

// The using-declaration gives the receive step public access, so the test can run that step alone
// instead of driving a whole phase.
class Board : public Vesko::Logic::BoardPhaseLogic {
public:
  using BoardPhaseLogic::_ReceiveIncomingActions;
};

// Actor number 2 has to match the guest of Room. The action travels as serialised text in bytes,
// as a message from another device would.
NetworkMessage FromGuest(const Vesko::Action::BaseAction::Ptr& action) {
  NetworkMessage message(0, Engine::ToBytes(Vesko::Data::WriteState(action)));
  message.SenderActorNumber = 2;
  return message;
}

TEST(ForgedTreeSmoke, TheFacadeRefusesARollCarryingTheEndOfTheMatch) {
  Vesko::Action::RegisterActionTypes();
  Vesko::VeskoMultiplayer multiplayer(std::make_shared<Vesko::Action::ReceiveValidator>());
  auto room = std::make_shared<Room>();
  multiplayer.SetController(room);
  auto gameData = std::make_shared<Vesko::Data::GameData>();
  gameData->ACTION_SetPlayers({std::make_shared<Vesko::Data::PlayerData>(
                                   "host", Vesko::Data::EPlayerType::Human, "host", "host", std::nullopt, std::nullopt),
                               std::make_shared<Vesko::Data::PlayerData>(
                                   "guest", Vesko::Data::EPlayerType::Human, "guest", "guest", std::nullopt, std::nullopt)});
  gameData->ACTION_SetCurrentPhase(Vesko::Data::EPhase::Board);
  // Setting the phase marks it as changed. Clearing the mark makes the match look as if it were
  // already in the Board phase instead of just entering it.
  gameData->CheckAndClearPhaseChanged();
  Vesko::Logic::GameContext context(gameData, std::make_shared<const Vesko::DataStore::VeskoDataStore>());
  context.SetMultiplayer(&multiplayer);

  auto roll = std::make_shared<Vesko::Action::ActionRollDice>("guest", std::vector<std::int32_t>{3, 4}, nullptr);
  // The control case: same sender, context and roll as the forgery below, so a later refusal can
  // come only from what the roll carries.
  EXPECT_TRUE(multiplayer.MessageValidator().AcceptAction(context, FromGuest(roll), *roll));
  auto forged = Vesko::Data::WriteState(Vesko::Action::BaseAction::Ptr(roll));
  // The search text is 18 characters long, so the insertion lands just after the opening bracket.
  // No comma is added because the fresh roll's list is empty.
  forged.insert(forged.find("\"m_Consequences\":[") + 18,
                Vesko::Data::WriteState(Vesko::Action::BaseAction::Ptr(std::make_shared<Vesko::Action::ActionEndGame>())));
  Vesko::Action::BaseAction::Ptr read;
  ASSERT_TRUE(Vesko::Data::TryReadState(forged, read));
  // The forgery must parse and hold its one consequence. Otherwise the refusal below could be due
  // to broken text and would prove nothing.
  ASSERT_EQ(read->Consequences().size(), 1u);
  // The capture starts after the accepted roll, so the logged reason belongs to the refusal.
  Testing::LogCapture log;
  EXPECT_FALSE(multiplayer.MessageValidator().AcceptAction(context, FromGuest(read), *read));
  EXPECT_TRUE(log.Contains("cannot carry Vesko.Action.ActionEndGame, Vesko"));

  // Through the match: dropped, nothing recorded or changed.
  const std::string before = Vesko::Data::WriteState(*gameData);
  // The controller's event hands the message to the facade, and the board then collects what the
  // facade let through. SetController must therefore come before this call.
  room->OnMessageReceivedEvent.Invoke(FromGuest(read));
  auto board = std::make_shared<Board>();
  board->_ReceiveIncomingActions(context);
  // Comparing the whole serialised state catches a change in any field that is written, not just
  // in those checked by name.
  EXPECT_EQ(Vesko::Data::WriteState(*gameData), before);
  EXPECT_TRUE(gameData->GameHistory().Empty());
  EXPECT_FALSE(gameData->Ended());
}

}  // namespace
