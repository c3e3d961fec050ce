#pragma once
// The game's multiplayer facade: the single way into the multiplayer
// library. It answers through the real room-service controller or, while
// the game runs offline (m_Local), through the offline mock, and it sorts
// every received message by code into the queues that the match logic and
// the local-play link empty at their own pace. This is the seam the
// multiplayer subsystem fills (connection, reconnection schedule, room
// privacy, master swap); offline it is a master that sends nowhere.

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "game/host/IGameMessageValidator.h"
#include "game/host/IMatchNetwork.h"
#include "game/host/room/IMultiplayerController.h"

namespace Vesko {

class VeskoMultiplayer : public Host::IMatchNetwork {
public:
  // The message codes of a match.
  using ENetworkMessageType = Host::EMatchMessage;

  struct PlayerProperties {
    static constexpr const char* KEY_FEEDBACK_ACTION_ID = Host::kFeedbackActionIdProperty;
  };

  VeskoMultiplayer();
  ~VeskoMultiplayer() override;
  VeskoMultiplayer(const VeskoMultiplayer&) = delete;
  VeskoMultiplayer& operator=(const VeskoMultiplayer&) = delete;

  // The real controller unless local or none is installed, else the mock. Never null.
  Qzt::Network::IMultiplayerController& Controller() const override { return *ControllerPtr(); }
  std::shared_ptr<Qzt::Network::IMultiplayerController> ControllerPtr() const override;
  // Installs the real controller and answers through it (m_Local false), as
  // building the networking does; its received messages are queued from now
  // on. Null drops it and goes back to the mock.
  void SetController(std::shared_ptr<Qzt::Network::IMultiplayerController> controller);
  Qzt::Network::MockMultiplayerController& MockController() const { return *m_MockMultiplayerController; }

  bool IsLocal() const { return m_Local; }
  void SetLocal(bool local) { m_Local = local; }
  // Always while local; else whether this device is the room's master client.
  bool IsMaster() const override;

  // The oldest game message (every code but 4 and 5); none while local (the
  // queue keeps its messages) or when the queue is empty.
  std::optional<Qzt::Network::NetworkMessage> DequeueNetworkMessage() override;
  // The oldest code-4 and code-5 messages; also while local.
  std::optional<Qzt::Network::NetworkMessage> DequeueRemoteFeedbackEvent();
  std::optional<Qzt::Network::NetworkMessage> DequeueRemoteLocalGameDataEvent();
  void ClearNetworkMessageQueues();

  // A message arrived from the room: queued by its code, nothing read yet.
  void OnMessageReceived(const Qzt::Network::NetworkMessage& message);

  // To the whole room through the current controller (offline: the mock,
  // which keeps it and sends nowhere); true when it was sent.
  bool SendNetworkMessage(ENetworkMessageType type, const std::string& payload) override;

  // Asked about every decoded match message before the match runs it; never
  // null. Peers are not trusted: the default checks each action's sender
  // and payload (the game's receive validator).
  IGameMessageValidator& MessageValidator() const override { return *m_MessageValidator; }
  // Null restores the default checks.
  void SetMessageValidator(std::shared_ptr<IGameMessageValidator> validator);

private:
  std::shared_ptr<Qzt::Network::IMultiplayerController> m_MultiplayerController;
  std::shared_ptr<Qzt::Network::MockMultiplayerController> m_MockMultiplayerController;
  std::deque<Qzt::Network::NetworkMessage> m_QueuedEvents;
  std::deque<Qzt::Network::NetworkMessage> m_QueuedRemoteFeedbackEvents;
  std::deque<Qzt::Network::NetworkMessage> m_QueuedRemoteLocalGameData;
  std::shared_ptr<IGameMessageValidator> m_MessageValidator;
  bool m_Local = true;
};

}  // namespace Vesko
