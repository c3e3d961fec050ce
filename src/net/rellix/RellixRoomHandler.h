#pragma once
// The current room as the library sees it: its members, options and master
// client, and the service's in-room callbacks turned into the library's
// records. Every record is built anew from the client's room at the moment
// of the call.

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "net/rellix/IRellixClient.h"

namespace Qzt::Network::Rellix {

class RellixRoomHandler : public IInRoomCallbacks {
public:
  using PlayerPtr = std::shared_ptr<NetworkPlayer>;

  // Registers for the client's in-room callbacks until destroyed.
  explicit RellixRoomHandler(std::shared_ptr<IRellixClient> client);
  ~RellixRoomHandler() override;
  RellixRoomHandler(const RellixRoomHandler&) = delete;
  RellixRoomHandler& operator=(const RellixRoomHandler&) = delete;

  Engine::Event<PlayerPtr> OnPlayerEnteredRoomEvent;
  Engine::Event<PlayerPtr> OnPlayerLeftRoomEvent;
  Engine::Event<PlayerPtr> OnMasterClientSwitchedEvent;
  Engine::Event<PlayerPtr> OnPlayerPropertiesChangedEvent;
  // The whole current room after the change, not only the changed keys.
  Engine::Event<const NetworkRoom&> OnRoomPropertiesChangedEvent;

  void OnPlayerEnteredRoom(const ServicePlayer& player) override;
  void OnPlayerLeftRoom(const ServicePlayer& player) override;
  void OnRoomPropertiesUpdate(const PropertyMap& changed) override;
  void OnPlayerPropertiesUpdate(const ServicePlayer& player, const PropertyMap& changed) override;
  void OnMasterClientSwitched(const ServicePlayer& newMaster) override;

  // In actor-number order, inactive members included; empty outside a room.
  std::vector<PlayerPtr> GetRoomPlayers() const;
  // None outside a room; the lobby-listed names are left empty.
  std::shared_ptr<NetworkRoomOptions> GetRoomOptions() const;
  // Open, visible, capacity, player and empty-room time-to-live, each its own
  // update; false outside a room.
  bool SetRoomOptions(const NetworkRoomOptions& options);
  // Exact user id; none outside a room or when no member has it.
  PlayerPtr GetPlayer(const std::string& playerId) const;
  // To the member with the player's user id; false outside a room or when
  // no member has it.
  bool SetMasterClient(const NetworkPlayer& player);

  static PlayerPtr ToNetworkPlayer(const ServicePlayer& player);
  static NetworkRoom ToNetworkRoom(const ServiceRoom& room);

private:
  const ServiceRoom* _Room() const;

  std::shared_ptr<IRellixClient> m_Client;
};

}  // namespace Qzt::Network::Rellix
