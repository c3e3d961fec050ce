// The room client's matchmaking as it meets the server's replies: the
// session's seat (the HTTP reply's JSON), the reply to a create, join,
// random join or room list request (a MessagePack payload), then the room
// connection's first frames (the seat taken, refused or closed). The client
// runs as it does in the game, on a stand-in for its I/O that plays the
// server's part with the input.
//
// The input: one byte of choices, then pieces separated by kSeparator (0xc1
// is no MessagePack byte and never valid UTF-8): the HTTP body, the reply's
// payload (empty: none), each room frame. The choices: bits 0-1 the request
// (create, join by name, random join, room list), bit 2 a lobby joined first,
// bits 3-4 the reply's status (ok, rejected, error, ok), bits 5-6 the HTTP
// status (200, 200, 525, 503), bit 7 the room connection closed by the server
// at the end.
//
// What must hold: a connection goes only where a usable seat says, by a URL
// of safe characters; a refused session is one disconnection; every join
// ends once at most (joined or failed) and a failed one leaves the client
// ready to matchmake again; the room the client reports is the one it
// joined, with its own member in it.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/rellix/client/RellixClient.h"
#include "net/rellix/client/Transport.h"
#include "net/rellix/client/WireCodec.h"
#include "support/FuzzSupport.h"

using namespace Qzt::Network;
using namespace Qzt::Network::Rellix;
using nlohmann::json;

namespace {

constexpr std::string_view kSeparator = "\xc1\xc1\xc1\xc1";
constexpr std::size_t kMostRoomFrames = 8;

struct Opened {
  int Id = 0;
  std::string Host;
  std::string Port;
  std::string Target;
};

// The I/O: records what the client asks for and hands it the events queued.
class FakeTransport final : public ITransport {
public:
  std::vector<Opened> Sockets;
  std::vector<std::pair<int, Engine::Bytes>> Sent;
  int PostId = 0;
  std::deque<TransportEvent> Queue;

  int Post(const std::string&, const std::string&, const std::string&, const std::string&) override {
    return PostId = ++m_NextId;
  }
  int OpenWebSocket(const std::string& host, const std::string& port, const std::string& target) override {
    Sockets.push_back({++m_NextId, host, port, target});
    return m_NextId;
  }
  void Send(int connection, Engine::Bytes message) override { Sent.emplace_back(connection, std::move(message)); }
  void Close(int connection, std::uint16_t code) override {
    Push(connection, TransportEvent::EKind::Closed, static_cast<int>(code));
  }
  void Drop(int) override {}
  std::vector<TransportEvent> TakeEvents() override {
    std::vector<TransportEvent> events(Queue.begin(), Queue.end());
    Queue.clear();
    return events;
  }

  void Push(int connection, TransportEvent::EKind kind, int status = 0, std::string text = {},
            Engine::Bytes data = {}) {
    TransportEvent event;
    event.Kind = kind;
    event.Connection = connection;
    event.Status = status;
    event.Text = std::move(text);
    event.Data = std::move(data);
    event.At = MonotonicSeconds();
    Queue.push_back(std::move(event));
  }

  // The id of the last request of that type sent on the connection.
  std::optional<std::uint32_t> RequestId(int connection, std::string_view type) const {
    for (auto it = Sent.rbegin(); it != Sent.rend(); ++it) {
      if (it->first != connection || it->second.empty() ||
          it->second[0] != static_cast<std::uint8_t>(Wire::EFrameCode::RoomRequest))
        continue;
      std::size_t offset = 1;
      const auto id = Wire::ReadNumber(it->second, offset);
      const auto sentType = Wire::ReadString(it->second, offset);
      if (id && sentType && *sentType == type) return static_cast<std::uint32_t>(*id);
    }
    return std::nullopt;
  }

private:
  int m_NextId = 0;
};

struct Recorder : IConnectionCallbacks, IMatchmakingCallbacks, ILobbyCallbacks, IInRoomCallbacks {
  int Disconnected = 0;
  int ConnectedToMaster = 0;
  int Joined = 0;
  int Failed = 0;
  int Left = 0;
  int Lists = 0;
  void OnConnectedToMaster() override { ++ConnectedToMaster; }
  void OnDisconnected(EServiceDisconnectCause) override { ++Disconnected; }
  void OnJoinedRoom() override { ++Joined; }
  void OnCreateRoomFailed(std::int16_t, const std::string&) override { ++Failed; }
  void OnJoinRoomFailed(std::int16_t, const std::string&) override { ++Failed; }
  void OnJoinRandomFailed(std::int16_t, const std::string&) override { ++Failed; }
  void OnLeftRoom() override { ++Left; }
  void OnRoomListUpdate(const std::vector<RoomInfo>&) override { ++Lists; }
};

bool IsSafe(std::string_view id) {
  return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
  });
}

// "/<process>/<room>?sessionId=<session>[&reconnectionToken=<token>]" on a
// host and port that are an address.
void CheckSocket(const Opened& socket, bool tokenAllowed) {
  if (socket.Host.empty() ||
      std::any_of(socket.Host.begin(), socket.Host.end(),
                  [](char c) { return std::isspace(static_cast<unsigned char>(c)) || c == '/' || c == '@'; }))
    Fuzz::Fail("a connection was opened to a host that is no address");
  if (socket.Port.empty() || socket.Port.size() > 5 ||
      !std::all_of(socket.Port.begin(), socket.Port.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
      std::stoi(socket.Port) < 1 || std::stoi(socket.Port) > 65535)
    Fuzz::Fail("a connection was opened to a port that is no port");
  std::string_view target = socket.Target;
  auto take = [&](std::string_view before, char until) -> std::string_view {
    if (target.substr(0, before.size()) != before) Fuzz::Fail("a connection's URL has an unexpected form");
    target.remove_prefix(before.size());
    const std::size_t end = std::min(target.find(until), target.size());
    const std::string_view part = target.substr(0, end);
    target.remove_prefix(end);
    if (!IsSafe(part)) Fuzz::Fail("a connection's URL carries an unsafe id");
    return part;
  };
  take("/", '/');
  take("/", '?');
  take("?sessionId=", '&');
  if (!target.empty()) {
    if (!tokenAllowed) Fuzz::Fail("the session's URL carries more than its ids");
    take("&reconnectionToken=", '\0');
  }
  if (!target.empty()) Fuzz::Fail("a connection's URL carries more than its ids");
}

// What the client reports of its room agrees with itself.
void CheckRoom(const RellixClient& client, const Recorder& seen) {
  if (seen.Joined > 1) Fuzz::Fail("one join was reported joined twice");
  if (seen.Joined + seen.Failed > 1) Fuzz::Fail("one join was reported both joined and failed");
  if (!client.InRoom()) {
    if (client.CurrentRoom()) Fuzz::Fail("a client out of a room reports one");
    return;
  }
  if (seen.Joined != 1) Fuzz::Fail("a client is in a room it never reported joining");
  const ServiceRoom* room = client.CurrentRoom();
  if (!room) Fuzz::Fail("a client in a room reports none");
  const ServicePlayer& self = client.LocalPlayer();
  if (!self.IsLocal) Fuzz::Fail("the local member of a room is not marked local");
  const auto member = room->Players.find(self.ActorNumber);
  if (member == room->Players.end() || !member->second.IsLocal)
    Fuzz::Fail("the local member is missing from the room's members");
  if (std::count_if(room->Players.begin(), room->Players.end(), [](const auto& p) { return p.second.IsLocal; }) != 1)
    Fuzz::Fail("a room has more than one local member");
}

std::vector<std::string_view> Pieces(std::string_view input) {
  std::vector<std::string_view> pieces;
  while (pieces.size() < 2 + kMostRoomFrames) {
    const std::size_t at = input.find(kSeparator);
    pieces.push_back(input.substr(0, at));
    if (at == std::string_view::npos) break;
    input.remove_prefix(at + kSeparator.size());
  }
  while (pieces.size() < 2) pieces.emplace_back();
  return pieces;
}

Engine::Bytes BytesOf(std::string_view text) { return Engine::Bytes(text.begin(), text.end()); }

// The welcome as the server sends it.
Engine::Bytes Welcome() {
  return Wire::EncodeMessage("welcome", json{{"userId", "u"},
                                             {"nickName", "Nick u"},
                                             {"serverTime", 1767000000000.0},
                                             {"limits",
                                              {{"maxEventData", 1048576},
                                               {"maxFrame", 1114112},
                                               {"maxServerFrame", 4194304},
                                               {"maxTargets", 32},
                                               {"maxEventCode", 200}}}});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Init();
  if (size == 0) return 0;
  const std::uint8_t choices = data[0];
  const std::vector<std::string_view> pieces = Pieces(Fuzz::Text(data + 1, size - 1));
  static const int kHttpStatus[] = {200, 200, 525, 503};
  static const Wire::EResponseStatus kStatus[] = {Wire::EResponseStatus::Ok, Wire::EResponseStatus::Rejected,
                                                  Wire::EResponseStatus::Error, Wire::EResponseStatus::Ok};

  auto owned = std::make_unique<FakeTransport>();
  FakeTransport& wire = *owned;
  RellixClient client(std::move(owned));
  Recorder seen;
  client.AddCallbackTarget(static_cast<IConnectionCallbacks*>(&seen));
  client.AddCallbackTarget(static_cast<IMatchmakingCallbacks*>(&seen));
  client.AddCallbackTarget(static_cast<ILobbyCallbacks*>(&seen));
  client.AddCallbackTarget(static_cast<IInRoomCallbacks*>(&seen));
  client.Settings().ServerAddress = "127.0.0.1:2567";
  client.Settings().UserId = "u";
  client.Settings().NickName = "Nick u";
  client.Settings().GameVersion = "4";

  // The session: its seat, then the session connection's welcome.
  if (!client.ConnectUsingSettings()) Fuzz::Fail("a client with a good address did not connect");
  wire.Push(wire.PostId, TransportEvent::EKind::HttpReply, kHttpStatus[(choices >> 5) & 3], std::string(pieces[0]));
  client.Service();
  if (wire.Sockets.empty()) {
    if (seen.Disconnected != 1 || client.State() != EClientState::Disconnected)
      Fuzz::Fail("a refused session is not one disconnection");
    return 0;
  }
  if (wire.Sockets.size() != 1) Fuzz::Fail("one seat opened more than one connection");
  CheckSocket(wire.Sockets[0], false);
  const int session = wire.Sockets[0].Id;
  wire.Push(session, TransportEvent::EKind::Opened);
  wire.Push(session, TransportEvent::EKind::Message, 0, {}, Wire::EncodeJoinRoom("hhlBK7kiH"));
  wire.Push(session, TransportEvent::EKind::Message, 0, {}, Welcome());
  client.Service();
  if (seen.ConnectedToMaster != 1 || !client.IsConnectedAndReady())
    Fuzz::Fail("the welcome did not make the client ready");

  if (choices & 4) {
    if (!client.OpJoinLobby({})) Fuzz::Fail("joining the lobby was refused");
    const auto id = wire.RequestId(session, "joinLobby");
    if (!id) Fuzz::Fail("no lobby request was sent");
    wire.Push(session, TransportEvent::EKind::Message, 0, {},
              Wire::EncodeResponse(*id, Wire::EResponseStatus::Ok, json::object()));
    client.Service();
  }
  const EClientState ready = client.State();

  // The request and its reply.
  const int request = choices & 3;
  static const char* const kTypes[] = {"createRoom", "joinRoom", "joinRandomRoom", "getRoomList"};
  bool asked = false;
  switch (request) {
    case 0: {
      RoomOptions options;
      options.MaxPlayers = 6;
      options.PlayerTtl = 60000;
      options.CustomRoomProperties["v"] = std::string("4");
      options.CustomRoomPropertiesForLobby = {"v"};
      asked = client.OpCreateRoom("1234", options, {});
      break;
    }
    case 1: asked = client.OpJoinRoom("1234"); break;
    case 2: asked = client.OpJoinRandomRoom({{"v", std::string("4")}}, 0, std::nullopt, "v = '4'"); break;
    case 3: asked = client.OpGetCustomRoomList({"listed", 2}, "v = '4'"); break;
  }
  if (!asked) Fuzz::Fail("a ready client refused to matchmake");
  const auto id = wire.RequestId(session, kTypes[request]);
  if (!id) Fuzz::Fail("the matchmaking request was not sent");
  Engine::Bytes reply = Wire::EncodeResponse(*id, kStatus[(choices >> 3) & 3], std::nullopt);
  reply.insert(reply.end(), pieces[1].begin(), pieces[1].end());
  Wire::Frame decoded;
  std::string error;
  const bool readable = Wire::DecodeFrame(reply, decoded, error) == Wire::EDecodeResult::Ok;
  wire.Push(session, TransportEvent::EKind::Message, 0, {}, std::move(reply));
  client.Service();
  CheckRoom(client, seen);
  if (request == 3) return 0;
  if (!readable) {
    // A reply that does not decode is dropped: the request is still open.
    if (seen.Failed != 0 || wire.Sockets.size() != 1 || client.State() != EClientState::Joining)
      Fuzz::Fail("a join went on after a reply that does not decode");
    return 0;
  }

  if (wire.Sockets.size() == 1) {
    // No seat to take: the join failed, and the client can matchmake again.
    if (seen.Failed != 1) Fuzz::Fail("a join without a usable seat was not reported failed");
    if (client.State() != ready || !client.IsConnectedAndReady())
      Fuzz::Fail("a failed join did not leave the client as it was");
    if (!client.OpJoinRoom("5678")) Fuzz::Fail("after a failed join the client cannot join again");
    return 0;
  }
  if (wire.Sockets.size() != 2) Fuzz::Fail("one seat opened more than one connection");
  if (seen.Failed != 0) Fuzz::Fail("a join both failed and went on to its seat");
  CheckSocket(wire.Sockets[1], true);

  // The room connection: its frames, and perhaps the server closing it.
  const int room = wire.Sockets[1].Id;
  wire.Push(room, TransportEvent::EKind::Opened);
  for (std::size_t i = 2; i < pieces.size(); ++i) {
    wire.Push(room, TransportEvent::EKind::Message, 0, {}, BytesOf(pieces[i]));
    client.Service();
    CheckRoom(client, seen);
  }
  if (choices & 0x80) {
    wire.Push(room, TransportEvent::EKind::Closed, 4002, "seat reservation expired.");
    client.Service();
    CheckRoom(client, seen);
    if (client.InRoom() || (seen.Joined && !seen.Left && !seen.Disconnected))
      Fuzz::Fail("a closed room connection left the client in its room");
  }
  return 0;
}
