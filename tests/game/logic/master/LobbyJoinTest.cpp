// A device joining an online lobby that another device masters: once the
// master's state has arrived, the players' actions apply at once, also after
// lobby messages that leave the match in the lobby.

#include <gtest/gtest.h>

#include "engine/codec/Bytes.h"
#include "game/actions/ActionSetLobbyPlayerState.h"
#include "game/actions/LobbySettingActions.h"
#include "game/logic/LobbyPhaseLogic.h"
#include "game/logic/master/LobbyMatchSupport.h"
#include "game/state/StateJson.h"

namespace {

using LobbyTesting::LobbyMatch;
using Qzt::Network::NetworkMessage;
using Vesko::Data::EGameType;

struct JoiningDevice : ::testing::Test {
  void SetUp() override {
    match.JoinRoom(false);
    match.room->Add("host", 5)->IsMasterClient = true;
    match.room->Add("guest", 7);
    match.Create(EGameType::Online, 4);
    match.Frame();  // the lobby as this device made it
    lobby = match.logic.GetCurrentPhase<Vesko::Logic::LobbyPhaseLogic>();
    ASSERT_NE(lobby, nullptr);
  }

  // The master's lobby: its host seated, this device and the guest holding
  // reserved seats. Sent while the master still had its phase flag raised.
  static Vesko::Data::GameData MasterLobby() {
    Vesko::Data::GameData state;
    state.ACTION_SetPlayers({StateTesting::Human("host"), nullptr, nullptr, nullptr});
    state.ACTION_SetGameType(EGameType::Online);
    state.ACTION_ReserveSlot("host", 0);
    state.ACTION_ReserveSlot("me", 1);
    state.ACTION_ReserveSlot("guest", 2);
    state.ACTION_SetCurrentPhase(Vesko::Data::EPhase::Lobby);
    return state;
  }

  void Receive(std::uint8_t code, const std::string& payload, int sender) {
    NetworkMessage message(code, Engine::ToBytes(payload));
    message.SenderActorNumber = sender;
    match.multiplayer.OnMessageReceived(message);
  }
  void ReceiveAction(Vesko::Action::BaseAction::Ptr action, int id, int sender) {
    action->SetActionId(id);
    Receive(0, Vesko::Data::WriteState(action), sender);
  }

  LobbyMatch match;
  Vesko::Logic::LobbyPhaseLogic* lobby = nullptr;
};

TEST_F(JoiningDevice, PlayerActionsApplyOnceTheStateHasArrivedEvenAfterALobbyUpdate) {
  Receive(1, Vesko::Data::WriteState(MasterLobby()), 5);
  match.Frame();
  ASSERT_EQ(match.logic.GetCurrentPhase<Vesko::Logic::LobbyPhaseLogic>(), lobby) << "no phase change: same logic";
  EXPECT_TRUE(lobby->HistoryReceived());

  // The master fits the match to the room; the match stays in the lobby.
  const auto theme = UPlayersTesting::BuiltContent()->DefaultThemeId();
  ReceiveAction(std::make_shared<Vesko::Action::ActionUpdateLobby>("host", EGameType::Online,
                                                                   Vesko::Data::EGameMode::Classic, theme, 4),
                101, 5);
  match.Frame();
  ASSERT_EQ(match.logic.GetCurrentPhase<Vesko::Logic::LobbyPhaseLogic>(), lobby);
  EXPECT_EQ(match.Data().ThemeId(), theme);

  // The host readies: applied at once, nothing held back.
  ReceiveAction(std::make_shared<Vesko::Action::ActionToggleLobbyReady>("host", true), 102, 5);
  match.Frame();
  EXPECT_EQ(lobby->QueuedPlayerActionCount(), 0u);
  ASSERT_FALSE(match.Data().LobbyHistory().Actions().empty());
  EXPECT_EQ(match.Data().LobbyHistory().Actions().back()->ActionId(), 102);
}

}  // namespace
