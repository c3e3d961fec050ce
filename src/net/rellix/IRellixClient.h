#pragma once
// The room service's client as the multiplayer library's handlers use it:
// one session with the service, at most one room, callbacks by area. Every
// operation answers at once (whether the request was queued); outcomes come
// back as callbacks, and callbacks are only ever delivered from Service(),
// which the owner calls once per frame on the main thread, in the order the
// service reported them. The real client speaks the room server's wire
// protocol (server/PROTOCOL.md); tests give the handlers a scripted one.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/codec/Bytes.h"
#include "game/host/room/IMultiplayerController.h"

namespace Qzt::Network::Rellix {

// Where the client stands (the states the game tells apart).
enum class EClientState {
  Disconnected,
  ConnectingToMaster,
  ConnectedToMaster,
  JoiningLobby,
  JoinedLobby,
  Joining,
  Joined,
  Leaving,
  Disconnecting,
};

// The service's disconnect causes; the numbers are the ones
// IMultiplayerController::ParseDisconnectCause translates (1 to 17 as
// EDisconnectCause, 18 the application quitting).
enum class EServiceDisconnectCause : std::int32_t {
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
  ApplicationQuit = 18,
};

// What a connection is made with. The address is "host:port" of the room
// server's HTTP side; the game version keeps devices apart (rooms, names,
// lists and random joins never cross it) and is read when the session is
// opened, so changing it takes a new connection.
struct ClientSettings {
  std::string ServerAddress;
  std::string AppId = "vesko";
  std::string GameVersion;
  // Empty: the server chooses one and reports it on connecting.
  std::string UserId;
  std::string NickName;
  // Empty: the best region (this service has one region, "local").
  std::string FixedRegion;
  // Allows the master client to remove a member (KickPlayer).
  bool EnableCloseConnection = false;
  // Seconds the connection is kept while the application is in the background.
  float KeepAliveInBackground = 0.0f;
};

struct TypedLobby {
  std::string Name;
  std::uint8_t Type = 0;  // 0 default, 2 SQL, 3 async random, passed through
};

// The options of a room to create (the service's own form).
struct RoomOptions {
  bool IsOpen = true;
  bool IsVisible = true;
  std::uint8_t MaxPlayers = 0;  // 0: no limit
  int PlayerTtl = 0;            // ms; -1 never
  int EmptyRoomTtl = 0;         // ms; -1 never
  bool PublishUserId = false;
  PropertyMap CustomRoomProperties;
  std::vector<std::string> CustomRoomPropertiesForLobby;
};

struct ServicePlayer {
  int ActorNumber = 0;
  bool IsLocal = false;
  std::string UserId;
  std::string NickName;
  bool IsMasterClient = false;
  bool IsInactive = false;
  PropertyMap CustomProperties;
};

// The current room as the client keeps it, updated from what the room
// pushes. Players by actor number (ascending), inactive ones included.
struct ServiceRoom {
  std::string Name;
  TypedLobby Lobby;
  bool IsOpen = true;
  bool IsVisible = true;
  std::uint8_t MaxPlayers = 0;
  int PlayerTtl = 0;
  int EmptyRoomTtl = 0;
  bool PublishUserId = false;
  int MasterClientId = 0;
  int PlayerCount = 0;
  PropertyMap CustomProperties;
  std::vector<std::string> PropertiesListedInLobby;
  std::map<int, ServicePlayer> Players;
};

// A room as a lobby list reports it (only lobby-listed properties).
struct RoomInfo {
  std::string Name;
  bool IsOpen = true;
  bool IsVisible = true;
  std::uint8_t MaxPlayers = 0;
  int PlayerCount = 0;
  int MasterClientId = 0;
  PropertyMap CustomProperties;
};

// One event from another member; Sender is the actor number the server
// stamped on it.
struct EventData {
  std::uint8_t Code = 0;
  Engine::Bytes CustomData;
  int Sender = -1;
};

// [SECTION] Callbacks, by area. Every method has an empty default.

class IConnectionCallbacks {
public:
  virtual ~IConnectionCallbacks() = default;
  virtual void OnConnected() {}
  virtual void OnConnectedToMaster() {}
  // The cause of the first failure seen; reported once per connection.
  virtual void OnDisconnected(EServiceDisconnectCause /*cause*/) {}
  virtual void OnRegionListReceived() {}
  virtual void OnCustomAuthenticationResponse() {}
  virtual void OnCustomAuthenticationFailed(const std::string& /*debugMessage*/) {}
};

class IMatchmakingCallbacks {
public:
  virtual ~IMatchmakingCallbacks() = default;
  virtual void OnFriendListUpdate() {}
  virtual void OnCreatedRoom() {}
  virtual void OnCreateRoomFailed(std::int16_t /*returnCode*/, const std::string& /*message*/) {}
  virtual void OnJoinedRoom() {}
  virtual void OnJoinRoomFailed(std::int16_t /*returnCode*/, const std::string& /*message*/) {}
  virtual void OnJoinRandomFailed(std::int16_t /*returnCode*/, const std::string& /*message*/) {}
  virtual void OnLeftRoom() {}
};

class IInRoomCallbacks {
public:
  virtual ~IInRoomCallbacks() = default;
  virtual void OnPlayerEnteredRoom(const ServicePlayer& /*player*/) {}
  virtual void OnPlayerLeftRoom(const ServicePlayer& /*player*/) {}
  // Only the changed entries; the room itself is CurrentRoom().
  virtual void OnRoomPropertiesUpdate(const PropertyMap& /*changed*/) {}
  virtual void OnPlayerPropertiesUpdate(const ServicePlayer& /*player*/, const PropertyMap& /*changed*/) {}
  virtual void OnMasterClientSwitched(const ServicePlayer& /*newMaster*/) {}
};

class ILobbyCallbacks {
public:
  virtual ~ILobbyCallbacks() = default;
  virtual void OnJoinedLobby() {}
  virtual void OnLeftLobby() {}
  virtual void OnRoomListUpdate(const std::vector<RoomInfo>& /*rooms*/) {}
  virtual void OnLobbyStatisticsUpdate() {}
};

class IOnEventCallback {
public:
  virtual ~IOnEventCallback() = default;
  virtual void OnEvent(const EventData& event) = 0;
};

// [SECTION] The client

class IRellixClient {
public:
  virtual ~IRellixClient() = default;

  // Registration: a target receives the callbacks of its area from the next
  // Service() on; removing it during a callback is safe.
  virtual void AddCallbackTarget(IConnectionCallbacks* target) = 0;
  virtual void AddCallbackTarget(IMatchmakingCallbacks* target) = 0;
  virtual void AddCallbackTarget(IInRoomCallbacks* target) = 0;
  virtual void AddCallbackTarget(ILobbyCallbacks* target) = 0;
  virtual void AddCallbackTarget(IOnEventCallback* target) = 0;
  virtual void RemoveCallbackTarget(IConnectionCallbacks* target) = 0;
  virtual void RemoveCallbackTarget(IMatchmakingCallbacks* target) = 0;
  virtual void RemoveCallbackTarget(IInRoomCallbacks* target) = 0;
  virtual void RemoveCallbackTarget(ILobbyCallbacks* target) = 0;
  virtual void RemoveCallbackTarget(IOnEventCallback* target) = 0;

  // Delivers what arrived since the last call, in order, on this thread.
  // Never blocks.
  virtual void Service() = 0;

  // [SECTION] Connection
  virtual ClientSettings& Settings() = 0;
  // Opens a session with the settings; false when one is open or opening,
  // or the settings cannot start one (then OnDisconnected follows).
  virtual bool ConnectUsingSettings() = 0;
  // A new session with the last connection's settings.
  virtual bool ReconnectToMaster() = 0;
  virtual void Disconnect() = 0;
  virtual bool IsConnectedAndReady() const = 0;
  virtual EClientState State() const = 0;
  // Empty without a connection.
  virtual std::string CloudRegion() const = 0;
  // The game version of the next session (Settings().GameVersion).
  virtual void SetGameVersion(const std::string& gameVersion) = 0;
  // Offline mode is never used by this game: the client is made with it off.
  virtual void SetOfflineMode(bool offline) = 0;
  virtual void ClearBestRegion() = 0;
  // The user id in force (the server's when the settings had none); empty
  // before the first connection.
  virtual std::string UserId() const = 0;

  // [SECTION] Rooms
  virtual bool InRoom() const = 0;
  // Null outside a room. Valid until the next Service() or room operation.
  virtual const ServiceRoom* CurrentRoom() const = 0;
  // The local member; outside a room its actor number is -1 and its
  // properties are the ones the next join carries.
  virtual const ServicePlayer& LocalPlayer() const = 0;

  virtual bool OpCreateRoom(const std::string& name, const RoomOptions& options, const TypedLobby& lobby) = 0;
  virtual bool OpJoinRoom(const std::string& name) = 0;
  // With this room's latest reconnection token.
  virtual bool OpRejoinRoom(const std::string& name) = 0;
  // Any of these may be empty (no lobby: the joined or the default lobby).
  virtual bool OpJoinRandomRoom(const PropertyMap& expectedProperties, std::uint8_t expectedMaxPlayers,
                                const std::optional<TypedLobby>& lobby, const std::string& sqlFilter) = 0;
  // becomeInactive false: the member is gone for good.
  virtual bool OpLeaveRoom(bool becomeInactive) = 0;
  // Gives the client a room's latest reconnection token it did not receive
  // itself (a restarted program's, from its data folder): the next
  // OpRejoinRoom of that room presents it.
  virtual void SetReconnectionToken(const std::string& /*roomName*/, const std::string& /*token*/) {}
  // Told (room name, token) each time a room connection hands over a new
  // reconnection token, before the join is reported; null: nobody.
  using TokenListener = std::function<void(const std::string&, const std::string&)>;
  virtual void SetTokenListener(TokenListener /*listener*/) {}
  virtual bool OpJoinLobby(const TypedLobby& lobby) = 0;
  virtual bool OpLeaveLobby() = 0;
  virtual bool OpGetCustomRoomList(const TypedLobby& lobby, const std::string& sqlFilter) = 0;
  // Reports another member of a room (by user id) to the service, on the
  // session's connection. done(accepted, reason) comes once, inside a later
  // Service(): false with the service's reason when it refused, and false
  // when no answer came in time or the connection ended first. False (and
  // done never called) when the request could not be sent.
  using ReportCallback = std::function<void(bool accepted, const std::string& reason)>;
  virtual bool OpReportPlayer(const std::string& /*reportedUserId*/, const std::string& /*roomName*/,
                              const std::string& /*version*/, double /*time*/, ReportCallback /*done*/) {
    return false;
  }

  // [SECTION] The current room's settings (each its own update)
  virtual bool SetRoomIsOpen(bool open) = 0;
  virtual bool SetRoomIsVisible(bool visible) = 0;
  virtual bool SetRoomMaxPlayers(std::uint8_t maxPlayers) = 0;
  virtual bool SetRoomPlayerTtl(int milliseconds) = 0;
  virtual bool SetRoomEmptyRoomTtl(int milliseconds) = 0;
  virtual bool SetRoomProperties(const PropertyMap& properties) = 0;
  virtual bool SetRoomPropertiesListedInLobby(const std::vector<std::string>& names) = 0;
  // In a room: pushed to every member; outside: kept for the next join.
  virtual bool SetLocalPlayerProperties(const PropertyMap& properties) = 0;
  virtual bool SetMasterClient(int actorNumber) = 0;
  // Sends what is queued now rather than at the next Service().
  virtual bool SendOutgoingCommands() = 0;
  virtual bool CloseConnection(int actorNumber) = 0;

  // [SECTION] Events
  // Empty targets: every other member of the room. False when the event
  // cannot be sent (outside a room, code above 200, data over the limit).
  virtual bool OpRaiseEvent(std::uint8_t code, const Engine::Bytes& data, const std::vector<int>& targetActors,
                            bool reliable) = 0;

  // The service's clock in seconds; 0 before a connection, never going back.
  virtual double ServerTime() const = 0;
};

// The name of a cause ("ClientTimeout").
std::string ToString(EServiceDisconnectCause cause);

}  // namespace Qzt::Network::Rellix
