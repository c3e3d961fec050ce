#pragma once
// The phone binding with the platform client: once the client hands over
// its hub manager, the player's id and name come from the hub's public
// profile, avatar pictures from its avatar manager, and the progress record
// is synchronised through the hub's cloud saves. Until then, and while the
// hub knows no profile, identity answers are empty and pictures null.
//
// Pictures are kept per avatar id for the life of the process (the first
// one of an id stays); every downloaded picture is announced through
// OnNewAvatarAvailable, so asking again before a download completes asks
// the hub again.

#include <map>
#include <memory>
#include <string>

#include "app/platforms/VeskoMobilePlatform.h"
#include "engine/runtime/Event.h"

namespace Qzt::Hub {
class HubManager;
struct PublicProfile;
}  // namespace Qzt::Hub

namespace Vesko {

class VeskoOrbixPlatform : public VeskoMobilePlatform {
public:
  VeskoOrbixPlatform();
  ~VeskoOrbixPlatform() override;

  // Null until handed over.
  const std::shared_ptr<Qzt::Hub::HubManager>& HubManager() const { return m_HubManager; }
  // Keeps the hub, makes its cloud saves the cloud-save storage's handler
  // and follows its sign-in and profile events.
  void SetHubManager(std::shared_ptr<Qzt::Hub::HubManager> hubManager);

  std::string GetUserId() override;
  std::string GetDisplayName() override;
  // The argument is an avatar id: the kept picture, or null while a
  // download is requested.
  std::shared_ptr<Engine::Sprite> GetAvatar(const std::string& avatarId) override;
  // The URL of the avatar manager's first catalogue entry of that id.
  std::optional<std::string> GetAvatarUrl(const std::string& avatarId) override;

protected:
  void _OnLoginSuccessful(const Qzt::Hub::PublicProfile& profile);
  void _OnHubPlayerProfileUpdated(const Qzt::Hub::PublicProfile* summary);
  void _OnAvatarSpriteDownloaded(const std::string& avatarId, std::shared_ptr<Engine::Sprite> picture);

private:
  void _RequestAvatar(const std::string& avatarId);
  void _Unsubscribe();

  std::shared_ptr<Qzt::Hub::HubManager> m_HubManager;
  std::map<std::string, std::shared_ptr<Engine::Sprite>> m_CachedAvatars;
  Engine::ListenerId m_LoginListener = 0;
  Engine::ListenerId m_ProfileListener = 0;
  // Downloads that finish after the binding is gone find it expired.
  std::shared_ptr<VeskoOrbixPlatform*> m_Self;
};

}  // namespace Vesko
