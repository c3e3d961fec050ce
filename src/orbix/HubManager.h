#pragma once
// The platform client's service hub: the only door through which the game
// reaches the platform. This is the seam the platform client fills (sign-in,
// profile, screens, the dependency container that injects its services);
// here it carries what the cloud saves need: whether a player is signed in,
// and the cloud-save provider and store.

#include <memory>

#include "orbix/TolleranHubGame.h"

namespace Qzt::Hub {

class IOrbixCloudSaveProvider;
class IOrbixCloudSaveStore;

class HubManager {
public:
  HubManager();
  virtual ~HubManager();
  HubManager(const HubManager&) = delete;
  HubManager& operator=(const HubManager&) = delete;

  // The running app's game.
  static Orbix::Cloud::Shared::Domain::Values::TolleranHubGame HubGame() {
    return Orbix::Cloud::Shared::Domain::Values::TolleranHubGame::Vesko2;
  }

  // Whether the platform reports a signed-in session; false without a
  // sign-in service.
  virtual bool IsHubLoggedIn() const;

  // Null until injected.
  IOrbixCloudSaveProvider* GetOrbixCloudSaveProvider() const { return m_OrbixCloudSaveProvider.get(); }
  IOrbixCloudSaveStore* GetOrbixCloudSaveStore() const { return m_OrbixCloudSaveStore.get(); }
  void SetOrbixCloudSaveProvider(std::shared_ptr<IOrbixCloudSaveProvider> provider);
  void SetOrbixCloudSaveStore(std::shared_ptr<IOrbixCloudSaveStore> store);

private:
  std::shared_ptr<IOrbixCloudSaveProvider> m_OrbixCloudSaveProvider;
  std::shared_ptr<IOrbixCloudSaveStore> m_OrbixCloudSaveStore;
};

}  // namespace Qzt::Hub
