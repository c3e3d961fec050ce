/*
 * Ties one cosmetic item to the services that equip, picture and lock it. Equipping goes through
 * the vanity controller, while the equipped state is read back from storage on every call, so
 * nothing is cached here. The services are held by reference and must outlive the item.
 */
#include "frontend/profile/VanityEquipabbleItem.h"

#include "core/storage/PersistentStorage.h"
#include "engine/assets/Sprite.h"
#include "game/content/VanityItem.h"
#include "game/state/avatar/VanityItemAvatarProvider.h"
#include "progression/VanityController.h"

namespace Vesko::Profile {

using DataStore::EVanityItemType;

DataStore::EVanityItemType VanityEquipabbleItem::GetItemType() const { return m_VanityItem->Type; }

void VanityEquipabbleItem::Equip() {
  if (m_Services.vanity) m_Services.vanity->EquipVanityItem(*m_VanityItem);
}

bool VanityEquipabbleItem::IsEquipped() const {
  // Without a controller there is no default id, so with nothing stored no item that has an id
  // counts as equipped.
  const std::string defaultId = m_Services.vanity ? m_Services.vanity->GetDefaultItemIdOfType(GetItemType()) : "";
  const std::string& id = m_VanityItem->UniqueId;
  if (GetItemType() != EVanityItemType::Avatar) {
    // Storage without a handler is treated as nothing stored, which leaves the kind's default
    // marked.
    const std::string stored = Qzt::Storage::PersistentStorage::Handler()
                                   ? Qzt::Storage::PersistentStorage::GetString(m_VanityItem->GetStorageKey(), "")
                                   : std::string();
    return stored == id || (stored.empty() && id == defaultId);
  }
  const auto stored = ProfileServices::StoredAvatarProvider();
  if (!stored) return id == defaultId;
  return VanityItemAvatarProvider(id) == *stored;
}

std::shared_ptr<Engine::Sprite> VanityEquipabbleItem::GetSprite(const std::string& /*assetBundleContextTag*/) const {
  // The context tag is ignored because the picture service applies its own.
  return m_Services.vanityPicture ? m_Services.vanityPicture(*m_VanityItem, {"PickerOption"}) : nullptr;
}

bool VanityEquipabbleItem::IsLockedByCaseFile() const {
  return m_Services.vanity ? m_Services.vanity->IsLockedByCaseFile(*m_VanityItem) : false;
}

}  // namespace Vesko::Profile
