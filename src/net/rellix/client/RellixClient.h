#pragma once
// The room service's client over the room server's wire protocol
// (server/PROTOCOL.md): a session (HTTP matchmaking, then a WebSocket) and
// at most one room connection, both on one I/O worker thread (Transport).
// Everything the game sees is handled on the owner's thread inside
// Service(): the protocol's state machine, the current room, the callbacks.
// No operation blocks; each answers whether its request was queued.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "net/rellix/IRellixClient.h"
#include "net/rellix/client/ServerClock.h"

namespace Qzt::Network::Rellix {

class ITransport;
struct TransportEvent;

// What the server allows (its welcome's limits); the defaults are the
// server's own until the welcome says otherwise.
struct ServiceLimits {
  std::size_t MaxEventData = 1048576;
  std::size_t MaxFrame = 1114112;
  std::size_t MaxServerFrame = 4194304;
  std::size_t MaxTargets = 32;
  int MaxEventCode = 200;
};

class RellixClient final : public IRellixClient {
public:
  RellixClient();
  // On the given I/O instead of a Transport of its own (tests, fuzzing).
  explicit RellixClient(std::unique_ptr<ITransport> transport);
  // Joins the I/O worker; nothing is delivered after this.
  ~RellixClient() override;
  RellixClient(const RellixClient&) = delete;
  RellixClient& operator=(const RellixClient&) = delete;

  void AddCallbackTarget(IConnectionCallbacks* target) override;
  void AddCallbackTarget(IMatchmakingCallbacks* target) override;
  void AddCallbackTarget(IInRoomCallbacks* target) override;
  void AddCallbackTarget(ILobbyCallbacks* target) override;
  void AddCallbackTarget(IOnEventCallback* target) override;
  void RemoveCallbackTarget(IConnectionCallbacks* target) override;
  void RemoveCallbackTarget(IMatchmakingCallbacks* target) override;
  void RemoveCallbackTarget(IInRoomCallbacks* target) override;
  void RemoveCallbackTarget(ILobbyCallbacks* target) override;
  void RemoveCallbackTarget(IOnEventCallback* target) override;

  void Service() override;

  ClientSettings& Settings() override { return m_Settings; }
  bool ConnectUsingSettings() override;
  bool ReconnectToMaster() override;
  void Disconnect() override;
  bool IsConnectedAndReady() const override;
  EClientState State() const override { return m_State; }
  std::string CloudRegion() const override;
  void SetGameVersion(const std::string& gameVersion) override { m_Settings.GameVersion = gameVersion; }
  void SetOfflineMode(bool offline) override;
  void ClearBestRegion() override {}
  std::string UserId() const override { return m_UserId; }

  bool InRoom() const override;
  const ServiceRoom* CurrentRoom() const override;
  const ServicePlayer& LocalPlayer() const override;

  bool OpCreateRoom(const std::string& name, const RoomOptions& options, const TypedLobby& lobby) override;
  bool OpJoinRoom(const std::string& name) override;
  bool OpRejoinRoom(const std::string& name) override;
  bool OpJoinRandomRoom(const PropertyMap& expectedProperties, std::uint8_t expectedMaxPlayers,
                        const std::optional<TypedLobby>& lobby, const std::string& sqlFilter) override;
  bool OpLeaveRoom(bool becomeInactive) override;
  void SetReconnectionToken(const std::string& roomName, const std::string& token) override;
  void SetTokenListener(TokenListener listener) override { m_TokenListener = std::move(listener); }
  bool OpJoinLobby(const TypedLobby& lobby) override;
  bool OpLeaveLobby() override;
  bool OpGetCustomRoomList(const TypedLobby& lobby, const std::string& sqlFilter) override;
  bool OpReportPlayer(const std::string& reportedUserId, const std::string& roomName, const std::string& version,
                      double time, ReportCallback done) override;
  // How long a report waits for its answer, in seconds.
  static constexpr double kReportTimeout = 5.0;

  bool SetRoomIsOpen(bool open) override;
  bool SetRoomIsVisible(bool visible) override;
  bool SetRoomMaxPlayers(std::uint8_t maxPlayers) override;
  bool SetRoomPlayerTtl(int milliseconds) override;
  bool SetRoomEmptyRoomTtl(int milliseconds) override;
  bool SetRoomProperties(const PropertyMap& properties) override;
  bool SetRoomPropertiesListedInLobby(const std::vector<std::string>& names) override;
  bool SetLocalPlayerProperties(const PropertyMap& properties) override;
  bool SetMasterClient(int actorNumber) override;
  bool SendOutgoingCommands() override;
  bool CloseConnection(int actorNumber) override;

  bool OpRaiseEvent(std::uint8_t code, const Engine::Bytes& data, const std::vector<int>& targetActors,
                    bool reliable) override;

  double ServerTime() const override;

  // [SECTION] Beyond the interface
  const ServiceLimits& Limits() const { return m_Limits; }
  // The latest reconnection token kept for a room; empty when none.
  std::string ReconnectionToken(const std::string& roomName) const;
  // Seconds without any frame after which the connection counts as lost.
  void SetReceiveTimeout(double seconds) { m_ReceiveTimeout = seconds; }
  // Ends both connections without a close frame, as a lost network does
  // (reported as Exception at a following Service()).
  void SimulateConnectionLoss();

private:
  enum class EJoinKind { None, Create, Join, Random, Rejoin };

  struct PendingRequest {
    std::string Type;
    double SentAt = 0.0;
  };

  // One WebSocket connection of the protocol.
  struct Link {
    int Id = 0;
    bool Opened = false;
    // The server's JOIN_ROOM arrived and was answered.
    bool Acknowledged = false;
    // Closing was asked for here (a leave, a drop of the seat, a refusal).
    bool ExpectClose = false;
    bool Kicked = false;
    double LastHeard = 0.0;
    std::uint32_t NextRequestId = 0;
    std::map<std::uint32_t, PendingRequest> Requests;
  };

  struct Endpoint {
    std::string Host;
    std::string Port;
  };

  struct PendingReport {
    std::uint32_t RequestId = 0;
    double SentAt = 0.0;
    ReportCallback Done;
  };

  bool _Connect(const ClientSettings& settings);
  void _Handle(const TransportEvent& event);
  void _HandleHttp(const TransportEvent& event);
  void _HandleSession(const TransportEvent& event);
  void _HandleRoom(const TransportEvent& event);
  void _SessionFrame(const Engine::Bytes& data, double at);
  void _RoomFrame(const Engine::Bytes& data, double at);
  void _Response(Link& link, std::int64_t requestId, int status, const nlohmann::json& payload, double at);
  void _JoinReply(int status, const nlohmann::json& payload);
  void _OpenRoomLink(const nlohmann::json& seat);
  void _RoomMessage(const std::string& type, const nlohmann::json& payload);
  void _JoinFailed(std::int16_t code, const std::string& message);
  void _LeftRoom();
  void _Fail(EServiceDisconnectCause cause, const std::string& why);
  void _CloseLinks(bool withCloseFrame);
  void _Tick(double now);
  // Answers every report still waiting with a failure, after this Service().
  void _FailReports(const std::string& reason);

  bool _CanMatchmake() const;
  bool _StartJoin(EJoinKind kind, const std::string& name, const char* type, nlohmann::json payload);
  bool _Request(Link& link, const char* type, const nlohmann::json& payload);
  bool _RoomRequest(const char* type, const nlohmann::json& payload);
  bool _SetRoomOption(const char* key, const nlohmann::json& value);
  EClientState _MasterState() const;
  void _Defer(std::function<void()> action);
  ServicePlayer _Player(const nlohmann::json& player) const;

  template <class T, class F>
  void _Notify(std::vector<T*>& targets, F&& call);

  ClientSettings m_Settings;
  // The settings of the session in force (what a reconnection uses).
  std::optional<ClientSettings> m_SessionSettings;
  std::unique_ptr<ITransport> m_Transport;
  EClientState m_State = EClientState::Disconnected;
  bool m_SessionReady = false;
  bool m_InLobby = false;
  Endpoint m_SessionEndpoint;
  int m_HttpId = 0;
  Link m_Session;
  Link m_RoomLink;
  Endpoint m_RoomEndpoint;
  EJoinKind m_JoinKind = EJoinKind::None;
  std::string m_JoinName;
  std::map<std::string, std::string> m_Tokens;
  TokenListener m_TokenListener;
  std::optional<ServiceRoom> m_Room;
  ServicePlayer m_LocalPlayer;
  std::string m_UserId;
  ServiceLimits m_Limits;
  double m_ReceiveTimeout = 10.0;
  mutable ServerClock m_Clock;
  double m_NextTimeRequest = 0.0;
  int m_TimeRequestsAtConnect = 0;
  std::vector<std::function<void()>> m_Deferred;
  // Reports sent on the session and not answered yet, oldest first.
  std::vector<PendingReport> m_Reports;

  std::vector<IConnectionCallbacks*> m_ConnectionTargets;
  std::vector<IMatchmakingCallbacks*> m_MatchmakingTargets;
  std::vector<IInRoomCallbacks*> m_InRoomTargets;
  std::vector<ILobbyCallbacks*> m_LobbyTargets;
  std::vector<IOnEventCallback*> m_EventTargets;
};

}  // namespace Qzt::Network::Rellix
