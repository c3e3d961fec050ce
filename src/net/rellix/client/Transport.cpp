// <utility> before Asio: g++ 12 in C++20 mode needs std::exchange declared
// before Asio's headers use it.
#include <utility>

#include "net/rellix/client/Transport.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"

namespace Qzt::Network::Rellix {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

// Seconds since the steady clock's arbitrary epoch: only differences mean anything, and changes to
// the wall clock don't move them.
double MonotonicSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

namespace {

// Limits each stage apart, not the whole attempt: connecting gets ten seconds, then the HTTP
// exchange or the WebSocket handshake gets ten of its own. The name lookup has no limit here.
constexpr auto s_ConnectLimit = std::chrono::seconds(10);

// While resolving, the error's value doesn't matter: even a cancelled lookup becomes NameLookup.
// Later only a refused connection is told apart; a timeout or a cancel becomes Other.
EConnectFailure FailureOf(const beast::error_code& error, bool resolving) {
  if (resolving) return EConnectFailure::NameLookup;
  if (error == asio::error::connection_refused) return EConnectFailure::Refused;
  return EConnectFailure::Other;
}

// Where events go; shared with the connections so that one finishing late
// never touches a destroyed transport.
class Inbox {
public:
  void Push(TransportEvent event) {
    // Stamped on the worker as the event happens, so a late Take() by the owner doesn't lengthen a
    // round trip measured with it.
    event.At = MonotonicSeconds();
    std::lock_guard lock(m_Mutex);
    m_Events.push_back(std::move(event));
  }
  std::vector<TransportEvent> Take() {
    std::lock_guard lock(m_Mutex);
    std::vector<TransportEvent> events;
    events.swap(m_Events);
    return events;
  }

private:
  std::mutex m_Mutex;
  std::vector<TransportEvent> m_Events;
};

// One exchange, known to the owner by its id. Its methods run on the worker thread, so its state
// needs no lock; only the Inbox is shared between threads. The handlers of pending operations hold
// a shared_ptr to it, so it outlives its removal from the map until the last of them is done.
class Connection : public std::enable_shared_from_this<Connection> {
public:
  Connection(asio::io_context& io, std::shared_ptr<Inbox> inbox, int id)
      : m_Resolver(io), m_Inbox(std::move(inbox)), m_Id(id) {}
  virtual ~Connection() = default;
  virtual void Send(Engine::Bytes /*message*/) {}
  virtual void Close(std::uint16_t /*code*/) {}
  virtual void Drop() = 0;

protected:
  void _Push(TransportEvent::EKind kind, int status = 0, std::string text = {}) {
    TransportEvent event;
    event.Kind = kind;
    event.Connection = m_Id;
    event.Status = status;
    event.Text = std::move(text);
    m_Inbox->Push(std::move(event));
  }
  // Reports a failed attempt at most once: m_Finished swallows a second failure. The text starts
  // with the stage, as in "connect: " before the error's message.
  void _Failed(const beast::error_code& error, bool resolving, const char* stage) {
    if (m_Finished) return;
    m_Finished = true;
    TransportEvent event;
    event.Kind = TransportEvent::EKind::ConnectFailed;
    event.Connection = m_Id;
    event.Failure = FailureOf(error, resolving);
    event.Text = std::string(stage) + ": " + error.message();
    m_Inbox->Push(std::move(event));
  }

  tcp::resolver m_Resolver;
  std::shared_ptr<Inbox> m_Inbox;
  int m_Id;
  bool m_Finished = false;
};

class HttpCall final : public Connection {
public:
  HttpCall(asio::io_context& io, std::shared_ptr<Inbox> inbox, int id) : Connection(io, std::move(inbox), id), m_Stream(io) {}

  void Start(const std::string& host, const std::string& port, const std::string& target, const std::string& body) {
    m_Request.method(http::verb::post);
    m_Request.target(target);
    m_Request.version(11);
    m_Request.set(http::field::host, host + ":" + port);
    m_Request.set(http::field::content_type, "application/json");
    m_Request.set(http::field::accept, "application/json");
    m_Request.body() = body;
    m_Request.prepare_payload();
    // Each step starts the next from its handler, and the captured self keeps the request and the
    // buffers alive while an operation uses them. An error at any step ends the chain with
    // ConnectFailed, even after the connection itself was made.
    m_Resolver.async_resolve(host, port, [self = Self()](const beast::error_code& error, tcp::resolver::results_type results) {
      if (error) return self->_Failed(error, true, "resolve");
      self->m_Stream.expires_after(s_ConnectLimit);
      self->m_Stream.async_connect(results, [self](const beast::error_code& error, const tcp::endpoint&) {
        if (error) return self->_Failed(error, false, "connect");
        // Restarts the timer once connected; this one deadline covers sending the request and
        // reading the whole reply.
        self->m_Stream.expires_after(s_ConnectLimit);
        http::async_write(self->m_Stream, self->m_Request, [self](const beast::error_code& error, std::size_t) {
          if (error) return self->_Failed(error, false, "send");
          http::async_read(self->m_Stream, self->m_Buffer, self->m_Response,
                           [self](const beast::error_code& error, std::size_t) {
                             if (error) return self->_Failed(error, false, "reply");
                             self->m_Finished = true;
                             // Any HTTP status counts as a reply: a 404 arrives as HttpReply with
                             // Status 404, not as a failure.
                             self->_Push(TransportEvent::EKind::HttpReply, static_cast<int>(self->m_Response.result_int()),
                                         std::move(self->m_Response.body()));
                             beast::error_code ignored;
                             self->m_Stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
                           });
        });
      });
    });
  }

  // Pending steps complete with an error and go through _Failed, so the owner can still receive an
  // event for an id it has dropped.
  void Drop() override {
    m_Resolver.cancel();
    m_Stream.cancel();
  }

private:
  std::shared_ptr<HttpCall> Self() { return std::static_pointer_cast<HttpCall>(shared_from_this()); }

  beast::tcp_stream m_Stream;
  beast::flat_buffer m_Buffer;
  http::request<http::string_body> m_Request;
  http::response<http::string_body> m_Response;
};

// Writes one message at a time and, once open, keeps a read pending. m_Open lasts from the end of
// the handshake to the end of the reading, m_Writing marks a write under way, m_Closing refuses
// new messages but lets queued ones out, and m_Dropped gives up on both. The end of an open
// connection is reported by the read, not by a write or the close.
class WebSocket final : public Connection {
public:
  WebSocket(asio::io_context& io, std::shared_ptr<Inbox> inbox, int id, std::size_t readMessageMax)
      : Connection(io, std::move(inbox), id), m_Socket(io) {
    m_Socket.read_message_max(readMessageMax);
    m_Socket.binary(true);
    m_Socket.auto_fragment(false);
  }

  void Start(const std::string& host, const std::string& port, const std::string& target) {
    m_Host = host + ":" + port;
    m_Target = target;
    m_Resolver.async_resolve(host, port, [self = Self()](const beast::error_code& error, tcp::resolver::results_type results) {
      if (error) return self->_Failed(error, true, "resolve");
      // Drop() may come when the lookup has finished and its handler is already queued; cancelling
      // then has no effect, so the flag is checked before connecting.
      if (self->m_Dropped) return self->_Failed(asio::error::operation_aborted, false, "connect");
      auto& lowest = beast::get_lowest_layer(self->m_Socket);
      lowest.expires_after(s_ConnectLimit);
      lowest.async_connect(results, [self](const beast::error_code& error, const tcp::endpoint&) {
        if (error) return self->_Failed(error, false, "connect");
        self->_Handshake();
      });
    });
  }

  void Send(Engine::Bytes message) override {
    if (m_Closing || m_Dropped) return;
    m_Outgoing.push_back(std::move(message));
    // Before the handshake ends, messages only collect in the queue and its handler starts sending
    // them. During a write, that write's handler takes the next one.
    if (m_Open && !m_Writing) _WriteNext();
  }

  void Close(std::uint16_t code) override {
    // Without an open WebSocket no close frame can be sent, so the attempt is dropped along with
    // whatever was queued for it.
    if (!m_Open) return Drop();
    if (m_Closing) return;
    m_Closing = true;
    m_CloseCode = code;
    // A close is a write: it waits for the one under way.
    if (!m_Writing) _CloseNow();
  }

  void Drop() override {
    m_Dropped = true;
    m_Resolver.cancel();
    beast::error_code ignored;
    beast::get_lowest_layer(m_Socket).socket().shutdown(tcp::socket::shutdown_both, ignored);
    beast::get_lowest_layer(m_Socket).socket().close(ignored);
  }

private:
  std::shared_ptr<WebSocket> Self() { return std::static_pointer_cast<WebSocket>(shared_from_this()); }

  void _Handshake() {
    // The stream's own timer must be off before the WebSocket's timeouts take over; left on, the
    // connect deadline would later cut off an open connection.
    beast::get_lowest_layer(m_Socket).expires_never();
    websocket::stream_base::timeout timeouts{};
    timeouts.handshake_timeout = s_ConnectLimit;
    // Silence doesn't end the connection here; the times of Heard and Message events let the owner
    // judge it.
    timeouts.idle_timeout = websocket::stream_base::none();
    timeouts.keep_alive_pings = false;
    m_Socket.set_option(timeouts);
    // The server's pings (and any other control frame) show the
    // connection is alive; Beast answers pings itself.
    std::weak_ptr<WebSocket> weak = Self();
    // The socket stores this callback and is itself a member of the WebSocket, so a shared_ptr
    // here would form a cycle and the object would never be freed.
    m_Socket.control_callback([weak](websocket::frame_type, beast::string_view) {
      if (auto self = weak.lock()) self->_Push(TransportEvent::EKind::Heard);
    });
    m_Socket.async_handshake(m_Host, m_Target, [self = Self()](const beast::error_code& error) {
      if (error) return self->_Failed(error, false, "handshake");
      if (self->m_Dropped) return self->_Failed(asio::error::operation_aborted, false, "handshake");
      self->m_Open = true;
      self->_Push(TransportEvent::EKind::Opened);
      self->_ReadNext();
      if (!self->m_Outgoing.empty()) self->_WriteNext();
    });
  }

  void _ReadNext() {
    m_Socket.async_read(m_Buffer, [self = Self()](const beast::error_code& error, std::size_t) {
      if (error) return self->_Ended(error);
      TransportEvent event;
      event.Kind = TransportEvent::EKind::Message;
      event.Connection = self->m_Id;
      // The buffer holds one whole message, however many frames it came in. It is copied out and
      // emptied before the next read, which would otherwise append to it.
      const auto data = self->m_Buffer.cdata();
      const auto* bytes = static_cast<const std::uint8_t*>(data.data());
      event.Data.assign(bytes, bytes + data.size());
      // A text message is not part of the protocol; the owner drops it by
      // its first byte like any other unknown frame.
      self->m_Buffer.consume(self->m_Buffer.size());
      self->m_Inbox->Push(std::move(event));
      self->_ReadNext();
    });
  }

  void _CloseNow() {
    m_Socket.async_close(websocket::close_reason(m_CloseCode), [self = Self()](const beast::error_code&) {
      // The pending read ends with the close and reports it.
    });
  }

  void _WriteNext() {
    // What was sent before a close still goes out before it.
    if (m_Outgoing.empty() || m_Dropped) {
      // The queue is drained: the writer goes idle, and a close that waited for it starts now.
      m_Writing = false;
      if (m_Closing && !m_Dropped) _CloseNow();
      return;
    }
    m_Writing = true;
    // The buffer only points at the front message, which must stay in the deque until the handler
    // runs. Send() may append meanwhile, since push_back on a deque doesn't move existing
    // elements.
    m_Socket.async_write(asio::buffer(m_Outgoing.front()), [self = Self()](const beast::error_code& error, std::size_t) {
      self->m_Outgoing.pop_front();
      if (error) {
        self->m_Writing = false;
        return;  // the read reports the end
      }
      if (!self->m_Open) {
        self->m_Writing = false;
        return;
      }
      self->_WriteNext();
    });
  }

  void _Ended(const beast::error_code& error) {
    if (m_Finished) return;
    m_Finished = true;
    m_Open = false;
    // A server that closes and exits at once may reset the connection
    // while the close is answered: the close frame it sent still counts.
    const auto& reason = m_Socket.reason();
    // Status carries the code of a received close frame even if the read failed with another
    // error; without such a frame it is Abnormal and Text holds the error's message.
    if (error == websocket::error::closed || reason.code != websocket::close_code::none) {
      _Push(TransportEvent::EKind::Closed, static_cast<int>(reason.code), std::string(reason.reason.c_str()));
    } else {
      _Push(TransportEvent::EKind::Closed, static_cast<int>(ECloseCode::Abnormal), error.message());
    }
  }

  websocket::stream<beast::tcp_stream> m_Socket;
  beast::flat_buffer m_Buffer;
  std::deque<Engine::Bytes> m_Outgoing;
  std::string m_Host;
  std::string m_Target;
  bool m_Open = false;
  bool m_Writing = false;
  bool m_Closing = false;
  bool m_Dropped = false;
  std::uint16_t m_CloseCode = 1000;
};

}  // namespace

struct Transport::Impl {
  explicit Impl(std::size_t readMessageMax) : ReadMessageMax(readMessageMax), Work(asio::make_work_guard(Io)) {}

  // Runs on the worker.
  void Run(int id, const std::function<void(Connection&)>& action) {
    // An id that was closed or dropped is no longer in the map, and the action is skipped.
    const auto it = Connections.find(id);
    if (it != Connections.end()) action(*it->second);
  }

  std::size_t ReadMessageMax;
  asio::io_context Io;
  // Keeps Io.run() from returning while no operation is pending.
  asio::executor_work_guard<asio::io_context::executor_type> Work;
  std::shared_ptr<Inbox> Events = std::make_shared<Inbox>();
  // Worker only. Declared after the I/O context: the connections close
  // their sockets while it still exists.
  std::map<int, std::shared_ptr<Connection>> Connections;
  int NextId = 1;  // owner thread only
  std::thread Worker;
};

Transport::Transport(std::size_t readMessageMax) : m_Impl(std::make_unique<Impl>(readMessageMax)) {
  m_Impl->Worker = std::thread([impl = m_Impl.get()] {
    for (;;) {
      // With the work guard held, run() returns normally only after stop(). An exception from a
      // handler leaves it early; it is logged and run() is entered again, so the other connections
      // go on.
      try {
        impl->Io.run();
        return;
      } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Room service: I/O failed: ") + e.what());
      }
    }
  });
}

Transport::~Transport() {
  // Pending work is abandoned without final events. The join must come before Connections is
  // touched, since until then the map belongs to the worker, whose tasks also hold a raw pointer
  // to the Impl.
  m_Impl->Io.stop();
  if (m_Impl->Worker.joinable()) m_Impl->Worker.join();
  m_Impl->Connections.clear();
}

int Transport::Post(const std::string& host, const std::string& port, const std::string& target,
                    const std::string& body) {
  // The id is fixed here so that it can be returned before the worker starts anything. The strings
  // are copied because the caller's may be gone by then.
  const int id = m_Impl->NextId++;
  asio::post(m_Impl->Io, [impl = m_Impl.get(), id, host, port, target, body] {
    auto call = std::make_shared<HttpCall>(impl->Io, impl->Events, id);
    impl->Connections[id] = call;
    call->Start(host, port, target, body);
  });
  return id;
}

int Transport::OpenWebSocket(const std::string& host, const std::string& port, const std::string& target) {
  const int id = m_Impl->NextId++;
  // Posted tasks run in order on the single worker, so a Send() made right after this call finds
  // the connection in the map, even though it isn't open yet.
  asio::post(m_Impl->Io, [impl = m_Impl.get(), id, host, port, target] {
    auto socket = std::make_shared<WebSocket>(impl->Io, impl->Events, id, impl->ReadMessageMax);
    impl->Connections[id] = socket;
    socket->Start(host, port, target);
  });
  return id;
}

void Transport::Send(int connection, Engine::Bytes message) {
  asio::post(m_Impl->Io, [impl = m_Impl.get(), connection, message = std::move(message)]() mutable {
    impl->Run(connection, [&](Connection& c) { c.Send(std::move(message)); });
  });
}

void Transport::Close(int connection, std::uint16_t code) {
  asio::post(m_Impl->Io, [impl = m_Impl.get(), connection, code] {
    impl->Run(connection, [&](Connection& c) { c.Close(code); });
    // The connection's own handlers keep it alive until they finish.
    impl->Connections.erase(connection);
  });
}

void Transport::Drop(int connection) {
  // Once this task has run, later calls with the id do nothing.
  asio::post(m_Impl->Io, [impl = m_Impl.get(), connection] {
    impl->Run(connection, [](Connection& c) { c.Drop(); });
    impl->Connections.erase(connection);
  });
}

std::vector<TransportEvent> Transport::TakeEvents() { return m_Impl->Events->Take(); }

}  // namespace Qzt::Network::Rellix
