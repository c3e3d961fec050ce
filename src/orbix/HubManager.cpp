/*
 * Supplies the hub's behaviour without a platform: nobody is signed in and no screen opens, unless
 * a subclass overrides this.
 */
#include "orbix/HubManager.h"

#include <utility>

#include "orbix/IOrbixCloudSaveProvider.h"
#include "orbix/IOrbixCloudSaveStore.h"
#include "core/logging/M.h"

namespace Qzt::Hub {

HubManager::HubManager() = default;
HubManager::~HubManager() = default;

bool HubManager::IsHubLoggedIn() const { return false; }

// onClose is dropped and never runs, so a caller must not wait for it. The tab is logged by
// number: Social is 2.
void HubManager::ShowHub(EHubTab tab, std::function<void()> /*onClose*/) {
  QztLogger::M::LogWarning("HubManager", "the hub's screens are not available: nothing opens on tab " +
                                             std::to_string(static_cast<int>(tab)));
}

// Releases the hub's share of the previous provider, so a pointer taken from the getter earlier
// may dangle afterwards.
void HubManager::SetOrbixCloudSaveProvider(std::shared_ptr<IOrbixCloudSaveProvider> provider) {
  m_OrbixCloudSaveProvider = std::move(provider);
}

void HubManager::SetOrbixCloudSaveStore(std::shared_ptr<IOrbixCloudSaveStore> store) {
  m_OrbixCloudSaveStore = std::move(store);
}

}  // namespace Qzt::Hub
