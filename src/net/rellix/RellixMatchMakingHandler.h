#pragma once
// The matchmaking area of the room service: creating, joining (by name, at
// random, again after a drop) and leaving rooms. Every request is first
// checked against where the client stands, so a refused one is logged here
// and raises no failure event; outcomes of sent requests come back as the
// service's callbacks, turned into the events below.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/Event.h"
#include "net/rellix/IRellixClient.h"

namespace Qzt::Network::Rellix {

class RellixMatchMakingHandler : public IMatchmakingCallbacks {
public:
  static constexpr const char* kLogChannel = "RellixMatchmakingHandler";

  // Registers for the client's matchmaking callbacks until destroyed.
  explicit RellixMatchMakingHandler(std::shared_ptr<IRellixClient> client);
  ~RellixMatchMakingHandler() override;
  RellixMatchMakingHandler(const RellixMatchMakingHandler&) = delete;
  RellixMatchMakingHandler& operator=(const RellixMatchMakingHandler&) = delete;

  Engine::Event<> OnCreatedRoomEvent;
  Engine::Event<> OnJoinedRoomEvent;
  Engine::Event<> OnLeftRoomEvent;
  // The service's code and message.
  Engine::Event<std::int16_t, std::string> OnCreateRoomFailedEvent;
  Engine::Event<std::int16_t, std::string> OnJoinRoomFailedEvent;
  Engine::Event<std::int16_t, std::string> OnJoinRandomFailedEvent;

  void OnFriendListUpdate() override {}
  void OnCreatedRoom() override;
  void OnCreateRoomFailed(std::int16_t returnCode, const std::string& message) override;
  void OnJoinedRoom() override;
  void OnJoinRoomFailed(std::int16_t returnCode, const std::string& message) override;
  void OnJoinRandomFailed(std::int16_t returnCode, const std::string& message) override;
  void OnLeftRoom() override;

  // True when the request was sent.
  bool CreateRoom(const std::string& name, const NetworkRoomOptions& roomOptions, const NetworkLobby& networkLobby);
  bool JoinRoom(const std::string& name);
  bool RejoinRoom(const std::string& name);
  virtual bool JoinRandomRoom();
  virtual bool JoinRandomRoom(const PropertyMap& expectedProperties);
  virtual bool JoinRandomRoom(const NetworkLobby& networkLobby, const std::string& sqlLobbyFilter);
  // For good, not as an inactive member; false outside a room.
  virtual bool LeaveRoom();
  bool IsInRoom() const;
  // None (and a log line) outside a room.
  std::optional<std::string> GetRoomName() const;

  // Every option the service has beyond these keeps the service's default.
  static RoomOptions ToServiceRoomOptions(const NetworkRoomOptions& options);
  static NetworkRoomOptions ToNetworkRoomOptions(const RoomOptions& options);

protected:
  // Connected and ready, in no room, and not in the middle of joining one;
  // each refusal is logged.
  virtual bool _CanJoinOrCreateRoom() const;
  virtual bool _CreateRellixRoom(const std::string& name, const NetworkRoomOptions& roomOptions,
                                 const NetworkLobby& networkLobby);
  virtual bool _JoinRellixRoom(const std::string& name);
  virtual bool _JoinRandomRellixRoom();
  virtual bool _JoinRandomRellixRoom(const PropertyMap& expectedProperties);
  virtual bool _JoinRandomRellixRoom(const NetworkLobby& networkLobby, const std::string& sqlLobbyFilter);

  std::shared_ptr<IRellixClient> m_Client;
};

}  // namespace Qzt::Network::Rellix
