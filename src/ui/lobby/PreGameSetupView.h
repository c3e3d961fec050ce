#pragma once
// The pre-game set-up screens as the lobby's presentation steps reach them:
// the lobby view and the local-play set-up views override what they show.
// Every operation does nothing by default.

#include <string>

#include "game/state/EGameSetupStep.h"

namespace Vesko::Data {
class PlayerData;
}

namespace Vesko::UI::Lobby {

class PreGameSetupView {
public:
  virtual ~PreGameSetupView() = default;

  // The lobby's seat lobbyIndex now shows that player.
  virtual void FEEDBACK_SetLobbyPlayerData(const Data::PlayerData& /*lobbyPlayer*/, int /*lobbyIndex*/) {}
  virtual void FEEDBACK_RefreshLobby() {}
  virtual void FEEDBACK_UpdateRoomCode(const std::string& /*newCode*/) {}
  virtual void FEEDBACK_GameSetupStepChanged(Data::EGameSetupStep /*newStep*/) {}
};

}  // namespace Vesko::UI::Lobby
