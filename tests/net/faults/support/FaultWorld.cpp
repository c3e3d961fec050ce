/*
 * Builds a room server and one of three ways to reach it: directly on loopback, through a network
 * namespace with an address per device, or through a relay per device. The constructor sets up the
 * path and the server, and Install then gives each facade a client aimed at its own entry point.
 * Either reason being non-empty means the world is not usable, so callers check both before
 * installing devices.
 */
#include "net/faults/support/FaultWorld.h"

#include <stdexcept>

#include "net/VeskoMultiplayer.h"
#include "net/faults/support/DelayRelay.h"
#include "net/rellix/client/RellixClient.h"
#include "support/NetNamespace.h"
#include "support/RoomServer.h"

namespace Faults {

FaultWorld::FaultWorld(EPath path, int devices) : m_Path(path), m_Devices(devices) {
  if (m_Path == EPath::Namespace) {
    m_Net = std::make_unique<Testing::NetNamespace>(devices);
    if (!m_Net->IsReady()) {
      m_SkipReason = m_Net->SkipReason();
      return;
    }
  }
  if (!_StartServer(0)) return;
  if (m_Path == EPath::Relayed) {
    for (int i = 0; i < devices; ++i) {
      m_Relays.push_back(std::make_unique<DelayRelay>("127.0.0.1", m_Server->Port()));
      if (!m_Relays.back()->IsRunning()) {
        m_FailureReason = "a relay could not listen on loopback";
        return;
      }
    }
  }
}

FaultWorld::~FaultWorld() {
  // The server goes before its namespace.
  m_Relays.clear();
  m_Server.reset();
  m_Net.reset();
}

// Port 0 is passed for the first start, and the former port for a restart. Either way m_Server is
// replaced, and on failure at least one of the two reasons is set.
bool FaultWorld::_StartServer(int port) {
  Testing::RoomServerOptions options;
  options.Port = port;
  if (m_Net) {
    // Each device reaches the server at a different address inside the namespace, so it has to
    // listen on all of them.
    options.Host = "0.0.0.0";
    options.Launcher = m_Net->Exec({});
  }
  m_Server = std::make_unique<Testing::RoomServer>(options);
  if (m_Server->IsRunning()) return true;
  m_SkipReason = m_Server->SkipReason();
  m_FailureReason = m_Server->FailureReason();
  if (m_SkipReason.empty() && m_FailureReason.empty()) m_FailureReason = "the room server did not start";
  return false;
}

void FaultWorld::KillServer() { m_Server->Kill(); }

bool FaultWorld::StartServerAgain() {
  const int port = m_Server->Port();
  // _StartServer constructs the new server before its assignment destroys the old one, so the old
  // one is stopped first. The port stays the same because clients and relays keep the address they
  // were given.
  m_Server->Stop();
  return _StartServer(port);
}

void FaultWorld::Install(Vesko::VeskoMultiplayer& facade, const std::string& userId) {
  if (m_Installed >= m_Devices) throw std::logic_error("the fault world has room for no further device");
  // Installation order decides the index: the third device installed gets 2, and with it address 2
  // or relay 2.
  const int index = m_Installed++;
  auto client = std::make_shared<Qzt::Network::Rellix::RellixClient>();
  const std::string port = std::to_string(m_Server->Port());
  switch (m_Path) {
    case EPath::Loopback: client->Settings().ServerAddress = "127.0.0.1:" + port; break;
    case EPath::Namespace: client->Settings().ServerAddress = m_Net->Address(index) + ":" + port; break;
    case EPath::Relayed: client->Settings().ServerAddress = m_Relays.at(static_cast<std::size_t>(index))->Address(); break;
  }
  client->Settings().UserId = userId;
  client->Settings().NickName = userId;
  if (m_ReceiveTimeout) client->SetReceiveTimeout(*m_ReceiveTimeout);
  facade.InitNetworking(std::move(client));
}

void FaultWorld::Drop(Vesko::VeskoMultiplayer& facade) {
  // The cast gives null when the facade holds no client of this type, and the call then does
  // nothing.
  if (auto* client = dynamic_cast<Qzt::Network::Rellix::RellixClient*>(facade.Client())) client->SimulateConnectionLoss();
}

}  // namespace Faults
