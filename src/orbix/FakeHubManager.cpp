/*
 * Wires one fake device: a single provider object serves both the hub's reads and its writes.
 */
#include "orbix/FakeHubManager.h"

#include "orbix/FakeOrbixCloudSaveProvider.h"
#include "orbix/FakeOrbixCloudServer.h"

namespace Qzt::Hub {

FakeHubManager::FakeHubManager(std::shared_ptr<FakeOrbixCloudServer> server) : m_Server(std::move(server)) {
  // Sharing the string lets the provider see later sign-ins without holding the manager.
  std::shared_ptr<std::string> id = m_TolleranId;
  m_CloudSaves = std::make_shared<FakeOrbixCloudSaveProvider>(m_Server, [id] { return *id; });
  SetOrbixCloudSaveProvider(m_CloudSaves);
  SetOrbixCloudSaveStore(m_CloudSaves);
}

FakeHubManager::~FakeHubManager() = default;

}  // namespace Qzt::Hub
