#pragma once
// A scripted room service client for the library's handlers: it records
// every operation it is asked for (as a line of text, and the raised events
// in full), answers as told, and delivers the callbacks a test queues only
// from Service(), as the real client does.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "net/rellix/IRellixClient.h"

namespace NetTesting {

class FakeRellixClient : public Qzt::Network::Rellix::IRellixClient {
public:
  using ServiceRoom = Qzt::Network::Rellix::ServiceRoom;
  using ServicePlayer = Qzt::Network::Rellix::ServicePlayer;

  struct RaisedEvent {
    std::uint8_t Code = 0;
    Engine::Bytes Data;
    std::vector<int> Targets;
    bool Reliable = false;
  };

  // [SECTION] Scripting
  // Runs at the next Service(), after what was queued before.
  void Queue(std::function<void()> callback) { m_Queued.push_back(std::move(callback)); }
  // Queues a callback to every registered target of that area.
  void QueueConnection(std::function<void(Qzt::Network::Rellix::IConnectionCallbacks&)> callback);
  void QueueMatchmaking(std::function<void(Qzt::Network::Rellix::IMatchmakingCallbacks&)> callback);
  void QueueInRoom(std::function<void(Qzt::Network::Rellix::IInRoomCallbacks&)> callback);
  void QueueLobby(std::function<void(Qzt::Network::Rellix::ILobbyCallbacks&)> callback);
  void QueueEvent(Qzt::Network::Rellix::EventData event);
  // Connected and ready on the master server (state and flag), from now on.
  void BeConnected();
  // In this room as the member with that actor number, from now on.
  void EnterRoom(ServiceRoom room, int localActorNumber);

  // The operations asked for, in order ("OpJoinRoom ABCD").
  std::vector<std::string> Calls;
  std::vector<RaisedEvent> Raised;
  // What every operation answers.
  bool Answer = true;
  // Settings().GameVersion at each ConnectUsingSettings.
  std::vector<std::string> VersionsAtConnect;
  std::size_t TargetCount() const;

  bool ConnectedAndReady = false;
  Qzt::Network::Rellix::EClientState ClientState = Qzt::Network::Rellix::EClientState::Disconnected;
  std::string Region;
  bool IsInRoom = false;
  ServiceRoom Room;
  ServicePlayer Local{.ActorNumber = -1};
  double Time = 0.0;
  bool Offline = true;

  // [SECTION] IRellixClient
  void AddCallbackTarget(Qzt::Network::Rellix::IConnectionCallbacks* target) override;
  void AddCallbackTarget(Qzt::Network::Rellix::IMatchmakingCallbacks* target) override;
  void AddCallbackTarget(Qzt::Network::Rellix::IInRoomCallbacks* target) override;
  void AddCallbackTarget(Qzt::Network::Rellix::ILobbyCallbacks* target) override;
  void AddCallbackTarget(Qzt::Network::Rellix::IOnEventCallback* target) override;
  void RemoveCallbackTarget(Qzt::Network::Rellix::IConnectionCallbacks* target) override;
  void RemoveCallbackTarget(Qzt::Network::Rellix::IMatchmakingCallbacks* target) override;
  void RemoveCallbackTarget(Qzt::Network::Rellix::IInRoomCallbacks* target) override;
  void RemoveCallbackTarget(Qzt::Network::Rellix::ILobbyCallbacks* target) override;
  void RemoveCallbackTarget(Qzt::Network::Rellix::IOnEventCallback* target) override;
  void Service() override;

  Qzt::Network::Rellix::ClientSettings& Settings() override { return m_Settings; }
  bool ConnectUsingSettings() override;
  bool ReconnectToMaster() override { return _Call("ReconnectToMaster"); }
  void Disconnect() override { _Call("Disconnect"); }
  bool IsConnectedAndReady() const override { return ConnectedAndReady; }
  Qzt::Network::Rellix::EClientState State() const override { return ClientState; }
  std::string CloudRegion() const override { return Region; }
  void SetGameVersion(const std::string& gameVersion) override { m_Settings.GameVersion = gameVersion; }
  void SetOfflineMode(bool offline) override { Offline = offline; }
  void ClearBestRegion() override { _Call("ClearBestRegion"); }
  std::string UserId() const override { return Local.UserId; }

  bool InRoom() const override { return IsInRoom; }
  const ServiceRoom* CurrentRoom() const override { return IsInRoom ? &Room : nullptr; }
  const ServicePlayer& LocalPlayer() const override { return Local; }

  bool OpCreateRoom(const std::string& name, const Qzt::Network::Rellix::RoomOptions& options,
                    const Qzt::Network::Rellix::TypedLobby& lobby) override;
  bool OpJoinRoom(const std::string& name) override { return _Call("OpJoinRoom " + name); }
  bool OpRejoinRoom(const std::string& name) override { return _Call("OpRejoinRoom " + name); }
  bool OpJoinRandomRoom(const Qzt::Network::PropertyMap& expectedProperties, std::uint8_t expectedMaxPlayers,
                        const std::optional<Qzt::Network::Rellix::TypedLobby>& lobby,
                        const std::string& sqlFilter) override;
  bool OpLeaveRoom(bool becomeInactive) override;
  // Kept in Tokens; the call is recorded as "SetReconnectionToken <room>".
  void SetReconnectionToken(const std::string& roomName, const std::string& token) override {
    Tokens[roomName] = token;
    _Call("SetReconnectionToken " + roomName);
  }
  void SetTokenListener(TokenListener listener) override { Listener = std::move(listener); }
  // The tokens given and the listener set (a test calls it as a room
  // connection handing over a token would).
  std::map<std::string, std::string> Tokens;
  TokenListener Listener;
  bool OpJoinLobby(const Qzt::Network::Rellix::TypedLobby& lobby) override;
  bool OpLeaveLobby() override { return _Call("OpLeaveLobby"); }
  bool OpGetCustomRoomList(const Qzt::Network::Rellix::TypedLobby& lobby, const std::string& sqlFilter) override;

  bool SetRoomIsOpen(bool open) override;
  bool SetRoomIsVisible(bool visible) override;
  bool SetRoomMaxPlayers(std::uint8_t maxPlayers) override;
  bool SetRoomPlayerTtl(int milliseconds) override;
  bool SetRoomEmptyRoomTtl(int milliseconds) override;
  bool SetRoomProperties(const Qzt::Network::PropertyMap& properties) override;
  bool SetRoomPropertiesListedInLobby(const std::vector<std::string>& names) override;
  bool SetLocalPlayerProperties(const Qzt::Network::PropertyMap& properties) override;
  bool SetMasterClient(int actorNumber) override;
  bool SendOutgoingCommands() override { return _Call("SendOutgoingCommands"); }
  bool CloseConnection(int actorNumber) override;

  bool OpRaiseEvent(std::uint8_t code, const Engine::Bytes& data, const std::vector<int>& targetActors,
                    bool reliable) override;
  double ServerTime() const override { return Time; }

  // "a=1,b=x" in key order.
  static std::string Describe(const Qzt::Network::PropertyMap& properties);

private:
  bool _Call(std::string line);

  Qzt::Network::Rellix::ClientSettings m_Settings;
  std::vector<std::function<void()>> m_Queued;
  std::vector<Qzt::Network::Rellix::IConnectionCallbacks*> m_Connection;
  std::vector<Qzt::Network::Rellix::IMatchmakingCallbacks*> m_Matchmaking;
  std::vector<Qzt::Network::Rellix::IInRoomCallbacks*> m_InRoom;
  std::vector<Qzt::Network::Rellix::ILobbyCallbacks*> m_Lobby;
  std::vector<Qzt::Network::Rellix::IOnEventCallback*> m_Events;
};

// A member of a scripted room.
Qzt::Network::Rellix::ServicePlayer Member(int actorNumber, std::string userId, bool isMaster = false,
                                           bool isInactive = false);

}  // namespace NetTesting
