/*
 * Wraps one client and writes down each callback it receives, both as a line of text in one
 * ordered list and, where there is a payload, as a typed copy in a list of its own. Nothing is
 * recorded until the client is serviced, so a test starts an operation, pumps all peers concerned
 * and then reads the records. Clearing the records between steps lets the next wait start from
 * nothing, while the client keeps its session and room.
 */
#pragma once
// A room-service client under test with a record of everything it was told,
// and pumping several of them until something holds.

#include <chrono>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "net/rellix/client/RellixClient.h"
#include "support/PumpUntil.h"

namespace RellixTesting {

using namespace Qzt::Network;
using namespace Qzt::Network::Rellix;

class ClientPeer : public IConnectionCallbacks,
                   public IMatchmakingCallbacks,
                   public IInRoomCallbacks,
                   public ILobbyCallbacks,
                   public IOnEventCallback {
public:
  // Each cast hands over one interface of the same object. The settings are filled in here, but no
  // connection is opened, so a test can still change them before it connects.
  ClientPeer(const std::string& address, const std::string& userId, const std::string& gameVersion = "4") {
    Client.Settings().ServerAddress = address;
    Client.Settings().UserId = userId;
    Client.Settings().NickName = "Nick " + userId;
    Client.Settings().GameVersion = gameVersion;
    Client.AddCallbackTarget(static_cast<IConnectionCallbacks*>(this));
    Client.AddCallbackTarget(static_cast<IMatchmakingCallbacks*>(this));
    Client.AddCallbackTarget(static_cast<IInRoomCallbacks*>(this));
    Client.AddCallbackTarget(static_cast<ILobbyCallbacks*>(this));
    Client.AddCallbackTarget(static_cast<IOnEventCallback*>(this));
  }

  // In the order they came: "OnConnected", "OnCreateRoomFailed 32766", ...
  std::vector<std::string> Calls;
  std::vector<EventData> Events;
  std::vector<std::vector<RoomInfo>> RoomLists;
  std::vector<ServicePlayer> Entered;
  std::vector<ServicePlayer> Left;
  std::vector<ServicePlayer> Masters;
  std::vector<PropertyMap> RoomChanges;
  // Empty until a disconnect is told. Waits test it next to the hoped-for call, so that a lost
  // connection ends them before the time limit.
  std::optional<EServiceDisconnectCause> Disconnected;
  // Declared after the records, so it is destroyed before them.
  RellixClient Client;

  bool Has(const std::string& call) const {
    for (const auto& c : Calls)
      if (c == call) return true;
    return false;
  }
  // Text is compared whole, code included: "OnCreateRoomFailed 32766" does not count a failure
  // with another code.
  int CountOf(const std::string& call) const {
    int n = 0;
    for (const auto& c : Calls) n += c == call ? 1 : 0;
    return n;
  }
  // Clears the disconnect cause too; otherwise a wait after a reconnect would end at once on the
  // old loss.
  void Forget() {
    Calls.clear();
    Events.clear();
    RoomLists.clear();
    Entered.clear();
    Left.clear();
    Masters.clear();
    RoomChanges.clear();
    Disconnected.reset();
  }
  int Actor() const { return Client.LocalPlayer().ActorNumber; }

  void OnConnected() override { Calls.push_back("OnConnected"); }
  void OnConnectedToMaster() override { Calls.push_back("OnConnectedToMaster"); }
  void OnDisconnected(EServiceDisconnectCause cause) override {
    Calls.push_back("OnDisconnected " + ToString(cause));
    Disconnected = cause;
  }
  void OnCreatedRoom() override { Calls.push_back("OnCreatedRoom"); }
  void OnCreateRoomFailed(std::int16_t code, const std::string&) override {
    Calls.push_back("OnCreateRoomFailed " + std::to_string(code));
  }
  void OnJoinedRoom() override { Calls.push_back("OnJoinedRoom"); }
  void OnJoinRoomFailed(std::int16_t code, const std::string&) override {
    Calls.push_back("OnJoinRoomFailed " + std::to_string(code));
  }
  void OnJoinRandomFailed(std::int16_t code, const std::string&) override {
    Calls.push_back("OnJoinRandomFailed " + std::to_string(code));
  }
  void OnLeftRoom() override { Calls.push_back("OnLeftRoom"); }
  void OnPlayerEnteredRoom(const ServicePlayer& player) override {
    Calls.push_back("OnPlayerEnteredRoom " + std::to_string(player.ActorNumber));
    Entered.push_back(player);
  }
  void OnPlayerLeftRoom(const ServicePlayer& player) override {
    Calls.push_back("OnPlayerLeftRoom " + std::to_string(player.ActorNumber));
    Left.push_back(player);
  }
  void OnRoomPropertiesUpdate(const PropertyMap& changed) override {
    Calls.push_back("OnRoomPropertiesUpdate");
    RoomChanges.push_back(changed);
  }
  void OnMasterClientSwitched(const ServicePlayer& master) override {
    Calls.push_back("OnMasterClientSwitched " + std::to_string(master.ActorNumber));
    Masters.push_back(master);
  }
  void OnJoinedLobby() override { Calls.push_back("OnJoinedLobby"); }
  void OnLeftLobby() override { Calls.push_back("OnLeftLobby"); }
  void OnRoomListUpdate(const std::vector<RoomInfo>& rooms) override {
    Calls.push_back("OnRoomListUpdate");
    RoomLists.push_back(rooms);
  }
  void OnEvent(const EventData& event) override {
    Calls.push_back("OnEvent " + std::to_string(event.Code));
    Events.push_back(event);
  }
};

// Services every peer until done() holds; false on the limit.
inline bool Pump(std::initializer_list<ClientPeer*> peers, const std::function<bool()>& done,
                 std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  const std::vector<ClientPeer*> all(peers);
  return Testing::PumpUntil(
      [&] {
        // Every peer is serviced before done() is asked, so the condition sees what this round's
        // callbacks recorded. A peer left out of the list hears nothing in the meantime.
        for (ClientPeer* peer : all) peer->Client.Service();
        return done();
      },
      limit);
}

// Services for a while (to see that nothing more arrives).
inline void PumpFor(std::initializer_list<ClientPeer*> peers, std::chrono::milliseconds time) {
  // The condition never holds, so the pump runs to its limit and its false result means nothing.
  Pump(peers, [] { return false; }, time);
}

}  // namespace RellixTesting
