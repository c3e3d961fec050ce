/*
 * Runs one network helper for the lobby and turns its result into screen changes.
 * InitializeNetwork subscribes to the helper and starts it; its finished event then leads to an
 * open room, an error popup or a choice for the player. A random join that finds nothing keeps the
 * helper, so the same one can be started again after a wait. The other outcomes go through
 * _EndFlow, which reports the result and lets the helper go. The helper is held by a plain
 * pointer, and a null one means that no flow is running.
 */
#include "net/lobby/LobbyNetworkFlow.h"

#include "core/logging/M.h"
#include "engine/core/Text.h"
#include "engine/async/Routine.h"
#include "game/utils/ULocalization.h"
#include "net/NetworkHelper.h"
#include "net/lobby/ILobbyNetworkFlowHost.h"

namespace Vesko::Network {

using Qzt::Network::EErrorCode;
using QztLogger::M;

LobbyNetworkFlow::LobbyNetworkFlow(ILobbyNetworkFlowHost& host) : m_Host(host) {}

// The listener captures this, so it must be gone before the flow is. The helper is not exited
// here, unlike in Cleanup.
LobbyNetworkFlow::~LobbyNetworkFlow() {
  _StopSearch();
  Engine::RoutineScheduler::StopAll(this);
  if (m_NetworkHelper) m_NetworkHelper->OnFinishedEvent.Remove(m_FinishedListener);
}

void LobbyNetworkFlow::InitializeNetwork(NetworkHelper* networkHelper) {
  if (!networkHelper) return;
  if (m_NetworkHelper) m_NetworkHelper->OnFinishedEvent.Remove(m_FinishedListener);
  m_NetworkHelper = networkHelper;
  m_FinishedListener = m_NetworkHelper->OnFinishedEvent.Add(
      [this](bool success, const std::string& message, EErrorCode errorCode) {
        _OnNetworkHelperFinished(success, message, errorCode);
      });
  // Reset before Start, because a helper may finish inside that call and set it to true.
  m_Succeeded = false;
  m_NetworkHelper->Start();
  OnNetworkHelperStarted.Invoke();
  // Nothing to start or ready for before the room is there; a helper that
  // succeeded at once has made it interactable already.
  if (!m_Succeeded) m_Host.SetStartOrReadyInteractable(false);
}

// Ends the flow silently: OnNetworkHelperFinished is not raised. Pointer and listener go before
// Exit, so nothing Exit raises can come back into this flow.
void LobbyNetworkFlow::Cleanup() {
  _StopSearch();
  if (!m_NetworkHelper) return;
  NetworkHelper* helper = m_NetworkHelper;
  m_NetworkHelper = nullptr;
  helper->OnFinishedEvent.Remove(m_FinishedListener);
  helper->Exit();
}

std::string LobbyNetworkFlow::ConnectionErrorText(EErrorCode errorCode) {
  std::string text;
  // The error code's name is the last part of the key; a code without a text of its own gets the
  // general join error.
  if (U::TryGetLocalization("Popups/Popup/" + Qzt::Network::ToString(errorCode), text)) return text;
  return U::GetLocalization(kJoinErrorTerm);
}

void LobbyNetworkFlow::_OnNetworkHelperFinished(bool success, const std::string& message, EErrorCode errorCode) {
  if (success) {
    M::LogF(kLogChannel, "NetworkHelper finished with success = '{0}', message: '{1}'", success, Engine::Text::Excerpt(message));
    m_Succeeded = true;
    m_Host.SetStartOrReadyInteractable(true);
    // Listeners hear of the success before local play sets up its room and the lobby refreshes.
    _EndFlow(true);
    if (m_Host.IsLocalPlay()) m_Host.SetUpLocalPlayRoom();
    m_Host.RefreshLobby();
    return;
  }
  M::LogError(kLogChannel,
              "NetworkHelper failed with message '" + Engine::Text::Excerpt(message) + "' (" + Qzt::Network::ToString(errorCode) + ")");
  switch (errorCode) {
    case EErrorCode::NoRandomMatchFound:
      // The flow goes on: the player chooses.
      _ShowNoGameFound();
      return;
    case EErrorCode::CrossPlayConflict:
      _EndFlow(false);
      // With cross-play on here, the player reads that it is not allowed; with it off, that it is
      // required.
      if (m_Host.IsCrossPlayAllowed()) m_Host.ShowCrossplayNotAllowedPopup();
      else m_Host.ShowCrossplayRequiredPopup();
      return;
    default:
      _EndFlow(false);
      m_Host.ShowConnectionErrorPopup(ConnectionErrorText(errorCode));
      return;
  }
}

void LobbyNetworkFlow::_EndFlow(bool success) {
  OnNetworkHelperFinished.Invoke(success);
  _StopSearch();
  // A listener of the event above may have called Cleanup already.
  if (!m_NetworkHelper) return;
  // An exited helper has nothing more to say; the match's end destroys it.
  NetworkHelper* helper = m_NetworkHelper;
  m_NetworkHelper = nullptr;
  helper->OnFinishedEvent.Remove(m_FinishedListener);
  helper->Exit();
}

void LobbyNetworkFlow::_ShowNoGameFound() {
  ILobbyNetworkFlowHost::NoGameFoundPopup popup;
  popup.title = U::GetLocalization(kNoGameFoundTitleTerm);
  popup.text = U::GetLocalization(kNoGameFoundTextTerm);
  popup.createGameLabel = U::GetLocalization(kCreateGameTerm);
  popup.keepSearchingLabel = U::GetLocalization(kKeepSearchingTerm);
  popup.onCreateGame = [this] {
    m_Host.CloseNoGameFoundPopup();
    _EndFlow(false);
    m_Host.OpenOnlineThemeSelection();
  };
  popup.onKeepSearching = [this] {
    m_Host.CloseNoGameFoundPopup();
    _KeepSearching();
  };
  popup.onClose = [this] { _EndFlow(false); };
  m_Host.ShowNoGameFoundPopup(std::move(popup));
}

void LobbyNetworkFlow::_KeepSearching() {
  // Drops a wait still pending, so two can't both start the helper.
  _StopSearch();
  m_NetworkHelperStartRoutine = Engine::RoutineScheduler::Start(_StartNetworkHelperAfterTimeout(), this);
}

Engine::Routine LobbyNetworkFlow::_StartNetworkHelperAfterTimeout() {
  co_await Engine::WaitForSeconds(RANDOM_JOIN_TIMEOUT);
  co_await Engine::WaitUntil([this] { return m_Host.IsLobbyMenuActive(); });
  // Cleared before Start: a helper finishing at once reaches _StopSearch through _EndFlow, which
  // would otherwise stop this routine while it runs.
  m_NetworkHelperStartRoutine = {};
  if (m_NetworkHelper) m_NetworkHelper->Start();
}

void LobbyNetworkFlow::_StopSearch() {
  if (!m_NetworkHelperStartRoutine) return;
  Engine::RoutineScheduler::Stop(m_NetworkHelperStartRoutine);
  m_NetworkHelperStartRoutine = {};
}

}  // namespace Vesko::Network
