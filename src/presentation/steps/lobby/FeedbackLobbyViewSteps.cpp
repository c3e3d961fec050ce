/*
 * Forwards each step's stored values to its view once the guard has confirmed that the pointers it
 * will use are there. The guard has two forms, one for the view alone and one for view and match
 * context, and logs under the step's name what is missing. Nothing is retried: a step whose guard
 * fails ends without touching its view.
 */
#include "presentation/steps/lobby/FeedbackLobbyViewSteps.h"

#include "core/logging/M.h"
#include "game/logic/GameContext.h"
#include "ui/lobby/LobbySetupViews.h"
#include "ui/lobby/LobbyView.h"

namespace Vesko::Feedback::Lobby {

namespace {

// True when the step has what it needs; otherwise the missing piece is logged.
bool Has(const void* view, const char* step) {
  // The untyped pointer lets one test serve the unrelated view classes; it is only compared with
  // null, never dereferenced.
  if (view) return true;
  QztLogger::M::LogError(kLogChannel, std::string(step) + " has no view to update");
  return false;
}

// The view is tested first, so a step lacking both logs only the missing view. Steps that
// dereference the context must use this form, as the other one does not look at it.
bool Has(const void* view, const Logic::GameContext* gameContext, const char* step) {
  if (!Has(view, step)) return false;
  if (gameContext) return true;
  QztLogger::M::LogError(kLogChannel, std::string(step) + " has no match context");
  return false;
}

}  // namespace

// The seat's data goes in before the refresh, so that the refresh runs with the new player already
// handed over.
void FeedbackSetLobbyPlayerData::OnEnd() {
  if (!Has(m_View, "FeedbackSetLobbyPlayerData")) return;
  m_View->FEEDBACK_SetLobbyPlayerData(m_LobbyPlayer, m_LobbyIndex);
  m_View->FEEDBACK_RefreshLobby();
}

void FeedbackSetLobbyPlayerReady::OnEnd() {
  if (Has(m_LobbyView, "FeedbackSetLobbyPlayerReady")) m_LobbyView->FEEDBACK_RefreshLobby();
}

void FeedbackUpdateLobbyData::OnEnd() {
  if (Has(m_LobbyView, "FeedbackUpdateLobbyData")) m_LobbyView->FEEDBACK_RefreshLobby();
}

// The base class keeps its pointers private, so this step and the quick load read them through the
// protected accessors.
void FeedbackUpdateLobbyGameDifficulty::OnEnd() {
  if (Has(LobbyViewOf(), GameContextOf(), "FeedbackUpdateLobbyGameDifficulty"))
    LobbyViewOf()->FEEDBACK_UpdateGameDifficulty(*GameContextOf());
}

void FeedbackQuickLoadLobby::OnEnd() {
  if (Has(LobbyViewOf(), GameContextOf(), "FeedbackQuickLoadLobby")) LobbyViewOf()->FEEDBACK_Reload(*GameContextOf());
}

void FeedbackUpdateLobbyPlayerViriSheetAssistantMode::OnEnd() {
  if (Has(m_LobbyView, m_GameContext, "FeedbackUpdateLobbyPlayerViriSheetAssistantMode"))
    m_LobbyView->FEEDBACK_UpdateLobbyPlayerViriSheetAssistantMode(*m_GameContext, m_PlayerId);
}

// The context is dereferenced for its time provider while the arguments are built, so it has to
// pass the guard even though the view never receives the context itself.
void FeedbackShowLobbyCountdown::OnEnd() {
  if (Has(m_LobbyView, m_GameContext, "FeedbackShowLobbyCountdown"))
    m_LobbyView->FEEDBACK_END_ShowLobbyCountdown(m_Show, m_GameContext->GetTimeProvider(), m_CountdownStartTime);
}

void FeedbackOnLobbyChangedReadyState::OnEnd() {
  if (Has(m_View, "FeedbackOnLobbyChangedReadyState")) m_View->InvokeOnLobbyChangedReadyState(m_NewState);
}

void FeedbackGameModeChanged::OnEnd() {
  if (Has(m_View, "FeedbackGameModeChanged")) m_View->FEEDBACK_UpdateGameModeLabel(m_GameMode);
}

void FeedbackThemeChanged::OnEnd() {
  if (Has(m_View, "FeedbackThemeChanged")) m_View->FEEDBACK_UpdateThemeLabel(m_Theme);
}

// The slots are reloaded from the context as it is when the step ends, not from a snapshot taken
// when it was built.
void FeedbackReloadLobbySlots::OnEnd() {
  if (Has(m_View, m_GameContext, "FeedbackReloadLobbySlots")) m_View->FEEDBACK_ReloadSlotsState(*m_GameContext);
}

void FeedbackUpdateCustomization::OnEnd() {
  if (Has(m_View, "FeedbackUpdateCustomization")) m_View->FEEDBACK_RefreshPlayerCustomization();
}

void FeedbackLobbyCodeChanged::OnEnd() {
  if (Has(m_View, "FeedbackLobbyCodeChanged")) m_View->FEEDBACK_UpdateRoomCode(m_NewCode);
}

void FeedbackLobbyStepChanged::OnEnd() {
  if (Has(m_View, "FeedbackLobbyStepChanged")) m_View->FEEDBACK_GameSetupStepChanged(m_NewStep);
}

void FeedbackPlatformUsernameChanged::OnEnd() {
  if (Has(m_View, "FeedbackPlatformUsernameChanged")) m_View->FEEDBACK_SetJoinAsPrimaryButtonState(m_Selected);
}

// The view is known only by its name-changing interface, so any screen implementing that can be
// the target.
void FeedbackLocalPlayUsernameChosen::OnEnd() {
  if (Has(m_View, "FeedbackLocalPlayUsernameChosen")) m_View->FEEDBACK_UpdateDisplayedPlayerName(m_NewPlayerName);
}

}  // namespace Vesko::Feedback::Lobby
