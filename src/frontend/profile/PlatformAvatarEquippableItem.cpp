/*
 * Offers the avatar of the hub's profile as an equippable item. The profile is read again on each
 * call, and GetAvatarProvider wraps its avatar id for Equip to store and IsEquipped to compare.
 */
#include "frontend/profile/PlatformAvatarEquippableItem.h"

#include "app/services/AvatarPictures.h"
#include "engine/assets/Sprite.h"
#include "game/state/avatar/PlatformAvatarProvider.h"
#include "orbix/HubManager.h"
#include "progression/User.h"

namespace Vesko::Profile {

std::shared_ptr<PlatformAvatarProvider> PlatformAvatarEquippableItem::GetAvatarProvider() const {
  const auto hub = m_Services.Hub();
  const auto profile = hub ? hub->GetPublicProfile() : nullptr;
  if (!profile) return nullptr;
  return std::make_shared<PlatformAvatarProvider>(profile->AvatarId);
}

void PlatformAvatarEquippableItem::Equip() {
  auto provider = GetAvatarProvider();
  if (!provider) return;
  AvatarPictures::CacheExtraData(*provider);
  User::SetEquippedAvatarProvider(*provider);
}

bool PlatformAvatarEquippableItem::IsEquipped() const {
  const auto stored = ProfileServices::StoredAvatarProvider();
  if (!stored) return false;
  const auto provider = GetAvatarProvider();
  // Compared by value, because GetAvatarProvider makes a new object on every call and the pointers
  // would never match.
  return provider && *provider == *stored;
}

std::shared_ptr<Engine::Sprite> PlatformAvatarEquippableItem::GetSprite(const std::string& /*tag*/) const {
  const auto hub = m_Services.Hub();
  if (!hub || !hub->IsHubLoggedIn()) return nullptr;
  const auto profile = hub->GetPublicProfile();
  // The picture function may be unset, and calling an empty one would fail; no picture is returned
  // instead.
  if (!profile || !m_Services.platformAvatarPicture) return nullptr;
  return m_Services.platformAvatarPicture(profile->AvatarId);
}

}  // namespace Vesko::Profile
