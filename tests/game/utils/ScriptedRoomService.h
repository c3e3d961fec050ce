#pragma once
// The fake room extended into a small room service: it connects, creates,
// joins and random-joins, and answers each request by itself with the events
// a real service raises (created then joined, or the failure with its code),
// not at once but when the test's clock reaches the answer's time. Rooms are
// kept by name with their options; a random join finds the room the test
// names. Requests are recorded as the fake room records them.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/utils/UPlayersTestSupport.h"

namespace UPlayersTesting {

class ScriptedRoomService : public FakeMultiplayerController {
public:
  using EErrorCode = Qzt::Network::EErrorCode;

  ScriptedRoomService() { inRoom = false; }

  // [SECTION] What the test scripts

  // Seconds between a request and its answer.
  double answerDelay = 0.5;
  bool connected = true;
  // Whether Connect starts an attempt, and whether that attempt succeeds.
  bool connectStarts = true;
  bool connectSucceeds = true;
  // The room a random join finds; none: NoRandomMatchFound.
  std::optional<std::string> randomMatch;

  // A room another device made, with these properties.
  void AddRoom(const std::string& name, Qzt::Network::PropertyMap properties, std::uint8_t maxPlayers = 6) {
    Qzt::Network::NetworkRoomOptions room;
    room.MaxPlayers = maxPlayers;
    room.CustomProperties = std::move(properties);
    rooms[name] = room;
  }

  // Moves the clock and raises every answer that fell due, in order.
  void Advance(double seconds) {
    now += seconds;
    while (!pending.empty() && pending.front().first <= now) {
      auto answer = std::move(pending.front().second);
      pending.pop_front();
      answer();
    }
  }

  // [SECTION] What the test reads

  struct CreateRequest {
    std::string name;
    Qzt::Network::NetworkRoomOptions options;
    Qzt::Network::NetworkLobby lobby;
  };
  std::vector<CreateRequest> creates;
  std::vector<std::string> joins;
  std::vector<std::pair<std::string, std::string>> randomJoins;  // (lobby, filter)
  int connectCalls = 0;
  std::map<std::string, Qzt::Network::NetworkRoomOptions> rooms;

  // [SECTION] The controller

  bool IsConnectedAndReady() const override { return connected; }
  bool Connect() override {
    ++connectCalls;
    if (connected || !connectStarts) return false;
    _Answer([this] {
      if (connectSucceeds) {
        connected = true;
        OnConnectedEvent.Invoke();
        OnConnectedToMasterEvent.Invoke();
      } else {
        OnDisconnectedEvent.Invoke(Qzt::Network::EDisconnectCause::ExceptionOnConnect, "refused");
      }
    });
    return true;
  }
  void Disconnect() override {
    if (!connected) return;
    connected = false;
    inRoom = false;
    OnDisconnectedEvent.Invoke(Qzt::Network::EDisconnectCause::DisconnectByClientLogic, "");
  }
  // The connection drops without this device asking.
  void LoseConnection(Qzt::Network::EDisconnectCause cause) {
    connected = false;
    Drop(cause);
  }

  bool CreateRoom(const std::string& name, const Qzt::Network::NetworkRoomOptions& roomOptions,
                  const Qzt::Network::NetworkLobby& networkLobby) override {
    if (!connected || !FakeMultiplayerController::CreateRoom(name, roomOptions, networkLobby)) return false;
    creates.push_back({name, roomOptions, networkLobby});
    _Answer([this, name, roomOptions] {
      if (!name.empty() && rooms.count(name)) {
        OnCreateRoomFailedEvent.Invoke(EErrorCode::GameIdAlreadyExists, "A game with that id exists");
        return;
      }
      const std::string roomName = name.empty() ? "room-" + std::to_string(++m_Named) : name;
      rooms[roomName] = roomOptions;
      _Enter(roomName);
      OnCreatedRoomEvent.Invoke();
      OnJoinedRoomEvent.Invoke();
    });
    return true;
  }
  bool JoinRoom(const std::string& name) override {
    if (!connected || !FakeMultiplayerController::JoinRoom(name)) return false;
    joins.push_back(name);
    _Answer([this, name] {
      if (!rooms.count(name)) {
        OnJoinRoomFailedEvent.Invoke(EErrorCode::GameDoesNotExist, "Game does not exist");
        return;
      }
      _Enter(name);
      OnJoinedRoomEvent.Invoke();
    });
    return true;
  }
  bool JoinRandomRoom(const Qzt::Network::NetworkLobby& networkLobby, const std::string& sqlLobbyFilter) override {
    if (!connected || refuseRequests) return false;
    randomJoins.emplace_back(networkLobby.Name, sqlLobbyFilter);
    _Answer([this] {
      if (!randomMatch || !rooms.count(*randomMatch)) {
        OnJoinRandomFailedEvent.Invoke(EErrorCode::NoRandomMatchFound, "No match found");
        return;
      }
      _Enter(*randomMatch);
      OnJoinedRoomEvent.Invoke();
    });
    return true;
  }

private:
  void _Answer(std::function<void()> answer) { pending.emplace_back(now + answerDelay, std::move(answer)); }
  void _Enter(const std::string& name) {
    inRoom = true;
    roomName = name;
    options = std::make_shared<Qzt::Network::NetworkRoomOptions>(rooms[name]);
  }

  double now = 0.0;
  int m_Named = 0;
  std::deque<std::pair<double, std::function<void()>>> pending;
};

}  // namespace UPlayersTesting
