/*
 * Runs one or more real room servers and gives each facade a client that connects to one of them.
 * Several servers share one Redis, started by the first. A server that does not start ends the
 * construction and leaves a skip or failure reason behind.
 */
#include "net/e2e/support/RoomServerWorld.h"

#include "net/VeskoMultiplayer.h"
#include "net/rellix/client/RellixClient.h"
#include "support/RoomServer.h"

namespace E2E {

RoomServerWorld::RoomServerWorld(int servers) {
  for (int i = 0; i < servers; ++i) {
    Testing::RoomServerOptions options;
    if (servers > 1) {
      if (i == 0)
        options.StartRedis = true;
      else
        options.RedisUrl = m_Servers.front()->RedisUrl();
    }
    m_Servers.push_back(std::make_unique<Testing::RoomServer>(options));
    const Testing::RoomServer& server = *m_Servers.back();
    if (!server.IsRunning()) {
      m_SkipReason = server.SkipReason();
      m_FailureReason = server.FailureReason();
      // Guarantees that at least one of the two reasons is set after a failed start.
      if (m_SkipReason.empty() && m_FailureReason.empty()) m_FailureReason = "a room server did not start";
      return;
    }
  }
}

RoomServerWorld::~RoomServerWorld() = default;

bool RoomServerWorld::RestartServer(int index) {
  auto& server = m_Servers.at(static_cast<std::size_t>(index));
  Testing::RoomServerOptions options;
  // Port and Redis URL are read from the old server before it is replaced, so addresses already
  // given to clients still apply.
  options.Port = server->Port();
  options.RedisUrl = server->RedisUrl();
  // Stopped first because the new server takes the same port.
  server->Stop();
  server = std::make_unique<Testing::RoomServer>(options);
  if (server->IsRunning()) return true;
  m_FailureReason = server->FailureReason().empty() ? "the room server did not come back" : server->FailureReason();
  return false;
}

void RoomServerWorld::Install(Vesko::VeskoMultiplayer& facade, const std::string& userId) {
  auto client = std::make_shared<Qzt::Network::Rellix::RellixClient>();
  client->Settings().ServerAddress = m_Servers.at(static_cast<std::size_t>(m_Next))->Address();
  client->Settings().UserId = userId;
  client->Settings().NickName = userId;
  facade.InitNetworking(std::move(client));
}

void RoomServerWorld::Drop(Vesko::VeskoMultiplayer& facade) {
  // A facade with another kind of client, or none, is left alone.
  if (auto* client = dynamic_cast<Qzt::Network::Rellix::RellixClient*>(facade.Client())) client->SimulateConnectionLoss();
}

}  // namespace E2E
