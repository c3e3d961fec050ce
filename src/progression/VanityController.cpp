#include "progression/VanityController.h"

#include <algorithm>

#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "game/content/VeskoDataStore.h"
#include "game/content/VanityItem.h"
#include "game/state/avatar/VanityItemAvatarProvider.h"
#include "progression/User.h"

namespace Vesko {

namespace {
constexpr std::string_view kChannel = "VanityController";

bool HasParameterCount(const Data::VanityItem& item, std::size_t expected, const char* unlockName) {
  if (item.UnlockedByParameters.size() == expected) return true;
  QztLogger::M::LogErrorF(kChannel, "VanityItem {0} does not have the correct number of required " +
                                        std::string(unlockName) + " params ({1})",
                          item.UniqueId, item.UnlockedByParameters.size());
  return false;
}
}  // namespace

std::string VanityController::GetStorageKeyForType(DataStore::EVanityItemType type) {
  return DataStore::VanityStorageKey(type);
}

bool VanityController::CanBeEquipped(const Data::VanityItem& vanityItem) const {
  if (vanityItem.IsRewardForCompletingCaseFilePage()) {
    if (!HasParameterCount(vanityItem, 2, Data::VanityItem::kUnlockedByCaseFilePageComplete)) return false;
    return _IsCaseFilePageComplete(vanityItem.UnlockedByParameters[0], vanityItem.UnlockedByParameters[1]);
  }
  if (vanityItem.IsRewardForCompletingFullCaseFile()) {
    if (!HasParameterCount(vanityItem, 1, Data::VanityItem::kUnlockedByCaseFileComplete)) return false;
    return _IsCaseFileComplete(vanityItem.UnlockedByParameters[0]);
  }
  if (vanityItem.IsRewardForOpeningCaseFile()) {
    if (!HasParameterCount(vanityItem, 1, Data::VanityItem::kUnlockedByCaseFileOpened)) return false;
    return _IsExtraCaseFileOpen(vanityItem.UnlockedByParameters[0]);
  }
  return true;
}

bool VanityController::IsLockedByCaseFile(const Data::VanityItem& item) const {
  return (item.IsRewardForCompletingCaseFilePage() || item.IsRewardForCompletingFullCaseFile()) && !CanBeEquipped(item);
}

std::string VanityController::GetDefaultItemIdOfType(DataStore::EVanityItemType type) const {
  if (!m_DataStore) return {};
  switch (type) {
    case DataStore::EVanityItemType::Avatar: return m_DataStore->DefaultAvatarVanityItemId();
    case DataStore::EVanityItemType::CardBack: return m_DataStore->DefaultCardBackVanityItemId();
    case DataStore::EVanityItemType::ViriSheetStyle: return m_DataStore->DefaultViriSheetStyleVanityItemId();
    case DataStore::EVanityItemType::Dice: return m_DataStore->DefaultDiceVanityItemId();
  }
  return {};
}

std::shared_ptr<Data::VanityItem> VanityController::GetEquippedItemOfType(DataStore::EVanityItemType type) const {
  if (!m_DataStore) {
    QztLogger::M::LogError(kChannel, "GetEquippedItemOfType: no content database");
    return nullptr;
  }
  const std::string key = GetStorageKeyForType(type);
  if (Qzt::Storage::PersistentStorage::Handler()) {
    const std::string stored = Qzt::Storage::PersistentStorage::GetString(key, "");
    if (!stored.empty()) {
      auto item = m_DataStore->GetVanityItem(stored);
      // A stale or edited key must not equip an item of another kind or a locked one.
      if (item && item->Type == type && CanBeEquipped(*item)) return item;
      QztLogger::M::LogWarningF(kChannel, "Equipped item '{0}' under '{1}' is not usable; using the default", stored,
                                key);
    }
  }
  return m_DataStore->GetVanityItem(GetDefaultItemIdOfType(type));
}

bool VanityController::EquipItem(const Data::VanityItem& item) {
  if (!CanBeEquipped(item)) {
    QztLogger::M::LogWarningF(kChannel, "VanityItem {0} cannot be equipped yet", item.UniqueId);
    return false;
  }
  if (!Qzt::Storage::PersistentStorage::Handler()) {
    QztLogger::M::LogError(kChannel, "EquipItem: no persistent storage");
    return false;
  }
  Qzt::Storage::PersistentStorage::SetString(GetStorageKeyForType(item.Type), item.UniqueId);
  Qzt::Storage::PersistentStorage::Save();
  return true;
}

bool VanityController::EquipVanityItem(const Data::VanityItem& item) {
  if (item.Type != DataStore::EVanityItemType::Avatar) return EquipItem(item);
  if (!CanBeEquipped(item)) {
    QztLogger::M::LogWarningF(kChannel, "VanityItem {0} cannot be equipped yet", item.UniqueId);
    return false;
  }
  User::SetEquippedAvatarProvider(VanityItemAvatarProvider(item.UniqueId));
  return true;
}

std::vector<std::string> VanityController::GetVanityNotificationIDs() {
  if (!Qzt::Storage::PersistentStorage::Handler()) return {};
  return Qzt::Storage::PersistentStorage::GetStringArray(kNewVanityItemsKey);
}

int VanityController::GetProfileNotificationCount() const {
  return static_cast<int>(GetVanityNotificationIDs().size());
}

void VanityController::AddNotificationsForVanityItems(const std::vector<std::string>& ids) {
  if (!Qzt::Storage::PersistentStorage::Handler()) return;
  std::vector<std::string> list = GetVanityNotificationIDs();
  for (const std::string& id : ids)
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
  Qzt::Storage::PersistentStorage::SetStringArray(kNewVanityItemsKey, list);
}

void VanityController::RemoveNotificationsForAllVanityItems() {
  if (Qzt::Storage::PersistentStorage::Handler()) Qzt::Storage::PersistentStorage::DeleteKey(kNewVanityItemsKey);
}

bool VanityController::_IsCaseFilePageComplete(const std::string&, const std::string&) const { return false; }
bool VanityController::_IsCaseFileComplete(const std::string&) const { return false; }
bool VanityController::_IsExtraCaseFileOpen(const std::string&) const { return false; }

}  // namespace Vesko
