/*
 * Serves line-based commands over TCP with Asio, whose handlers run only while Poll or Close polls
 * the io_context. An accept handler checks the peer, starts a Connection and accepts again; each
 * Connection then alternates between reading a line and writing its reply. Pending handlers own
 * the connections, while State keeps weak references for closing them and a count for the limit.
 * Open must succeed before Poll does anything.
 */
#include "diagnostics/qa/QACommandListener.h"

#include <utility>
// <utility> before Asio (g++ 12, C++20).
#include <boost/asio.hpp>
#include <list>

#include <unistd.h>

#include "core/logging/M.h"
#include "diagnostics/qa/LoopbackPeer.h"

namespace Vesko::Diagnostics {

namespace asio = boost::asio;
using asio::ip::tcp;
using QztLogger::M;

namespace {

// Kept alive by the shared pointer captured in its pending handler: when a handler returns without
// starting another operation, the object is destroyed and its socket closes. It refers to the
// commands and the counter inside State, so it must not outlive that.
class Connection : public std::enable_shared_from_this<Connection> {
public:
  // The extra byte in the buffer's limit leaves room for the newline after a message of the full
  // length. The count rises here and falls in the destructor, so it follows the object's lifetime.
  Connection(tcp::socket socket, QARemoteCommands& commands, int& open)
      : m_Socket(std::move(socket)), m_Buffer(QARemoteCommands::kMaxMessageBytes + 1), m_Commands(commands),
        m_Open(open) {
    ++m_Open;
  }
  ~Connection() { --m_Open; }

  void Read() {
    auto self = shared_from_this();
    // A full buffer without a newline ends the read with not_found. Bytes that arrived after the
    // newline stay in m_Buffer for the next Read, so messages sent together are answered one by
    // one, in order.
    asio::async_read_until(m_Socket, m_Buffer, '\n', [self](const boost::system::error_code& ec, std::size_t bytes) {
      if (ec) {
        if (ec == asio::error::not_found)
          M::LogError(QACommandListener::kLogChannel, "a QA message is longer than the limit; connection closed");
        return;  // the connection ends with its last handler
      }
      std::string line(asio::buffers_begin(self->m_Buffer.data()), asio::buffers_begin(self->m_Buffer.data()) + bytes);
      self->m_Buffer.consume(bytes);
      // bytes includes the newline, so the line is never empty here. "ping\r\n" arrives as 6 bytes
      // and leaves "ping".
      line.pop_back();
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // Asio does not copy the reply, so it lives in a member until the write has finished. The
      // next read starts only after that, so one reply at a time is enough.
      self->m_Reply = self->m_Commands.Handle(line) + "\n";
      asio::async_write(self->m_Socket, asio::buffer(self->m_Reply),
                        [self](const boost::system::error_code& writeError, std::size_t) {
                          if (!writeError) self->Read();
                        });
    });
  }

  void Close() {
    // Closing cancels the pending operation. Its handler then runs with an error and releases the
    // connection.
    boost::system::error_code ignored;
    m_Socket.close(ignored);
  }

private:
  tcp::socket m_Socket;
  asio::streambuf m_Buffer;
  QARemoteCommands& m_Commands;
  std::string m_Reply;
  int& m_Open;
};

}  // namespace

namespace {

LoopbackEndpoint EndpointOf(const tcp::endpoint& endpoint) {
  LoopbackEndpoint result;
  const auto address = endpoint.address();
  const auto v4 = address.is_v6() && address.to_v6().is_v4_mapped()
                      ? asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6())
                      : address.to_v4();
  result.Address = v4.to_bytes();
  result.Port = endpoint.port();
  return result;
}

// Why the peer may not send commands (empty when it may): only sockets of
// this process's own user are taken.
std::string _ForeignPeer(const tcp::socket& socket) {
  boost::system::error_code remoteError;
  boost::system::error_code localError;
  const tcp::endpoint remote = socket.remote_endpoint(remoteError);
  const tcp::endpoint local = socket.local_endpoint(localError);
  // Failing to find out counts as a refusal: unreadable addresses and a missing table row both
  // return a reason.
  if (remoteError || localError) return "its addresses cannot be read";
  const std::optional<uid_t> owner = LoopbackPeer::Owner(EndpointOf(remote), EndpointOf(local));
  if (!owner) return "its socket (port " + std::to_string(remote.port()) + ") is not in the kernel's socket table";
  if (*owner != ::geteuid())
    return "its socket belongs to user " + std::to_string(*owner) + ", not to this program's user " +
           std::to_string(::geteuid());
  return {};
}

}  // namespace

// Io is declared before the acceptor and is therefore destroyed after it, as Asio's I/O objects
// need their context to the end.
struct QACommandListener::State {
  explicit State(QACommandRegistry& registry) : Commands(registry) {}

  asio::io_context Io;
  QARemoteCommands Commands;
  std::unique_ptr<tcp::acceptor> Acceptor;
  std::list<std::weak_ptr<Connection>> Connections;
  int OpenConnections = 0;

  void Accept() {
    Acceptor->async_accept([this](const boost::system::error_code& ec, tcp::socket socket) {
      if (ec) return;  // closed
      // Checked before the peer lookup, so a surplus connection costs no table read. Its socket
      // closes when the handler's parameter is destroyed.
      if (OpenConnections >= kMaxConnections) {
        M::LogWarning(kLogChannel, "too many QA connections; one more refused");
      } else if (const std::string why = _ForeignPeer(socket); !why.empty()) {
        M::LogError(kLogChannel, "a QA connection refused: " + why);
        boost::system::error_code ignored;
        socket.close(ignored);
      } else {
        auto connection = std::make_shared<Connection>(std::move(socket), Commands, OpenConnections);
        // Only a weak reference is stored; the handler that Read sets up keeps the connection
        // alive.
        Connections.push_back(connection);
        connection->Read();
      }
      // Each accept serves one connection, so the next one is requested here, after a refusal too.
      Accept();
    });
  }
};

QACommandListener::QACommandListener(QACommandRegistry& registry) : m_State(std::make_unique<State>(registry)) {}

QACommandListener::~QACommandListener() { Close(); }

bool QACommandListener::Open(std::uint16_t port) {
  Close();
  try {
    // An io_context that has run out of work stays stopped, as after the poll in Close, and would
    // run no handlers after a reopening without this.
    m_State->Io.restart();
    m_State->Acceptor = std::make_unique<tcp::acceptor>(
        m_State->Io, tcp::endpoint(asio::ip::address_v4::loopback(), port), /*reuse_addr=*/true);
  } catch (const boost::system::system_error& e) {
    M::LogError(kLogChannel, "cannot listen for QA commands on 127.0.0.1:" + std::to_string(port) + ": " + e.what());
    m_State->Acceptor.reset();
    return false;
  }
  // This only queues the first accept; nothing is taken until Poll runs.
  m_State->Accept();
  // Port() is logged instead of port, because 0 asks the system to choose one.
  M::Log(kLogChannel, "listening for QA commands on 127.0.0.1:" + std::to_string(Port()));
  return true;
}

void QACommandListener::Close() {
  if (!m_State->Acceptor) return;
  boost::system::error_code ignored;
  // The order matters: everything is closed first so that the poll below finds the cancelled
  // handlers ready, and the acceptor goes last.
  m_State->Acceptor->close(ignored);
  for (const auto& weak : m_State->Connections)
    if (auto connection = weak.lock()) connection->Close();
  // The handlers see the closed sockets and let go of their connections.
  m_State->Io.poll();
  m_State->Connections.clear();
  m_State->Acceptor.reset();
}

bool QACommandListener::IsOpen() const { return m_State->Acceptor && m_State->Acceptor->is_open(); }

std::uint16_t QACommandListener::Port() const {
  if (!IsOpen()) return 0;
  boost::system::error_code ec;
  const tcp::endpoint endpoint = m_State->Acceptor->local_endpoint(ec);
  return ec ? 0 : endpoint.port();
}

void QACommandListener::Poll() {
  if (!m_State->Acceptor) return;
  m_State->Io.poll();
  // Drops the references to ended connections, which would otherwise pile up for as long as the
  // listener is open.
  m_State->Connections.remove_if([](const std::weak_ptr<Connection>& weak) { return weak.expired(); });
}

int QACommandListener::ConnectionCount() const { return m_State->OpenConnections; }

}  // namespace Vesko::Diagnostics
