/*
 * Joins the library's multiplayer interface to the handlers that share one service client.
 * Requests run downwards: most are handed straight to the handler of their area, while room
 * properties, kicks, reports and the local player are dealt with here on the client itself. Events
 * run upwards: the constructor attaches a forwarder to each handler event it needs, and the
 * destructor detaches them all again. On the way up, numeric error codes and disconnect causes
 * become library enums. No room state is kept here, so each answer reflects the client at the time
 * of the call.
 */
#include "net/rellix/RellixMultiplayerController.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "core/logging/CompositeFormat.h"
#include "core/logging/M.h"
#include "game/host/room/RoomParameters.h"
#include "net/rellix/IRellixClient.h"
#include "net/rellix/QztPlugin.h"
#include "net/rellix/RellixConnectionHandler.h"
#include "net/rellix/RellixEventHandler.h"
#include "net/rellix/RellixLobbyHandler.h"
#include "net/rellix/RellixMatchMakingHandler.h"
#include "net/rellix/RellixRoomHandler.h"

namespace Qzt::Network::Rellix {

namespace {

// The service's room error codes the library knows; any other is Unknown.
constexpr std::array<std::pair<std::int16_t, EErrorCode>, 14> kErrorCodes{{
    {32742, EErrorCode::SlotError},
    {32746, EErrorCode::JoinFailedFoundActiveJoiner},
    {32748, EErrorCode::JoinFailedWithRejoinerNotFound},
    {32749, EErrorCode::JoinFailedFoundInactiveJoiner},
    {32750, EErrorCode::JoinFailedPeerAlreadyJoined},
    {32756, EErrorCode::InvalidRegion},
    {32757, EErrorCode::MaxCcuReached},
    {32758, EErrorCode::GameDoesNotExist},
    {32760, EErrorCode::NoRandomMatchFound},
    {32762, EErrorCode::ServerFull},
    {32763, EErrorCode::AlreadyMatched},
    {32764, EErrorCode::GameClosed},
    {32765, EErrorCode::GameFull},
    {32766, EErrorCode::GameIdAlreadyExists},
}};

// Upper bound for ParseDisconnectCause. It is tied to the enumerator rather than written as a
// number, so it moves with the enum, but only as long as this enumerator stays the last of the
// service's causes.
constexpr std::int32_t kHighestLibraryCause = static_cast<std::int32_t>(EDisconnectCause::DisconnectByDisconnectMessage);

void Log(std::string_view message) { QztPlugin::Log(RellixMultiplayerController::kLogChannel, message); }

// Forwards a handler's event until the returned removal runs.
template <class... Args, class Handler>
std::function<void()> Forward(Engine::Event<Args...>& from, Handler handler) {
  // Args come from the event alone, so a handler may take its parameters by value or by const
  // reference as long as it can be called with them. The id is what later takes out this listener
  // and no other.
  const Engine::ListenerId id = from.Add(std::function<void(Args...)>(std::move(handler)));
  // The removal holds the event by reference, so the handler owning the event has to be alive when
  // it runs. The controller ensures this through its shared pointers.
  return [&from, id] { from.Remove(id); };
}

}  // namespace

// None of the five handlers may be null: subscribing dereferences every one of them at once.
RellixMultiplayerController::RellixMultiplayerController(std::shared_ptr<RellixConnectionHandler> connectionHandler,
                                                         std::shared_ptr<RellixMatchMakingHandler> matchMakingHandler,
                                                         std::shared_ptr<RellixRoomHandler> roomHandler,
                                                         std::shared_ptr<RellixEventHandler> eventHandler,
                                                         std::shared_ptr<RellixLobbyHandler> lobbyHandler)
    : m_ConnectionHandler(std::move(connectionHandler)),
      m_MatchMakingHandler(std::move(matchMakingHandler)),
      m_RoomHandler(std::move(roomHandler)),
      m_EventHandler(std::move(eventHandler)),
      m_LobbyHandler(std::move(lobbyHandler)) {
  _Subscribe();
}

// The handlers are shared and may outlive the controller, while their events hold lambdas that
// captured this. Without the removals, a later service callback would call into a destroyed
// object. The destructor body runs before the members are released, so the events are still there
// to be removed from.
RellixMultiplayerController::~RellixMultiplayerController() {
  for (const auto& unsubscribe : m_Unsubscribe) unsubscribe();
}

// Meant to run once, from the constructor. A second call would add a second set of forwarders, and
// every event would then be raised twice.
void RellixMultiplayerController::_Subscribe() {
  auto& unsubscribe = m_Unsubscribe;
  RellixConnectionHandler& connection = *m_ConnectionHandler;
  unsubscribe.push_back(Forward(connection.OnConnectedEvent, [this] { OnConnectedEvent.Invoke(); }));
  // Only the cause is translated; the name passes through unchanged. A listener that receives None
  // can therefore still tell from the name what the service reported.
  unsubscribe.push_back(Forward(connection.OnDisconnectedEvent, [this](std::int32_t cause, std::string name) {
    OnDisconnectedEvent.Invoke(ParseDisconnectCause(cause), std::move(name));
  }));
  unsubscribe.push_back(Forward(connection.OnConnectedToMasterEvent, [this] { OnConnectedToMasterEvent.Invoke(); }));

  RellixMatchMakingHandler& matchMaking = *m_MatchMakingHandler;
  unsubscribe.push_back(Forward(matchMaking.OnCreatedRoomEvent, [this] { OnCreatedRoomEvent.Invoke(); }));
  unsubscribe.push_back(Forward(matchMaking.OnJoinedRoomEvent, [this] { OnJoinedRoomEvent.Invoke(); }));
  unsubscribe.push_back(Forward(matchMaking.OnLeftRoomEvent, [this] { OnLeftRoomEvent.Invoke(); }));
  // Builds the forwarder for one failure event. The inner lambda may keep the reference after this
  // call returns, because it refers to the controller's own event member and not to the parameter.
  // For example, a failed join with code 32758 reaches listeners as GameDoesNotExist with the
  // service's message.
  const auto failure = [this](Engine::Event<EErrorCode, std::string>& to) {
    return [this, &to](std::int16_t code, std::string message) { to.Invoke(ParseErrorCode(code), std::move(message)); };
  };
  unsubscribe.push_back(Forward(matchMaking.OnCreateRoomFailedEvent, failure(OnCreateRoomFailedEvent)));
  unsubscribe.push_back(Forward(matchMaking.OnJoinRandomFailedEvent, failure(OnJoinRandomFailedEvent)));
  unsubscribe.push_back(Forward(matchMaking.OnJoinRoomFailedEvent, failure(OnJoinRoomFailedEvent)));

  RellixRoomHandler& room = *m_RoomHandler;
  unsubscribe.push_back(
      Forward(room.OnPlayerEnteredRoomEvent, [this](PlayerPtr player) { OnPlayerEnteredRoomEvent.Invoke(player); }));
  unsubscribe.push_back(
      Forward(room.OnPlayerLeftRoomEvent, [this](PlayerPtr player) { OnPlayerLeftRoomEvent.Invoke(player); }));
  unsubscribe.push_back(Forward(room.OnMasterClientSwitchedEvent,
                                [this](PlayerPtr player) { OnMasterClientSwitchedEvent.Invoke(player); }));
  // The room behind this reference is a temporary that the room handler builds for a single
  // Invoke, so a listener that wants to keep it must copy it.
  unsubscribe.push_back(Forward(room.OnRoomPropertiesChangedEvent,
                                [this](const NetworkRoom& current) { OnRoomPropertiesUpdateEvent.Invoke(current); }));

  unsubscribe.push_back(Forward(m_EventHandler->OnMessageReceivedEvent,
                                [this](const NetworkMessage& message) { OnMessageReceivedEvent.Invoke(message); }));

  RellixLobbyHandler& lobby = *m_LobbyHandler;
  unsubscribe.push_back(Forward(lobby.OnJoinedLobbyEvent, [this] { OnJoinedLobbyEvent.Invoke(); }));
  unsubscribe.push_back(Forward(lobby.OnLeftLobbyEvent, [this] { OnLeftLobbyEvent.Invoke(); }));
  unsubscribe.push_back(Forward(lobby.OnRoomListUpdateEvent,
                                [this](const std::vector<NetworkRoom>& rooms) { OnRoomListUpdateEvent.Invoke(rooms); }));
}

// Asked of the connection handler each time instead of being stored. The room checks made here
// agree with those in the handlers only because all of them were given the same client.
IRellixClient& RellixMultiplayerController::_Client() const { return m_ConnectionHandler->Client(); }

// [SECTION] Connection

bool RellixMultiplayerController::Connect() { return m_ConnectionHandler->Connect(); }
bool RellixMultiplayerController::Reconnect() { return m_ConnectionHandler->Reconnect(); }
void RellixMultiplayerController::Disconnect() { m_ConnectionHandler->Disconnect(); }
bool RellixMultiplayerController::IsConnectedAndReady() const { return m_ConnectionHandler->IsConnectedAndReady(); }
std::optional<std::string> RellixMultiplayerController::GetRegion() const { return m_ConnectionHandler->GetRegion(); }
void RellixMultiplayerController::SetRegion(const std::string& regionCode) { m_ConnectionHandler->SetRegion(regionCode); }

// [SECTION] Matchmaking

bool RellixMultiplayerController::CreateRoom(const std::string& name, const NetworkRoomOptions& roomOptions,
                                             const NetworkLobby& networkLobby) {
  return m_MatchMakingHandler->CreateRoom(name, roomOptions, networkLobby);
}
bool RellixMultiplayerController::JoinRoom(const std::string& name) { return m_MatchMakingHandler->JoinRoom(name); }
bool RellixMultiplayerController::JoinRandomRoom() { return m_MatchMakingHandler->JoinRandomRoom(); }
bool RellixMultiplayerController::JoinRandomRoom(const PropertyMap& expectedProperties) {
  return m_MatchMakingHandler->JoinRandomRoom(expectedProperties);
}
bool RellixMultiplayerController::JoinRandomRoom(const NetworkLobby& networkLobby, const std::string& sqlLobbyFilter) {
  return m_MatchMakingHandler->JoinRandomRoom(networkLobby, sqlLobbyFilter);
}
bool RellixMultiplayerController::RejoinRoom(const std::string& name) { return m_MatchMakingHandler->RejoinRoom(name); }
bool RellixMultiplayerController::LeaveRoom() { return m_MatchMakingHandler->LeaveRoom(); }
std::optional<std::string> RellixMultiplayerController::GetRoomName() const {
  return m_MatchMakingHandler->GetRoomName();
}

namespace {
constexpr const char* kReportChannel = "RellixMultiplayerController";
}  // namespace

// Outside a room this returns false and done is never called, so a caller must not wait for the
// callback after a false from here. GetRoomName writes its own log line first, so such a refusal
// leaves two.
bool RellixMultiplayerController::ReportPlayer(const std::string& reportedUserId, std::function<void(bool)> done) {
  const std::optional<std::string> room = GetRoomName();
  if (!room) {
    QztLogger::M::LogWarning(kReportChannel, "A report outside a room is not sent");
    return false;
  }
  // Seconds since the system clock's epoch with the fraction kept, so 1500 ms would be 1.5. A
  // steady clock would not do, as its starting point means nothing on another machine.
  const double now =
      std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  return _Client().OpReportPlayer(reportedUserId, *room, Vesko::RoomParameters::kMultiplayerVersion, now,
                                  [done = std::move(done)](bool accepted, const std::string& /*reason*/) {
                                    // Calling an empty std::function throws, so this test is what
                                    // lets a caller pass no callback. The reason given with the
                                    // answer is dropped.
                                    if (done) done(accepted);
                                  });
}

// [SECTION] Lobbies

void RellixMultiplayerController::GetRoomList(const NetworkLobby& networkLobby, const std::string& filter) {
  m_LobbyHandler->GetRoomList(networkLobby, filter);
}

// [SECTION] The current room

bool RellixMultiplayerController::IsInRoom() const { return _Client().InRoom(); }

std::vector<IMultiplayerController::PlayerPtr> RellixMultiplayerController::GetRoomPlayers() const {
  return m_RoomHandler->GetRoomPlayers();
}

std::shared_ptr<NetworkRoomOptions> RellixMultiplayerController::GetRoomOptions() const {
  return m_RoomHandler->GetRoomOptions();
}

bool RellixMultiplayerController::SetRoomOptions(const NetworkRoomOptions& options) {
  return m_RoomHandler->SetRoomOptions(options);
}

bool RellixMultiplayerController::SetMasterClient(const NetworkPlayer& player) {
  return m_RoomHandler->SetMasterClient(player);
}

// Only the one key is put into the update. Outside a room the value is logged as refused and not
// kept for later.
void RellixMultiplayerController::SetRoomProperty(const std::string& key, const PropertyValue& value) {
  if (!_Client().InRoom() || !_Client().CurrentRoom()) {
    Log("SetRoomProperty: not in room");
    return;
  }
  _Client().SetRoomProperties(PropertyMap{{key, value}});
}

// Adds or removes one name in the list of properties shown in the lobby, and does nothing, without
// a log line, outside a room. With a and b listed, making b private sends just a, while making b
// public sends nothing.
void RellixMultiplayerController::MakeRoomPropertyPublic(const std::string& key, bool makePublic) {
  const ServiceRoom* room = _Client().InRoom() ? _Client().CurrentRoom() : nullptr;
  if (!room) return;
  // A copy, since the client's room is read-only here and changes have to go through the client.
  std::vector<std::string> listed = room->PropertiesListedInLobby;
  const auto found = std::find(listed.begin(), listed.end(), key);
  // Besides saving a needless update, this guards the erase below: past this point a removal has
  // surely found its key, and erasing end() would be undefined.
  if (makePublic == (found != listed.end())) return;
  if (makePublic) {
    listed.push_back(key);
  } else {
    listed.erase(found);
  }
  _Client().SetRoomPropertiesListedInLobby(listed);
}

// The setting is checked before anything else, so a client without it throws even outside a room.
// The other refusals depend on the state of play and are only logged.
void RellixMultiplayerController::KickPlayer(const std::string& playerId) {
  IRellixClient& client = _Client();
  if (!client.Settings().EnableCloseConnection)
    throw std::logic_error("KickPlayer needs the room client's EnableCloseConnection setting switched on");
  const ServiceRoom* room = client.InRoom() ? client.CurrentRoom() : nullptr;
  if (!room) {
    Log("KickPlayer: not in room");
    return;
  }
  if (!client.LocalPlayer().IsMasterClient) {
    Log("KickPlayer: Attempting to call CloseConnection when not MasterClient");
    return;
  }
  // Members are keyed by actor number, which CloseConnection needs, so the user id has to be
  // searched for. The first match ends the search whether or not the request succeeds; an unknown
  // id falls through to the last log line, which reads the same as a failed request.
  for (const auto& [actorNumber, member] : room->Players) {
    if (member.UserId != playerId) continue;
    if (!client.CloseConnection(actorNumber)) Log("KickPlayer failed");
    return;
  }
  Log("KickPlayer failed");
}

// Hands out a copy, so changing it does not touch the room. An empty map means a room without
// custom properties, whereas nullopt means no room.
std::optional<PropertyMap> RellixMultiplayerController::GetRoomProperties() const {
  const ServiceRoom* room = _Client().InRoom() ? _Client().CurrentRoom() : nullptr;
  if (!room) {
    Log("GetRoomProperties: not in room");
    return std::nullopt;
  }
  return room->CustomProperties;
}

// [SECTION] Messages

bool RellixMultiplayerController::SendMessage(const NetworkMessage& message) {
  return m_EventHandler->SendEvent(message);
}

bool RellixMultiplayerController::SendMessage(const NetworkMessage& message, const std::vector<int>& receivers) {
  return m_EventHandler->SendEvent(message, receivers);
}

// [SECTION] Members

IMultiplayerController::PlayerPtr RellixMultiplayerController::GetLocalPlayer() const {
  // The client has a local player record outside a room too; callers get null instead, in line
  // with the other member queries.
  if (!_Client().InRoom()) return nullptr;
  return RellixRoomHandler::ToNetworkPlayer(_Client().LocalPlayer());
}

// Unlike SetRoomProperty, this does not ask for a room first and passes the property to the client
// in any state.
void RellixMultiplayerController::SetLocalPlayerProperty(const std::string& key, const PropertyValue& value) {
  _Client().SetLocalPlayerProperties(PropertyMap{{key, value}});
}

IMultiplayerController::PlayerPtr RellixMultiplayerController::GetPlayer(const std::string& playerId) const {
  return m_RoomHandler->GetPlayer(playerId);
}

// [SECTION] Translation and time

EErrorCode RellixMultiplayerController::ParseErrorCode(std::int16_t serviceCode) const {
  for (const auto& [code, errorCode] : kErrorCodes) {
    if (code == serviceCode) return errorCode;
  }
  Log(QztLogger::Format("Error code unhandled! Code {0}", serviceCode));
  return EErrorCode::Unknown;
}

EDisconnectCause RellixMultiplayerController::ParseDisconnectCause(std::int32_t serviceCause) const {
  if (serviceCause < 1 || serviceCause > kHighestLibraryCause) return EDisconnectCause::None;
  // There is no table here: the cast relies on EDisconnectCause numbering its causes exactly as
  // the service does. Reordering the enum would mistranslate causes without any error.
  return static_cast<EDisconnectCause>(serviceCause);
}

double RellixMultiplayerController::GetSyncedTime() const { return _Client().ServerTime(); }

}  // namespace Qzt::Network::Rellix
