/*
 * Plays the part of a room server inside the process: rooms, seats, a master and messages between
 * members. A call on a Member changes the room state at once, but the callbacks it causes are
 * queued by _Post and run in the next Service(). Entering and leaving go through _Enter and
 * _Leave, which update the seats, tell the others and let _ElectMaster fill a vacant master's
 * role. Queued room events look their room up again by name, because it may be gone by the time
 * they run.
 */
#include "net/e2e/support/LoopbackRoomService.h"

#include <algorithm>

#include "net/VeskoMultiplayer.h"

namespace E2E {

using Qzt::Network::EDisconnectCause;
using Qzt::Network::EErrorCode;
using Qzt::Network::NetworkMessage;
using Qzt::Network::NetworkPlayer;
using Qzt::Network::NetworkRoomOptions;
using Qzt::Network::PropertyMap;
using Qzt::Network::PropertyValue;
using PlayerPtr = Qzt::Network::IMultiplayerController::PlayerPtr;

// Seats hold their members weakly, so a room keeps no controller alive. Actor numbers start at 1,
// which leaves 0 free to mean no master. The Seat pointers returned by the lookups point into the
// vector and are invalid after a seat is added or erased.
struct LoopbackRoomService::Room {
  struct Seat {
    int actor = 0;
    std::string userId;
    bool inactive = false;
    PropertyMap properties;
    std::weak_ptr<Member> member;
  };
  std::string name;
  NetworkRoomOptions options;
  std::vector<Seat> seats;
  // Counts up and is not wound back: if actor 2 leaves for good, the next newcomer is actor 3, so
  // a number names one user for the room's whole life.
  int nextActor = 1;
  int master = 0;

  Seat* ByActor(int actor) {
    for (auto& seat : seats)
      if (seat.actor == actor) return &seat;
    return nullptr;
  }
  Seat* ByUser(const std::string& userId) {
    for (auto& seat : seats)
      if (seat.userId == userId) return &seat;
    return nullptr;
  }
};

LoopbackRoomService::LoopbackRoomService() : m_Start(std::chrono::steady_clock::now()) {}
LoopbackRoomService::~LoopbackRoomService() = default;

std::shared_ptr<LoopbackRoomService::Member> LoopbackRoomService::NewMember(const std::string& userId) {
  auto member = std::make_shared<Member>(*this, userId);
  m_Members.push_back(member);
  return member;
}

double LoopbackRoomService::Now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Start).count();
}

bool LoopbackRoomService::HasRoom(const std::string& name) const { return m_Rooms.count(name) > 0; }

// Runs the queued events in the order they were posted. Locking the weak pointer skips members
// that no longer exist and keeps the others alive during their callback.
void LoopbackRoomService::Service() {
  // Events raised while servicing wait for the next call, as a network would make them.
  auto events = std::move(m_Events);
  m_Events.clear();
  for (auto& [weak, event] : events)
    if (auto member = weak.lock()) event(*member);
}

void LoopbackRoomService::Install(Vesko::VeskoMultiplayer& facade, const std::string& userId) {
  facade.SetController(NewMember(userId));
}

void LoopbackRoomService::Drop(Vesko::VeskoMultiplayer& facade) {
  // The facade exposes only the controller interface, hence the cast; a controller of another kind
  // is left alone.
  if (auto* member = dynamic_cast<Member*>(&facade.Controller())) member->Drop();
}

LoopbackRoomService::Room* LoopbackRoomService::_Find(const std::string& name) {
  auto it = m_Rooms.find(name);
  return it == m_Rooms.end() ? nullptr : it->second.get();
}

void LoopbackRoomService::_Post(Member& to, std::function<void(Member&)> event) {
  m_Events.emplace_back(to.weak_from_this(), std::move(event));
}

// The recipients are fixed when the event is posted, not when it is delivered. Seats that are
// inactive or whose member is gone get nothing.
void LoopbackRoomService::_Broadcast(Room& room, const Member* except, const std::function<void(Member&)>& event) {
  for (auto& seat : room.seats) {
    auto member = seat.member.lock();
    if (!member || seat.inactive || member.get() == except) continue;
    _Post(*member, event);
  }
}

// Builds a snapshot of the seat as it is now; later changes do not reach it. The viewer decides
// whether the player is marked as local, so the same actor is described separately for each
// recipient. Null when no seat has that number.
PlayerPtr LoopbackRoomService::_Describe(const Room& room, int actor, const Member* viewer) const {
  for (const auto& seat : room.seats) {
    if (seat.actor != actor) continue;
    auto member = seat.member.lock();
    return std::make_shared<NetworkPlayer>(seat.actor, viewer && member.get() == viewer, seat.userId, seat.userId,
                                           seat.actor == room.master, seat.inactive, seat.properties);
  }
  return nullptr;
}

// Keeps an active master, otherwise picks the lowest active actor number: with master 1 inactive
// and 2 and 3 active, 2 takes over. With nobody active the old number stays, so that master still
// has the role if it is the first to return.
void LoopbackRoomService::_ElectMaster(Room& room) {
  const Room::Seat* current = room.ByActor(room.master);
  if (current && !current->inactive) return;
  int best = 0;
  for (const auto& seat : room.seats)
    if (!seat.inactive && (best == 0 || seat.actor < best)) best = seat.actor;
  if (best == 0 || best == room.master) return;
  room.master = best;
  const std::string name = room.name;
  _Broadcast(room, nullptr, [this, name, best](Member& m) {
    if (Room* r = _Find(name)) m.OnMasterClientSwitchedEvent.Invoke(_Describe(*r, best, &m));
  });
}

// A user who already has a seat gets it back with its actor number and properties; anyone else
// gets a new seat. The first to enter a new room becomes its master. Membership holds at once,
// while OnJoinedRoomEvent waits for Service().
void LoopbackRoomService::_Enter(Room& room, Member& member, bool rejoin) {
  Room::Seat* seat = room.ByUser(member.m_UserId);
  if (!seat) {
    room.seats.push_back({room.nextActor++, member.m_UserId, false, member.m_Properties, member.weak_from_this()});
    // Taken after push_back, which may have moved the seats.
    seat = &room.seats.back();
  }
  seat->inactive = false;
  seat->member = member.weak_from_this();
  member.m_RoomName = room.name;
  member.m_Actor = seat->actor;
  if (room.master == 0) room.master = seat->actor;
  const int actor = seat->actor;
  const std::string name = room.name;
  _Broadcast(room, &member, [this, name, actor](Member& m) {
    if (Room* r = _Find(name)) m.OnPlayerEnteredRoomEvent.Invoke(_Describe(*r, actor, &m));
  });
  _Post(member, [](Member& m) { m.OnJoinedRoomEvent.Invoke(); });
  // Matters when a player returns to a room whose seats were all inactive: if the recorded master
  // is still away, the returning player takes over.
  _ElectMaster(room);
  (void)rejoin;
}

// With forGood the seat is erased; without it the seat stays as inactive, which is what RejoinRoom
// looks for.
void LoopbackRoomService::_Leave(Room& room, Member& member, bool forGood) {
  Room::Seat* seat = room.ByActor(member.m_Actor);
  member.m_RoomName.clear();
  member.m_Actor = 0;
  if (!seat) return;
  const int actor = seat->actor;
  const std::string name = room.name;
  seat->inactive = true;
  // Described after the seat is marked inactive, so the others see it so, and before the erase,
  // after which _Describe would find nothing. The actor number was copied for the same reason.
  auto gone = _Describe(room, actor, nullptr);
  if (forGood) room.seats.erase(std::remove_if(room.seats.begin(), room.seats.end(),
                                               [actor](const Room::Seat& s) { return s.actor == actor; }),
                                room.seats.end());
  _Broadcast(room, &member, [gone](Member& m) { m.OnPlayerLeftRoomEvent.Invoke(gone); });
  _ElectMaster(room);
  const bool anyActive = std::any_of(room.seats.begin(), room.seats.end(), [](const auto& s) { return !s.inactive; });
  // A nonzero EmptyRoomTtl keeps the empty room, so its players can rejoin. After this erase the
  // room reference is dangling, so callers must not use it once _Leave returns.
  if (!anyActive && room.options.EmptyRoomTtl == 0) m_Rooms.erase(name);
}

// [SECTION] Member

LoopbackRoomService::Room* LoopbackRoomService::Member::_Room() const {
  return m_RoomName.empty() ? nullptr : m_Service._Find(m_RoomName);
}

// The state changes at once and the two events follow in one queued step, in this order. False
// means already connected, and no event is queued.
bool LoopbackRoomService::Member::Connect() {
  if (m_Connected) return false;
  m_Connected = true;
  m_Service._Post(*this, [](Member& m) {
    m.OnConnectedEvent.Invoke();
    m.OnConnectedToMasterEvent.Invoke();
  });
  return true;
}

void LoopbackRoomService::Member::Disconnect() {
  if (!m_Connected) return;
  if (Room* room = _Room()) m_Service._Leave(*room, *this, false);
  m_Connected = false;
  m_Service._Post(*this, [](Member& m) {
    m.OnDisconnectedEvent.Invoke(EDisconnectCause::DisconnectByClientLogic, "DisconnectByClientLogic");
  });
}

// Differs from Disconnect only in the reported cause. The seat is kept in both cases, and the
// others hear the same event.
void LoopbackRoomService::Member::Drop() {
  if (!m_Connected) return;
  if (Room* room = _Room()) m_Service._Leave(*room, *this, false);
  m_Connected = false;
  m_Service._Post(*this,
                  [](Member& m) { m.OnDisconnectedEvent.Invoke(EDisconnectCause::ClientTimeout, "ClientTimeout"); });
}

bool LoopbackRoomService::Member::CreateRoom(const std::string& name, const NetworkRoomOptions& roomOptions,
                                             const Qzt::Network::NetworkLobby&) {
  if (!m_Connected || IsInRoom()) return false;
  // A true result means only that the request was taken; a name already in use is reported through
  // the failure event.
  if (m_Service._Find(name)) {
    m_Service._Post(*this, [](Member& m) {
      m.OnCreateRoomFailedEvent.Invoke(EErrorCode::GameIdAlreadyExists, "A game with the specified id already exists");
    });
    return true;
  }
  auto room = std::make_unique<Room>();
  room->name = name;
  room->options = roomOptions;
  // The reference stays valid after the move, because the map takes over the pointer and the room
  // itself does not move.
  Room& created = *room;
  m_Service.m_Rooms[name] = std::move(room);
  // Posted before _Enter, so the creator hears that the room was created before it hears that it
  // joined.
  m_Service._Post(*this, [](Member& m) { m.OnCreatedRoomEvent.Invoke(); });
  m_Service._Enter(created, *this, false);
  return true;
}

bool LoopbackRoomService::Member::JoinRoom(const std::string& name) {
  if (!m_Connected || IsInRoom()) return false;
  Room* room = m_Service._Find(name);
  // Unknown stands for no failure here. Inactive seats count towards the limit, so with MaxPlayers
  // 3, two active players and one dropped one make the room full. A MaxPlayers of 0 means no
  // limit.
  EErrorCode failure = EErrorCode::Unknown;
  if (!room) failure = EErrorCode::GameDoesNotExist;
  else if (!room->options.IsOpen) failure = EErrorCode::GameClosed;
  else if (room->options.MaxPlayers && static_cast<int>(room->seats.size()) >= room->options.MaxPlayers)
    failure = EErrorCode::GameFull;
  if (failure != EErrorCode::Unknown) {
    m_Service._Post(*this, [failure](Member& m) { m.OnJoinRoomFailedEvent.Invoke(failure, ToString(failure)); });
    return true;
  }
  m_Service._Enter(*room, *this, false);
  return true;
}

// Asks only for the room and a seat under this user id. IsOpen and MaxPlayers are not checked, so
// a dropped player can return to a match that has closed its room.
bool LoopbackRoomService::Member::RejoinRoom(const std::string& name) {
  if (!m_Connected || IsInRoom()) return false;
  Room* room = m_Service._Find(name);
  if (!room || !room->ByUser(m_UserId)) {
    const EErrorCode failure = room ? EErrorCode::JoinFailedWithRejoinerNotFound : EErrorCode::GameDoesNotExist;
    m_Service._Post(*this, [failure](Member& m) { m.OnJoinRoomFailedEvent.Invoke(failure, ToString(failure)); });
    return true;
  }
  m_Service._Enter(*room, *this, true);
  return true;
}

bool LoopbackRoomService::Member::LeaveRoom() {
  Room* room = _Room();
  if (!room) return false;
  // Leaves for good, so a later RejoinRoom finds no seat for this user.
  m_Service._Leave(*room, *this, true);
  m_Service._Post(*this, [](Member& m) { m.OnLeftRoomEvent.Invoke(); });
  return true;
}

std::optional<std::string> LoopbackRoomService::Member::GetRoomName() const {
  if (!IsInRoom()) return std::nullopt;
  return m_RoomName;
}

// Inactive seats are listed too, marked as such.
std::vector<PlayerPtr> LoopbackRoomService::Member::GetRoomPlayers() const {
  std::vector<PlayerPtr> players;
  if (const Room* room = _Room())
    for (const auto& seat : room->seats) players.push_back(m_Service._Describe(*room, seat.actor, this));
  return players;
}

std::shared_ptr<NetworkRoomOptions> LoopbackRoomService::Member::GetRoomOptions() const {
  const Room* room = _Room();
  // The caller gets a copy; changes to it reach the room only through SetRoomOptions.
  return room ? std::make_shared<NetworkRoomOptions>(room->options) : nullptr;
}

bool LoopbackRoomService::Member::SetRoomOptions(const NetworkRoomOptions& options) {
  Room* room = _Room();
  if (!room) return false;
  auto properties = room->options.CustomProperties;
  room->options = options;
  // Options without custom properties keep the room's present ones. A map that is not empty
  // replaces them whole: if the room has A and B and the new options have only A, B is gone.
  if (room->options.CustomProperties.empty()) room->options.CustomProperties = std::move(properties);
  return true;
}

// Only the present master can hand over the role, and only to an active seat, which is found by
// user id. The switch is announced to everyone, the caller included.
bool LoopbackRoomService::Member::SetMasterClient(const NetworkPlayer& player) {
  Room* room = _Room();
  if (!room || room->master != m_Actor) return false;
  Room::Seat* seat = room->ByUser(player.UserId);
  if (!seat || seat->inactive) return false;
  room->master = seat->actor;
  const std::string name = room->name;
  const int actor = seat->actor;
  m_Service._Broadcast(*room, nullptr, [this, name, actor](Member& m) {
    if (Room* r = m_Service._Find(name)) m.OnMasterClientSwitchedEvent.Invoke(m_Service._Describe(*r, actor, &m));
  });
  return true;
}

void LoopbackRoomService::Member::SetRoomProperty(const std::string& key, const PropertyValue& value) {
  if (Room* room = _Room()) room->options.CustomProperties[key] = value;
}

std::optional<PropertyMap> LoopbackRoomService::Member::GetRoomProperties() const {
  const Room* room = _Room();
  if (!room) return std::nullopt;
  return room->options.CustomProperties;
}

bool LoopbackRoomService::Member::SendMessage(const NetworkMessage& message) {
  return SendMessage(message, {});
}

// Stamps the sender's actor number over whatever the caller set. An empty receiver list means all
// other active seats; the sender is skipped even when listed. Each queued event holds its own copy
// of the message.
bool LoopbackRoomService::Member::SendMessage(const NetworkMessage& message, const std::vector<int>& receivers) {
  Room* room = _Room();
  if (!room) return false;
  NetworkMessage stamped = message;
  stamped.SenderActorNumber = m_Actor;
  for (auto& seat : room->seats) {
    auto member = seat.member.lock();
    if (!member || seat.inactive || member.get() == this) continue;
    if (!receivers.empty() && std::find(receivers.begin(), receivers.end(), seat.actor) == receivers.end()) continue;
    m_Service._Post(*member, [stamped](Member& m) { m.OnMessageReceivedEvent.Invoke(stamped); });
  }
  return true;
}

PlayerPtr LoopbackRoomService::Member::GetLocalPlayer() const {
  const Room* room = _Room();
  return room ? m_Service._Describe(*room, m_Actor, this) : nullptr;
}

void LoopbackRoomService::Member::SetLocalPlayerProperty(const std::string& key, const PropertyValue& value) {
  // Kept on the member as well, so that properties set before entering a room are copied into a
  // new seat by _Enter.
  m_Properties[key] = value;
  if (Room* room = _Room())
    if (Room::Seat* seat = room->ByActor(m_Actor)) seat->properties[key] = value;
}

PlayerPtr LoopbackRoomService::Member::GetPlayer(const std::string& playerId) const {
  const Room* room = _Room();
  if (!room) return nullptr;
  for (const auto& seat : room->seats)
    if (seat.userId == playerId) return m_Service._Describe(*room, seat.actor, this);
  return nullptr;
}

}  // namespace E2E
