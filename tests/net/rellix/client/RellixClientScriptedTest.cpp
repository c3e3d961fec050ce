// The client against a scripted stand-in for the room server: what the real
// server does not do on request (a refused seat, frames this client does
// not speak, events above code 200, broken payloads, chosen close codes).

#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "net/rellix/client/ClientPeer.h"
#include "net/rellix/client/ScriptedRoomServer.h"
#include "support/TestSupport.h"

namespace {

using namespace RellixTesting;
using namespace std::chrono_literals;
using Qzt::Network::Rellix::Wire::EncodeError;
using Qzt::Network::Rellix::Wire::EncodeMessage;
using Qzt::Network::Rellix::Wire::EncodeResponse;
using Qzt::Network::Rellix::Wire::EResponseStatus;
using nlohmann::json;
using Socket = ScriptedRoomServer::Socket;

// Tells the two connections apart by their target. R2 is the roomId that SeatOnFirstRequest hands
// out, so a target containing "/R2?" is the room connection and all others count as the session
// connection. Changing the id in one place without the other sends room connections into the
// session branch.
bool IsRoom(const std::string& target) { return target.find("/R2?") != std::string::npos; }

// Answers the first request (the matchmaking one) with a seat in room R2.
void SeatOnFirstRequest(Socket& socket) {
  // The answer has to carry the id of the request it belongs to, so the request is read before
  // anything is sent. The same seat serves a create and a join.
  const auto [id, type] = ScriptedRoomServer::NextRequest(socket);
  const json seat{{"name", "room"}, {"sessionId", "S2"}, {"roomId", "R2"}, {"processId", "P"}};
  ScriptedRoomServer::Send(socket, EncodeResponse(id, EResponseStatus::Ok, json{{"name", "1234"}, {"seat", seat}}));
}

// Payload of "joined" for a room whose only player is actor 1, who is also its master. The events
// sent later name actor 2 as sender, who is not in this player list.
json Joined() {
  return json{{"actorNumber", 1},
              {"rejoined", false},
              {"room", {{"name", "1234"}, {"masterActorNumber", 1}, {"playerCount", 1}}},
              {"players", json::array({{{"actorNumber", 1}, {"userId", "u"}, {"isMaster", true}}})}};
}

// The session connection grants a seat, then the room connection refuses it with error 524 before
// any "joined". Both create and join must report this as their own failure with 32758, while the
// session stays usable.
TEST(RellixClientScripted, ARefusedSeatFailsThatOperationAsGameDoesNotExist) {
  ScriptedRoomServer server(200, ScriptedRoomServer::SessionSeat(), [](Socket& socket, const std::string& target) {
    if (IsRoom(target)) {
      ScriptedRoomServer::Send(socket, EncodeError(524, "seat reservation expired."));
      // On a room already joined, code 4002 is a disconnection (see the close code test). Here the
      // join has not completed, so the same code must not become one.
      socket.close(boost::beast::websocket::close_reason(4002));
      ScriptedRoomServer::Drain(socket);
      return;
    }
    ScriptedRoomServer::Welcome(socket);
    // One call for each pass of the loop below: the first seat answers the create, the second the
    // join. A further pass would need a further call.
    SeatOnFirstRequest(socket);
    SeatOnFirstRequest(socket);
    ScriptedRoomServer::Drain(socket);
  });
  ClientPeer peer(server.Address(), "u");
  ASSERT_TRUE(peer.Client.ConnectUsingSettings());
  ASSERT_TRUE(Pump({&peer}, [&] { return peer.Has("OnConnectedToMaster"); }));
  for (const bool create : {true, false}) {
    SCOPED_TRACE(create ? "create" : "join");
    // Without this the wait for a non-empty Calls would end at once on what the connect or the
    // previous pass recorded.
    peer.Forget();
    ASSERT_TRUE(create ? peer.Client.OpCreateRoom("1234", {}, {}) : peer.Client.OpJoinRoom("1234"));
    ASSERT_TRUE(Pump({&peer}, [&] { return !peer.Calls.empty(); }));
    // The error and the close are separate frames. Pumping on after the first callback gives the
    // close time to arrive, so that a wrong OnDisconnected would show up in the exact comparison
    // of Calls.
    PumpFor({&peer}, 100ms);
    EXPECT_EQ(peer.Calls, std::vector<std::string>{create ? "OnCreateRoomFailed 32758" : "OnJoinRoomFailed 32758"})
        << "the close of the refused seat is no disconnection";
    // The second pass relies on this too: it joins over the same session without connecting again.
    EXPECT_EQ(peer.Client.State(), EClientState::ConnectedToMaster);
    EXPECT_TRUE(peer.Client.IsConnectedAndReady());
  }
}

TEST(RellixClientScripted, FramesItDoesNotSpeakAreDroppedWithALogLine) {
  ScriptedRoomServer server(200, ScriptedRoomServer::SessionSeat(), [](Socket& socket, const std::string& target) {
    if (IsRoom(target)) {
      ScriptedRoomServer::Enter(socket);
      // The room has to be joined first, so that the frames after it reach a client that is in the
      // room.
      ScriptedRoomServer::Send(socket, EncodeMessage("joined", Joined()));
      ScriptedRoomServer::Send(socket, Engine::Bytes{0x0e, 0x01});                    // a framework frame
      // The frame names a message type the client does know, so it gets past the type and fails on
      // its payload.
      ScriptedRoomServer::Send(socket, Engine::Bytes{0x0d, 0xa5, 'e', 'v', 'e', 'n', 't', 0xc1});  // broken
      // Data and sender are well formed here; the code alone gets this event dropped. In the next
      // one the code is in range and the data is a string instead of binary.
      ScriptedRoomServer::Send(socket, EncodeMessage("event", json{{"code", 201}, {"data", json::binary({1})},
                                                                   {"senderActorNumber", 2}}));
      ScriptedRoomServer::Send(socket, EncodeMessage("event", json{{"code", 3}, {"data", "not binary"},
                                                                   {"senderActorNumber", 2}}));
      ScriptedRoomServer::Send(socket, EncodeMessage("surprise", json::object()));
      // Written straight to the socket because Send takes encoded bytes. No log line is expected
      // for this frame below; it must merely cause no event and no disconnection.
      socket.text(true);
      socket.write(boost::asio::buffer(std::string("text is not the protocol")));
      // The one good event goes last. Frames of a connection arrive in order, so once code 7 is
      // there, all the bad ones before it have been received.
      ScriptedRoomServer::Send(socket, EncodeMessage("event", json{{"code", 7}, {"data", json::binary({9})},
                                                                   {"senderActorNumber", 2}}));
      ScriptedRoomServer::Drain(socket);
      return;
    }
    ScriptedRoomServer::Welcome(socket);
    SeatOnFirstRequest(socket);
    ScriptedRoomServer::Drain(socket);
  });
  // Declared before the peer, so the capture is in place before the client starts and outlives it.
  Testing::LogCapture log;
  ClientPeer peer(server.Address(), "u");
  ASSERT_TRUE(peer.Client.ConnectUsingSettings());
  ASSERT_TRUE(Pump({&peer}, [&] { return peer.Has("OnConnectedToMaster"); }));
  ASSERT_TRUE(peer.Client.OpJoinRoom("1234"));
  ASSERT_TRUE(Pump({&peer}, [&] { return !peer.Events.empty(); }));
  // The wait ended with the last frame, so a size of 1 means that none of the earlier frames
  // became an event.
  ASSERT_EQ(peer.Events.size(), 1u);
  EXPECT_EQ(peer.Events[0].Code, 7);
  EXPECT_EQ(peer.Events[0].Sender, 2);
  EXPECT_EQ(peer.Events[0].CustomData, Engine::Bytes{9});
  EXPECT_TRUE(peer.Client.InRoom());
  EXPECT_FALSE(peer.Disconnected);
  EXPECT_TRUE(log.Contains("is not spoken here"));
  EXPECT_TRUE(log.Contains("broken payload"));
  EXPECT_TRUE(log.Contains("code 201 was dropped"));
  EXPECT_TRUE(log.Contains("not binary was dropped"));
  EXPECT_TRUE(log.Contains("\"surprise\" ignored"));
}

// A close on either connection ends the whole client with a single cause. Codes 4001 and 4002 are
// tried on both connections and must give the same cause on each.
TEST(RellixClientScripted, CloseCodesBecomeCausesAndEndBothConnections) {
  // Each entry holds whether the room connection is the one closed, the close code, and the cause
  // expected from it.
  const std::vector<std::tuple<bool, std::uint16_t, EServiceDisconnectCause>> cases = {
      {false, 4100, EServiceDisconnectCause::DisconnectByOperationLimit},
      {false, 4002, EServiceDisconnectCause::DisconnectByServerReasonUnknown},
      {false, 4001, EServiceDisconnectCause::DisconnectByServerLogic},
      {true, 4001, EServiceDisconnectCause::DisconnectByServerLogic},
      {true, 4002, EServiceDisconnectCause::DisconnectByServerReasonUnknown},
  };
  for (const auto& entry : cases) {
    // Named copies: a lambda may not capture structured bindings (clang 14).
    const bool onRoom = std::get<0>(entry);
    const auto code = std::get<1>(entry);
    const auto cause = std::get<2>(entry);
    SCOPED_TRACE(std::string(onRoom ? "room " : "session ") + std::to_string(code));
    // Handlers hold a reference to this flag, so it is declared before the server and destroyed
    // after it. It is atomic because a handler sets it while the test thread reads it.
    std::atomic<bool> sessionEnded{false};
    ScriptedRoomServer server(200, ScriptedRoomServer::SessionSeat(), [&](Socket& socket, const std::string& target) {
      if (IsRoom(target)) {
        ScriptedRoomServer::Enter(socket);
        ScriptedRoomServer::Send(socket, EncodeMessage("joined", Joined()));
        // Comes after "joined" on purpose: a close before it would be a failed join, as with the
        // refused seat.
        if (onRoom) socket.close(boost::beast::websocket::close_reason(code));
        ScriptedRoomServer::Drain(socket);
        return;
      }
      ScriptedRoomServer::Welcome(socket);
      SeatOnFirstRequest(socket);
      if (!onRoom) {
        // After the join, so that the room connection is open too.
        std::this_thread::sleep_for(100ms);
        socket.close(boost::beast::websocket::close_reason(code));
      }
      ScriptedRoomServer::Drain(socket);
      sessionEnded = true;
    });
    ClientPeer peer(server.Address(), "u");
    ASSERT_TRUE(peer.Client.ConnectUsingSettings());
    ASSERT_TRUE(Pump({&peer}, [&] { return peer.Has("OnConnectedToMaster"); }));
    ASSERT_TRUE(peer.Client.OpJoinRoom("1234"));
    ASSERT_TRUE(Pump({&peer}, [&] { return peer.Disconnected.has_value(); }));
    EXPECT_EQ(*peer.Disconnected, cause);
    // Two connections end but the game hears of it once, and without an OnLeftRoom although it was
    // in a room.
    EXPECT_EQ(peer.CountOf("OnDisconnected " + ToString(cause)), 1);
    EXPECT_FALSE(peer.Has("OnLeftRoom"));
    // In the room cases nothing on the server closes the session connection, so its handler leaves
    // Drain only when the client ends it. That can come after the callback, hence another wait.
    EXPECT_TRUE(Pump({&peer}, [&] { return sessionEnded.load(); })) << "the other connection is ended too";
  }
}

// Here the HTTP answer to the session request is itself the failure, so status and body are
// scripted and the socket handler has nothing to send.
TEST(RellixClientScripted, RefusedSessionRequestsBecomeCauses) {
  // The 503 entry has an empty body, so its status alone must decide the cause. A 200 is not
  // enough for success: the body must be JSON, and a sessionId with a space in it is turned down
  // as well.
  const std::vector<std::tuple<int, std::string, EServiceDisconnectCause>> cases = {
      {525, R"({"code":525,"error":"appId must have 1 to 128 characters"})", EServiceDisconnectCause::InvalidAuthentication},
      {503, "", EServiceDisconnectCause::DisconnectByServerLogic},
      {429, R"({"code":429,"error":"too many sessions of this address or user are not connected yet"})",
       EServiceDisconnectCause::DisconnectByOperationLimit},
      {520, R"({"code":520,"error":"no"})", EServiceDisconnectCause::ExceptionOnConnect},
      {500, "oops", EServiceDisconnectCause::ExceptionOnConnect},
      {200, "not json", EServiceDisconnectCause::ExceptionOnConnect},
      {200, R"({"sessionId":"a b","roomId":"R1","processId":"P"})", EServiceDisconnectCause::ExceptionOnConnect},
  };
  // Structured bindings will do here, since neither lambda uses status, body or cause.
  for (const auto& [status, body, cause] : cases) {
    SCOPED_TRACE(std::to_string(status) + " " + body);
    ScriptedRoomServer server(status, body, [](Socket& socket, const std::string&) { ScriptedRoomServer::Drain(socket); });
    ClientPeer peer(server.Address(), "u");
    ASSERT_TRUE(peer.Client.ConnectUsingSettings());
    ASSERT_TRUE(Pump({&peer}, [&] { return peer.Disconnected.has_value(); }));
    EXPECT_EQ(*peer.Disconnected, cause);
    // One call in total: no OnConnectedToMaster before the disconnection and no second report of
    // it.
    EXPECT_EQ(peer.Calls.size(), 1u);
  }
}

}  // namespace

namespace {

// A player report's answer reaches its callback on the thread that services
// the client: taken only on accepted true; a refusal (either way the server
// says it), no answer within 5 s and a connection that ends first all count
// as not taken, each once.
TEST(RellixClientScripted, AReportCountsOnlyWhenTheServerTookItAndFailsOnSilenceOrALostConnection) {
  ScriptedRoomServer server(200, ScriptedRoomServer::SessionSeat(), [](Socket& socket, const std::string&) {
    ScriptedRoomServer::Welcome(socket);
    // Used up in order, one for each request. The first four belong to the entries of expected
    // below, the fifth to the report that has to time out.
    const std::vector<std::optional<std::pair<EResponseStatus, json>>> answers = {
        std::pair{EResponseStatus::Ok, json{{"accepted", true}}},
        std::pair{EResponseStatus::Ok, json{{"accepted", false}, {"reason", "not both members"}}},
        std::pair{EResponseStatus::Rejected, json{{"code", -2}, {"message", "roomName must be a string"}}},
        std::pair{EResponseStatus::Ok, json{{"reason", "says nothing of accepted"}}},
        std::nullopt,  // never answered
    };
    for (const auto& answer : answers) {
      const auto [id, type] = ScriptedRoomServer::NextRequest(socket);
      if (type != "reportPlayer") continue;
      if (answer) ScriptedRoomServer::Send(socket, EncodeResponse(id, answer->first, answer->second));
    }
    // The next report loses the connection.
    ScriptedRoomServer::NextRequest(socket);
    // Closes the layer beneath the WebSocket, so the client gets no close frame and no code, just
    // a lost connection with a report still open.
    socket.next_layer().close();
  });
  ClientPeer peer(server.Address(), "u");
  ASSERT_TRUE(peer.Client.ConnectUsingSettings());
  ASSERT_TRUE(Pump({&peer}, [&] { return peer.Has("OnConnectedToMaster"); }));
  const std::thread::id owner = std::this_thread::get_id();
  std::vector<std::string> outcomes;
  auto record = [&](bool accepted, const std::string& reason) {
    EXPECT_EQ(std::this_thread::get_id(), owner) << "answered on the thread that services the client";
    // For example, false with "not both members" is recorded as "refused: not both members", and
    // true with an empty reason as "taken".
    outcomes.push_back(std::string(accepted ? "taken" : "refused") + (reason.empty() ? "" : ": " + reason));
  };
  // The third reason comes from the message of a rejected response, the others from the reason
  // field. The fourth answer lacks accepted, which counts as refused.
  const std::vector<std::string> expected = {"taken", "refused: not both members", "refused: roomName must be a string",
                                             "refused: says nothing of accepted"};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ASSERT_TRUE(peer.Client.OpReportPlayer("bob", "ROOM1", "6", 1767139200.0, record));
    // Each report is answered before the next is sent, so outcome i belongs to answer i.
    ASSERT_TRUE(Pump({&peer}, [&] { return outcomes.size() == i + 1; }));
    EXPECT_EQ(outcomes.back(), expected[i]);
  }
  const auto silentSince = std::chrono::steady_clock::now();
  ASSERT_TRUE(peer.Client.OpReportPlayer("bob", "ROOM1", "6", 1767139200.0, record));
  // The limit of 8 s leaves room for the client's own 5 s to run out first.
  ASSERT_TRUE(Pump({&peer}, [&] { return outcomes.size() == 5; }, std::chrono::seconds(8)));
  EXPECT_EQ(outcomes.back(), "refused: no answer from the service");
  // Shows that the client really waited instead of failing at once; 100 ms are allowed for timer
  // inaccuracy.
  EXPECT_GE(std::chrono::steady_clock::now() - silentSince, std::chrono::milliseconds(4900));
  ASSERT_TRUE(peer.Client.OpReportPlayer("bob", "ROOM1", "6", 1767139200.0, record));
  ASSERT_TRUE(Pump({&peer}, [&] { return outcomes.size() == 6; }));
  EXPECT_EQ(outcomes.back(), "refused: the connection ended before the service answered");
  // Time for a surplus callback to appear, such as the timed out fifth report failing again when
  // the connection ended.
  PumpFor({&peer}, std::chrono::milliseconds(100));
  EXPECT_EQ(outcomes.size(), 6u) << "each report is answered once";
  EXPECT_FALSE(peer.Client.OpReportPlayer("bob", "ROOM1", "6", 0.0, record)) << "nothing is sent without a session";
}

}  // namespace
