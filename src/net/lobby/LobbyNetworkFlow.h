#pragma once
// The lobby's network attempt: when the lobby opens with a NetworkHelper it
// starts it and turns its one outcome into the lobby's next state or a
// popup. Success makes the lobby playable; a random join that found nothing
// offers to create a game or keep searching (15 s later, once the lobby is
// the active menu again); a cross-play conflict opens the popup for this
// device's setting; any other failure the connection error popup with the
// code's own text. The flow ends (OnNetworkHelperFinished, then Exit of
// the helper) with every outcome but the keep-searching one.

#include <memory>
#include <string>

#include "engine/async/RoutineScheduler.h"
#include "engine/runtime/Event.h"
#include "game/host/room/IMultiplayerController.h"

namespace Engine {
class Routine;
}

namespace Vesko::Network {

class ILobbyNetworkFlowHost;
class NetworkHelper;

class LobbyNetworkFlow {
public:
  static constexpr const char* kLogChannel = "LobbyView";
  static constexpr float RANDOM_JOIN_TIMEOUT = 15.0f;
  static constexpr const char* kNoGameFoundTitleTerm = "Popups/Popup/HeaderNoGameFound";
  static constexpr const char* kNoGameFoundTextTerm = "Popups/Popup/CreateGameOrKeepSearching";
  static constexpr const char* kCreateGameTerm = "Buttons/Button/CreateGame";
  static constexpr const char* kKeepSearchingTerm = "Buttons/Button/KeepSearching";
  static constexpr const char* kJoinErrorTerm = "Popups/Popup/JoinError";

  explicit LobbyNetworkFlow(ILobbyNetworkFlowHost& host);
  ~LobbyNetworkFlow();
  LobbyNetworkFlow(const LobbyNetworkFlow&) = delete;
  LobbyNetworkFlow& operator=(const LobbyNetworkFlow&) = delete;

  // The lobby opened with this helper (null: a single-player lobby, nothing
  // happens): subscribes, starts it, raises OnNetworkHelperStarted and makes
  // the start-or-ready button not interactable.
  void InitializeNetwork(NetworkHelper* networkHelper);
  // The lobby closes: the helper is exited and forgotten, the search stops.
  void Cleanup();

  NetworkHelper* GetNetworkHelper() const { return m_NetworkHelper; }
  bool IsSearchWaiting() const { return static_cast<bool>(m_NetworkHelperStartRoutine); }

  Engine::Event<> OnNetworkHelperStarted;
  Engine::Event<bool> OnNetworkHelperFinished;

  // The popup text of a failure code: the term "Popups/Popup/" + the code's
  // name when the localisation has it, else the join error's.
  static std::string ConnectionErrorText(Qzt::Network::EErrorCode errorCode);

private:
  void _OnNetworkHelperFinished(bool success, const std::string& message, Qzt::Network::EErrorCode errorCode);
  void _EndFlow(bool success);
  void _ShowNoGameFound();
  void _KeepSearching();
  Engine::Routine _StartNetworkHelperAfterTimeout();
  void _StopSearch();

  ILobbyNetworkFlowHost& m_Host;
  NetworkHelper* m_NetworkHelper = nullptr;
  Engine::ListenerId m_FinishedListener = 0;
  Engine::RoutineHandle m_NetworkHelperStartRoutine;
  bool m_Succeeded = false;
};

}  // namespace Vesko::Network
