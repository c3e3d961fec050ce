#pragma once
// The lobby area of the room service: entering and leaving a lobby, and the
// room lists a lobby query answers with, turned into the library's records.

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "net/rellix/IRellixClient.h"

namespace Qzt::Network::Rellix {

class RellixLobbyHandler : public ILobbyCallbacks {
public:
  // Registers for the client's lobby callbacks until destroyed.
  explicit RellixLobbyHandler(std::shared_ptr<IRellixClient> client);
  ~RellixLobbyHandler() override;
  RellixLobbyHandler(const RellixLobbyHandler&) = delete;
  RellixLobbyHandler& operator=(const RellixLobbyHandler&) = delete;

  Engine::Event<> OnJoinedLobbyEvent;
  Engine::Event<> OnLeftLobbyEvent;
  Engine::Event<const std::vector<NetworkRoom>&> OnRoomListUpdateEvent;

  void OnJoinedLobby() override;
  void OnLeftLobby() override;
  void OnRoomListUpdate(const std::vector<RoomInfo>& rooms) override;
  void OnLobbyStatisticsUpdate() override {}

  // The lobby's rooms that match the SQL-like filter; the answer comes as
  // OnRoomListUpdateEvent.
  void GetRoomList(const NetworkLobby& networkLobby, const std::string& filter);

  // The kind numbers are the service's own and pass unchanged.
  static TypedLobby ToServiceLobby(const NetworkLobby& lobby);
  static NetworkLobby ToNetworkLobby(const TypedLobby& lobby);
  static NetworkRoom ToNetworkRoom(const RoomInfo& room);

private:
  std::shared_ptr<IRellixClient> m_Client;
};

}  // namespace Qzt::Network::Rellix
