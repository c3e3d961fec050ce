/*
 * Creates, joins, rejoins and leaves rooms through the shared client, and raises the client's
 * matchmaking callbacks as events. Requests to enter a room first pass one common check of the
 * client's state, then go to the client with the library's options and lobbies converted to the
 * service's types. A true result means only that the client accepted the request; success or
 * failure follows as an event during a later Service().
 */
#include "net/rellix/RellixMatchMakingHandler.h"

#include "net/rellix/QztPlugin.h"
#include "net/rellix/RellixLobbyHandler.h"

namespace Qzt::Network::Rellix {

RellixMatchMakingHandler::RellixMatchMakingHandler(std::shared_ptr<IRellixClient> client) : m_Client(std::move(client)) {
  m_Client->AddCallbackTarget(static_cast<IMatchmakingCallbacks*>(this));
}

RellixMatchMakingHandler::~RellixMatchMakingHandler() {
  m_Client->RemoveCallbackTarget(static_cast<IMatchmakingCallbacks*>(this));
}

void RellixMatchMakingHandler::OnCreatedRoom() { OnCreatedRoomEvent.Invoke(); }
void RellixMatchMakingHandler::OnJoinedRoom() { OnJoinedRoomEvent.Invoke(); }
void RellixMatchMakingHandler::OnLeftRoom() { OnLeftRoomEvent.Invoke(); }

// The service's code and text are passed on unchanged, as in the two failure callbacks below, so
// listeners see the service's own numbers.
void RellixMatchMakingHandler::OnCreateRoomFailed(std::int16_t returnCode, const std::string& message) {
  OnCreateRoomFailedEvent.Invoke(returnCode, message);
}
void RellixMatchMakingHandler::OnJoinRoomFailed(std::int16_t returnCode, const std::string& message) {
  OnJoinRoomFailedEvent.Invoke(returnCode, message);
}
void RellixMatchMakingHandler::OnJoinRandomFailed(std::int16_t returnCode, const std::string& message) {
  OnJoinRandomFailedEvent.Invoke(returnCode, message);
}

bool RellixMatchMakingHandler::CreateRoom(const std::string& name, const NetworkRoomOptions& roomOptions,
                                          const NetworkLobby& networkLobby) {
  // The check runs first and short-circuits, so a refused call never reaches the client. False can
  // therefore come from the check, which logs its reason, or from the client itself.
  return _CanJoinOrCreateRoom() && _CreateRellixRoom(name, roomOptions, networkLobby);
}

bool RellixMatchMakingHandler::JoinRoom(const std::string& name) {
  return _CanJoinOrCreateRoom() && _JoinRellixRoom(name);
}

bool RellixMatchMakingHandler::RejoinRoom(const std::string& name) {
  // Only the name is passed: the client presents the reconnection token it holds for that room, so
  // after a program restart SetReconnectionToken has to come before this call.
  return _CanJoinOrCreateRoom() && m_Client->OpRejoinRoom(name);
}

bool RellixMatchMakingHandler::JoinRandomRoom() { return _CanJoinOrCreateRoom() && _JoinRandomRellixRoom(); }

bool RellixMatchMakingHandler::JoinRandomRoom(const PropertyMap& expectedProperties) {
  return _CanJoinOrCreateRoom() && _JoinRandomRellixRoom(expectedProperties);
}

bool RellixMatchMakingHandler::JoinRandomRoom(const NetworkLobby& networkLobby, const std::string& sqlLobbyFilter) {
  return _CanJoinOrCreateRoom() && _JoinRandomRellixRoom(networkLobby, sqlLobbyFilter);
}

bool RellixMatchMakingHandler::LeaveRoom() {
  if (!m_Client->InRoom()) return false;
  // False gives the seat up for good instead of leaving an inactive member behind, so this is not
  // the way to leave a room one means to rejoin.
  return m_Client->OpLeaveRoom(/*becomeInactive=*/false);
}

bool RellixMatchMakingHandler::IsInRoom() const { return m_Client->InRoom(); }

std::optional<std::string> RellixMatchMakingHandler::GetRoomName() const {
  // One null test covers both being outside a room and a client that has no room to show. The name
  // is returned as a copy because the room pointer is valid only until the next Service() or room
  // operation.
  const ServiceRoom* room = m_Client->InRoom() ? m_Client->CurrentRoom() : nullptr;
  if (!room) {
    QztPlugin::Log(kLogChannel, "GetRoomName: Not in room - returning null");
    return std::nullopt;
  }
  return room->Name;
}

// Tests run in a fixed order and the first failure is the one logged: a client that is not ready
// is reported as such, whatever its room state.
bool RellixMatchMakingHandler::_CanJoinOrCreateRoom() const {
  if (!m_Client->IsConnectedAndReady()) {
    QztPlugin::Log(kLogChannel, "_CanJoinOrCreateRoom: Rellix was not connected and ready");
    return false;
  }
  if (m_Client->InRoom()) {
    QztPlugin::Log(kLogChannel, "_CanJoinOrCreateRoom: was already in room");
    return false;
  }
  // Catches a second request made while an earlier join is still under way, before InRoom() can
  // tell.
  if (m_Client->State() == EClientState::Joining) {
    QztPlugin::Log(kLogChannel, "_CanJoinOrCreateRoom: was already joining");
    return false;
  }
  return true;
}

bool RellixMatchMakingHandler::_CreateRellixRoom(const std::string& name, const NetworkRoomOptions& roomOptions,
                                                 const NetworkLobby& networkLobby) {
  return m_Client->OpCreateRoom(name, ToServiceRoomOptions(roomOptions), RellixLobbyHandler::ToServiceLobby(networkLobby));
}

bool RellixMatchMakingHandler::_JoinRellixRoom(const std::string& name) { return m_Client->OpJoinRoom(name); }

// Random joins fill the oldest matching room first: that is the server's one
// matching mode, so there is no mode to pass.
bool RellixMatchMakingHandler::_JoinRandomRellixRoom() { return m_Client->OpJoinRandomRoom({}, 0, std::nullopt, {}); }

bool RellixMatchMakingHandler::_JoinRandomRellixRoom(const PropertyMap& expectedProperties) {
  // An expected player limit of 0 sets no condition on room size, and without a lobby the client
  // uses the joined one or the default. Only the properties narrow the choice.
  return m_Client->OpJoinRandomRoom(expectedProperties, 0, std::nullopt, {});
}

bool RellixMatchMakingHandler::_JoinRandomRellixRoom(const NetworkLobby& networkLobby,
                                                     const std::string& sqlLobbyFilter) {
  // Here the lobby and the SQL filter select the room, so the property map stays empty.
  return m_Client->OpJoinRandomRoom({}, 0, RellixLobbyHandler::ToServiceLobby(networkLobby), sqlLobbyFilter);
}

// Copies field by field without scaling: a PlayerTtl of 60000 stays 60000 ms, and -1 still means
// never. An option added to the types must be added here and in ToNetworkRoomOptions, or it
// silently keeps its default. The custom properties have a different field name on each side.
RoomOptions RellixMatchMakingHandler::ToServiceRoomOptions(const NetworkRoomOptions& options) {
  RoomOptions converted;
  converted.PublishUserId = options.PublishUserId;
  converted.IsOpen = options.IsOpen;
  converted.IsVisible = options.IsVisible;
  converted.MaxPlayers = options.MaxPlayers;
  converted.PlayerTtl = options.PlayerTtl;
  converted.EmptyRoomTtl = options.EmptyRoomTtl;
  converted.CustomRoomPropertiesForLobby = options.CustomRoomPropertiesForLobby;
  converted.CustomRoomProperties = options.CustomProperties;
  return converted;
}

NetworkRoomOptions RellixMatchMakingHandler::ToNetworkRoomOptions(const RoomOptions& options) {
  // The constructor takes its values by position, starting with three bools (publish user id,
  // open, visible) whose order the compiler cannot check. The two collections are not among its
  // arguments and are assigned afterwards.
  NetworkRoomOptions converted(options.PublishUserId, options.IsOpen, options.IsVisible, options.MaxPlayers,
                               options.PlayerTtl, options.EmptyRoomTtl);
  converted.CustomRoomPropertiesForLobby = options.CustomRoomPropertiesForLobby;
  converted.CustomProperties = options.CustomRoomProperties;
  return converted;
}

}  // namespace Qzt::Network::Rellix
