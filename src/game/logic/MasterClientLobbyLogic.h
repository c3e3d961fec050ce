#pragma once
// The master client in the lobby: fits the match to the room's parameters,
// reserves seats for players who enter, frees them for players who leave,
// lets computer seats mirror the local player's ready toggle, gives the main
// screen's platform account to one seat in local play, brings online
// bots in on a timer, and runs the countdown that closes the lobby.

#include <cstdint>
#include <string>

#include "game/logic/MasterClientPhaseLogic.h"

namespace Vesko::Logic {

enum class ELobbyPlayerIssues : std::uint32_t { None = 0, NotEnoughPlayers = 1, NotEnoughHumanPlayers = 2 };

class MasterClientLobbyLogic : public MasterClientPhaseLogic {
public:
  static constexpr const char* kLogChannel = "MasterClientLobbyPhaseLogic";
  static constexpr const char* kBotTimerKey = "lobby_bottimer";

  void Enter(GameContext& gameContext) override;
  void _OnPlayerEnteredRoomEvent(PlayerPtr player) override;
  void _OnPlayerLeftRoomEvent(PlayerPtr player) override;
  void Update(GameContext& gameContext) override;
  void CheckIfValidRoom(GameContext& gameContext) override;

  // The issue flags (ELobbyPlayerIssues bits) the lobby view also shows.
  static std::uint32_t LobbyPlayerRequirements(const GameContext& gameContext);

  float BotTimer() const { return m_BotTimer; }

private:
  static bool _AreAllPlayersReady(const GameContext& gameContext);
  void _CheckAndAdjustGameSetupParametersIfNeeded(GameContext& gameContext);
  void _UpdatePlayerReadyStateIfNeeded(GameContext& gameContext);
  void _UpdateBotReadyStateIfNeeded(GameContext& gameContext);
  // Local play: the seat whose confirmed name is the main screen's account
  // gets the platform profile, and only one seat does.
  void _UpdatePlatformPlayerIfNeeded(GameContext& gameContext);
  void _UpdateSessionLockState(GameContext& gameContext);
  void _UpdateBotEntry(GameContext& gameContext);
  void _AddMultiplayerBot(GameContext& gameContext);

  float m_BotTimer = -1.0f;
};

}  // namespace Vesko::Logic
