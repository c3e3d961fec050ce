#pragma once
// A stand-in for the room server that says exactly what a test scripts:
// it answers the session's HTTP request with a given status and body and
// hands every WebSocket to the script (one thread per connection,
// synchronous Beast). For what the real server never does on purpose:
// refused seats, unknown frames, events above code 200, broken payloads,
// chosen close codes.

#include <utility>

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "net/rellix/client/WireCodec.h"

namespace RellixTesting {

class ScriptedRoomServer {
public:
  using Socket = boost::beast::websocket::stream<boost::asio::ip::tcp::socket>;
  // Runs a connection; `target` tells the session ("/P/S1?...") from a room.
  using Script = std::function<void(Socket& socket, const std::string& target)>;

  ScriptedRoomServer(int httpStatus, std::string httpBody, Script script)
      : m_Acceptor(m_Io, {boost::asio::ip::make_address("127.0.0.1"), 0}), m_Status(httpStatus),
        m_Body(std::move(httpBody)), m_Script(std::move(script)) {
    m_Port = m_Acceptor.local_endpoint().port();
    m_Thread = std::thread([this] { _Accept(); });
  }

  ~ScriptedRoomServer() {
    m_Stopping = true;
    // Wakes the blocking accept.
    boost::system::error_code ignored;
    boost::asio::ip::tcp::socket wake(m_Io);
    wake.connect({boost::asio::ip::make_address("127.0.0.1"), m_Port}, ignored);
    m_Thread.join();
    std::lock_guard lock(m_Mutex);
    for (auto& connection : m_Connections) connection.join();
  }

  std::string Address() const { return "127.0.0.1:" + std::to_string(m_Port); }

  // The usual session start: seat, JOIN_ROOM and its answer, the welcome.
  static std::string SessionSeat() {
    return R"({"name":"session","sessionId":"S1","roomId":"R1","processId":"P"})";
  }
  static void Send(Socket& socket, const Engine::Bytes& frame) {
    socket.binary(true);
    socket.write(boost::asio::buffer(frame));
  }
  static Engine::Bytes Read(Socket& socket) {
    boost::beast::flat_buffer buffer;
    socket.read(buffer);
    const auto data = buffer.cdata();
    const auto* bytes = static_cast<const std::uint8_t*>(data.data());
    return Engine::Bytes(bytes, bytes + data.size());
  }
  // JOIN_ROOM, waits for the answer.
  static void Enter(Socket& socket, const std::string& token = "tok") {
    Send(socket, Qzt::Network::Rellix::Wire::EncodeJoinRoom(token));
    Read(socket);
  }
  static void Welcome(Socket& socket) {
    Enter(socket);
    Send(socket, Qzt::Network::Rellix::Wire::EncodeMessage(
                     "welcome", nlohmann::json{{"userId", "u"}, {"nickName", "n"}, {"serverTime", 1000.0}}));
  }
  // Reads until the next request other than "time" (those are answered on
  // the way) and returns its id and type.
  static std::pair<std::uint32_t, std::string> NextRequest(Socket& socket) {
    namespace Wire = Qzt::Network::Rellix::Wire;
    for (;;) {
      const Engine::Bytes frame = Read(socket);
      if (frame.empty() || frame[0] != 0x15) continue;
      std::size_t offset = 1;
      const auto id = static_cast<std::uint32_t>(Wire::ReadNumber(frame, offset).value_or(0));
      const std::string type = Wire::ReadString(frame, offset).value_or("");
      if (type != "time") return {id, type};
      Send(socket, Wire::EncodeResponse(id, Wire::EResponseStatus::Ok, nlohmann::json{{"serverTime", 1000.0}}));
    }
  }
  // Until the client goes (or the test ends).
  static void Drain(Socket& socket) {
    boost::system::error_code error;
    for (;;) {
      boost::beast::flat_buffer buffer;
      socket.read(buffer, error);
      if (error) return;
    }
  }

private:
  void _Accept() {
    for (;;) {
      boost::asio::ip::tcp::socket socket(m_Io);
      boost::system::error_code error;
      m_Acceptor.accept(socket, error);
      if (m_Stopping || error) return;
      std::lock_guard lock(m_Mutex);
      m_Connections.emplace_back([this, socket = std::move(socket)]() mutable { _Serve(std::move(socket)); });
    }
  }

  void _Serve(boost::asio::ip::tcp::socket socket) {
    namespace http = boost::beast::http;
    try {
      boost::beast::flat_buffer buffer;
      http::request<http::string_body> request;
      http::read(socket, buffer, request);
      if (boost::beast::websocket::is_upgrade(request)) {
        Socket ws(std::move(socket));
        ws.accept(request);
        m_Script(ws, std::string(request.target()));
        return;
      }
      http::response<http::string_body> response{static_cast<http::status>(m_Status), 11};
      response.set(http::field::content_type, "application/json");
      response.body() = m_Body;
      response.prepare_payload();
      http::write(socket, response);
    } catch (const std::exception&) {
      // The client went away: the script is over.
    }
  }

  boost::asio::io_context m_Io;
  boost::asio::ip::tcp::acceptor m_Acceptor;
  int m_Status;
  std::string m_Body;
  Script m_Script;
  unsigned short m_Port = 0;
  std::atomic<bool> m_Stopping{false};
  std::thread m_Thread;
  std::mutex m_Mutex;
  std::vector<std::thread> m_Connections;
};

}  // namespace RellixTesting
