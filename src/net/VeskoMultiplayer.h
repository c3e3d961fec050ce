#pragma once
// The game's multiplayer facade: the single way into the multiplayer
// library. It answers through the real room-service controller or, while
// the game runs offline (m_Local), as the offline network does (a master
// that sends nowhere), and it sorts every received message by code into the
// queues that the match logic and the local-play link empty at their own
// pace. Once InitNetworking has built the real controller it connects with
// the version a caller asks for, reconnects on a schedule after a lost
// connection, ticks the service client each frame (its callbacks arrive
// only then), turns the room private or public, and hands the master role
// on. A facade that never calls InitNetworking (the simulation, tools) stays
// offline and makes no client.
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
#include "net/rejoin/RoomReturnRecord.h"

namespace Qzt::Network::Rellix {
class IRellixClient;
}
namespace Vesko::Host {
class IPlatformServices;
}
namespace Vesko::Network {
class VeskoRellixConnectionHandler;
class RoomReturnRecord;
}

namespace Vesko {

class VeskoMultiplayer : public Host::OfflineMatchNetwork {
public:
  static constexpr const char* kLogChannel = "VeskoMultiplayer";
  // Seconds between the last reconnection attempt and the next.
  static constexpr double RECONNECT_RETRY_WAIT = 2.5;
  // The time-to-live values of a private (started) and a public room, in ms.
  static constexpr int kPrivatePlayerTtl = -1;
  static constexpr int kPublicPlayerTtl = 5000;
  static constexpr int kEmptyRoomTtl = 60000;

  // The message codes of a match.
  using ENetworkMessageType = Host::EMatchMessage;

  struct RoomProperties {
    // Case-file progress of a local-play lobby's main screen, Base64.
    static constexpr const char* KEY_CASEFILE_PROGRESS = "CaseFileProgress";
    // The platform type of the device that wrote it.
    static constexpr const char* KEY_PLATFORM_TYPE = "PlatformType";
    // A console session id; nothing reads or writes it on this platform.
    static constexpr const char* KEY_PS4_SESSION_ID = "ps4_session_id";
  };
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

  // Builds the room-service controller over the real client, addressed as
  // RoomServerAddress() says, and answers through it from now on; nothing
  // connects until ConnectIfNeeded. A second call changes nothing and logs
  // an error.
  void InitNetworking();
  // The same over the given client (tests give a scripted one); a client
  // without a user id gets the return record's when there is one.
  void InitNetworking(std::shared_ptr<Qzt::Network::Rellix::IRellixClient> client);
  // Drops the controller and its client again; the facade goes offline.
  void Cleanup();
  // Installs a controller without a client (tests) and answers through it
  // (m_Local false); its messages and connection events are followed as
  // the real controller's. Null drops it and goes back to the offline room.
  void SetController(std::shared_ptr<Qzt::Network::IMultiplayerController> controller);

  // Connects with this multiplayer version, or disconnects and connects
  // again when connected with another; nothing when connected with it.
  // Always on the installed controller, whatever m_Local says; without one
  // (no InitNetworking) it logs an error.
  void ConnectIfNeeded(const std::string& multiplayerGameVersion);
  // The version the connection is made with (the game's connection
  // handler's; a controller installed by SetController keeps it here); none
  // before the first ConnectIfNeeded.
  std::optional<std::string> MultiplayerVersion() const;
  // Once per frame: the client delivers its callbacks, then a scheduled
  // reconnection attempt is made when it is due.
  void Tick();

  bool IsLocal() const { return m_Local; }
  void SetLocal(bool local) { m_Local = local; }
  // Always while local; else whether this device is the room's master client.
  bool IsMaster() const override;
  bool HasConnected() const { return m_HasConnected; }

  // The current room is invisible / open; false without room options.
  bool IsRoomPrivate() const;
  bool IsRoomOpen() const;
  // Closed and invisible, members kept while they are away; nothing
  // outside a room.
  void MakeRoomPrivate(int maxPlayers) override;
  // Open, visible as wasVisible says, members dropped 5 s after they go.
  void MakeRoomPublic(bool wasVisible, int maxPlayers) override;
  // Hands the master role to the first active member that is not this
  // device; nothing when there is none.
  void RequestMasterClientSwap();

  // The oldest game message (every code but 4 and 5); none while local (the
  // queue keeps its messages) or when the queue is empty.
  std::optional<Qzt::Network::NetworkMessage> DequeueNetworkMessage() override;
  void AwaitGameHistory() override;
  bool IsAwaitingGameHistory() const override { return m_AwaitingGameHistorySince >= 0; }
  // How long a returning device waits for the master's game before it runs
  // what the others sent anyway.
  static constexpr double GAME_HISTORY_WAIT = 10.0;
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

  // The native friend lobby to lock and unlock with the room's privacy;
  // null: none.
  void SetPlatformServices(std::shared_ptr<Host::IPlatformServices> platformServices) {
    m_PlatformServices = std::move(platformServices);
  }

  // [SECTION] Getting back into the room after a restart
  // The data folder's return record: from now on InitNetworking presents
  // its user id (the same in every run of this device), and while a match
  // to return to is set (SetReturnMatch) every new reconnection token of
  // the room is written to it. Null: a new user id per process, nothing kept.
  void SetReturnRecord(std::shared_ptr<Network::RoomReturnRecord> record) { m_ReturnRecord = std::move(record); }
  Network::RoomReturnRecord* ReturnRecord() const { return m_ReturnRecord.get(); }
  // The match this device is in a room for (game type, mode, theme; name
  // and token are the room's): the record is written now when a token of
  // the current room is known, and at every later join. None: the room
  // is no longer one to return to (nothing is written; ForgetReturn clears).
  void SetReturnMatch(std::optional<Network::RoomReturnRecord::Room> match);
  // The match's end or a leave for good: the record forgets its room.
  void ForgetReturn();
  // Before a rejoin of a restarted program: the client presents this token
  // for the room (the record's).
  void PrepareRejoin(const std::string& roomName, const std::string& token);

  // The service client and the connection handler InitNetworking made; null
  // before (and with a controller installed by SetController).
  Qzt::Network::Rellix::IRellixClient* Client() const { return m_Client.get(); }
  Network::VeskoRellixConnectionHandler* ConnectionHandler() const { return m_VeskoRellixConnectionHandler.get(); }
  // When Tick makes the next attempt (seconds of real time since start-up);
  // negative: none is scheduled.
  double NextReconnectScheduleTimestamp() const { return m_NextReconnectScheduleTimestamp; }

private:
  void _Follow(Qzt::Network::IMultiplayerController& controller);
  void _Unfollow(Qzt::Network::IMultiplayerController& controller);
  void _SetMultiplayerVersion(const std::string& multiplayerVersion);
  void _OnConnected();
  void _OnDisconnected(Qzt::Network::EDisconnectCause cause, std::string reason);
  // Applies open/visible and both time-to-live values to the current room.
  bool _ApplyRoomPrivacy(bool isOpen, bool isVisible, int playerTtl, int maxPlayers);
  void _OnReconnectionToken(const std::string& roomName, const std::string& token);
  void _WriteReturnRecord();

  std::shared_ptr<Qzt::Network::IMultiplayerController> m_MultiplayerController;
  std::shared_ptr<Qzt::Network::Rellix::IRellixClient> m_Client;
  std::shared_ptr<Network::VeskoRellixConnectionHandler> m_VeskoRellixConnectionHandler;
  std::deque<Qzt::Network::NetworkMessage> m_QueuedEvents;
  std::deque<Qzt::Network::NetworkMessage> m_QueuedRemoteFeedbackEvents;
  std::deque<Qzt::Network::NetworkMessage> m_QueuedRemoteLocalGameData;
  std::shared_ptr<IGameMessageValidator> m_MessageValidator;
  std::shared_ptr<Host::IPlatformServices> m_PlatformServices;
  std::shared_ptr<Network::RoomReturnRecord> m_ReturnRecord;
  std::optional<Network::RoomReturnRecord::Room> m_ReturnMatch;
  // The latest (room name, token) the client handed over.
  std::optional<std::pair<std::string, std::string>> m_LatestToken;
  Qzt::Network::EDisconnectCause m_LastDisconnectCause = Qzt::Network::EDisconnectCause::None;
  // The version while no game connection handler carries it.
  std::optional<std::string> m_MultiplayerVersion;
  // When AwaitGameHistory was asked for (seconds of real time); -1: not waiting.
  double m_AwaitingGameHistorySince = -1;
  bool m_Local = true;
  bool m_HasConnected = false;
  double m_LastReconnectExecuteTimestamp = -1;
  double m_NextReconnectScheduleTimestamp = -1;
};

}  // namespace Vesko
