#pragma once
// The platform client's service hub: the only door through which the game
// reaches the platform. This is the seam the platform client fills (sign-in,
// profile, screens, the dependency container that injects its services);
// here it carries what the cloud saves need: whether a player is signed in,
// and the cloud-save provider and store; and what the platform binding
// reads: the player's public profile, the sign-in and profile events, and
// the avatar manager.

#include <functional>
#include <memory>
#include <string>

#include "engine/runtime/Event.h"
#include "orbix/TolleranHubGame.h"

namespace Qzt::Hub {

class IAvatarManager;
class IOrbixCloudSaveProvider;
class IOrbixCloudSaveStore;

// The signed-in player as other players see them.
struct PublicProfile {
  std::string Id;
  std::string DisplayName;
  std::string AvatarId;
};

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

  // The current player's public profile; null until the platform knows it.
  virtual std::shared_ptr<const PublicProfile> GetPublicProfile() const { return m_PublicProfile; }
  // Set by the sign-in service as profiles arrive; raises nothing.
  void SetPublicProfile(std::shared_ptr<const PublicProfile> profile) { m_PublicProfile = std::move(profile); }
  // Raised by the sign-in service: a sign-in finished (with the profile),
  // the player's profile changed (with its summary, null when it went).
  Engine::Event<const PublicProfile&> OnLoginSuccessful;
  Engine::Event<const PublicProfile*> OnHubPlayerProfileUpdated;
  // Raised by the sign-in service: the hub's activity count changed; the
  // player signed out.
  Engine::Event<int> OnActivityCountUpdated;
  Engine::Event<> OnLogout;

  // The tabs the hub's own screens open on.
  enum class EHubTab { Home, Profile, Social };
  // Opens the hub's screens on a tab; onClose (may be empty) runs when they
  // close. Without the platform's screens nothing opens and the request is
  // logged.
  virtual void ShowHub(EHubTab tab, std::function<void()> onClose);

  // Null until injected.
  IAvatarManager* GetAvatarManager() const { return m_AvatarManager.get(); }
  void SetAvatarManager(std::shared_ptr<IAvatarManager> avatarManager) { m_AvatarManager = std::move(avatarManager); }

private:
  std::shared_ptr<const PublicProfile> m_PublicProfile;
  std::shared_ptr<IAvatarManager> m_AvatarManager;
  std::shared_ptr<IOrbixCloudSaveProvider> m_OrbixCloudSaveProvider;
  std::shared_ptr<IOrbixCloudSaveStore> m_OrbixCloudSaveStore;
};

}  // namespace Qzt::Hub
