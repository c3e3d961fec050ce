/*
 * Drives the game's side of the room service: an HTTP request yields a seat for a session
 * WebSocket, and requests on that session yield seats in rooms, which get a second WebSocket.
 * Operations check the state, send and return at once; their outcomes arrive later through the
 * callback targets, from within Service(). Each round handles transport events first, then
 * deferred outcomes, then timers. m_State, m_JoinKind, m_InLobby and m_Room together decide which
 * operation is allowed, and they are updated before targets are told, so that a callback can start
 * the next operation.
 */
#include "net/rellix/client/RellixClient.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "net/rellix/client/DisconnectCauses.h"
#include "net/rellix/client/Transport.h"
#include "net/rellix/client/WireCodec.h"

namespace Qzt::Network::Rellix {

using nlohmann::json;
using Wire::EFrameCode;
using Wire::EResponseStatus;

namespace {

// Given to the game as the join's failure code when the room answers a seat with s_SeatRefused;
// _RoomFrame makes the swap.
constexpr std::int16_t s_GameDoesNotExist = 32758;
constexpr int s_SeatRefused = 524;
// Time requests at connect, 100 ms apart, then one every 10 s.
constexpr int s_TimeRequestsAtConnect = 3;
constexpr double s_TimeRequestGapAtConnect = 0.1;
constexpr double s_TimeRequestPeriod = 10.0;

// Nearly every line quotes the server or a member (ids, names, errors): each
// goes on the log as one bounded line.
void LogInfo(const std::string& text) { Engine::Log::Info("Room service: " + Engine::Text::Excerpt(text)); }
void LogWarning(const std::string& text) { Engine::Log::Warning("Room service: " + Engine::Text::Excerpt(text)); }

// "host:port", "[v6]:port"; none when it cannot be a server address.
std::optional<std::pair<std::string, std::string>> ParseAddress(const std::string& address) {
  // The last colon splits off the port, so a bracketed v6 host keeps its own colons: "[::1]:2567"
  // gives host "[::1]", then "::1", and port "2567". A bare "::1:2567" is refused below, because
  // its host part still holds a colon.
  const auto colon = address.rfind(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 >= address.size()) return std::nullopt;
  std::string host = address.substr(0, colon);
  const std::string port = address.substr(colon + 1);
  if (host.front() == '[') {
    if (host.size() < 3 || host.back() != ']') return std::nullopt;
    host = host.substr(1, host.size() - 2);
  } else if (host.find(':') != std::string::npos) {
    return std::nullopt;
  }
  // These characters would end the host part of a URL or change its meaning, so an address holding
  // one is refused as a whole.
  for (const char c : host)
    if (std::isspace(static_cast<unsigned char>(c)) || c == '/' || c == '?' || c == '#' || c == '@') return std::nullopt;
  // Length and digits are checked before std::stoi, which would throw on letters or on a number
  // too large for int. The port is not empty here, thanks to the colon test above; five digits
  // reach at most 99999, and the range test then refuses 0 and anything over 65535.
  if (port.size() > 5 || !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  const int number = std::stoi(port);
  if (number < 1 || number > 65535) return std::nullopt;
  return std::make_pair(host, port);
}

// Seat ids travel in a URL unescaped: only these characters may.
bool IsUrlSafeId(const std::string& id) {
  // An empty id is refused too, so a field missing from a seat fails this test. The cast matters
  // because std::isalnum is undefined for negative char values.
  return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
  });
}

json LobbyJson(const TypedLobby& lobby) { return json{{"name", lobby.Name}, {"type", lobby.Type}}; }

// A null pointer, meaning the record named no lobby, gives the default TypedLobby.
TypedLobby LobbyOf(const json* lobby) {
  TypedLobby result;
  if (!lobby) return result;
  result.Name = Wire::GetString(*lobby, "name");
  result.Type = static_cast<std::uint8_t>(Wire::GetInt(*lobby, "type"));
  return result;
}

// Items that are not strings are skipped and the others keep their order; a null pointer gives an
// empty list.
std::vector<std::string> StringsOf(const json* array) {
  std::vector<std::string> result;
  if (!array) return result;
  for (const auto& item : *array)
    if (item.is_string()) result.push_back(item.get<std::string>());
  return result;
}

// A missing table counts as no properties, so callers need no test of their own.
PropertyMap PropertiesOf(const json& map, const char* key, std::string_view what) {
  const json* table = Wire::GetMap(map, key);
  return table ? Wire::ToPropertyMap(*table, what) : PropertyMap{};
}

// Codes that do not fit 16 bits become -1, since a plain cast would wrap them into another code:
// 40000 would turn into -25536.
std::int16_t ToServiceCode(std::int64_t code) {
  if (code < std::numeric_limits<std::int16_t>::min() || code > std::numeric_limits<std::int16_t>::max()) return -1;
  return static_cast<std::int16_t>(code);
}

// Fields of the room record (the members are kept apart).
void ReadRoom(const json& room, ServiceRoom& into) {
  // A missing name keeps the one already in the record, which lets a joined room fall back on the
  // name it was asked for. The fields below are overwritten even when absent: without "isOpen" the
  // room counts as open. The server's record therefore has to be a whole one, not a list of
  // changes.
  into.Name = Wire::GetString(room, "name", into.Name);
  into.Lobby = LobbyOf(Wire::GetMap(room, "lobby"));
  into.IsOpen = Wire::GetBool(room, "isOpen", true);
  into.IsVisible = Wire::GetBool(room, "isVisible", true);
  // Clamped before narrowing: 300 becomes 255, where a bare cast would give 44.
  into.MaxPlayers = static_cast<std::uint8_t>(std::clamp<std::int64_t>(Wire::GetInt(room, "maxPlayers"), 0, 255));
  into.PlayerTtl = static_cast<int>(Wire::GetInt(room, "playerTtl"));
  into.EmptyRoomTtl = static_cast<int>(Wire::GetInt(room, "emptyRoomTtl"));
  into.PublishUserId = Wire::GetBool(room, "publishUserId");
  into.MasterClientId = static_cast<int>(Wire::GetInt(room, "masterActorNumber"));
  into.PlayerCount = static_cast<int>(Wire::GetInt(room, "playerCount"));
  into.CustomProperties = PropertiesOf(room, "properties", "room");
  into.PropertiesListedInLobby = StringsOf(Wire::GetArray(room, "lobbyProperties"));
}

}  // namespace

// [SECTION] Construction and callbacks

RellixClient::RellixClient() : RellixClient(std::make_unique<Transport>(2 * ServiceLimits{}.MaxServerFrame)) {}

// The client takes ownership of the transport. m_LocalPlayer stands for the player outside rooms,
// so it carries -1 in place of an actor number; inside a room the member table holds the local
// player instead.
RellixClient::RellixClient(std::unique_ptr<ITransport> transport) : m_Transport(std::move(transport)) {
  m_LocalPlayer.ActorNumber = -1;
  m_LocalPlayer.IsLocal = true;
}

// Deferred actions and reports still waiting are destroyed without being run, so their callbacks
// hear nothing of the client's end.
RellixClient::~RellixClient() = default;

// Loops over a copy because a callback may add or remove targets, which would invalidate iterators
// into the live list. A target added during the round is first called at the next notification.
template <class T, class F>
void RellixClient::_Notify(std::vector<T*>& targets, F&& call) {
  // A target removed by an earlier one in this round is skipped.
  const std::vector<T*> snapshot = targets;
  for (T* target : snapshot)
    if (std::find(targets.begin(), targets.end(), target) != targets.end()) call(*target);
}

namespace {
// Null and duplicates are ignored, so a target added twice still gets one call per notification
// and one removal is enough.
template <class T>
void AddTarget(std::vector<T*>& targets, T* target) {
  if (target && std::find(targets.begin(), targets.end(), target) == targets.end()) targets.push_back(target);
}
// Removing a target that is not in the list changes nothing.
template <class T>
void RemoveTarget(std::vector<T*>& targets, T* target) {
  targets.erase(std::remove(targets.begin(), targets.end(), target), targets.end());
}
}  // namespace

// The lists hold plain pointers and own nothing: a target must be removed before it is destroyed.
// Each interface has its own list, so an object implementing several has to be added once for
// each.
void RellixClient::AddCallbackTarget(IConnectionCallbacks* target) { AddTarget(m_ConnectionTargets, target); }
void RellixClient::AddCallbackTarget(IMatchmakingCallbacks* target) { AddTarget(m_MatchmakingTargets, target); }
void RellixClient::AddCallbackTarget(IInRoomCallbacks* target) { AddTarget(m_InRoomTargets, target); }
void RellixClient::AddCallbackTarget(ILobbyCallbacks* target) { AddTarget(m_LobbyTargets, target); }
void RellixClient::AddCallbackTarget(IOnEventCallback* target) { AddTarget(m_EventTargets, target); }
void RellixClient::RemoveCallbackTarget(IConnectionCallbacks* target) { RemoveTarget(m_ConnectionTargets, target); }
void RellixClient::RemoveCallbackTarget(IMatchmakingCallbacks* target) { RemoveTarget(m_MatchmakingTargets, target); }
void RellixClient::RemoveCallbackTarget(IInRoomCallbacks* target) { RemoveTarget(m_InRoomTargets, target); }
void RellixClient::RemoveCallbackTarget(ILobbyCallbacks* target) { RemoveTarget(m_LobbyTargets, target); }
void RellixClient::RemoveCallbackTarget(IOnEventCallback* target) { RemoveTarget(m_EventTargets, target); }

// Puts an outcome off to Service(), so that an operation does not call the game back while the
// game is still inside that operation.
void RellixClient::_Defer(std::function<void()> action) { m_Deferred.push_back(std::move(action)); }

// [SECTION] Service

void RellixClient::Service() {
  // Handled ahead of the timers, so that after a long pause between calls the waiting events
  // refresh LastHeard before _Tick judges whether a link has gone silent.
  for (const TransportEvent& event : m_Transport->TakeEvents()) _Handle(event);
  // Outcomes decided by an operation itself (a bad address, an own
  // disconnect) come after what the wire had already delivered.
  auto deferred = std::move(m_Deferred);
  // The list was moved out first because an action may defer another one. That one lands in the
  // emptied list and runs in the next Service() call, rather than growing the vector being looped
  // over.
  m_Deferred.clear();
  for (auto& action : deferred) action();
  _Tick(MonotonicSeconds());
}

// Handles what depends on time: overdue reports, silent links and the regular time requests.
void RellixClient::_Tick(double now) {
  // Reports are kept in sending order, so the front is the oldest and the loop can stop at the
  // first one still within its time. Each is taken out before its callback runs, and the condition
  // looks at the list afresh, so the callback may send another report or disconnect.
  while (!m_Reports.empty() && now - m_Reports.front().SentAt >= kReportTimeout) {
    PendingReport late = std::move(m_Reports.front());
    m_Reports.erase(m_Reports.begin());
    LogWarning("a player report got no answer within " + std::to_string(static_cast<int>(kReportTimeout)) + " s");
    if (late.Done) late.Done(false, "no answer from the service");
  }
  // Until the welcome message arrives, neither the silence check nor the time requests run.
  if (!m_SessionReady) return;
  for (const Link* link : {&m_Session, &m_RoomLink}) {
    // A link still opening is left out: its LastHeard says nothing yet about silence. _Fail resets
    // both links, which is why the loop is left at once.
    if (link->Id != 0 && link->Opened && now - link->LastHeard > m_ReceiveTimeout) {
      _Fail(EServiceDisconnectCause::ClientTimeout,
            "nothing received for " + std::to_string(static_cast<int>(m_ReceiveTimeout)) + " s");
      return;
    }
  }
  // Each request also gives the server something to answer, and the answer refreshes the session's
  // LastHeard.
  if (now >= m_NextTimeRequest) {
    _Request(m_Session, "time", json::object());
    // The counter counts the short gaps. Starting from 3, requests go out at about 0, 0.1, 0.2 and
    // 0.3 s, and the next one 10 s after that, as far as the rhythm of Service() calls allows.
    if (m_TimeRequestsAtConnect > 0) {
      --m_TimeRequestsAtConnect;
      m_NextTimeRequest = now + s_TimeRequestGapAtConnect;
    } else {
      m_NextTimeRequest = now + s_TimeRequestPeriod;
    }
  }
}

void RellixClient::_Handle(const TransportEvent& event) {
  using EKind = TransportEvent::EKind;
  // Events are matched by connection id. Zero stands for "no connection", so it is ruled out
  // first; otherwise an event with id 0 would match an unused link. Links let go by _CloseLinks
  // have their ids cleared, so their late events fall through to the end.
  if (event.Connection != 0 && event.Connection == m_HttpId) return _HandleHttp(event);
  if (event.Connection != 0 && event.Connection == m_Session.Id) return _HandleSession(event);
  if (event.Connection != 0 && event.Connection == m_RoomLink.Id) return _HandleRoom(event);
  // A connection this client has let go of: only release what it holds.
  if (event.Kind == EKind::Closed || event.Kind == EKind::ConnectFailed || event.Kind == EKind::HttpReply)
    m_Transport->Drop(event.Connection);
}

// [SECTION] Connection

bool RellixClient::ConnectUsingSettings() { return _Connect(m_Settings); }

// Uses the settings of the last attempt that had a valid address, not later edits to m_Settings.
// Before any such attempt there is nothing to repeat and the result is false.
bool RellixClient::ReconnectToMaster() {
  if (!m_SessionSettings) return false;
  return _Connect(*m_SessionSettings);
}

bool RellixClient::_Connect(const ClientSettings& settings) {
  // After Disconnect() the state is Disconnecting until the next Service(), so a connect called
  // straight after it is refused.
  if (m_State != EClientState::Disconnected) return false;
  const auto address = ParseAddress(settings.ServerAddress);
  if (!address) {
    LogWarning("\"" + settings.ServerAddress + "\" is not a server address (host:port)");
    // The state stays Disconnected, so the game may correct the address and try again without
    // waiting. The refusal is told twice: by the false result now and by OnDisconnected in the
    // next Service().
    _Defer([this] {
      _Notify(m_ConnectionTargets,
              [](IConnectionCallbacks& t) { t.OnDisconnected(EServiceDisconnectCause::ServerAddressInvalid); });
    });
    return false;
  }
  // Stored after the address check, so a bad address does not replace settings that
  // ReconnectToMaster could still use.
  m_SessionSettings = settings;
  m_SessionEndpoint = {address->first, address->second};
  json identity{{"appId", settings.AppId}, {"gameVersion", settings.GameVersion}};
  // Empty values are left out of the request, so the server can tell "not given" from a chosen
  // name.
  if (!settings.UserId.empty()) identity["userId"] = settings.UserId;
  if (!settings.NickName.empty()) identity["nickName"] = settings.NickName;
  m_State = EClientState::ConnectingToMaster;
  // The replace handler matters: with the default one, dump() throws on text that is not valid
  // UTF-8, which a nickname could contain. The id kept here is how _Handle recognises the reply.
  m_HttpId = m_Transport->Post(address->first, address->second, "/matchmake/create/session",
                             identity.dump(-1, ' ', false, json::error_handler_t::replace));
  return true;
}

void RellixClient::_HandleHttp(const TransportEvent& event) {
  // Released and cleared before anything can fail, so that _CloseLinks, reached through _Fail,
  // does not drop the same request again.
  m_Transport->Drop(event.Connection);
  m_HttpId = 0;
  if (event.Kind == TransportEvent::EKind::ConnectFailed)
    return _Fail(CauseOfConnectFailure(event.Failure), "the session request failed: " + event.Text);
  if (event.Status != 200) {
    return _Fail(CauseOfHttpStatus(event.Status),
                 "the session was refused (HTTP " + std::to_string(event.Status) + "): " + event.Text);
  }
  // The last argument turns exceptions off: a malformed body gives a discarded value rather than a
  // throw out of Service().
  const json seat = json::parse(event.Text, nullptr, false);
  const std::string sessionId = Wire::GetString(seat, "sessionId");
  const std::string roomId = Wire::GetString(seat, "roomId");
  const std::string processId = Wire::GetString(seat, "processId");
  if (!IsUrlSafeId(sessionId) || !IsUrlSafeId(roomId) || !IsUrlSafeId(processId))
    return _Fail(EServiceDisconnectCause::ExceptionOnConnect, "the session seat is not usable: " + event.Text);
  // Without a usable "publicAddress" the WebSocket goes to the host that answered the HTTP
  // request. m_SessionEndpoint itself stays unchanged and remains the default for room
  // connections.
  Endpoint endpoint = m_SessionEndpoint;
  if (const auto publicAddress = ParseAddress(Wire::GetString(seat, "publicAddress")))
    endpoint = {publicAddress->first, publicAddress->second};
  // A fresh Link clears what an earlier connection left behind: request ids, pending requests and
  // the Opened flag.
  m_Session = Link{};
  m_Session.Id = m_Transport->OpenWebSocket(endpoint.Host, endpoint.Port,
                                            "/" + processId + "/" + roomId + "?sessionId=" + sessionId);
}

void RellixClient::_HandleSession(const TransportEvent& event) {
  using EKind = TransportEvent::EKind;
  // Any event counts as a sign of life. The time is the event's own, not that of this call, so a
  // slow frame in the game does not make a link look fresher than it is.
  m_Session.LastHeard = event.At;
  switch (event.Kind) {
    case EKind::Opened: m_Session.Opened = true; return;
    case EKind::Heard: return;
    case EKind::Message: return _SessionFrame(event.Data, event.At);
    case EKind::ConnectFailed:
      return _Fail(CauseOfConnectFailure(event.Failure), "the session connection failed: " + event.Text);
    case EKind::Closed:
      // For a closed WebSocket, Status carries the close code; for an HTTP reply the same field
      // carries the HTTP status.
      return _Fail(CauseOfCloseCode(event.Status),
                   "the session closed (" + std::to_string(event.Status) + " " + event.Text + ")");
    case EKind::HttpReply: return;
  }
}

void RellixClient::_SessionFrame(const Engine::Bytes& data, double at) {
  Wire::Frame frame;
  std::string error;
  const auto result = Wire::DecodeFrame(data, frame, error);
  // A frame that cannot be decoded costs just that frame; the connection goes on.
  if (result != Wire::EDecodeResult::Ok) {
    LogWarning("session frame dropped: " + error);
    return;
  }
  switch (static_cast<EFrameCode>(frame.Code)) {
    case EFrameCode::JoinRoom:
      m_Transport->Send(m_Session.Id, Wire::EncodeJoinAck());
      m_Session.Acknowledged = true;
      return;
    case EFrameCode::RoomData: {
      const json payload = frame.Payload.value_or(json::object());
      // Accepted once per session. A second welcome ends in the "ignored" branch, so it cannot
      // reset the clock and the limits or announce the connection again.
      if (frame.Text == "welcome" && !m_SessionReady) {
        m_UserId = Wire::GetString(payload, "userId", m_UserId);
        m_LocalPlayer.UserId = m_UserId;
        // The server's spelling of the nickname wins, and the one from the settings is the
        // fallback. m_SessionSettings is set by now, because _Connect fills it before a session
        // can exist.
        m_LocalPlayer.NickName = Wire::GetString(payload, "nickName", m_SessionSettings->NickName);
        if (const json* limits = Wire::GetMap(payload, "limits")) {
          // Zero, negative and missing limits keep the current value: a "maxEventData" of 0
          // changes nothing, while 8192 replaces it. Taken literally, a zero would make
          // OpRaiseEvent refuse every event carrying data.
          auto size = [&](const char* key, std::size_t fallback) {
            const auto value = Wire::GetInt(*limits, key, static_cast<std::int64_t>(fallback));
            return value > 0 ? static_cast<std::size_t>(value) : fallback;
          };
          m_Limits.MaxEventData = size("maxEventData", m_Limits.MaxEventData);
          m_Limits.MaxFrame = size("maxFrame", m_Limits.MaxFrame);
          m_Limits.MaxServerFrame = size("maxServerFrame", m_Limits.MaxServerFrame);
          m_Limits.MaxTargets = size("maxTargets", m_Limits.MaxTargets);
          m_Limits.MaxEventCode = static_cast<int>(size("maxEventCode", static_cast<std::size_t>(m_Limits.MaxEventCode)));
        }
        // Samples from an earlier connection may come from another server's clock, so they are
        // discarded. The welcome gives a first estimate with no request to time it by; the time
        // requests that follow supply measured ones.
        m_Clock.Reset();
        if (payload.contains("serverTime")) m_Clock.AddUnmeasuredSample(Wire::GetDouble(payload, "serverTime"), at);
        // Set together with m_State before the targets are told, since _CanMatchmake needs both
        // when OnConnected already starts a join.
        m_SessionReady = true;
        m_State = EClientState::ConnectedToMaster;
        m_TimeRequestsAtConnect = s_TimeRequestsAtConnect;
        // Zero makes the next _Tick send the first time request without waiting.
        m_NextTimeRequest = 0.0;
        LogInfo("connected as " + m_UserId);
        _Notify(m_ConnectionTargets, [](IConnectionCallbacks& t) { t.OnConnected(); });
        // A target may have disconnected or started another operation inside OnConnected. The
        // state has then moved on and OnConnectedToMaster would no longer be true.
        if (m_State == EClientState::ConnectedToMaster)
          _Notify(m_ConnectionTargets, [](IConnectionCallbacks& t) { t.OnConnectedToMaster(); });
      } else if (frame.Text == "error") {
        LogWarning("the session refused \"" + Wire::GetString(payload, "op") + "\": " +
                   Wire::GetString(payload, "message"));
      } else {
        LogWarning("session message \"" + frame.Text + "\" ignored");
      }
      return;
    }
    case EFrameCode::RoomResponse:
      return _Response(m_Session, frame.Number, static_cast<int>(frame.Status), frame.Payload.value_or(json()), at);
    case EFrameCode::Error:
      LogWarning("session error " + std::to_string(frame.Number) + ": " + frame.Text);
      return;
    default: return;
  }
}

void RellixClient::Disconnect() {
  // Allowed in any other state, also while still connecting. A second call, or one after a
  // failure, does nothing, so OnDisconnected is not repeated.
  if (m_State == EClientState::Disconnected || m_State == EClientState::Disconnecting) return;
  LogInfo("disconnecting");
  // Links and room go at once, so InRoom() is false as soon as this returns, while OnDisconnected
  // follows in the next Service().
  _CloseLinks(true);
  m_State = EClientState::Disconnecting;
  _Defer([this] {
    m_State = EClientState::Disconnected;
    _Notify(m_ConnectionTargets,
            [](IConnectionCallbacks& t) { t.OnDisconnected(EServiceDisconnectCause::DisconnectByClientLogic); });
  });
}

// Unlike _CloseLinks, this leaves the link ids and the state alone. The client still believes in
// its links and has to discover the loss by its usual paths, such as the receive timeout.
void RellixClient::SimulateConnectionLoss() {
  for (const Link* link : {&m_Session, &m_RoomLink})
    if (link->Id != 0) m_Transport->Drop(link->Id);
}

// Clears whatever belongs to one connection, but leaves m_State to the caller. Reconnection
// tokens, session settings and the player's own properties are left alone, since reconnecting and
// rejoining need them. Requests still open vanish with their links; apart from reports, nobody is
// told of them.
void RellixClient::_CloseLinks(bool withCloseFrame) {
  if (m_HttpId != 0) m_Transport->Drop(m_HttpId);
  for (const Link* link : {&m_Session, &m_RoomLink}) {
    if (link->Id == 0) continue;
    if (withCloseFrame) m_Transport->Close(link->Id, static_cast<std::uint16_t>(ECloseCode::Normal));
    else m_Transport->Drop(link->Id);
  }
  m_HttpId = 0;
  if (!m_Reports.empty()) _FailReports("the connection ended before the service answered");
  m_Session = Link{};
  m_RoomLink = Link{};
  m_SessionReady = false;
  m_InLobby = false;
  m_Room.reset();
  m_JoinKind = EJoinKind::None;
}

void RellixClient::_Fail(EServiceDisconnectCause cause, const std::string& why) {
  // When both links break together, or one breaks after Disconnect(), just the first end counts.
  // Each connection therefore gives one OnDisconnected.
  if (m_State == EClientState::Disconnected || m_State == EClientState::Disconnecting) return;
  LogWarning("disconnected (" + ToString(cause) + "): " + why);
  // The other connection is ended with a close frame; the one that failed
  // is gone already.
  _CloseLinks(true);
  // Set before the notification, so a target can call ReconnectToMaster from inside
  // OnDisconnected; _Connect accepts no other state.
  m_State = EClientState::Disconnected;
  _Notify(m_ConnectionTargets, [cause](IConnectionCallbacks& t) { t.OnDisconnected(cause); });
}

// True from the welcome until the end of the connection, so also while joining, in a room and
// leaving.
bool RellixClient::IsConnectedAndReady() const {
  return m_SessionReady && m_State != EClientState::Disconnecting && m_State != EClientState::Disconnected;
}

std::string RellixClient::CloudRegion() const { return IsConnectedAndReady() ? "local" : std::string(); }

void RellixClient::SetOfflineMode(bool offline) {
  if (offline) LogWarning("offline mode is not offered; the client stays online");
}

double RellixClient::ServerTime() const { return m_Clock.Now(MonotonicSeconds()); }

// [SECTION] Requests and replies

bool RellixClient::_Request(Link& link, const char* type, const json& payload) {
  // False means that there is no such link and nothing was sent. True means handed to the
  // transport, not accepted by the server.
  if (link.Id == 0) return false;
  // Each link counts its own ids, so session and room may both have a request 5. A reply is looked
  // up in the table of the link it came from.
  const std::uint32_t id = link.NextRequestId++;
  link.Requests[id] = PendingRequest{type, MonotonicSeconds()};
  m_Transport->Send(link.Id, Wire::EncodeRequest(id, type, payload));
  return true;
}

void RellixClient::_Response(Link& link, std::int64_t requestId, int status, const json& payload, double at) {
  // Negative ids are sorted out before the cast, which would turn -1 into 4294967295 and could
  // match an unrelated request.
  const auto it = requestId < 0 ? link.Requests.end() : link.Requests.find(static_cast<std::uint32_t>(requestId));
  if (it == link.Requests.end()) {
    LogWarning("a reply to an unknown request " + std::to_string(requestId) + " was dropped");
    return;
  }
  // Copied because the erase below destroys the entry, while its type and sending time are still
  // needed. Erasing first also means that a repeated reply counts as unknown.
  const PendingRequest request = it->second;
  link.Requests.erase(it);
  const bool ok = status == static_cast<int>(EResponseStatus::Ok);
  const std::string& type = request.Type;
  // The link is compared too, as ids are counted per link: a room reply must not settle a report
  // that happens to have the same number.
  if (type == "reportPlayer" && &link == &m_Session) {
    const auto report = std::find_if(m_Reports.begin(), m_Reports.end(), [requestId](const PendingReport& r) {
      return r.RequestId == static_cast<std::uint32_t>(requestId);
    });
    // A report answered after its time ran out was answered already.
    if (report == m_Reports.end()) return;
    PendingReport answered = std::move(*report);
    // Out of the list before the callback runs, so Done may send another report without disturbing
    // this one.
    m_Reports.erase(report);
    const Wire::ReportReply reply = Wire::ReadReportReply(status, payload);
    if (!reply.Accepted) LogWarning("the service refused a player report: " + reply.Reason);
    if (answered.Done) answered.Done(reply.Accepted, reply.Reason);
    return;
  }
  // Handled ahead of the general refusal below, because a refused join must reach the matchmaking
  // targets and free m_JoinKind, not just be logged.
  if (type == "createRoom" || type == "joinRoom" || type == "joinRandomRoom" || type == "rejoinRoom")
    return _JoinReply(status, payload);
  if (!ok) {
    LogWarning("\"" + type + "\" refused (" + std::to_string(Wire::GetInt(payload, "code", -1)) + "): " +
               Wire::GetString(payload, "message", Wire::GetString(payload, "name")));
    // Without this step back the state would stay JoiningLobby, and _CanMatchmake would refuse
    // each later attempt.
    if (type == "joinLobby" && m_State == EClientState::JoiningLobby) m_State = EClientState::ConnectedToMaster;
    return;
  }
  if (type == "time") {
    // Sending and arrival time together give the clock the round trip to work with, unlike the
    // samples from the welcome and joined messages.
    if (payload.contains("serverTime")) m_Clock.AddSample(Wire::GetDouble(payload, "serverTime"), request.SentAt, at);
  } else if (type == "joinLobby") {
    m_InLobby = true;
    if (m_State == EClientState::JoiningLobby) m_State = EClientState::JoinedLobby;
    _Notify(m_LobbyTargets, [](ILobbyCallbacks& t) { t.OnJoinedLobby(); });
  } else if (type == "leaveLobby") {
    m_InLobby = false;
    // Changed just when the lobby is still the current state: a join started while the reply was
    // on its way keeps its Joining.
    if (m_State == EClientState::JoinedLobby) m_State = EClientState::ConnectedToMaster;
    _Notify(m_LobbyTargets, [](ILobbyCallbacks& t) { t.OnLeftLobby(); });
  } else if (type == "getRoomList") {
    // A reply without a list still notifies, with an empty one, so a game waiting for the answer
    // is not left hanging.
    std::vector<RoomInfo> rooms;
    if (const json* list = Wire::GetArray(payload, "rooms")) {
      for (const json& room : *list) {
        RoomInfo info;
        info.Name = Wire::GetString(room, "name");
        info.IsOpen = Wire::GetBool(room, "isOpen", true);
        info.IsVisible = Wire::GetBool(room, "isVisible", true);
        info.MaxPlayers = static_cast<std::uint8_t>(std::clamp<std::int64_t>(Wire::GetInt(room, "maxPlayers"), 0, 255));
        info.PlayerCount = static_cast<int>(Wire::GetInt(room, "playerCount"));
        info.MasterClientId = static_cast<int>(Wire::GetInt(room, "masterActorNumber"));
        info.CustomProperties = PropertiesOf(room, "properties", "listed room");
        rooms.push_back(std::move(info));
      }
    }
    _Notify(m_LobbyTargets, [&rooms](ILobbyCallbacks& t) { t.OnRoomListUpdate(rooms); });
  }
}

// [SECTION] Matchmaking

EClientState RellixClient::_MasterState() const {
  // m_State cannot remember the lobby while it says Joining, so m_InLobby does. A failed join
  // thereby returns to the lobby the player was in.
  return m_InLobby ? EClientState::JoinedLobby : EClientState::ConnectedToMaster;
}

// One matchmaking operation at a time: m_JoinKind stays set from the request until the room is
// joined or the join fails.
bool RellixClient::_CanMatchmake() const {
  return IsConnectedAndReady() &&
         (m_State == EClientState::ConnectedToMaster || m_State == EClientState::JoinedLobby) && !m_Room &&
         m_JoinKind == EJoinKind::None;
}

bool RellixClient::_StartJoin(EJoinKind kind, const std::string& name, const char* type, json payload) {
  if (!_CanMatchmake()) return false;
  // The player's properties travel with the join, so the room can know them from the start.
  if (!m_LocalPlayer.CustomProperties.empty())
    payload["properties"] = Wire::FromPropertyMap(m_LocalPlayer.CustomProperties);
  if (!_Request(m_Session, type, payload)) return false;
  // Recorded after sending, which cannot be too late: replies are handled in Service(), not while
  // this runs. If sending fails, nothing has changed and the game can try again.
  m_JoinKind = kind;
  m_JoinName = name;
  m_State = EClientState::Joining;
  return true;
}

bool RellixClient::OpCreateRoom(const std::string& name, const RoomOptions& options, const TypedLobby& lobby) {
  json roomOptions{{"isOpen", options.IsOpen},
                   {"isVisible", options.IsVisible},
                   {"maxPlayers", options.MaxPlayers},
                   {"playerTtl", options.PlayerTtl},
                   {"emptyRoomTtl", options.EmptyRoomTtl},
                   {"publishUserId", options.PublishUserId},
                   {"properties", Wire::FromPropertyMap(options.CustomRoomProperties)},
                   {"lobbyProperties", options.CustomRoomPropertiesForLobby}};
  json payload{{"options", std::move(roomOptions)}};
  // An unnamed room is sent with a null name. m_JoinName stays empty until the reply names the
  // room.
  payload["name"] = name.empty() ? json(nullptr) : json(name);
  // The default lobby value means "the joined lobby, else the default one".
  if (!lobby.Name.empty() || lobby.Type != 0) payload["lobby"] = LobbyJson(lobby);
  return _StartJoin(EJoinKind::Create, name, "createRoom", std::move(payload));
}

bool RellixClient::OpJoinRoom(const std::string& name) {
  if (name.empty()) return false;
  return _StartJoin(EJoinKind::Join, name, "joinRoom", json{{"name", name}});
}

bool RellixClient::OpRejoinRoom(const std::string& name) {
  // Tokens come from earlier joins or from SetReconnectionToken and outlive a disconnect, which
  // makes a rejoin after a lost connection possible.
  const auto token = m_Tokens.find(name);
  if (token == m_Tokens.end()) {
    LogWarning("no reconnection token is kept for room \"" + name + "\"");
    return false;
  }
  return _StartJoin(EJoinKind::Rejoin, name, "rejoinRoom", json{{"name", name}, {"token", token->second}});
}

bool RellixClient::OpJoinRandomRoom(const PropertyMap& expectedProperties, std::uint8_t expectedMaxPlayers,
                                    const std::optional<TypedLobby>& lobby, const std::string& sqlFilter) {
  json payload = json::object();
  if (lobby) payload["lobby"] = LobbyJson(*lobby);
  if (!sqlFilter.empty()) payload["filter"] = sqlFilter;
  if (!expectedProperties.empty()) payload["expectedProperties"] = Wire::FromPropertyMap(expectedProperties);
  // The server matches no capacity; the game never asks for one.
  if (expectedMaxPlayers != 0) LogWarning("a random join's expected capacity is not matched by the server");
  // The name is empty because the server picks the room; _JoinReply fills it in.
  return _StartJoin(EJoinKind::Random, std::string(), "joinRandomRoom", std::move(payload));
}

void RellixClient::_JoinReply(int status, const json& payload) {
  if (m_JoinKind == EJoinKind::None) return;
  if (status != static_cast<int>(EResponseStatus::Ok)) {
    // Just a Rejected reply carries a service code worth passing on; other failures are reported
    // as -1.
    const auto code = status == static_cast<int>(EResponseStatus::Rejected) ? ToServiceCode(Wire::GetInt(payload, "code", -1))
                                                                            : std::int16_t{-1};
    return _JoinFailed(code, Wire::GetString(payload, "message", Wire::GetString(payload, "name")));
  }
  const json* seat = Wire::GetMap(payload, "seat");
  // Replaced before the room connection opens, since the token arriving on it is stored under this
  // name. Without it, random joins and unnamed rooms could not be rejoined.
  m_JoinName = Wire::GetString(payload, "name", m_JoinName);
  if (!seat) return _JoinFailed(-1, "the reply carries no seat");
  // The join is not finished yet: m_JoinKind stays set until the room's "joined" message arrives
  // on the new link.
  _OpenRoomLink(*seat);
}

void RellixClient::_OpenRoomLink(const json& seat) {
  const std::string sessionId = Wire::GetString(seat, "sessionId");
  const std::string roomId = Wire::GetString(seat, "roomId");
  const std::string processId = Wire::GetString(seat, "processId");
  const std::string token = Wire::GetString(seat, "reconnectionToken");
  if (!IsUrlSafeId(sessionId) || !IsUrlSafeId(roomId) || !IsUrlSafeId(processId) ||
      (!token.empty() && !IsUrlSafeId(token)))
    return _JoinFailed(-1, "the seat is not usable: " + seat.dump(-1, ' ', false, json::error_handler_t::replace));
  // Seats of another process come with its address.
  m_RoomEndpoint = m_SessionEndpoint;
  if (const auto publicAddress = ParseAddress(Wire::GetString(seat, "publicAddress")))
    m_RoomEndpoint = {publicAddress->first, publicAddress->second};
  std::string target = "/" + processId + "/" + roomId + "?sessionId=" + sessionId;
  if (!token.empty()) target += "&reconnectionToken=" + token;
  // After a refused seat the old link may still be closing when the next join gets here. Its id is
  // overwritten, so its last events no longer match and _Handle releases it.
  m_RoomLink = Link{};
  m_RoomLink.Id = m_Transport->OpenWebSocket(m_RoomEndpoint.Host, m_RoomEndpoint.Port, target);
}

void RellixClient::_JoinFailed(std::int16_t code, const std::string& message) {
  // Kept in a local because the member is cleared before the notification. With kind and state
  // back to normal, a target may start another join from its failure callback, for example create
  // a room after OnJoinRandomFailed.
  const EJoinKind kind = m_JoinKind;
  m_JoinKind = EJoinKind::None;
  m_State = _MasterState();
  LogInfo("joining failed (" + std::to_string(code) + "): " + message);
  _Notify(m_MatchmakingTargets, [kind, code, &message](IMatchmakingCallbacks& t) {
    switch (kind) {
      case EJoinKind::Create: t.OnCreateRoomFailed(code, message); break;
      case EJoinKind::Random: t.OnJoinRandomFailed(code, message); break;
      case EJoinKind::Join:
      case EJoinKind::Rejoin: t.OnJoinRoomFailed(code, message); break;
      case EJoinKind::None: break;
    }
  });
}

// [SECTION] The room connection

void RellixClient::_HandleRoom(const TransportEvent& event) {
  using EKind = TransportEvent::EKind;
  // As on the session link, each event refreshes the time that the timeout in _Tick looks at.
  m_RoomLink.LastHeard = event.At;
  switch (event.Kind) {
    case EKind::Opened: m_RoomLink.Opened = true; return;
    case EKind::Heard:
    case EKind::HttpReply: return;
    case EKind::Message: return _RoomFrame(event.Data, event.At);
    case EKind::ConnectFailed:
      // Ends the whole connection rather than reporting a failed join, so the game hears
      // OnDisconnected and no OnJoinRoomFailed.
      return _Fail(EServiceDisconnectCause::Exception, "the room connection failed: " + event.Text);
    case EKind::Closed: break;
  }
  const int code = event.Status;
  // Four signs make a close a regular exit: an own leave, a "kicked" message before it, or the
  // codes 4000 and 4101. A kick followed by code 1000 thus gives OnLeftRoom, while 1006 without
  // any of these signs is a lost connection.
  const bool left = m_RoomLink.ExpectClose || m_RoomLink.Kicked || code == static_cast<int>(ECloseCode::Consented) ||
                    code == static_cast<int>(ECloseCode::Kicked);
  if (m_Room && left) return _LeftRoom();
  if (!m_Room && m_RoomLink.ExpectClose) {
    // The seat was refused and reported already.
    m_Transport->Drop(m_RoomLink.Id);
    m_RoomLink = Link{};
    return;
  }
  // Any other close takes the session down as well, even code 1000, which becomes
  // DisconnectByServerReasonUnknown.
  _Fail(CauseOfCloseCode(code), "the room connection closed (" + std::to_string(code) + " " + event.Text + ")");
}

void RellixClient::_LeftRoom() {
  // Dropped while the id is still known; the reset on the next line forgets it. The session link
  // is untouched, so the player returns to matchmaking without a new connect.
  m_Transport->Drop(m_RoomLink.Id);
  m_RoomLink = Link{};
  m_Room.reset();
  m_State = _MasterState();
  LogInfo("left the room");
  _Notify(m_MatchmakingTargets, [](IMatchmakingCallbacks& t) { t.OnLeftRoom(); });
}

void RellixClient::_RoomFrame(const Engine::Bytes& data, double at) {
  Wire::Frame frame;
  std::string error;
  if (Wire::DecodeFrame(data, frame, error) != Wire::EDecodeResult::Ok) {
    LogWarning("room frame dropped: " + error);
    return;
  }
  switch (static_cast<EFrameCode>(frame.Code)) {
    case EFrameCode::JoinRoom:
      if (!m_JoinName.empty()) {
        // A new token replaces the one kept for this room, so OpRejoinRoom sends the latest.
        m_Tokens[m_JoinName] = frame.Token;
        // Frames are read inside Service(): this is a callback as any other.
        if (m_TokenListener) m_TokenListener(m_JoinName, frame.Token);
      }
      m_Transport->Send(m_RoomLink.Id, Wire::EncodeJoinAck());
      m_RoomLink.Acknowledged = true;
      return;
    case EFrameCode::Error:
      // Applies while the join is still open. Once the room is joined, or the refusal has been
      // reported, an error frame is just logged.
      if (!m_Room && m_JoinKind != EJoinKind::None) {
        // A refused seat (expired, or its room gone) is a failed join.
        m_RoomLink.ExpectClose = true;
        LogInfo("the room refused the seat (" + std::to_string(frame.Number) + " " + frame.Text + ")");
        // Number 524 reaches the game as 32758; another number is passed on if it fits 16 bits,
        // else as -1. The ExpectClose flag set above lets _HandleRoom swallow the close that
        // follows instead of treating it as a lost connection.
        return _JoinFailed(frame.Number == s_SeatRefused ? s_GameDoesNotExist : ToServiceCode(frame.Number), frame.Text);
      }
      LogWarning("room error " + std::to_string(frame.Number) + ": " + frame.Text);
      return;
    case EFrameCode::RoomData: {
      const json payload = frame.Payload.value_or(json::object());
      if (frame.Text == "joined" && payload.contains("serverTime"))
        m_Clock.AddUnmeasuredSample(Wire::GetDouble(payload, "serverTime"), at);
      return _RoomMessage(frame.Text, payload);
    }
    case EFrameCode::RoomResponse:
      return _Response(m_RoomLink, frame.Number, static_cast<int>(frame.Status), frame.Payload.value_or(json()), at);
    default: return;
  }
}

ServicePlayer RellixClient::_Player(const json& player) const {
  ServicePlayer result;
  result.ActorNumber = static_cast<int>(Wire::GetInt(player, "actorNumber"));
  result.UserId = Wire::GetString(player, "userId");
  result.NickName = Wire::GetString(player, "nickName");
  result.IsMasterClient = Wire::GetBool(player, "isMaster");
  result.IsInactive = Wire::GetBool(player, "isInactive");
  result.CustomProperties = PropertiesOf(player, "properties", "player");
  // The record does not say who is local, so the flag is carried over from the member already in
  // the table. Without a room the iterator stays empty, and the test of m_Room on the next line
  // keeps it from being compared.
  const auto local = m_Room ? m_Room->Players.find(result.ActorNumber) : decltype(m_Room->Players)::const_iterator{};
  result.IsLocal = m_Room && local != m_Room->Players.end() && local->second.IsLocal;
  return result;
}

void RellixClient::_RoomMessage(const std::string& type, const json& payload) {
  if (type == "joined") {
    // A repeated "joined", or one nobody asked for, must not replace the current room.
    if (m_Room || m_JoinKind == EJoinKind::None) return;
    const int localActor = static_cast<int>(Wire::GetInt(payload, "actorNumber"));
    ServiceRoom room;
    room.Name = m_JoinName;
    if (const json* record = Wire::GetMap(payload, "room")) ReadRoom(*record, room);
    // Stored before the members are read, because _Player looks into m_Room. Its table is still
    // empty then, so the local flag is set by hand in the loop.
    m_Room = std::move(room);
    if (const json* players = Wire::GetArray(payload, "players")) {
      for (const json& record : *players) {
        ServicePlayer player = _Player(record);
        player.IsLocal = player.ActorNumber == localActor;
        m_Room->Players[player.ActorNumber] = std::move(player);
      }
    }
    if (!m_Room->Players.contains(localActor)) {
      ServicePlayer self = m_LocalPlayer;
      self.ActorNumber = localActor;
      self.UserId = m_UserId;
      m_Room->Players[localActor] = self;
    }
    m_Room->Players[localActor].IsLocal = true;
    // The room record may spell or choose the name itself, so the room's own name is taken over.
    m_JoinName = m_Room->Name;
    const EJoinKind kind = m_JoinKind;
    m_JoinKind = EJoinKind::None;
    m_State = EClientState::Joined;
    // Entering a room ends the lobby stay: after leaving the room, _MasterState gives
    // ConnectedToMaster, not JoinedLobby.
    m_InLobby = false;
    LogInfo(std::string(Wire::GetBool(payload, "rejoined") ? "rejoined" : "joined") + " room \"" + m_Room->Name +
            "\" as actor " + std::to_string(localActor));
    // Creating a room includes joining it, so the creator gets OnCreatedRoom first and then
    // OnJoinedRoom.
    if (kind == EJoinKind::Create) _Notify(m_MatchmakingTargets, [](IMatchmakingCallbacks& t) { t.OnCreatedRoom(); });
    _Notify(m_MatchmakingTargets, [](IMatchmakingCallbacks& t) { t.OnJoinedRoom(); });
    return;
  }
  if (!m_Room) {
    LogWarning("room message \"" + type + "\" before joining was dropped");
    return;
  }
  if (type == "event") {
    // A missing code reads as -1 and is dropped by the range test, which has to come before the
    // narrowing to 8 bits below.
    const auto code = Wire::GetInt(payload, "code", -1);
    if (code < 0 || code > m_Limits.MaxEventCode) {
      LogWarning("an event with code " + std::to_string(code) + " was dropped");
      return;
    }
    const auto data = payload.find("data");
    EventData event;
    event.Code = static_cast<std::uint8_t>(code);
    event.Sender = static_cast<int>(Wire::GetInt(payload, "senderActorNumber", -1));
    // Binary data is copied into the event. Absent or null data still delivers the event, with
    // empty CustomData; any other type drops it.
    if (data != payload.end() && data->is_binary()) {
      const auto& bytes = data->get_binary();
      event.CustomData.assign(bytes.begin(), bytes.end());
    } else if (data != payload.end() && !data->is_null()) {
      LogWarning("an event whose data is not binary was dropped");
      return;
    }
    _Notify(m_EventTargets, [&event](IOnEventCallback& t) { t.OnEvent(event); });
  } else if (type == "playerEntered") {
    const json* record = Wire::GetMap(payload, "player");
    if (!record) return;
    ServicePlayer player = _Player(*record);
    // Assigning by actor number also covers a returning member: the entry kept as inactive is
    // replaced, not doubled.
    m_Room->Players[player.ActorNumber] = player;
    m_Room->PlayerCount = static_cast<int>(m_Room->Players.size());
    _Notify(m_InRoomTargets, [&player](IInRoomCallbacks& t) { t.OnPlayerEnteredRoom(player); });
  } else if (type == "playerLeft") {
    const json* record = Wire::GetMap(payload, "player");
    if (!record) return;
    // Built before the entry is erased, since _Player reads the local flag from it.
    ServicePlayer player = _Player(*record);
    player.IsInactive = Wire::GetBool(payload, "isInactive");
    // An inactive member keeps a place in the table and still counts in PlayerCount; one who left
    // for good is removed.
    if (player.IsInactive) m_Room->Players[player.ActorNumber] = player;
    else m_Room->Players.erase(player.ActorNumber);
    m_Room->PlayerCount = static_cast<int>(m_Room->Players.size());
    _Notify(m_InRoomTargets, [&player](IInRoomCallbacks& t) { t.OnPlayerLeftRoom(player); });
  } else if (type == "masterChanged") {
    const int master = static_cast<int>(Wire::GetInt(payload, "masterActorNumber"));
    m_Room->MasterClientId = master;
    for (auto& [actor, member] : m_Room->Players) member.IsMasterClient = actor == master;
    ServicePlayer newMaster;
    // The member from the table is preferred, as its flag was just updated. The record in the
    // message is the fallback for a master the table does not know.
    if (const auto it = m_Room->Players.find(master); it != m_Room->Players.end()) newMaster = it->second;
    else if (const json* record = Wire::GetMap(payload, "player")) newMaster = _Player(*record);
    _Notify(m_InRoomTargets, [&newMaster](IInRoomCallbacks& t) { t.OnMasterClientSwitched(newMaster); });
  } else if (type == "roomUpdate") {
    if (const json* record = Wire::GetMap(payload, "room")) {
      ReadRoom(*record, *m_Room);
      // The update may name another master, so the members' flags are brought in line with the
      // room record again.
      for (auto& [actor, member] : m_Room->Players) member.IsMasterClient = actor == m_Room->MasterClientId;
    }
    const PropertyMap changed = PropertiesOf(payload, "changedProperties", "room");
    _Notify(m_InRoomTargets, [&changed](IInRoomCallbacks& t) { t.OnRoomPropertiesUpdate(changed); });
  } else if (type == "playerUpdate") {
    const json* record = Wire::GetMap(payload, "player");
    if (!record) return;
    ServicePlayer player = _Player(*record);
    // The whole record replaces the old one, while the targets also get just the changed
    // properties.
    m_Room->Players[player.ActorNumber] = player;
    const PropertyMap changed = PropertiesOf(payload, "changedProperties", "player");
    _Notify(m_InRoomTargets, [&](IInRoomCallbacks& t) { t.OnPlayerPropertiesUpdate(player, changed); });
  } else if (type == "kicked") {
    // Membership does not end here. The flag makes _HandleRoom treat the close that follows as
    // leaving, whatever its code, so the game gets OnLeftRoom and keeps its session.
    m_RoomLink.Kicked = true;
    LogInfo("removed from the room by actor " + std::to_string(Wire::GetInt(payload, "byActorNumber")));
  } else if (type == "error") {
    LogWarning("the room refused \"" + Wire::GetString(payload, "op") + "\" (" +
               std::to_string(Wire::GetInt(payload, "code")) + "): " + Wire::GetString(payload, "message"));
  } else {
    LogWarning("room message \"" + type + "\" ignored");
  }
}

bool RellixClient::OpLeaveRoom(bool becomeInactive) {
  // A leave in progress refuses another one, and _RoomRequest and OpRaiseEvent refuse as well. The
  // room itself stays readable until the link closes and OnLeftRoom is sent.
  if (!InRoom() || m_RoomLink.ExpectClose) return false;
  m_RoomLink.ExpectClose = true;
  m_State = EClientState::Leaving;
  // Leaving for good says so; a close without it keeps the seat for the
  // player time-to-live.
  if (becomeInactive) m_Transport->Close(m_RoomLink.Id, static_cast<std::uint16_t>(ECloseCode::Normal));
  else m_Transport->Send(m_RoomLink.Id, Wire::EncodeLeaveRoom());
  return true;
}

bool RellixClient::InRoom() const { return m_Room.has_value() && IsConnectedAndReady(); }

// Points into the client's own record, so it must not be kept across Service(), which can change
// or remove the room.
const ServiceRoom* RellixClient::CurrentRoom() const { return InRoom() ? &*m_Room : nullptr; }

const ServicePlayer& RellixClient::LocalPlayer() const {
  if (InRoom()) {
    // Found by the flag, not by number, as the actor number belongs to one room. The returned
    // reference ends with the member's entry, so copy what has to last.
    for (const auto& [actor, member] : m_Room->Players)
      if (member.IsLocal) return member;
  }
  return m_LocalPlayer;
}

void RellixClient::SetReconnectionToken(const std::string& roomName, const std::string& token) {
  // The token later goes into the connection URL unescaped, so one with other characters is
  // refused here rather than at the rejoin.
  if (roomName.empty() || token.empty() || !IsUrlSafeId(token)) {
    LogWarning("a reconnection token given for room \"" + roomName + "\" is no token; it is not kept");
    return;
  }
  m_Tokens[roomName] = token;
}

std::string RellixClient::ReconnectionToken(const std::string& roomName) const {
  const auto it = m_Tokens.find(roomName);
  return it == m_Tokens.end() ? std::string() : it->second;
}

// [SECTION] Lobbies

bool RellixClient::OpJoinLobby(const TypedLobby& lobby) {
  // Joining a lobby shares the rule of the room joins: not while in a room or while a join is
  // open.
  if (!_CanMatchmake()) return false;
  if (!_Request(m_Session, "joinLobby", json{{"lobby", LobbyJson(lobby)}})) return false;
  m_State = EClientState::JoiningLobby;
  return true;
}

bool RellixClient::OpLeaveLobby() {
  // m_State is left as it is; it changes when the reply arrives.
  if (!IsConnectedAndReady() || !m_InLobby) return false;
  return _Request(m_Session, "leaveLobby", json::object());
}

bool RellixClient::OpGetCustomRoomList(const TypedLobby& lobby, const std::string& sqlFilter) {
  if (!IsConnectedAndReady()) return false;
  json payload{{"lobby", LobbyJson(lobby)}};
  if (!sqlFilter.empty()) payload["filter"] = sqlFilter;
  return _Request(m_Session, "getRoomList", payload);
}

bool RellixClient::OpReportPlayer(const std::string& reportedUserId, const std::string& roomName,
                                  const std::string& version, double time, ReportCallback done) {
  if (!IsConnectedAndReady()) return false;
  // Read before _Request, which uses this same number and moves on to the next. _Response finds
  // the report by it.
  const std::uint32_t id = m_Session.NextRequestId;
  const json payload{{"reporterUserId", m_UserId},
                     {"reportedUserId", reportedUserId},
                     {"roomName", roomName},
                     {"version", version},
                     {"time", time}};
  if (!_Request(m_Session, "reportPlayer", payload)) return false;
  // Kept after a successful send, so a false result means that done will not be called. Appending
  // preserves the sending order that _Tick relies on.
  m_Reports.push_back(PendingReport{id, MonotonicSeconds(), std::move(done)});
  return true;
}

void RellixClient::_FailReports(const std::string& reason) {
  // Moved out and deferred, so the callbacks run from Service() and not inside Disconnect(). There
  // they come before OnDisconnected, which is deferred later; on a failure OnDisconnected is sent
  // at once and they follow it.
  std::vector<PendingReport> failed = std::move(m_Reports);
  m_Reports.clear();
  _Defer([failed = std::move(failed), reason] {
    for (const PendingReport& report : failed)
      if (report.Done) report.Done(false, reason);
  });
}

// [SECTION] The current room's settings

bool RellixClient::_RoomRequest(const char* type, const json& payload) {
  // Changes go to the server and not into the local record, which follows when the server's update
  // message arrives.
  if (!InRoom() || m_RoomLink.ExpectClose) return false;
  return _Request(m_RoomLink, type, payload);
}

bool RellixClient::_SetRoomOption(const char* key, const json& value) {
  return _RoomRequest("setRoomOptions", json{{key, value}});
}

bool RellixClient::SetRoomIsOpen(bool open) { return _SetRoomOption("isOpen", open); }
bool RellixClient::SetRoomIsVisible(bool visible) { return _SetRoomOption("isVisible", visible); }
bool RellixClient::SetRoomMaxPlayers(std::uint8_t maxPlayers) { return _SetRoomOption("maxPlayers", maxPlayers); }
bool RellixClient::SetRoomPlayerTtl(int milliseconds) { return _SetRoomOption("playerTtl", milliseconds); }
bool RellixClient::SetRoomEmptyRoomTtl(int milliseconds) { return _SetRoomOption("emptyRoomTtl", milliseconds); }

bool RellixClient::SetRoomProperties(const PropertyMap& properties) {
  return _RoomRequest("setRoomProperties", json{{"properties", Wire::FromPropertyMap(properties)}});
}

bool RellixClient::SetRoomPropertiesListedInLobby(const std::vector<std::string>& names) {
  return _RoomRequest("setLobbyProperties", json{{"names", names}});
}

bool RellixClient::SetLocalPlayerProperties(const PropertyMap& properties) {
  // In a room the server decides: the local copy changes with its "playerUpdate" message, not
  // here.
  if (InRoom()) return _RoomRequest("setPlayerProperties", json{{"properties", Wire::FromPropertyMap(properties)}});
  // Kept for the next join; nil removes, as on the server.
  for (const auto& [key, value] : properties) {
    if (std::holds_alternative<std::monostate>(value)) m_LocalPlayer.CustomProperties.erase(key);
    else m_LocalPlayer.CustomProperties[key] = value;
  }
  return true;
}

bool RellixClient::SetMasterClient(int actorNumber) {
  return _RoomRequest("setMaster", json{{"actorNumber", actorNumber}});
}

bool RellixClient::SendOutgoingCommands() {
  // Every request goes to the worker at once; nothing waits for a flush.
  return IsConnectedAndReady();
}

bool RellixClient::CloseConnection(int actorNumber) {
  // Checks the current m_Settings, not the copy the session was opened with, so the switch works
  // without reconnecting.
  if (!m_Settings.EnableCloseConnection) {
    LogWarning("removing a member needs EnableCloseConnection");
    return false;
  }
  return _RoomRequest("kick", json{{"actorNumber", actorNumber}});
}

// [SECTION] Events

bool RellixClient::OpRaiseEvent(std::uint8_t code, const Engine::Bytes& data, const std::vector<int>& targetActors,
                                bool /*reliable: every event is*/) {
  if (!InRoom() || m_RoomLink.ExpectClose) return false;
  // The limits come from the welcome message. Checking them here turns an oversized event into a
  // false result instead of a refusal by the server; a value exactly at the limit passes.
  if (code > m_Limits.MaxEventCode) {
    LogWarning("event code " + std::to_string(code) + " is above " + std::to_string(m_Limits.MaxEventCode));
    return false;
  }
  if (data.size() > m_Limits.MaxEventData) {
    LogWarning("an event of " + std::to_string(data.size()) + " bytes is over the limit of " +
               std::to_string(m_Limits.MaxEventData));
    return false;
  }
  if (targetActors.size() > m_Limits.MaxTargets) {
    LogWarning("an event for " + std::to_string(targetActors.size()) + " members is over the limit of " +
               std::to_string(m_Limits.MaxTargets));
    return false;
  }
  // json::binary keeps the bytes as a binary value. As a plain array of numbers they would be
  // dropped on arrival by the type check in _RoomMessage.
  json payload{{"code", code}, {"data", json::binary(data)}};
  // With no actors named, the field is left out rather than sent as an empty list.
  if (!targetActors.empty()) payload["targets"] = targetActors;
  m_Transport->Send(m_RoomLink.Id, Wire::EncodeMessage("event", payload));
  return true;
}

}  // namespace Qzt::Network::Rellix
