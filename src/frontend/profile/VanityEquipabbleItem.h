#pragma once
// A cosmetic item of the content as the profile screen equips it.

#include <memory>

#include "frontend/profile/EquippableItem.h"
#include "frontend/profile/ProfileServices.h"

namespace Vesko::Profile {

class VanityEquipabbleItem final : public EquippableItem {
public:
  VanityEquipabbleItem(std::shared_ptr<Data::VanityItem> item, const ProfileServices& services)
      : m_VanityItem(std::move(item)), m_Services(services) {}

  const std::shared_ptr<Data::VanityItem>& VanityItem() const { return m_VanityItem; }

  DataStore::EVanityItemType GetItemType() const override;
  // An avatar becomes the equipped avatar provider, any other kind is stored
  // under its kind's key.
  void Equip() override;
  // Other kinds: the id stored under the kind's key, or the kind's default
  // when nothing is stored. Avatars: the stored provider is a cosmetic-item
  // provider of this id; with none stored (or one that does not read) the
  // default avatar is the equipped one.
  bool IsEquipped() const override;
  // The picker's picture.
  std::shared_ptr<Engine::Sprite> GetSprite(const std::string& assetBundleContextTag) const override;

  // Still locked by case-file progress.
  bool IsLockedByCaseFile() const;

private:
  std::shared_ptr<Data::VanityItem> m_VanityItem;
  const ProfileServices& m_Services;
};

}  // namespace Vesko::Profile
