#pragma once
// The network of a test device, below the application's facade: offline
// (Host::OfflineMatchNetwork) until the test puts it in a room, a fake
// controller the test sets up. In a room it answers through the room, is
// the master when the room says so, sends through the room, and hands the
// match the messages the test delivers, sorted by code as the facade sorts
// them: the local-play link's codes (4 and 5) never reach the match. A
// delivered message passes the check the device was given; without one it
// is refused and logged, as on the facade.

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/host/OfflineMatchNetwork.h"

namespace GameTesting {

class LoopbackMatchNetwork : public Vesko::Host::OfflineMatchNetwork {
public:
  explicit LoopbackMatchNetwork(std::shared_ptr<Vesko::IGameMessageValidator> messageValidator = nullptr);
  ~LoopbackMatchNetwork() override;

  // The room this device is in from now on; null takes it offline again.
  void SetController(std::shared_ptr<Qzt::Network::IMultiplayerController> room);
  // Null: every delivered message is refused (logged).
  void SetMessageValidator(std::shared_ptr<Vesko::IGameMessageValidator> messageValidator);
  // A message from the room; queued for the match unless it is for the
  // local-play link. Offline nothing arrives (it is dropped).
  void OnMessageReceived(const Qzt::Network::NetworkMessage& message);
  // What arrived for the local-play link, in order.
  const std::vector<Qzt::Network::NetworkMessage>& LocalPlayLinkMessages() const { return m_LocalPlayLink; }

  Qzt::Network::IMultiplayerController& Controller() const override { return *ControllerPtr(); }
  std::shared_ptr<Qzt::Network::IMultiplayerController> ControllerPtr() const override;
  bool IsMaster() const override;
  bool SendNetworkMessage(Vesko::Host::EMatchMessage type, const std::string& payload) override;
  std::optional<Qzt::Network::NetworkMessage> DequeueNetworkMessage() override;
  Vesko::IGameMessageValidator& MessageValidator() const override { return *m_MessageValidator; }
  // As the facade does: the room's options with open, visible and the
  // time-to-live values changed, set on the room.
  void MakeRoomPrivate(int maxPlayers) override;
  void MakeRoomPublic(bool wasVisible, int maxPlayers) override;

private:
  std::shared_ptr<Qzt::Network::IMultiplayerController> m_Room;
  std::deque<Qzt::Network::NetworkMessage> m_ForTheMatch;
  std::vector<Qzt::Network::NetworkMessage> m_LocalPlayLink;
  std::shared_ptr<Vesko::IGameMessageValidator> m_MessageValidator;
};

}  // namespace GameTesting
