#pragma once
// The room server of this checkout with a fault between it and the devices:
// on loopback (the server may be killed and brought back), inside a network
// namespace of its own where each device reaches it at an address of its
// own (so that packet rules cut one device or all), or on loopback behind a
// delaying relay per device. Every device's facade gets a real client, as
// the application builds it.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/e2e/support/RoomWorld.h"

namespace Testing {
class NetNamespace;
class RoomServer;
}  // namespace Testing

namespace Faults {

class DelayRelay;

class FaultWorld : public E2E::IRoomWorld {
public:
  enum class EPath { Loopback, Namespace, Relayed };

  // Up to `devices` devices (one address or relay each).
  FaultWorld(EPath path, int devices);
  ~FaultWorld() override;

  // Empty when the world runs; else why the scenario cannot (the test skips).
  const std::string& SkipReason() const { return m_SkipReason; }
  // Why a world that could run did not start; empty otherwise (the test fails).
  const std::string& FailureReason() const { return m_FailureReason; }

  // The receive time-out of the clients installed from now on; the
  // client's own when not set.
  void SetReceiveTimeout(std::optional<double> seconds) { m_ReceiveTimeout = seconds; }

  Testing::NetNamespace& Net() const { return *m_Net; }
  // The relay of the i-th device installed (Relayed only).
  DelayRelay& Relay(int device) const { return *m_Relays.at(static_cast<std::size_t>(device)); }
  Testing::RoomServer& Server() const { return *m_Server; }

  // SIGKILL: every room and name is gone, no connection is closed by the server.
  void KillServer();
  // A new server at the same port (in the same namespace); false (with
  // FailureReason) when it does not start.
  bool StartServerAgain();

  void Install(Vesko::VeskoMultiplayer& facade, const std::string& userId) override;
  void Drop(Vesko::VeskoMultiplayer& facade) override;

private:
  bool _StartServer(int port);

  EPath m_Path;
  int m_Devices;
  int m_Installed = 0;
  std::unique_ptr<Testing::NetNamespace> m_Net;
  std::unique_ptr<Testing::RoomServer> m_Server;
  std::vector<std::unique_ptr<DelayRelay>> m_Relays;
  std::optional<double> m_ReceiveTimeout;
  std::string m_SkipReason;
  std::string m_FailureReason;
};

}  // namespace Faults
