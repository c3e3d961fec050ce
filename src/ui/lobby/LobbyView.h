#pragma once
// The lobby's own view: seats, readiness, difficulty, mode and theme labels
// and the start countdown, as the lobby's presentation steps update them.

#include <string>

#include "engine/runtime/Event.h"
#include "game/state/EGameMode.h"
#include "ui/lobby/PreGameSetupView.h"

namespace Vesko::Logic {
class GameContext;
class ITimeProvider;
}  // namespace Vesko::Logic

namespace Vesko::Network {
class NetworkHelper;
}

namespace Vesko::UI::Lobby {

class LobbyView : public PreGameSetupView {
public:
  // The room helper of the game controller (null when it has none).
  virtual void Init(Network::NetworkHelper* networkHelper) = 0;
  // Everything read again from the match state.
  virtual void FEEDBACK_Reload(Logic::GameContext& gameContext) = 0;
  virtual void FEEDBACK_UpdateGameDifficulty(Logic::GameContext& gameContext) = 0;
  virtual void FEEDBACK_UpdateLobbyPlayerViriSheetAssistantMode(Logic::GameContext& gameContext,
                                                                 const std::string& playerId) = 0;
  // The countdown counts from countdownStartTime on the match's clock.
  virtual void FEEDBACK_END_ShowLobbyCountdown(bool show, Logic::ITimeProvider* timeProvider,
                                               double countdownStartTime) = 0;
  virtual void FEEDBACK_UpdateGameModeLabel(Data::EGameMode gameMode) = 0;
  virtual void FEEDBACK_UpdateThemeLabel(const std::string& theme) = 0;
  virtual void FEEDBACK_ReloadSlotsState(Logic::GameContext& gameContext) = 0;
  virtual void FEEDBACK_RefreshPlayerCustomization() = 0;

  // Raised with the local player's new readiness.
  void InvokeOnLobbyChangedReadyState(bool newState) { OnLobbyChangedReadyState.Invoke(newState); }
  Engine::Event<bool> OnLobbyChangedReadyState;
};

}  // namespace Vesko::UI::Lobby
