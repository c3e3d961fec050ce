#pragma once
// The player's picture on the platform, as the profile's first row offers
// it while the hub has a signed-in profile. When the profile goes away (a
// sign-out during the visit) the item has no avatar id: it has no provider,
// is never equipped and equips nothing.

#include <memory>

#include "frontend/profile/EquippableItem.h"
#include "frontend/profile/ProfileServices.h"

namespace Vesko {
class PlatformAvatarProvider;
}

namespace Vesko::Profile {

class PlatformAvatarEquippableItem final : public EquippableItem {
public:
  explicit PlatformAvatarEquippableItem(const ProfileServices& services) : m_Services(services) {}

  DataStore::EVanityItemType GetItemType() const override { return DataStore::EVanityItemType::Avatar; }
  // A platform provider of the hub profile's avatar id; null without a profile.
  std::shared_ptr<PlatformAvatarProvider> GetAvatarProvider() const;
  void Equip() override;
  bool IsEquipped() const override;
  // Null unless the hub is signed in with a profile.
  std::shared_ptr<Engine::Sprite> GetSprite(const std::string& assetBundleContextTag) const override;

private:
  const ProfileServices& m_Services;
};

}  // namespace Vesko::Profile
