#pragma once
// The lobby: its actions go to the lobby history and are never autosaved.
// A joining device waits for the master's game state (code 1); player
// actions that arrive before it, or before the acting player's seat is
// reserved, are held back and applied in order once they can be.

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "game/logic/GamePhaseLogic.h"

namespace Vesko::Data {
class PlayerData;
}

namespace Vesko::Logic {

class LobbyPhaseLogic : public GamePhaseLogic {
public:
  static constexpr const char* kLobbyChannel = "LobbyPhaseLogic";
  // Seconds from the countdown's time stamp to the close that the master
  // client waits in online games (offline the close follows at once).
  static constexpr double COUNTDOWN_DURATION = 3.0;

  Data::EPhase GetPhaseType() const override { return Data::EPhase::Lobby; }
  void Update(GameContext& context) override;
  // The lobby is never saved.
  void SaveGame(const std::shared_ptr<Data::GameData>& /*gameData*/,
                const std::shared_ptr<LocalGameData>& /*localGameData*/, Data::EGameType /*gameType*/) override {}

  bool HistoryReceived() const { return m_HistoryReceived; }
  std::size_t QueuedPlayerActionCount() const { return m_QueuedPlayerActions.size(); }

protected:
  ActionHistory& _History(Data::GameData& gameData) const override;
  std::unique_ptr<MasterClientPhaseLogic> _CreateMasterClientLogic() override;
  bool _AutosavesActions() const override { return false; }
  void _OnMultiplayerJoinedRoomEvent() override;
  void _HandleIncomingMessage(GameContext& context, const Qzt::Network::NetworkMessage& message) override;

private:
  void _ReceiveGameState(GameContext& context, const Qzt::Network::NetworkMessage& message);
  void _ReceiveAction(GameContext& context, const Qzt::Network::NetworkMessage& message);
  void _ReceiveThemeScroll(GameContext& context, const Qzt::Network::NetworkMessage& message);
  void _CheckQueuedPlayerActions(GameContext& context);
  // Seats this device's player in the received lobby.
  void _SendLocalPlayerData(GameContext& context, const std::optional<std::string>& oldSuspectId);

  std::shared_ptr<Data::PlayerData> m_LocalLobbyPlayerDataToSend;
  // A player action that came before the master's state, and its sender.
  struct QueuedAction {
    Action::BaseAction::Ptr Action;
    std::optional<std::string> Sender;
  };
  std::deque<QueuedAction> m_QueuedPlayerActions;
  bool m_HistoryReceived = false;
};

}  // namespace Vesko::Logic
