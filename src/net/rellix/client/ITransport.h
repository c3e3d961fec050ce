#pragma once
// What the room client asks of its I/O (Transport): requests and connections
// by id, and the events that came back since it last asked. The client owns
// one; a test or a fuzz target can hand it one that plays the wire's part.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/codec/Bytes.h"

namespace Qzt::Network::Rellix {

struct TransportEvent;

class ITransport {
public:
  virtual ~ITransport() = default;

  virtual int Post(const std::string& host, const std::string& port, const std::string& target,
                   const std::string& body) = 0;
  virtual int OpenWebSocket(const std::string& host, const std::string& port, const std::string& target) = 0;
  virtual void Send(int connection, Engine::Bytes message) = 0;
  virtual void Close(int connection, std::uint16_t code) = 0;
  virtual void Drop(int connection) = 0;
  virtual std::vector<TransportEvent> TakeEvents() = 0;
};

}  // namespace Qzt::Network::Rellix
