/*
 * Turns a stored configuration into a request to the room controller and folds the controller's
 * answers into a single outcome. Start sets m_Pending and calls _RunConnectAction, either at once
 * or, with m_WaitingForConnection set, when the connected event arrives. The answer comes back
 * through the _OnMultiplayer handlers, which act only while m_Pending is set, so room events
 * outside an attempt change nothing. A taken room code or a failed random search sends another
 * request within the same attempt; otherwise the path ends in _Finish, which clears m_Pending and
 * raises OnFinishedEvent.
 */
#include "net/NetworkHelper.h"

#include "core/logging/M.h"
#include "engine/core/Text.h"

namespace Vesko::Network {

using Qzt::Network::EDisconnectCause;
using Qzt::Network::EErrorCode;
using QztLogger::M;
using EParameter = RoomParameters::EParameter;

NetworkHelper::NetworkHelper(std::shared_ptr<Qzt::Network::IMultiplayerController> controller)
    : m_Controller(std::move(controller)) {
  _Subscribe();
}

// The controller is shared and may outlive the helper, so its events must lose their pointers to
// this object before it goes.
NetworkHelper::~NetworkHelper() { _Unsubscribe(); }

void NetworkHelper::_Subscribe() {
  // The flag keeps each handler registered once. Every Add below needs a Remove with the same
  // method in _Unsubscribe, or the controller would go on calling a helper that has exited.
  if (!m_Controller || m_Subscribed) return;
  m_Subscribed = true;
  m_Controller->OnCreatedRoomEvent.Add(this, &NetworkHelper::_OnMultiplayerCreatedRoomEvent);
  m_Controller->OnJoinedRoomEvent.Add(this, &NetworkHelper::_OnMultiplayerJoinedRoomEvent);
  m_Controller->OnJoinRoomFailedEvent.Add(this, &NetworkHelper::_OnMultiplayerJoinRoomFailedEvent);
  m_Controller->OnJoinRandomFailedEvent.Add(this, &NetworkHelper::_OnMultiplayerJoinRandomFailedEvent);
  m_Controller->OnCreateRoomFailedEvent.Add(this, &NetworkHelper::_OnMultiplayerCreateRoomFailedEvent);
  // An attempt that waits for the connection, or for the service's answer,
  // hears of the connection here.
  m_Controller->OnConnectedToMasterEvent.Add(this, &NetworkHelper::_OnMultiplayerConnectedToMasterEvent);
  m_Controller->OnDisconnectedEvent.Add(this, &NetworkHelper::_OnMultiplayerDisconnectedEvent);
}

void NetworkHelper::_Unsubscribe() {
  if (!m_Controller || !m_Subscribed) return;
  m_Subscribed = false;
  m_Controller->OnCreatedRoomEvent.Remove(this, &NetworkHelper::_OnMultiplayerCreatedRoomEvent);
  m_Controller->OnJoinedRoomEvent.Remove(this, &NetworkHelper::_OnMultiplayerJoinedRoomEvent);
  m_Controller->OnJoinRoomFailedEvent.Remove(this, &NetworkHelper::_OnMultiplayerJoinRoomFailedEvent);
  m_Controller->OnJoinRandomFailedEvent.Remove(this, &NetworkHelper::_OnMultiplayerJoinRandomFailedEvent);
  m_Controller->OnCreateRoomFailedEvent.Remove(this, &NetworkHelper::_OnMultiplayerCreateRoomFailedEvent);
  m_Controller->OnConnectedToMasterEvent.Remove(this, &NetworkHelper::_OnMultiplayerConnectedToMasterEvent);
  m_Controller->OnDisconnectedEvent.Remove(this, &NetworkHelper::_OnMultiplayerDisconnectedEvent);
}

// [SECTION] Configuration

void NetworkHelper::ConfigureForRoomCreation(const RoomParameters& roomParameters, std::uint8_t maxPlayers,
                                             std::optional<std::string> roomCode, bool isVisible) {
  // Only stores the request; nothing reaches the controller before Start. Without a room code the
  // retry for taken codes stays off too, since it needs a code to replace.
  m_ConnectStep = EConnectStep::CreateRoom;
  m_Parameters = roomParameters;
  m_MaxPlayers = maxPlayers;
  m_RoomCode = std::move(roomCode);
  m_IsVisible = isVisible;
  m_HasRandomJoinFallback = false;
}

void NetworkHelper::ConfigureForRandomRoomJoining(const RoomParameters& roomParametersIfNoGameFound,
                                                  std::uint8_t maxPlayersIfNoGameFound) {
  m_ConnectStep = EConnectStep::JoinRandomRoom;
  m_Parameters = roomParametersIfNoGameFound;
  m_MaxPlayers = maxPlayersIfNoGameFound;
  // The fallback room is created without a name, so a code left from an earlier configuration is
  // dropped here.
  m_RoomCode.reset();
  m_IsVisible = true;
  m_HasRandomJoinFallback = true;
  m_Matchmaking = true;
}

void NetworkHelper::ConfigureForRoomJoining(std::string roomId) {
  // m_Parameters is left as it was: joining by code needs no values from it, and the joined
  // handler reads only its board options.
  m_ConnectStep = EConnectStep::JoinRoom;
  m_RoomCode = std::move(roomId);
  m_HasRandomJoinFallback = false;
}

void NetworkHelper::ConfigureForRoomRejoining(std::string roomName) {
  m_ConnectStep = EConnectStep::RejoinRoom;
  m_RoomCode = std::move(roomName);
  m_HasRandomJoinFallback = false;
}

// [SECTION] Running

void NetworkHelper::Start() {
  if (m_Exited) {
    M::LogWarning(kLogChannel, "Start after Exit: nothing is started");
    return;
  }
  if (m_Pending) {
    // One outcome per attempt: a second start would answer twice.
    M::LogWarning(kLogChannel, "Start while an attempt is under way: ignored");
    return;
  }
  // Set before the checks below, because _Finish reports nothing unless an attempt is pending.
  m_Pending = true;
  m_TakenCodeRetries = 0;
  if (!m_Controller) {
    _Finish(false, "No multiplayer controller", EErrorCode::Unknown);
    return;
  }
  if (m_ConnectStep == EConnectStep::None) {
    M::LogError(kLogChannel, "Start before a configure call");
    _Finish(false, "NetworkHelper was not configured", EErrorCode::Unknown);
    return;
  }
  if (!m_Controller->IsConnectedAndReady()) {
    M::Log(kLogChannel, "Not connected yet: the attempt waits for the connection");
    m_WaitingForConnection = true;
    // The connector may raise the connected event before it returns. That handler then clears
    // m_WaitingForConnection and runs the action itself, so the check that follows does not send
    // the request a second time.
    if (m_ConnectIfNeeded) m_ConnectIfNeeded();
    // The connector may have connected at once.
    if (m_WaitingForConnection && m_Pending && m_Controller->IsConnectedAndReady()) {
      m_WaitingForConnection = false;
      _RunConnectAction();
    }
    return;
  }
  _RunConnectAction();
}

void NetworkHelper::Exit() {
  // An attempt under way is dropped without an outcome: m_Pending is cleared directly, not through
  // _Finish. Repeated calls are harmless, and only the first one logs.
  m_Matchmaking = false;
  m_HasRandomJoinFallback = false;
  m_Pending = false;
  m_WaitingForConnection = false;
  _Unsubscribe();
  if (m_Exited) return;
  m_Exited = true;
  M::Log(kLogChannel, "Exit");
}

// Reads the request from the stored configuration, so an attempt that waited for the connection
// runs with the same values as one that started at once. Start has already turned None away.
void NetworkHelper::_RunConnectAction() {
  switch (m_ConnectStep) {
    case EConnectStep::CreateRoom: _CreateRoom(m_RoomCode, m_Parameters, static_cast<std::uint8_t>(m_MaxPlayers), m_IsVisible); break;
    case EConnectStep::JoinRandomRoom: _JoinRandomRoom(); break;
    case EConnectStep::JoinRoom: _JoinRoom(); break;
    case EConnectStep::RejoinRoom: _RejoinRoom(); break;
    case EConnectStep::None: break;
  }
}

void NetworkHelper::_CreateRoom(const std::optional<std::string>& roomCode, const RoomParameters& parameters,
                                std::uint8_t maxPlayers, bool isVisible) {
  Qzt::Network::NetworkRoomOptions options =
      parameters.ToRoomOptions(maxPlayers, MULTIPLAYER_PLAYER_TTL, MULTIPLAYER_EMPTY_ROOM_TTL);
  // Visibility is not among the arguments of ToRoomOptions, so it is set on the result before the
  // room is requested.
  options.IsVisible = isVisible;
  // An empty name lets the service name the room.
  if (!m_Controller->CreateRoom(roomCode.value_or(std::string()), options, NetworkLobby))
    _Finish(false, "IMultiplayerController.CreateRoom returned false", EErrorCode::Unknown);
}

void NetworkHelper::_JoinRandomRoom() {
  // Any mode and seat count of this version, on any board this device has.
  const std::vector<std::string> boards = m_Parameters.GetDropdownOptions(EParameter::Board);
  // The search is built from a fresh set that takes only the board options from m_Parameters. The
  // configured mode and seat values do not narrow it; they shape the room created when the search
  // fails.
  RoomParameters search = RoomParameters::CreateDefault(boards);
  if (!boards.empty()) search.SetParameterValues(EParameter::Board, boards);
  search.SetParameterValues(EParameter::VeskoMultiplayerVersion, {RoomParameters::kMultiplayerVersion});
  if (!m_Controller->JoinRandomRoom(NetworkLobby, search.GetQuery()))
    _Finish(false, "IMultiplayerController.JoinRandomRoom returned false", EErrorCode::Unknown);
}

void NetworkHelper::_JoinRoom() {
  // Remembered before the call so that the join-failed handler can test the code even if the
  // failure is raised inside JoinRoom. _RejoinRoom does not set it, so a failed rejoin is not
  // turned into a cross-play conflict.
  m_RoomId = m_RoomCode.value_or(std::string());
  if (!m_Controller->JoinRoom(*m_RoomId)) {
    m_RoomId.reset();
    _Finish(false, "IMultiplayerController.JoinRoom returned false", EErrorCode::Unknown);
  }
}

void NetworkHelper::_RejoinRoom() {
  if (!m_Controller->RejoinRoom(m_RoomCode.value_or(std::string())))
    _Finish(false, "IMultiplayerController.RejoinRoom returned false", EErrorCode::Unknown);
}

void NetworkHelper::_Finish(bool success, const std::string& message, EErrorCode errorCode) {
  // This guard keeps the outcome single: when a request both raises a failure event and returns
  // false, the second report ends here.
  if (!m_Pending) return;
  // Cleared before the event is raised, so a listener may call Start again from inside its handler
  // without being told that an attempt is still under way.
  m_Pending = false;
  m_WaitingForConnection = false;
  OnFinishedEvent.Invoke(success, message, errorCode);
}

// [SECTION] Controller events

void NetworkHelper::_OnMultiplayerCreatedRoomEvent() {
  // The outcome comes with the joined event that follows.
  M::Log(kLogChannel, "_OnMultiplayerCreatedRoomEvent");
}

void NetworkHelper::_OnMultiplayerJoinedRoomEvent() {
  if (!m_Pending) return;
  m_RoomId.reset();
  M::Log(kLogChannel, "_OnMultiplayerJoinedRoomEvent");
  const std::shared_ptr<Qzt::Network::NetworkRoomOptions> options = m_Controller->GetRoomOptions();
  // Without the options the version cannot be checked, so the join counts as failed although the
  // device is in the room.
  if (!options) {
    _Finish(false, "Could not fetch network options", EErrorCode::Unknown);
    return;
  }
  // The version option sits at the same key whatever the content holds.
  const RoomParameters reader = RoomParameters::CreateDefault(m_Parameters.GetDropdownOptions(EParameter::Board));
  const std::optional<std::string> version = reader.GetParameterValue(*options, EParameter::VeskoMultiplayerVersion);
  std::string described;
  for (const std::string& line : reader.DescribeProperties(options->CustomProperties))
    described += (described.empty() ? "" : ", ") + line;
  M::Log(kLogChannel, "Fetched room properties: " + Engine::Text::Excerpt(described));
  // An empty optional differs from every string, so a room without a version property is refused
  // as well. A room of version 5 gives a message that begins with "5 != ", a room without one a
  // message that begins with " != ".
  if (version != RoomParameters::kMultiplayerVersion) {
    _Finish(false, version.value_or(std::string()) + " != " + RoomParameters::kMultiplayerVersion,
            EErrorCode::VersionMismatch);
    return;
  }
  _Finish(true, std::string(), EErrorCode::Unknown);
}

void NetworkHelper::_OnMultiplayerCreateRoomFailedEvent(EErrorCode errorCode, std::string message) {
  if (!m_Pending) return;
  // A drawn code can collide with a room of another device: the player asked
  // for a new room, not for that code, so a fresh code is tried.
  if (errorCode == EErrorCode::GameIdAlreadyExists && m_ConnectStep == EConnectStep::CreateRoom && m_RoomCode &&
      m_DrawRoomCode && m_TakenCodeRetries < kTakenRoomCodeRetries) {
    // With kTakenRoomCodeRetries at 3 the counter passes the test at 0, 1 and 2, which makes one
    // first creation and up to three more; a fourth refusal is reported. Start sets the counter
    // back to 0.
    ++m_TakenCodeRetries;
    const std::string taken = *m_RoomCode;
    // The new code replaces the configured one, so RoomCode() tells callers the code the room is
    // really requested under.
    m_RoomCode = std::to_string(m_DrawRoomCode());
    M::LogWarning(kLogChannel, "Room code " + Engine::Text::Excerpt(taken) + " is taken; creating the room as " + *m_RoomCode);
    _CreateRoom(m_RoomCode, m_Parameters, static_cast<std::uint8_t>(m_MaxPlayers), m_IsVisible);
    return;
  }
  _Finish(false, message, errorCode);
}

void NetworkHelper::_OnMultiplayerJoinRoomFailedEvent(EErrorCode errorCode, std::string message) {
  if (!m_Pending) return;
  if (errorCode == EErrorCode::GameDoesNotExist && m_RoomId && m_IsRoomCodeOutsideCurrentRange &&
      m_IsRoomCodeOutsideCurrentRange(*m_RoomId)) {
    // The code belongs to a room made by a device with the other cross-play
    // setting: the two never share codes.
    message.clear();
    errorCode = EErrorCode::CrossPlayConflict;
  }
  // Cleared only after the range check above has used it, and before the outcome, since a listener
  // may start a new join at once.
  m_RoomId.reset();
  _Finish(false, message, errorCode);
}

void NetworkHelper::_OnMultiplayerJoinRandomFailedEvent(EErrorCode errorCode, std::string message) {
  if (!m_Pending) return;
  // The error code is not examined: whatever made the search fail leads to a creation while the
  // helper is matchmaking. The attempt stays pending and ends with the joined or the create-failed
  // event. m_ConnectStep remains JoinRandomRoom, so the retry for taken codes does not apply to
  // this room.
  if (m_Matchmaking && m_HasRandomJoinFallback) {
    M::Log(kLogChannel, "No random room (" + Qzt::Network::ToString(errorCode) + "): creating one");
    _CreateRoom(std::nullopt, m_Parameters, static_cast<std::uint8_t>(m_MaxPlayers), true);
    return;
  }
  _Finish(false, message, errorCode);
}

void NetworkHelper::_OnMultiplayerConnectedToMasterEvent() {
  // Without the second test, a connection event that arrives after the request was sent would send
  // it again.
  if (!m_Pending || !m_WaitingForConnection) return;
  m_WaitingForConnection = false;
  M::Log(kLogChannel, "Connected: the attempt goes on");
  _RunConnectAction();
}

void NetworkHelper::_OnMultiplayerDisconnectedEvent(EDisconnectCause cause, std::string reason) {
  if (!m_Pending) return;
  // While waiting for the connection, the client's own disconnect is the
  // facade switching versions before it connects again.
  if (m_WaitingForConnection && (cause == EDisconnectCause::None || cause == EDisconnectCause::DisconnectByClientLogic))
    return;
  // A reason "timeout" gives "Disconnected (cause: timeout)", with the cause's own text in its
  // place; with an empty reason the bracket closes right after the cause.
  const std::string message = "Disconnected (" + Qzt::Network::ToString(cause) + (reason.empty() ? "" : ": " + reason) + ")";
  M::LogWarning(kLogChannel, Engine::Text::Excerpt(message) + " before the room answered");
  m_RoomId.reset();
  _Finish(false, message, EErrorCode::Unknown);
}

}  // namespace Vesko::Network
