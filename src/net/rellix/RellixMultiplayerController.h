#pragma once
// The multiplayer controller over the room service: every operation goes to
// the handler of its area (or straight to the service client), and every
// handler event comes out as the interface event of the same meaning, with
// the service's error codes and disconnect causes translated. Records are
// built anew from the client's state at each call.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/host/room/IMultiplayerController.h"

namespace Qzt::Network::Rellix {

class IRellixClient;
class RellixConnectionHandler;
class RellixEventHandler;
class RellixLobbyHandler;
class RellixMatchMakingHandler;
class RellixRoomHandler;

class RellixMultiplayerController : public IMultiplayerController {
public:
  static constexpr const char* kLogChannel = "RellixMultiplayerController";

  // The handlers share one client (the connection handler's).
  RellixMultiplayerController(std::shared_ptr<RellixConnectionHandler> connectionHandler,
                              std::shared_ptr<RellixMatchMakingHandler> matchMakingHandler,
                              std::shared_ptr<RellixRoomHandler> roomHandler,
                              std::shared_ptr<RellixEventHandler> eventHandler,
                              std::shared_ptr<RellixLobbyHandler> lobbyHandler);
  ~RellixMultiplayerController() override;
  RellixMultiplayerController(const RellixMultiplayerController&) = delete;
  RellixMultiplayerController& operator=(const RellixMultiplayerController&) = delete;

  // [SECTION] Connection
  bool Connect() override;
  bool Reconnect() override;
  void Disconnect() override;
  bool IsConnectedAndReady() const override;
  std::optional<std::string> GetRegion() const override;
  void SetRegion(const std::string& regionCode) override;

  // [SECTION] Matchmaking
  bool CreateRoom(const std::string& name, const NetworkRoomOptions& roomOptions,
                  const NetworkLobby& networkLobby) override;
  bool JoinRoom(const std::string& name) override;
  bool JoinRandomRoom() override;
  bool JoinRandomRoom(const PropertyMap& expectedProperties) override;
  bool JoinRandomRoom(const NetworkLobby& networkLobby, const std::string& sqlLobbyFilter) override;
  bool RejoinRoom(const std::string& name) override;
  bool LeaveRoom() override;
  std::optional<std::string> GetRoomName() const override;
  // Of the current room, with this build's multiplayer version and the time now.
  bool ReportPlayer(const std::string& reportedUserId, std::function<void(bool)> done) override;

  // [SECTION] Lobbies
  void GetRoomList(const NetworkLobby& networkLobby, const std::string& filter) override;

  // [SECTION] The current room
  bool IsInRoom() const override;
  std::vector<PlayerPtr> GetRoomPlayers() const override;
  std::shared_ptr<NetworkRoomOptions> GetRoomOptions() const override;
  bool SetRoomOptions(const NetworkRoomOptions& options) override;
  bool SetMasterClient(const NetworkPlayer& player) override;
  void SetRoomProperty(const std::string& key, const PropertyValue& value) override;
  void MakeRoomPropertyPublic(const std::string& key, bool makePublic) override;
  // Throws std::logic_error when the client does not allow it (its
  // EnableCloseConnection setting): that is a mistake of the caller.
  void KickPlayer(const std::string& playerId) override;
  std::optional<PropertyMap> GetRoomProperties() const override;

  // [SECTION] Messages
  bool SendMessage(const NetworkMessage& message) override;
  bool SendMessage(const NetworkMessage& message, const std::vector<int>& receivers) override;

  // [SECTION] Members
  PlayerPtr GetLocalPlayer() const override;
  void SetLocalPlayerProperty(const std::string& key, const PropertyValue& value) override;
  PlayerPtr GetPlayer(const std::string& playerId) const override;

  // [SECTION] Translation and time
  // Codes the table does not know give Unknown after one log line.
  EErrorCode ParseErrorCode(std::int16_t serviceCode) const override;
  // 1 to 17 are the library's causes; 0, 18 (the application quitting) and
  // any other number give None.
  EDisconnectCause ParseDisconnectCause(std::int32_t serviceCause) const override;
  double GetSyncedTime() const override;

private:
  void _Subscribe();
  IRellixClient& _Client() const;

  std::shared_ptr<RellixConnectionHandler> m_ConnectionHandler;
  std::shared_ptr<RellixMatchMakingHandler> m_MatchMakingHandler;
  std::shared_ptr<RellixRoomHandler> m_RoomHandler;
  std::shared_ptr<RellixEventHandler> m_EventHandler;
  std::shared_ptr<RellixLobbyHandler> m_LobbyHandler;
  // Removes each subscription to a handler's event again.
  std::vector<std::function<void()>> m_Unsubscribe;
};

}  // namespace Qzt::Network::Rellix
