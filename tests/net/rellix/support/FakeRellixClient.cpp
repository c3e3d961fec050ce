/*
 * Records each requested operation as a line of text and returns one preset answer, so a test can
 * check what a handler asked for without a server. Handlers register in five lists, one for each
 * callback interface. A queued callback waits until Service() and only then looks up its targets.
 * Operations do not change the connection or room state; the test scripts that through
 * BeConnected, EnterRoom or the public fields, and queues the matching callbacks separately.
 */
#include "net/rellix/support/FakeRellixClient.h"

#include <algorithm>
#include <sstream>
#include <variant>

namespace NetTesting {

namespace Rellix = Qzt::Network::Rellix;

namespace {

// Erases every entry equal to target, so one removal undoes repeated registrations. A target that
// is not in the list changes nothing, and the others keep their order.
template <class T>
void Remove(std::vector<T*>& targets, T* target) {
  targets.erase(std::remove(targets.begin(), targets.end(), target), targets.end());
}

// Each target still registered when its turn comes (a callback may remove one).
template <class T>
void EachLive(const std::vector<T*>& targets, const std::function<void(T&)>& callback) {
  // The loop walks a copy because a callback may add or remove targets, which would invalidate
  // iterators into the live list. A target added during delivery is not called this time.
  const std::vector<T*> snapshot = targets;
  for (T* target : snapshot) {
    if (std::find(targets.begin(), targets.end(), target) != targets.end()) callback(*target);
  }
}

// Strings come out unquoted and other values through operator<<, so the text does not show a
// value's type.
std::string Describe(const Qzt::Network::PropertyValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          return "nil";
        } else if constexpr (std::is_same_v<V, std::string>) {
          return v;
        } else {
          std::ostringstream out;
          out << v;
          return out.str();
        }
      },
      value);
}

// The comma is chosen before the item is appended, so "a" and "b" give "a,b" and an empty list
// gives an empty string.
std::string Join(const std::vector<std::string>& items) {
  std::string joined;
  for (const auto& item : items) joined += (joined.empty() ? "" : ",") + item;
  return joined;
}

}  // namespace

// The namespace qualifier is needed: inside the class, the plain name finds this member and hides
// the free function for single values.
std::string FakeRellixClient::Describe(const Qzt::Network::PropertyMap& properties) {
  std::vector<std::string> entries;
  for (const auto& [key, value] : properties) entries.push_back(key + "=" + NetTesting::Describe(value));
  return Join(entries);
}

// The lambda reads the target list when it runs, so a handler registered after queueing but before
// Service() is still called. It captures this, so the client must outlive its queue.
void FakeRellixClient::QueueConnection(std::function<void(Rellix::IConnectionCallbacks&)> callback) {
  Queue([this, callback = std::move(callback)] { EachLive(m_Connection, callback); });
}
void FakeRellixClient::QueueMatchmaking(std::function<void(Rellix::IMatchmakingCallbacks&)> callback) {
  Queue([this, callback = std::move(callback)] { EachLive(m_Matchmaking, callback); });
}
void FakeRellixClient::QueueInRoom(std::function<void(Rellix::IInRoomCallbacks&)> callback) {
  Queue([this, callback = std::move(callback)] { EachLive(m_InRoom, callback); });
}
void FakeRellixClient::QueueLobby(std::function<void(Rellix::ILobbyCallbacks&)> callback) {
  Queue([this, callback = std::move(callback)] { EachLive(m_Lobby, callback); });
}
void FakeRellixClient::QueueEvent(Rellix::EventData event) {
  Queue([this, event = std::move(event)] {
    // The type argument is spelled out because T cannot be deduced from a lambda passed as a
    // std::function.
    EachLive<Rellix::IOnEventCallback>(m_Events, [&event](Rellix::IOnEventCallback& target) { target.OnEvent(event); });
  });
}

// Takes effect at once and notifies nobody.
void FakeRellixClient::BeConnected() {
  ConnectedAndReady = true;
  ClientState = Rellix::EClientState::ConnectedToMaster;
}

// The state is set to Joined after BeConnected, which would otherwise leave it at
// ConnectedToMaster. PlayerCount is recomputed from Players, inactive members included. Local is
// copied last so that it carries the fresh IsLocal flag; later edits to Room.Players do not reach
// it. If no member has localActorNumber, Local keeps its previous value.
void FakeRellixClient::EnterRoom(ServiceRoom room, int localActorNumber) {
  BeConnected();
  ClientState = Rellix::EClientState::Joined;
  IsInRoom = true;
  Room = std::move(room);
  Room.PlayerCount = static_cast<int>(Room.Players.size());
  for (auto& [actorNumber, player] : Room.Players) player.IsLocal = actorNumber == localActorNumber;
  if (auto found = Room.Players.find(localActorNumber); found != Room.Players.end()) Local = found->second;
}

// An object registered under three interfaces counts three times.
std::size_t FakeRellixClient::TargetCount() const {
  return m_Connection.size() + m_Matchmaking.size() + m_InRoom.size() + m_Lobby.size() + m_Events.size();
}

// Targets are not owned and must be removed before they are destroyed. Adding one twice makes it
// run twice for each callback.
void FakeRellixClient::AddCallbackTarget(Rellix::IConnectionCallbacks* target) { m_Connection.push_back(target); }
void FakeRellixClient::AddCallbackTarget(Rellix::IMatchmakingCallbacks* target) { m_Matchmaking.push_back(target); }
void FakeRellixClient::AddCallbackTarget(Rellix::IInRoomCallbacks* target) { m_InRoom.push_back(target); }
void FakeRellixClient::AddCallbackTarget(Rellix::ILobbyCallbacks* target) { m_Lobby.push_back(target); }
void FakeRellixClient::AddCallbackTarget(Rellix::IOnEventCallback* target) { m_Events.push_back(target); }
void FakeRellixClient::RemoveCallbackTarget(Rellix::IConnectionCallbacks* target) { Remove(m_Connection, target); }
void FakeRellixClient::RemoveCallbackTarget(Rellix::IMatchmakingCallbacks* target) { Remove(m_Matchmaking, target); }
void FakeRellixClient::RemoveCallbackTarget(Rellix::IInRoomCallbacks* target) { Remove(m_InRoom, target); }
void FakeRellixClient::RemoveCallbackTarget(Rellix::ILobbyCallbacks* target) { Remove(m_Lobby, target); }
void FakeRellixClient::RemoveCallbackTarget(Rellix::IOnEventCallback* target) { Remove(m_Events, target); }

void FakeRellixClient::Service() {
  // Swapping the queue out first lets callbacks queue more work without disturbing this loop. If A
  // and B are due and A queues C, then A and B run now and C at the next Service().
  std::vector<std::function<void()>> due;
  due.swap(m_Queued);
  for (auto& callback : due) callback();
}

bool FakeRellixClient::ConnectUsingSettings() {
  // Noted whatever the answer, so refused attempts leave their version too.
  VersionsAtConnect.push_back(m_Settings.GameVersion);
  return _Call("ConnectUsingSettings");
}

bool FakeRellixClient::OpCreateRoom(const std::string& name, const Rellix::RoomOptions& options,
                                    const Rellix::TypedLobby& lobby) {
  std::ostringstream line;
  line << "OpCreateRoom " << name << " open=" << options.IsOpen << " visible=" << options.IsVisible
       << " max=" << int(options.MaxPlayers) << " playerTtl=" << options.PlayerTtl
       << " emptyTtl=" << options.EmptyRoomTtl << " publish=" << options.PublishUserId << " props["
       << Describe(options.CustomRoomProperties) << "] listed[" << Join(options.CustomRoomPropertiesForLobby)
       << "] lobby " << lobby.Name << "/" << int(lobby.Type);
  return _Call(line.str());
}

bool FakeRellixClient::OpJoinRandomRoom(const Qzt::Network::PropertyMap& expectedProperties,
                                        std::uint8_t expectedMaxPlayers, const std::optional<Rellix::TypedLobby>& lobby,
                                        const std::string& sqlFilter) {
  std::ostringstream line;
  // The int cast matters: a std::uint8_t would be streamed as a character. With no properties, no
  // limit and no lobby, the filter "C0 = 4" gives "OpJoinRandomRoom [] max=0 lobby none filter C0
  // = 4".
  line << "OpJoinRandomRoom [" << Describe(expectedProperties) << "] max=" << int(expectedMaxPlayers) << " lobby "
       << (lobby ? lobby->Name + "/" + std::to_string(lobby->Type) : "none") << " filter " << sqlFilter;
  return _Call(line.str());
}

// InRoom() stays true after this until the test clears IsInRoom.
bool FakeRellixClient::OpLeaveRoom(bool becomeInactive) {
  return _Call(std::string("OpLeaveRoom inactive=") + (becomeInactive ? "1" : "0"));
}
bool FakeRellixClient::OpJoinLobby(const Rellix::TypedLobby& lobby) {
  return _Call("OpJoinLobby " + lobby.Name + "/" + std::to_string(lobby.Type));
}
bool FakeRellixClient::OpGetCustomRoomList(const Rellix::TypedLobby& lobby, const std::string& sqlFilter) {
  return _Call("OpGetCustomRoomList " + lobby.Name + "/" + std::to_string(lobby.Type) + " " + sqlFilter);
}

// The bool is written as 1 or 0, and Room.IsOpen is not touched.
bool FakeRellixClient::SetRoomIsOpen(bool open) { return _Call("SetRoomIsOpen " + std::to_string(open)); }
bool FakeRellixClient::SetRoomIsVisible(bool visible) { return _Call("SetRoomIsVisible " + std::to_string(visible)); }
bool FakeRellixClient::SetRoomMaxPlayers(std::uint8_t maxPlayers) {
  return _Call("SetRoomMaxPlayers " + std::to_string(maxPlayers));
}
bool FakeRellixClient::SetRoomPlayerTtl(int milliseconds) {
  return _Call("SetRoomPlayerTtl " + std::to_string(milliseconds));
}
bool FakeRellixClient::SetRoomEmptyRoomTtl(int milliseconds) {
  return _Call("SetRoomEmptyRoomTtl " + std::to_string(milliseconds));
}
bool FakeRellixClient::SetRoomProperties(const Qzt::Network::PropertyMap& properties) {
  return _Call("SetRoomProperties " + Describe(properties));
}
bool FakeRellixClient::SetRoomPropertiesListedInLobby(const std::vector<std::string>& names) {
  return _Call("SetRoomPropertiesListedInLobby " + Join(names));
}
bool FakeRellixClient::SetLocalPlayerProperties(const Qzt::Network::PropertyMap& properties) {
  return _Call("SetLocalPlayerProperties " + Describe(properties));
}
bool FakeRellixClient::SetMasterClient(int actorNumber) {
  return _Call("SetMasterClient " + std::to_string(actorNumber));
}
bool FakeRellixClient::CloseConnection(int actorNumber) {
  return _Call("CloseConnection " + std::to_string(actorNumber));
}

bool FakeRellixClient::OpRaiseEvent(std::uint8_t code, const Engine::Bytes& data, const std::vector<int>& targetActors,
                                    bool reliable) {
  // Calls gets only the code, so payload, targets and reliability have to be checked here.
  Raised.push_back({code, data, targetActors, reliable});
  return _Call("OpRaiseEvent " + std::to_string(code));
}

// The line is stored before answering, so refused operations are recorded as well. Answer is read
// on each call and can be changed between operations.
bool FakeRellixClient::_Call(std::string line) {
  Calls.push_back(std::move(line));
  return Answer;
}

// Member(2, "bob") is named "Nick bob". IsLocal is left for EnterRoom to set.
Rellix::ServicePlayer Member(int actorNumber, std::string userId, bool isMaster, bool isInactive) {
  Rellix::ServicePlayer player;
  player.ActorNumber = actorNumber;
  player.UserId = userId;
  player.NickName = "Nick " + userId;
  player.IsMasterClient = isMaster;
  player.IsInactive = isInactive;
  return player;
}

}  // namespace NetTesting
