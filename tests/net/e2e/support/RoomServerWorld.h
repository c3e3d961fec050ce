#pragma once
// The room server of this checkout as the devices' meeting place: one
// server process (or two sharing a Redis, each device on the one it is
// given), and every device's facade on a real client of its own, as the
// application builds it.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/e2e/support/RoomWorld.h"

namespace Testing {
class RoomServer;
}
namespace Qzt::Network::Rellix {
class RellixClient;
}

namespace E2E {

class RoomServerWorld : public IRoomWorld {
public:
  // One server in memory, or servers sharing a Redis of their own.
  explicit RoomServerWorld(int servers = 1);
  ~RoomServerWorld() override;

  // Empty when the servers run; else why the scenario cannot (the test skips).
  const std::string& SkipReason() const { return m_SkipReason; }
  // Why a server that could run did not start; empty otherwise (the test fails).
  const std::string& FailureReason() const { return m_FailureReason; }
  Testing::RoomServer& Server(int index) const { return *m_Servers.at(static_cast<std::size_t>(index)); }

  // Stops the server and starts a new one at the same address: every room it
  // held is gone, and the clients find the service again where they knew it.
  // False (with FailureReason) when the new one does not start.
  bool RestartServer(int index);
  // The next devices installed connect to this server.
  void UseServer(int index) { m_Next = index; }
  void Install(Vesko::VeskoMultiplayer& facade, const std::string& userId) override;
  void Drop(Vesko::VeskoMultiplayer& facade) override;

private:
  std::vector<std::unique_ptr<Testing::RoomServer>> m_Servers;
  std::string m_SkipReason;
  std::string m_FailureReason;
  int m_Next = 0;
};

}  // namespace E2E
