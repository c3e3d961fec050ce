/*
 * Each member turns its client's callbacks into flags and a failure text, and the waits poll those
 * flags. PumpUntil alternates between testing a condition and servicing every client. FillRooms
 * runs three such waits in a row: all connected, then every room created, then everybody seated. A
 * failure in one member ends the current wait early and comes back to the caller as text.
 */
#pragma once
// Room-service members for the room benchmarks: each one real client with
// its own session, filled into rooms and pumped together on this thread.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/codec/Bytes.h"
#include "net/rellix/IRellixClient.h"
#include "net/rellix/client/RellixClient.h"

namespace BenchRoom {

namespace R = Qzt::Network::Rellix;

class Member final : public R::IConnectionCallbacks, public R::IMatchmakingCallbacks, public R::IOnEventCallback {
public:
  // The client is handed this object's address once per interface; the casts choose which of the
  // three is registered.
  Member(const std::string& address, const std::string& nick) : m_Client(std::make_unique<R::RellixClient>()) {
    R::ClientSettings& settings = m_Client->Settings();
    settings.ServerAddress = address;
    settings.GameVersion = "bench";
    settings.NickName = nick;
    m_Client->AddCallbackTarget(static_cast<R::IConnectionCallbacks*>(this));
    m_Client->AddCallbackTarget(static_cast<R::IMatchmakingCallbacks*>(this));
    m_Client->AddCallbackTarget(static_cast<R::IOnEventCallback*>(this));
  }
  // The body runs before m_Client is destroyed, so the client still exists while the callbacks are
  // taken off it.
  ~Member() override {
    m_Client->RemoveCallbackTarget(static_cast<R::IConnectionCallbacks*>(this));
    m_Client->RemoveCallbackTarget(static_cast<R::IMatchmakingCallbacks*>(this));
    m_Client->RemoveCallbackTarget(static_cast<R::IOnEventCallback*>(this));
  }
  // Deleting the copies rules out moves too, so the address registered with the client stays valid
  // for the member's whole life.
  Member(const Member&) = delete;
  Member& operator=(const Member&) = delete;

  R::IRellixClient& Client() { return *m_Client; }
  bool Connected() const { return m_Connected; }
  bool Joined() const { return m_Joined; }
  // A refused operation or a lost connection: the run is not sound.
  bool Failed() const { return !m_Failure.empty(); }
  const std::string& Failure() const { return m_Failure; }
  int ActorNumber() const { return m_Client->LocalPlayer().ActorNumber; }
  // Zero outside a room, so a test for a full room simply fails there.
  int PlayersInRoom() const {
    const R::ServiceRoom* room = m_Client->CurrentRoom();
    return room != nullptr ? room->PlayerCount : 0;
  }

  // A refusal is not returned to the caller; it shows through Failed().
  void Send(std::uint8_t code, const Engine::Bytes& data, const std::vector<int>& targets) {
    if (!m_Client->OpRaiseEvent(code, data, targets, true)) m_Failure = "an event was refused";
    m_Client->SendOutgoingCommands();
  }

  // Events that arrive while this is empty are dropped.
  std::function<void(const R::EventData&)> OnEventHandler;

  void OnConnectedToMaster() override { m_Connected = true; }
  // Whatever the cause, a disconnect counts as a failure.
  void OnDisconnected(R::EServiceDisconnectCause cause) override {
    m_Connected = false;
    m_Failure = "disconnected: " + R::ToString(cause);
  }
  void OnJoinedRoom() override { m_Joined = true; }
  void OnCreateRoomFailed(std::int16_t code, const std::string& message) override {
    m_Failure = "create failed " + std::to_string(code) + " " + message;
  }
  void OnJoinRoomFailed(std::int16_t code, const std::string& message) override {
    m_Failure = "join failed " + std::to_string(code) + " " + message;
  }
  void OnEvent(const R::EventData& event) override {
    if (OnEventHandler) OnEventHandler(event);
  }

private:
  std::unique_ptr<R::IRellixClient> m_Client;
  bool m_Connected = false;
  bool m_Joined = false;
  // Empty means no failure. Nothing clears it, and a later failure replaces the text.
  std::string m_Failure;
};

using Members = std::vector<std::unique_ptr<Member>>;

inline void ServiceAll(const Members& members) {
  for (const auto& member : members) member->Client().Service();
}

// Services every member until done() holds; false on the limit.
inline bool PumpUntil(const Members& members, const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  // The condition is tested before the deadline, so one that already holds succeeds even with a
  // limit of zero.
  while (!done()) {
    if (std::chrono::steady_clock::now() >= until) return false;
    ServiceAll(members);
    std::this_thread::yield();
  }
  return true;
}

// Gives the first failed member in order; error is left untouched when there is none.
inline bool AnyFailed(const Members& members, std::string& error) {
  for (const auto& member : members) {
    if (member->Failed()) {
      error = member->Failure();
      return true;
    }
  }
  return false;
}

// Connects every member and seats them in rooms of perRoom, in order: the
// first of each room creates it ("<prefix><index>"), the others join; true
// once every room is full and every member knows it.
inline bool FillRooms(const Members& members, int perRoom, const std::string& prefix, std::string& error) {
  // The limit applies to each of the three waits separately: 200 members get 30 + 200 / 20 = 40
  // seconds per wait.
  const auto limit = std::chrono::seconds(30 + static_cast<int>(members.size()) / 20);
  for (const auto& member : members) member->Client().ConnectUsingSettings();
  // A failure also ends the wait, so the check after PumpUntil has to tell it from success.
  const auto allConnected = [&] {
    return AnyFailed(members, error) ||
           std::all_of(members.begin(), members.end(), [](const auto& m) { return m->Connected(); });
  };
  if (!PumpUntil(members, allConnected, limit) || AnyFailed(members, error)) {
    if (error.empty()) error = "not every member connected in time";
    return false;
  }
  R::RoomOptions options;
  // perRoom must lie between 1 and 255: the loops step and divide by it, and the cast keeps only
  // eight bits.
  options.MaxPlayers = static_cast<std::uint8_t>(perRoom);
  // With 12 members and perRoom 6, members 0 and 6 create rooms 0 and 1.
  for (std::size_t first = 0; first < members.size(); first += static_cast<std::size_t>(perRoom))
    members[first]->Client().OpCreateRoom(prefix + std::to_string(first / perRoom), options, R::TypedLobby{});
  // The others join by name, so every room has to exist before the first of them asks.
  const auto creatorsJoined = [&] {
    if (AnyFailed(members, error)) return true;
    for (std::size_t first = 0; first < members.size(); first += static_cast<std::size_t>(perRoom))
      if (!members[first]->Joined()) return false;
    return true;
  };
  if (!PumpUntil(members, creatorsJoined, limit) || AnyFailed(members, error)) {
    if (error.empty()) error = "not every room was created in time";
    return false;
  }
  for (std::size_t i = 0; i < members.size(); ++i)
    if (i % static_cast<std::size_t>(perRoom) != 0) members[i]->Client().OpJoinRoom(prefix + std::to_string(i / perRoom));
  // Joined() alone is not enough, since a member's count grows as others arrive after it. The
  // count must equal perRoom, so the number of members has to be a multiple of it: with 14 members
  // and perRoom 6, the last two would see 2 players until the limit ran out.
  const auto seated = [&] {
    return AnyFailed(members, error) || std::all_of(members.begin(), members.end(), [&](const auto& m) {
             return m->Joined() && m->PlayersInRoom() == perRoom;
           });
  };
  if (!PumpUntil(members, seated, limit) || AnyFailed(members, error)) {
    if (error.empty()) error = "not every member was seated in time";
    return false;
  }
  return true;
}

}  // namespace BenchRoom
