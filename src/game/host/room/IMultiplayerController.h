#pragma once
// The room-based multiplayer interface as the game sees it: connection,
// matchmaking, lobbies, rooms, members and their properties, the master
// client, messages. The multiplayer library fills it with its room-service
// implementation; no type of the service reaches the game.

#include <cstdint>
#include <functional>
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
  // That member's user id as the room knew it when the message arrived
  // (empty when unknown): a member may leave before its last messages are
  // read, and they are still its own.
  std::string SenderUserId;
};

class NetworkPlayer {
public:
  NetworkPlayer() = default;
  NetworkPlayer(int actorNumber, bool isLocal, std::string userId, std::string displayName, bool isMasterClient,
                bool isInactive, PropertyMap customProperties = {})
      : ActorNumber(actorNumber), IsLocal(isLocal), IsMasterClient(isMasterClient), IsInactive(isInactive),
        CustomProperties(std::move(customProperties)), UserId(std::move(userId)), DisplayName(std::move(displayName)) {}

  int ActorNumber = 0;
  bool IsLocal = false;
  bool IsMasterClient = false;
  bool IsInactive = false;
  // "FeedbackActionId" (int) in local play; the local-play role under
  // "Vesko.Data.EPlayerNetworkType" ("Player" or "Spectator"); "spectatorName".
  PropertyMap CustomProperties;
  std::string UserId;
  // The member's nickname on the room service.
  std::string DisplayName;

  // "Actor 3, IsLocal True, UserId u1, DisplayName Ann, IsMaster False, IsInactive False".
  std::string ToString() const;
};

// A room as a lobby list or the current room reports it.
class NetworkRoom {
public:
  NetworkRoom() = default;
  // The properties come before the player count.
  NetworkRoom(std::string name, bool isOpen, bool isVisible, std::uint8_t maxPlayers, int masterClientActorNumber,
              PropertyMap customProperties, int playerCount)
      : Name(std::move(name)), IsOpen(isOpen), IsVisible(isVisible), MaxPlayers(maxPlayers),
        MasterClientActorNumber(masterClientActorNumber), PlayerCount(playerCount),
        CustomProperties(std::move(customProperties)) {}

  std::string Name;
  bool IsOpen = false;
  bool IsVisible = false;
  std::uint8_t MaxPlayers = 0;
  int MasterClientActorNumber = 0;
  int PlayerCount = 0;
  PropertyMap CustomProperties;
};

class NetworkRoomOptions {
public:
  NetworkRoomOptions() = default;
  NetworkRoomOptions(bool publishUserId, bool isOpen, bool isVisible, std::uint8_t maxPlayers, int playerTtl,
                     int emptyRoomTtl)
      : PublishUserId(publishUserId), IsOpen(isOpen), IsVisible(isVisible), MaxPlayers(maxPlayers),
        PlayerTtl(playerTtl), EmptyRoomTtl(emptyRoomTtl) {}

  bool PublishUserId = false;
  bool IsOpen = true;
  bool IsVisible = true;
  std::uint8_t MaxPlayers = 0;
  // Milliseconds; -1 never expires, 0 at once.
  int PlayerTtl = 0;
  int EmptyRoomTtl = 0;
  PropertyMap CustomProperties;
  std::vector<std::string> CustomRoomPropertiesForLobby;
};

// A lobby on the room service; the kind numbers are the service's own.
class NetworkLobby {
public:
  enum class EType : std::uint8_t { Default = 0, Sql = 2, AsyncRandom = 3 };

  NetworkLobby() = default;
  NetworkLobby(std::string name, EType type) : Name(std::move(name)), Type(type) {}

  std::string Name;
  EType Type = EType::Default;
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

// The enumerator's name ("ServerTimeout"); "Unknown" for a value not listed.
std::string ToString(EDisconnectCause cause);
std::string ToString(EErrorCode code);

// Everything the game does with other devices. Operations answer at once
// (whether the request was sent); outcomes arrive later as events, raised on
// the main thread in the order the service reports them. The operations with
// a body answer as the offline substitute does, so an implementation
// overrides what its service offers.
class IMultiplayerController {
public:
  using PlayerPtr = std::shared_ptr<NetworkPlayer>;

  virtual ~IMultiplayerController() = default;

  // [SECTION] Connection
  // Starts connecting; false when connected and ready already or when the
  // attempt did not start.
  virtual bool Connect() { return false; }
  // With the last connection's settings; false when connected and ready.
  virtual bool Reconnect() { return false; }
  // Only when connected and ready.
  virtual void Disconnect() {}
  virtual bool IsConnectedAndReady() const { return false; }
  // The region of the current connection; none without one.
  virtual std::optional<std::string> GetRegion() const { return std::nullopt; }
  // Fixes the region of the next connection.
  virtual void SetRegion(const std::string& /*regionCode*/) {}

  Engine::Event<> OnConnectedEvent;
  Engine::Event<> OnConnectedToMasterEvent;
  // The cause and the service's name of it.
  Engine::Event<EDisconnectCause, std::string> OnDisconnectedEvent;

  // [SECTION] Matchmaking (true when the request was sent)
  virtual bool CreateRoom(const std::string& /*name*/, const NetworkRoomOptions& /*roomOptions*/,
                          const NetworkLobby& /*networkLobby*/) {
    return false;
  }
  virtual bool JoinRoom(const std::string& /*name*/) { return false; }
  virtual bool JoinRandomRoom() { return false; }
  virtual bool JoinRandomRoom(const PropertyMap& /*expectedProperties*/) { return false; }
  virtual bool JoinRandomRoom(const NetworkLobby& /*networkLobby*/, const std::string& /*sqlLobbyFilter*/) {
    return false;
  }
  // Back into a room this user was in, by name.
  virtual bool RejoinRoom(const std::string& /*name*/) { return false; }
  // For good (not as an inactive member); false outside a room.
  virtual bool LeaveRoom() { return false; }
  // The name (the code) of the current room; none outside a room.
  virtual std::optional<std::string> GetRoomName() const { return std::nullopt; }

  Engine::Event<> OnCreatedRoomEvent;
  Engine::Event<EErrorCode, std::string> OnCreateRoomFailedEvent;
  Engine::Event<> OnJoinedRoomEvent;
  // A failed rejoin is reported here too.
  Engine::Event<EErrorCode, std::string> OnJoinRoomFailedEvent;
  Engine::Event<EErrorCode, std::string> OnJoinRandomFailedEvent;
  Engine::Event<> OnLeftRoomEvent;

  // [SECTION] Lobbies
  Engine::Event<> OnJoinedLobbyEvent;
  Engine::Event<> OnLeftLobbyEvent;
  Engine::Event<const std::vector<NetworkRoom>&> OnRoomListUpdateEvent;
  // The answer comes as OnRoomListUpdateEvent.
  virtual void GetRoomList(const NetworkLobby& /*networkLobby*/, const std::string& /*filter*/) {}

  // [SECTION] Reports
  // Reports another member of the current room (by user id) to the room
  // service; done(true) once the service stored it, done(false) when it
  // refused, did not answer in time or the connection ended. done comes on
  // the main thread, later. False (done never called) when nothing was sent.
  virtual bool ReportPlayer(const std::string& /*reportedUserId*/, std::function<void(bool)> /*done*/) { return false; }

  // [SECTION] The current room
  Engine::Event<PlayerPtr> OnPlayerEnteredRoomEvent;
  Engine::Event<PlayerPtr> OnPlayerLeftRoomEvent;
  Engine::Event<PlayerPtr> OnMasterClientSwitchedEvent;
  // The whole current room after the change.
  Engine::Event<const NetworkRoom&> OnRoomPropertiesUpdateEvent;

  virtual bool IsInRoom() const = 0;
  // Room order, inactive members included; never null.
  virtual std::vector<PlayerPtr> GetRoomPlayers() const = 0;
  // The current room's options (user ids published, open, visible,
  // capacity, both time-to-live values, properties); none outside a room.
  virtual std::shared_ptr<NetworkRoomOptions> GetRoomOptions() const = 0;
  // Open, visible, capacity and both time-to-live values; false outside a room.
  virtual bool SetRoomOptions(const NetworkRoomOptions& /*options*/) { return false; }
  // Hands the master role to the member with that user id.
  virtual bool SetMasterClient(const NetworkPlayer& /*player*/) { return false; }
  virtual void SetRoomProperty(const std::string& /*key*/, const PropertyValue& /*value*/) {}
  // Adds the key to, or removes it from, the properties the lobby lists.
  virtual void MakeRoomPropertyPublic(const std::string& /*key*/, bool /*makePublic*/) {}
  // Master only: removes the member with that user id from the room for good.
  virtual void KickPlayer(const std::string& /*playerId*/) {}
  // None outside a room.
  virtual std::optional<PropertyMap> GetRoomProperties() const { return PropertyMap{}; }

  // [SECTION] Messages
  Engine::Event<const NetworkMessage&> OnMessageReceivedEvent;
  // To every other member of the room; true when it was sent.
  virtual bool SendMessage(const NetworkMessage& /*message*/) { return false; }
  // To the listed members (actor numbers) only.
  virtual bool SendMessage(const NetworkMessage& /*message*/, const std::vector<int>& /*receivers*/) { return false; }

  // [SECTION] Members
  // This device as a member; null outside a room.
  virtual PlayerPtr GetLocalPlayer() const = 0;
  virtual void SetLocalPlayerProperty(const std::string& key, const PropertyValue& value) = 0;
  // The member with that user id; null outside a room or when absent.
  virtual PlayerPtr GetPlayer(const std::string& playerId) const = 0;

  // [SECTION] Translation and time
  virtual EErrorCode ParseErrorCode(std::int16_t /*serviceCode*/) const { return EErrorCode::Unknown; }
  virtual EDisconnectCause ParseDisconnectCause(std::int32_t /*serviceCause*/) const { return EDisconnectCause::None; }
  // The room service's clock in seconds, shared by every device of a room; 0 without one.
  virtual double GetSyncedTime() const { return 0.0; }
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
