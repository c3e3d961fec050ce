/*
 * Connects a hub manager to the phone binding. SetHubManager installs the cloud-save handler and
 * listens for login and profile events, which request the picture of the avatar they name. A
 * finished download passes through _OnAvatarSpriteDownloaded, which keeps the picture and
 * announces it; GetAvatar answers from the kept pictures or starts the same kind of request.
 */
#include "app/platforms/VeskoOrbixPlatform.h"

#include "app/platforms/QztPlugin.h"
#include "core/storage/cloud/CloudSaveStorage.h"
#include "orbix/HubManager.h"
#include "orbix/IAvatarManager.h"
#include "orbix/OrbixCloudSaveHandler.h"

namespace Vesko {

// The token holds this object's address and is owned by this object alone, so it expires when the
// binding is destroyed.
VeskoOrbixPlatform::VeskoOrbixPlatform() : m_Self(std::make_shared<VeskoOrbixPlatform*>(this)) {}

// The hub is shared and may outlive this binding, and its listeners capture a raw this, so they
// have to be removed here.
VeskoOrbixPlatform::~VeskoOrbixPlatform() { _Unsubscribe(); }

void VeskoOrbixPlatform::_Unsubscribe() {
  if (!m_HubManager) return;
  m_HubManager->OnLoginSuccessful.Remove(m_LoginListener);
  m_HubManager->OnHubPlayerProfileUpdated.Remove(m_ProfileListener);
  m_LoginListener = m_ProfileListener = 0;
}

void VeskoOrbixPlatform::SetHubManager(std::shared_ptr<Qzt::Hub::HubManager> hubManager) {
  // Must run before m_HubManager is replaced: the listener ids belong to the hub that issued them.
  // It also keeps a hub that is set twice from calling each listener twice.
  _Unsubscribe();
  m_HubManager = std::move(hubManager);
  if (!m_HubManager) {
    Qzt::Platforms::QztPlugin::LogError(kLogChannel, "SetHubManager: no hub manager was given");
    return;
  }
  Qzt::Storage::CloudSave::CloudSaveStorage::SetCloudSaveHandler(
      std::make_shared<Qzt::Hub::OrbixCloudSaveHandler>(m_HubManager));
  m_LoginListener =
      m_HubManager->OnLoginSuccessful.Add([this](const Qzt::Hub::PublicProfile& profile) { _OnLoginSuccessful(profile); });
  m_ProfileListener = m_HubManager->OnHubPlayerProfileUpdated.Add(
      [this](const Qzt::Hub::PublicProfile* summary) { _OnHubPlayerProfileUpdated(summary); });
}

std::string VeskoOrbixPlatform::GetUserId() {
  auto profile = m_HubManager ? m_HubManager->GetPublicProfile() : nullptr;
  return profile ? profile->Id : std::string();
}

std::string VeskoOrbixPlatform::GetDisplayName() {
  auto profile = m_HubManager ? m_HubManager->GetPublicProfile() : nullptr;
  return profile ? profile->DisplayName : std::string();
}

std::shared_ptr<Engine::Sprite> VeskoOrbixPlatform::GetAvatar(const std::string& avatarId) {
  auto cached = m_CachedAvatars.find(avatarId);
  if (cached != m_CachedAvatars.end()) return cached->second;
  // The answer is null even if the request completes at once; the caller hears of the picture
  // through OnNewAvatarAvailable and asks again.
  _RequestAvatar(avatarId);
  return nullptr;
}

std::optional<std::string> VeskoOrbixPlatform::GetAvatarUrl(const std::string& avatarId) {
  Qzt::Hub::IAvatarManager* avatars = m_HubManager ? m_HubManager->GetAvatarManager() : nullptr;
  if (!avatars) return std::nullopt;
  for (const auto& entry : avatars->GetCatalogue()) {
    if (entry.Id == avatarId) return entry.Url;
  }
  return std::nullopt;
}

void VeskoOrbixPlatform::_OnLoginSuccessful(const Qzt::Hub::PublicProfile& profile) { _RequestAvatar(profile.AvatarId); }

void VeskoOrbixPlatform::_OnHubPlayerProfileUpdated(const Qzt::Hub::PublicProfile* summary) {
  if (summary) _RequestAvatar(summary->AvatarId);
}

// emplace leaves an existing entry alone, so a second download of the same id does not replace the
// picture already kept.
void VeskoOrbixPlatform::_OnAvatarSpriteDownloaded(const std::string& avatarId,
                                                   std::shared_ptr<Engine::Sprite> picture) {
  // A download that brought no picture keeps the id open for the next ask.
  if (picture) m_CachedAvatars.emplace(avatarId, std::move(picture));
  // Raised after the picture is stored, so a listener can fetch it with GetAvatar straight away.
  // It is raised for a failed download too; GetAvatar then returns null and starts another
  // request.
  _InvokeOnNewAvatarAvailable(avatarId);
}

void VeskoOrbixPlatform::_RequestAvatar(const std::string& avatarId) {
  Qzt::Hub::IAvatarManager* avatars = m_HubManager ? m_HubManager->GetAvatarManager() : nullptr;
  // A profile without an avatar has no picture to fetch.
  if (!avatars || avatarId.empty()) return;
  // The callback holds the token weakly. A strong copy would keep it alive after the binding is
  // gone, and the lock below would then succeed and lead to a dangling pointer.
  std::weak_ptr<VeskoOrbixPlatform*> self = m_Self;
  avatars->RequestAvatarSprite(
      avatarId,
      [self](const std::string& id, std::shared_ptr<Engine::Sprite> picture) {
        if (auto alive = self.lock()) (*alive)->_OnAvatarSpriteDownloaded(id, std::move(picture));
      },
      nullptr);
}

}  // namespace Vesko
