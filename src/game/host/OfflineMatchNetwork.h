#pragma once
// The network of a match without a connection (the simulation, tools,
// tests): this device is the master of a room of its own, nothing arrives,
// and what the match sends stays in the offline room, where a caller can
// read it. A context with this network runs the master client's logic; a
// context with no network at all runs none.

#include <memory>
#include <optional>
#include <string>

#include "game/host/IMatchNetwork.h"
#include "game/host/room/IMultiplayerController.h"

namespace Vesko::Host {

class OfflineMatchNetwork : public IMatchNetwork {
public:
  static constexpr const char* kLogChannel = "OfflineMatchNetwork";

  OfflineMatchNetwork();
  ~OfflineMatchNetwork() override;
  OfflineMatchNetwork(const OfflineMatchNetwork&) = delete;
  OfflineMatchNetwork& operator=(const OfflineMatchNetwork&) = delete;

  Qzt::Network::IMultiplayerController& Controller() const override { return *m_OfflineRoom; }
  std::shared_ptr<Qzt::Network::IMultiplayerController> ControllerPtr() const override { return m_OfflineRoom; }
  bool IsMaster() const override { return true; }
  // Kept by the offline room; false, since no other device gets it.
  bool SendNetworkMessage(EMatchMessage type, const std::string& payload) override;
  std::optional<Qzt::Network::NetworkMessage> DequeueNetworkMessage() override { return std::nullopt; }
  // Nothing is expected to arrive: whatever it is asked about is refused
  // and logged.
  IGameMessageValidator& MessageValidator() const override { return *m_Refusing; }

  // The offline room: what the match sent, the local player's properties.
  Qzt::Network::MockMultiplayerController& MockController() const { return *m_OfflineRoom; }

private:
  std::shared_ptr<Qzt::Network::MockMultiplayerController> m_OfflineRoom;
  std::unique_ptr<IGameMessageValidator> m_Refusing;
};

}  // namespace Vesko::Host
