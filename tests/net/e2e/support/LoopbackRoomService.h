#pragma once
// A room service inside the test process: several devices' controllers
// share its rooms, members and clock. It keeps the service's rules the
// match depends on (actor numbers from 1 in join order, the master handed
// to the lowest active member, broadcasts to every other member with the
// sender's actor number stamped, inactive members on a drop, rejoin by
// name) and raises every event only when the member's owner services it,
// as the real client does from its per-frame tick.

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/host/room/IMultiplayerController.h"
#include "net/e2e/support/RoomWorld.h"

namespace E2E {

class LoopbackRoomService : public IRoomWorld {
public:
  class Member;

  LoopbackRoomService();
  ~LoopbackRoomService() override;

  // A device's controller; its user id is also its nickname.
  std::shared_ptr<Member> NewMember(const std::string& userId);
  void Install(Vesko::VeskoMultiplayer& facade, const std::string& userId) override;
  // Raises the queued events of every member, in the order they happened.
  void Service() override;
  void Drop(Vesko::VeskoMultiplayer& facade) override;
  double Now() const;
  bool HasRoom(const std::string& name) const;

private:
  struct Room;
  friend class Member;
  Room* _Find(const std::string& name);
  void _Post(Member& to, std::function<void(Member&)> event);
  void _Broadcast(Room& room, const Member* except, const std::function<void(Member&)>& event);
  void _Enter(Room& room, Member& member, bool rejoin);
  void _Leave(Room& room, Member& member, bool forGood);
  void _ElectMaster(Room& room);
  Qzt::Network::IMultiplayerController::PlayerPtr _Describe(const Room& room, int actor, const Member* viewer) const;

  std::chrono::steady_clock::time_point m_Start;
  std::map<std::string, std::unique_ptr<Room>> m_Rooms;
  std::vector<std::weak_ptr<Member>> m_Members;
  std::vector<std::pair<std::weak_ptr<Member>, std::function<void(Member&)>>> m_Events;
};

class LoopbackRoomService::Member : public Qzt::Network::IMultiplayerController,
                                    public std::enable_shared_from_this<LoopbackRoomService::Member> {
public:
  Member(LoopbackRoomService& service, std::string userId) : m_Service(service), m_UserId(std::move(userId)) {}

  bool Connect() override;
  bool Reconnect() override { return Connect(); }
  void Disconnect() override;
  bool IsConnectedAndReady() const override { return m_Connected; }

  bool CreateRoom(const std::string& name, const Qzt::Network::NetworkRoomOptions& roomOptions,
                  const Qzt::Network::NetworkLobby& networkLobby) override;
  bool JoinRoom(const std::string& name) override;
  bool RejoinRoom(const std::string& name) override;
  bool LeaveRoom() override;
  std::optional<std::string> GetRoomName() const override;

  bool IsInRoom() const override { return m_Connected && !m_RoomName.empty(); }
  std::vector<PlayerPtr> GetRoomPlayers() const override;
  std::shared_ptr<Qzt::Network::NetworkRoomOptions> GetRoomOptions() const override;
  bool SetRoomOptions(const Qzt::Network::NetworkRoomOptions& options) override;
  bool SetMasterClient(const Qzt::Network::NetworkPlayer& player) override;
  void SetRoomProperty(const std::string& key, const Qzt::Network::PropertyValue& value) override;
  std::optional<Qzt::Network::PropertyMap> GetRoomProperties() const override;

  bool SendMessage(const Qzt::Network::NetworkMessage& message) override;
  bool SendMessage(const Qzt::Network::NetworkMessage& message, const std::vector<int>& receivers) override;

  PlayerPtr GetLocalPlayer() const override;
  void SetLocalPlayerProperty(const std::string& key, const Qzt::Network::PropertyValue& value) override;
  PlayerPtr GetPlayer(const std::string& playerId) const override;
  double GetSyncedTime() const override { return m_Service.Now(); }

  // The connection is lost without a word: the room keeps the member as
  // inactive and this device hears a disconnect.
  void Drop();
  const std::string& UserId() const { return m_UserId; }
  int ActorNumber() const { return m_Actor; }

private:
  friend class LoopbackRoomService;
  LoopbackRoomService::Room* _Room() const;

  LoopbackRoomService& m_Service;
  std::string m_UserId;
  bool m_Connected = false;
  std::string m_RoomName;
  int m_Actor = 0;
  Qzt::Network::PropertyMap m_Properties;
};

}  // namespace E2E
