#pragma once
// The lobby's own view: seats, readiness, difficulty, mode and theme labels
// and the start countdown, as the lobby's presentation steps update them.

#include <map>
#include <string>
#include <vector>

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

// The set-up screen base is virtual: the front end's lobby screen also derives
// from the set-up screens' common base, which implements it too.
class LobbyView : public virtual PreGameSetupView {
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

  // [SECTION] Colour conflicts (every seat's suspect by its colour id)
  // Appends, for every colour held by two or more seats, those seats'
  // player ids and the colour id (each colour once).
  static void CheckForColourConflicts(const Logic::GameContext& gameContext, std::vector<std::string>& conflictingPlayers,
                                      std::vector<std::string>& conflictingColours);
  // Appends the suspect id of every seat but playerId, and maps each such
  // suspect's colour id to its suspect id (the first seat of a colour wins).
  static void GetOtherPlayersSuspectIds(const Logic::GameContext& gameContext, const std::string& playerId,
                                        std::vector<std::string>& otherPlayerSuspects,
                                        std::map<std::string, std::string>& otherPlayersColorAndId);

  // Raised with the local player's new readiness.
  void InvokeOnLobbyChangedReadyState(bool newState) { OnLobbyChangedReadyState.Invoke(newState); }
  Engine::Event<bool> OnLobbyChangedReadyState;
};

}  // namespace Vesko::UI::Lobby
