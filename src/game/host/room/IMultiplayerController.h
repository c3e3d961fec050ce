#pragma once
// The room-based multiplayer interface as the game sees it: connection,
// rooms, members and their properties, the master client, messages. This is
// the seam the multiplayer library fills with its room-service
// implementation; the operations with a body answer as the offline
// substitute does, so an implementation overrides what its service offers.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/codec/Bytes.h"
#include "engine/runtime/Event.h"

namespace Qzt::Network {

using PropertyValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string>;
using PropertyMap = std::map<std::string, PropertyValue>;

// One message between devices: a byte code and, in this game, a UTF-8 JSON payload.
class NetworkMessage {
public:
  NetworkMessage() = default;
  NetworkMessage(std::uint8_t code, Engine::Bytes message) : Code(code), Message(std::move(message)) {}

  std::uint8_t Code = 0;
  Engine::Bytes Message;
  // The room member that sent it (its actor number), as the room service
  // reports it; -1 for a message this device made itself.
  int SenderActorNumber = -1;
};

class NetworkPlayer {
public:
  int ActorNumber = 0;
  bool IsLocal = false;
  bool IsMasterClient = false;
  bool IsInactive = false;
  // "FeedbackActionId" (int) in local play; the local-play role under
  // "Vesko.Data.EPlayerNetworkType" ("Player" or "Spectator"); "spectatorName".
  PropertyMap CustomProperties;
  std::string UserId;
  std::string NickName;
};

class NetworkRoomOptions {
public:
  bool PublishUserId = false;
  bool IsOpen = true;
  bool IsVisible = true;
  std::uint8_t MaxPlayers = 0;
  int PlayerTtl = 0;
  int EmptyRoomTtl = 0;
  PropertyMap CustomProperties;
  std::vector<std::string> CustomRoomPropertiesForLobby;
};

enum class EErrorCode {
  Unknown = 0,
  SlotError = 1,
  JoinFailedWithRejoinerNotFound = 2,
  JoinFailedFoundInactiveJoiner = 3,
  JoinFailedFoundActiveJoiner = 4,
  JoinFailedPeerAlreadyJoined = 5,
  InvalidRegion = 6,
  MaxCcuReached = 7,
  GameDoesNotExist = 8,
  NoRandomMatchFound = 9,
  ServerFull = 10,
  AlreadyMatched = 11,
  GameClosed = 12,
  GameFull = 13,
  GameIdAlreadyExists = 14,
  VersionMismatch = 15,
  CrossPlayConflict = 17,
};

enum class EDisconnectCause {
  None = 0,
  ExceptionOnConnect = 1,
  DnsExceptionOnConnect = 2,
  ServerAddressInvalid = 3,
  Exception = 4,
  ServerTimeout = 5,
  ClientTimeout = 6,
  DisconnectByServerLogic = 7,
  DisconnectByServerReasonUnknown = 8,
  InvalidAuthentication = 9,
  CustomAuthenticationFailed = 10,
  AuthenticationTicketExpired = 11,
  MaxCcuReached = 12,
  InvalidRegion = 13,
  OperationNotAllowedInCurrentState = 14,
  DisconnectByClientLogic = 15,
  DisconnectByOperationLimit = 16,
  DisconnectByDisconnectMessage = 17,
};

class IMultiplayerController {
public:
  using PlayerPtr = std::shared_ptr<NetworkPlayer>;

  virtual ~IMultiplayerController() = default;

  // Room events, raised on the main thread in the order the service reports.
  Engine::Event<> OnConnectedToMasterEvent;
  Engine::Event<EDisconnectCause, std::string> OnDisconnectedEvent;
  Engine::Event<> OnCreatedRoomEvent;
  Engine::Event<> OnJoinedRoomEvent;
  Engine::Event<EErrorCode, std::string> OnJoinRoomFailedEvent;
  Engine::Event<> OnLeftRoomEvent;
  Engine::Event<PlayerPtr> OnPlayerEnteredRoomEvent;
  Engine::Event<PlayerPtr> OnPlayerLeftRoomEvent;
  Engine::Event<PlayerPtr> OnMasterClientSwitchedEvent;
  Engine::Event<const NetworkMessage&> OnMessageReceivedEvent;

  virtual bool IsInRoom() const = 0;
  // Room order, inactive members included; never null.
  virtual std::vector<PlayerPtr> GetRoomPlayers() const = 0;
  // This device as a member; null outside a room.
  virtual PlayerPtr GetLocalPlayer() const = 0;
  virtual PlayerPtr GetPlayer(const std::string& playerId) const = 0;
  virtual std::shared_ptr<NetworkRoomOptions> GetRoomOptions() const = 0;
  virtual void SetLocalPlayerProperty(const std::string& key, const PropertyValue& value) = 0;

  // The name (the code) of the current room; none outside a room.
  virtual std::optional<std::string> GetRoomName() const { return std::nullopt; }
  virtual bool IsConnectedAndReady() const { return false; }
  // To every other member of the room; true when it was sent.
  virtual bool SendMessage(const NetworkMessage& /*message*/) { return false; }
  // To the listed members (actor numbers) only.
  virtual bool SendMessage(const NetworkMessage& /*message*/, const std::vector<int>& /*receivers*/) { return false; }
  // The room service's clock in seconds, shared by every device of a room; 0 without one.
  virtual double GetSyncedTime() const { return 0.0; }
  // Room settings the master client changes (privacy, member limit, the
  // room's own parameters); without a room nothing happens.
  virtual void SetRoomOpen(bool /*open*/, bool /*visible*/, int /*maxPlayers*/) {}
  // Leaves the current room; without a room nothing happens.
  virtual void LeaveRoom() {}
  virtual void SetRoomOptions(std::shared_ptr<NetworkRoomOptions> /*options*/) {}
  virtual void SetRoomProperty(const std::string& /*key*/, const PropertyValue& /*value*/) {}
};

// No room: the facade's stand-in while the game runs offline. It never
// raises an event and sends nothing, but keeps what it was asked to send
// and the local player properties it was given, so that tests and tools can
// see what an offline match would have told the room.
class MockMultiplayerController : public IMultiplayerController {
public:
  bool IsInRoom() const override { return false; }
  std::vector<PlayerPtr> GetRoomPlayers() const override { return {}; }
  PlayerPtr GetLocalPlayer() const override { return nullptr; }
  PlayerPtr GetPlayer(const std::string& /*playerId*/) const override { return nullptr; }
  std::shared_ptr<NetworkRoomOptions> GetRoomOptions() const override { return nullptr; }
  void SetLocalPlayerProperty(const std::string& key, const PropertyValue& value) override;
  bool SendMessage(const NetworkMessage& message) override;
  bool SendMessage(const NetworkMessage& message, const std::vector<int>& receivers) override;

  // What an offline match would have sent, in order (the receivers of a
  // targeted send are not kept).
  const std::vector<NetworkMessage>& SentMessages() const { return m_SentMessages; }
  void ClearSentMessages() { m_SentMessages.clear(); }
  const PropertyMap& LocalPlayerProperties() const { return m_LocalPlayerProperties; }
  // Always a new empty list: nothing arrives offline.
  std::vector<NetworkMessage> FlushReceivedMessages() const { return {}; }

private:
  std::vector<NetworkMessage> m_SentMessages;
  PropertyMap m_LocalPlayerProperties;
};

}  // namespace Qzt::Network
