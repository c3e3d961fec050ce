/*
 * Declares steps that carry their arguments from the moment they are built to the moment they end.
 * Values such as names, codes and flags are stored in the step, while views and match context are
 * plain pointers the step does not own. Each constructor only stores, so a null view goes
 * unnoticed until the end runs.
 */
#pragma once
// The lobby's presentation steps that update one lobby or set-up view: each
// is finished at once and calls its view in its end, so a skipped lobby
// presentation leaves the views as a played one would. A step given no view
// logs an error on "LobbyFeedback" and does nothing.

#include <string>

#include "game/feedback/Feedback.h"
#include "game/state/EGameMode.h"
#include "game/state/EGameSetupStep.h"
#include "game/state/PlayerData.h"

namespace Vesko::Logic {
// Pointers are all this header needs, so declaring the context and the views here keeps their
// headers out of every file that builds a step.
class GameContext;
}

namespace Vesko::UI::Lobby {
class PreGameSetupView;
class LobbyView;
class SelectUsernameCompanionAppView;
class IChangeablePlayerName;
}  // namespace Vesko::UI::Lobby

namespace Vesko::Feedback::Lobby {

// Shared by the view steps and the menu steps of this namespace, so both log on one channel.
inline constexpr const char* kLogChannel = "LobbyFeedback";

using UI::Lobby::IChangeablePlayerName;
using UI::Lobby::LobbyView;
using UI::Lobby::PreGameSetupView;
using UI::Lobby::SelectUsernameCompanionAppView;

// A seat's player shown, then the lobby refreshed.
class FeedbackSetLobbyPlayerData : public Feedback {
public:
  // The player is taken by reference but copied into the step, so the caller may change or drop
  // its own record before the step ends.
  FeedbackSetLobbyPlayerData(PreGameSetupView* view, const Data::PlayerData& lobbyPlayer, int lobbyIndex)
      : m_View(view), m_LobbyPlayer(lobbyPlayer), m_LobbyIndex(lobbyIndex) {}
  void OnEnd() override;

private:
  // Not owned. It must either be null or still be alive when OnEnd runs, as the guard there can
  // only recognise null.
  PreGameSetupView* m_View;
  Data::PlayerData m_LobbyPlayer;
  int m_LobbyIndex;
};

// The same two calls for a seat whose player changed.
class FeedbackUpdateLobbyPlayerData : public FeedbackSetLobbyPlayerData {
public:
  using FeedbackSetLobbyPlayerData::FeedbackSetLobbyPlayerData;
};

// Ends in the view's plain refresh, which takes no arguments, the same call
// FeedbackUpdateLobbyData makes.
class FeedbackSetLobbyPlayerReady : public Feedback {
public:
  // Strings come in by value and are moved into the member, here and in the steps below, so
  // passing a temporary costs no copy.
  FeedbackSetLobbyPlayerReady(Logic::GameContext* gameContext, LobbyView* lobbyView, std::string playerId,
                              int playerIndex, bool ready)
      : m_GameContext(gameContext), m_LobbyView(lobbyView), m_PlayerId(std::move(playerId)),
        m_PlayerIndex(playerIndex), m_Ready(ready) {}
  void OnEnd() override;

private:
  Logic::GameContext* m_GameContext;
  LobbyView* m_LobbyView;
  std::string m_PlayerId;
  int m_PlayerIndex;
  bool m_Ready;
};

// Used as a step of its own, it refreshes the whole lobby. It also serves as base for steps that
// need the same view and context but make a different call; these override OnEnd and do not run
// the refresh.
class FeedbackUpdateLobbyData : public Feedback {
public:
  FeedbackUpdateLobbyData(Logic::GameContext* gameContext, LobbyView* lobbyView)
      : m_GameContext(gameContext), m_LobbyView(lobbyView) {}
  void OnEnd() override;

protected:
  // Returned as stored, possibly null, so a derived step has to guard both pointers before it
  // dereferences them.
  Logic::GameContext* GameContextOf() const { return m_GameContext; }
  LobbyView* LobbyViewOf() const { return m_LobbyView; }

private:
  Logic::GameContext* m_GameContext;
  LobbyView* m_LobbyView;
};

// The steps below that take the match's context hand it to the view, so
// they need one as well as a view.
class FeedbackUpdateLobbyGameDifficulty : public FeedbackUpdateLobbyData {
public:
  using FeedbackUpdateLobbyData::FeedbackUpdateLobbyData;
  // Replaces the base's refresh with a call that hands over the context for the difficulty.
  void OnEnd() override;
};

// Reloads the view from the match context instead of refreshing it, so unlike its base it does
// nothing when the context is null.
class FeedbackQuickLoadLobby : public FeedbackUpdateLobbyData {
public:
  using FeedbackUpdateLobbyData::FeedbackUpdateLobbyData;
  void OnEnd() override;
};

// Carries only the player's id, not the new mode; the view gets the id together with the context.
class FeedbackUpdateLobbyPlayerViriSheetAssistantMode : public Feedback {
public:
  FeedbackUpdateLobbyPlayerViriSheetAssistantMode(Logic::GameContext* gameContext, LobbyView* lobbyView,
                                                  std::string playerId)
      : m_GameContext(gameContext), m_LobbyView(lobbyView), m_PlayerId(std::move(playerId)) {}
  void OnEnd() override;

private:
  Logic::GameContext* m_GameContext;
  LobbyView* m_LobbyView;
  std::string m_PlayerId;
};

// The countdown counts on the match's time provider.
class FeedbackShowLobbyCountdown : public Feedback {
public:
  // One class both shows and hides the countdown. The start time is passed on with either value of
  // the flag, and the context is required for hiding too.
  FeedbackShowLobbyCountdown(Logic::GameContext* gameContext, LobbyView* lobbyView, bool show,
                             double countdownStartTime)
      : m_GameContext(gameContext), m_LobbyView(lobbyView), m_Show(show), m_CountdownStartTime(countdownStartTime) {}
  void OnEnd() override;

private:
  Logic::GameContext* m_GameContext;
  LobbyView* m_LobbyView;
  bool m_Show;
  // Handed to the view next to the match's time provider, so it has to be a time on that
  // provider's clock.
  double m_CountdownStartTime;
};

// Raises the view's ready-state notification with the new value; it does not refresh the lobby,
// which is left to other steps.
class FeedbackOnLobbyChangedReadyState : public Feedback {
public:
  FeedbackOnLobbyChangedReadyState(LobbyView* view, bool newState) : m_View(view), m_NewState(newState) {}
  void OnEnd() override;

private:
  LobbyView* m_View;
  bool m_NewState;
};

// Updates just the game mode label, from the value stored here, so it needs no match context.
class FeedbackGameModeChanged : public Feedback {
public:
  FeedbackGameModeChanged(LobbyView* view, Data::EGameMode gameMode) : m_View(view), m_GameMode(gameMode) {}
  void OnEnd() override;

private:
  LobbyView* m_View;
  Data::EGameMode m_GameMode;
};

// Counterpart of the game mode step for the theme label. The theme is handed on as the string it
// was built with, without lookup or translation here.
class FeedbackThemeChanged : public Feedback {
public:
  FeedbackThemeChanged(LobbyView* view, std::string theme) : m_View(view), m_Theme(std::move(theme)) {}
  void OnEnd() override;

private:
  LobbyView* m_View;
  std::string m_Theme;
};

// Note the argument order: view first, then context, the reverse of the steps above that take
// both.
class FeedbackReloadLobbySlots : public Feedback {
public:
  FeedbackReloadLobbySlots(LobbyView* view, Logic::GameContext* gameContext)
      : m_View(view), m_GameContext(gameContext) {}
  void OnEnd() override;

private:
  LobbyView* m_View;
  Logic::GameContext* m_GameContext;
};

// Names no player, so the view is asked to refresh the customization without being told whose
// changed.
class FeedbackUpdateCustomization : public Feedback {
public:
  explicit FeedbackUpdateCustomization(LobbyView* view) : m_View(view) {}
  void OnEnd() override;

private:
  LobbyView* m_View;
};

// Targets the set-up view rather than the lobby view, like the set-up step change below.
class FeedbackLobbyCodeChanged : public Feedback {
public:
  FeedbackLobbyCodeChanged(PreGameSetupView* localGameView, std::string newCode)
      : m_View(localGameView), m_NewCode(std::move(newCode)) {}
  void OnEnd() override;

private:
  PreGameSetupView* m_View;
  // The step's own copy, so the code shown is the one from construction even if the room's code
  // changes before the end.
  std::string m_NewCode;
};

class FeedbackLobbyStepChanged : public Feedback {
public:
  FeedbackLobbyStepChanged(PreGameSetupView* localGameView, Data::EGameSetupStep newStep)
      : m_View(localGameView), m_NewStep(newStep) {}
  void OnEnd() override;

private:
  PreGameSetupView* m_View;
  Data::EGameSetupStep m_NewStep;
};

// Despite its name it carries no username: the flag alone is passed on, as the state of the view's
// button for joining as primary.
class FeedbackPlatformUsernameChanged : public Feedback {
public:
  FeedbackPlatformUsernameChanged(SelectUsernameCompanionAppView* view, bool selected)
      : m_View(view), m_Selected(selected) {}
  void OnEnd() override;

private:
  SelectUsernameCompanionAppView* m_View;
  bool m_Selected;
};

// Passes the chosen name to the view for display only; nothing here stores it in the match.
class FeedbackLocalPlayUsernameChosen : public Feedback {
public:
  FeedbackLocalPlayUsernameChosen(IChangeablePlayerName* view, std::string newPlayerName)
      : m_View(view), m_NewPlayerName(std::move(newPlayerName)) {}
  void OnEnd() override;

private:
  IChangeablePlayerName* m_View;
  std::string m_NewPlayerName;
};

}  // namespace Vesko::Feedback::Lobby
