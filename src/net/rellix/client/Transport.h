#pragma once
// The client's I/O: one I/O context on one worker thread carrying the
// session's HTTP request and the WebSocket connections. Every method may be
// called from the owner's thread and returns at once; what happens on the
// wire comes back as events the owner takes (in the order they happened)
// when it is ready. No callback ever runs on the owner's thread from here.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/codec/Bytes.h"
#include "net/rellix/client/DisconnectCauses.h"
#include "net/rellix/client/ITransport.h"

namespace Qzt::Network::Rellix {

struct TransportEvent {
  enum class EKind {
    // The HTTP request was answered: Status and Text (the body).
    HttpReply,
    // The request or the connection failed before any reply: Failure, Text.
    ConnectFailed,
    // The WebSocket handshake succeeded.
    Opened,
    // A whole binary message: Data.
    Message,
    // A control frame (the server's ping) or any other sign of life.
    Heard,
    // The connection ended: Status is the close code (1006 without a close
    // frame), Text the reason or the error.
    Closed,
  };
  EKind Kind = EKind::Closed;
  int Connection = 0;
  int Status = 0;
  std::string Text;
  EConnectFailure Failure = EConnectFailure::Other;
  Engine::Bytes Data;
  // Local monotonic seconds when it arrived on the worker.
  double At = 0.0;
};

// Seconds of the local monotonic clock.
double MonotonicSeconds();

class Transport final : public ITransport {
public:
  // The largest message accepted from the server.
  explicit Transport(std::size_t readMessageMax);
  // Stops the worker and joins it; connections still open are dropped.
  ~Transport() override;
  Transport(const Transport&) = delete;
  Transport& operator=(const Transport&) = delete;

  // POST of a JSON body to http://host:port/target; one HttpReply or
  // ConnectFailed follows. Returns the request's connection id.
  int Post(const std::string& host, const std::string& port, const std::string& target,
           const std::string& body) override;
  // ws://host:port/target; Opened or ConnectFailed, then Messages, then Closed.
  int OpenWebSocket(const std::string& host, const std::string& port, const std::string& target) override;
  // A binary message, after the ones sent before it.
  void Send(int connection, Engine::Bytes message) override;
  // A close frame with the code; Closed follows.
  void Close(int connection, std::uint16_t code) override;
  // Ends the connection without a close frame (as a lost network would);
  // Closed (1006) follows.
  void Drop(int connection) override;

  std::vector<TransportEvent> TakeEvents() override;

private:
  struct Impl;
  std::unique_ptr<Impl> m_Impl;
};

}  // namespace Qzt::Network::Rellix
