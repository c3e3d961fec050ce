/*
 * Raises the client's lobby callbacks as events and converts lobbies and rooms between the
 * service's and the library's types. A room list request only starts the query; the rooms come
 * back through a later callback. The conversions are static and keep no state, so the matchmaking
 * handler uses them too.
 */
#include "net/rellix/RellixLobbyHandler.h"

namespace Qzt::Network::Rellix {

RellixLobbyHandler::RellixLobbyHandler(std::shared_ptr<IRellixClient> client) : m_Client(std::move(client)) {
  m_Client->AddCallbackTarget(static_cast<ILobbyCallbacks*>(this));
}

RellixLobbyHandler::~RellixLobbyHandler() { m_Client->RemoveCallbackTarget(static_cast<ILobbyCallbacks*>(this)); }

void RellixLobbyHandler::OnJoinedLobby() { OnJoinedLobbyEvent.Invoke(); }
void RellixLobbyHandler::OnLeftLobby() { OnLeftLobbyEvent.Invoke(); }

void RellixLobbyHandler::OnRoomListUpdate(const std::vector<RoomInfo>& rooms) {
  // The converted list is a local passed by reference, so a listener that keeps rooms must copy
  // them before it returns.
  std::vector<NetworkRoom> converted;
  converted.reserve(rooms.size());
  for (const RoomInfo& room : rooms) converted.push_back(ToNetworkRoom(room));
  OnRoomListUpdateEvent.Invoke(converted);
}

void RellixLobbyHandler::GetRoomList(const NetworkLobby& networkLobby, const std::string& filter) {
  m_Client->OpGetCustomRoomList(ToServiceLobby(networkLobby), filter);
}

TypedLobby RellixLobbyHandler::ToServiceLobby(const NetworkLobby& lobby) {
  return TypedLobby{lobby.Name, static_cast<std::uint8_t>(lobby.Type)};
}

NetworkLobby RellixLobbyHandler::ToNetworkLobby(const TypedLobby& lobby) {
  return NetworkLobby(lobby.Name, static_cast<NetworkLobby::EType>(lobby.Type));
}

NetworkRoom RellixLobbyHandler::ToNetworkRoom(const RoomInfo& room) {
  // The arguments go by position, and open and visible are both bool: swapping them would still
  // compile.
  return NetworkRoom(room.Name, room.IsOpen, room.IsVisible, room.MaxPlayers, room.MasterClientId,
                     room.CustomProperties, room.PlayerCount);
}

}  // namespace Qzt::Network::Rellix
