#pragma once
// The game's multiplayer facade: the single way into the multiplayer
// library. It answers through the real room-service controller or, while
// the game runs offline (m_Local), as the offline network does (a master
// that sends nowhere), and it sorts every received message by code into the
// queues that the match logic and the local-play link empty at their own
// pace. This is the seam the multiplayer subsystem fills (connection,
// reconnection schedule, room privacy, master swap).
//
// It trusts no peer on its own: its creator gives it the check every
// received match message passes (the application gives the game's receive
// validator); without one it refuses every message and logs it.

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "game/host/IGameMessageValidator.h"
#include "game/host/OfflineMatchNetwork.h"
#include "game/host/room/IMultiplayerController.h"

namespace Vesko {

class VeskoMultiplayer : public Host::OfflineMatchNetwork {
public:
  static constexpr const char* kLogChannel = "VeskoMultiplayer";

  // The message codes of a match.
  using ENetworkMessageType = Host::EMatchMessage;

  struct PlayerProperties {
    static constexpr const char* KEY_FEEDBACK_ACTION_ID = Host::kFeedbackActionIdProperty;
  };

  // Null: every received match message is refused (logged).
  explicit VeskoMultiplayer(std::shared_ptr<IGameMessageValidator> messageValidator);
  ~VeskoMultiplayer() override;

  // The real controller unless local or none is installed, else the offline
  // room (MockController). Never null.
  Qzt::Network::IMultiplayerController& Controller() const override { return *ControllerPtr(); }
  std::shared_ptr<Qzt::Network::IMultiplayerController> ControllerPtr() const override;
  // Installs the real controller and answers through it (m_Local false), as
  // building the networking does; its received messages are queued from now
  // on. Null drops it and goes back to the offline room.
  void SetController(std::shared_ptr<Qzt::Network::IMultiplayerController> controller);

  // Connects the real controller with that multiplayer version, or connects
  // it again when it is connected with another one; nothing when it is
  // connected and ready with that version already.
  void ConnectIfNeeded(const std::string& multiplayerGameVersion);
  // The version the last ConnectIfNeeded asked for; none before.
  const std::optional<std::string>& MultiplayerVersion() const { return m_MultiplayerVersion; }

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

  // To the whole room through the current controller (offline: kept by the
  // offline room, which sends nowhere); true when it was sent.
  bool SendNetworkMessage(ENetworkMessageType type, const std::string& payload) override;

  // Asked about every decoded match message before the match runs it.
  IGameMessageValidator& MessageValidator() const override { return *m_MessageValidator; }
  // Null: every received match message is refused (logged).
  void SetMessageValidator(std::shared_ptr<IGameMessageValidator> messageValidator);

private:
  std::shared_ptr<Qzt::Network::IMultiplayerController> m_MultiplayerController;
  std::deque<Qzt::Network::NetworkMessage> m_QueuedEvents;
  std::deque<Qzt::Network::NetworkMessage> m_QueuedRemoteFeedbackEvents;
  std::deque<Qzt::Network::NetworkMessage> m_QueuedRemoteLocalGameData;
  std::shared_ptr<IGameMessageValidator> m_MessageValidator;
  bool m_Local = true;
  std::optional<std::string> m_MultiplayerVersion;
};

}  // namespace Vesko
