/*
 * Resolves which vanity items are equipped, whether case-file progress still locks them, which
 * reward belongs to a page, suspect or case file, and which picture to load. Equipped ids and the
 * lists of new items, new tokens and seen opening rewards live in PersistentStorage. Item data
 * comes from m_VeskoDataStore and progress from m_CaseFiles, and the code copes with either being
 * null. Locks are not stored but worked out from progress on each query. Equipping and the
 * notification lists leave saving to the caller, while the opening-reward functions save at once.
 */
#include "progression/VanityController.h"

#include <algorithm>

#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "game/content/EVeskoDataType.h"
#include "game/content/ExtraCaseFile.h"
#include "game/content/Token.h"
#include "game/content/VanityItem.h"
#include "game/content/VanityPack.h"
#include "game/content/VeskoDataStore.h"
#include "game/state/avatar/VanityItemAvatarProvider.h"
#include "progression/CaseFiles.h"
#include "progression/ProgressionHost.h"
#include "progression/User.h"

namespace Vesko {

using DataStore::ECaseFilePage;
using DataStore::EVanityItemType;
using Qzt::Storage::PersistentStorage;
using QztLogger::M;

namespace {

// Guards the indexed reads of the unlock parameters. On a mismatch it logs the item and the count
// found, and the callers then treat the item as locked.
bool HasParameterCount(const std::string& id, const std::vector<std::string>& parameters, std::size_t expected,
                       const char* unlockName) {
  if (parameters.size() == expected) return true;
  M::LogErrorF(VanityController::kLogChannel,
               "VanityItem {0} does not have the correct number of required " + std::string(unlockName) +
                   " params ({1})",
               id, parameters.size());
  return false;
}

// Missing storage reads as an empty list, so notification counts are 0 and no case file looks
// seen.
std::vector<std::string> List(const char* key) {
  return PersistentStorage::Handler() ? PersistentStorage::GetStringArray(key) : std::vector<std::string>();
}

// distinct(list followed by ids), order of first appearance kept.
void Append(const char* key, const std::vector<std::string>& ids) {
  if (!PersistentStorage::Handler()) return;
  // The stored list is filtered too, not just the new ids: a stored a, b, a with b, c appended
  // becomes a, b, c.
  std::vector<std::string> list;
  for (const std::string& id : PersistentStorage::GetStringArray(key))
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
  for (const std::string& id : ids)
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
  PersistentStorage::SetStringArray(key, list);
}

}  // namespace

// [SECTION] Equipped items

std::string VanityController::GetStorageKeyForType(EVanityItemType type) { return DataStore::VanityStorageKey(type); }

std::string VanityController::GetDefaultItemIdForType(EVanityItemType type) {
  switch (type) {
    case EVanityItemType::Avatar: return DEFAULT_AVATAR;
    case EVanityItemType::CardBack: return DEFAULT_CARDBACK;
    case EVanityItemType::ViriSheetStyle: return DEFAULT_VIRISHEET;
    case EVanityItemType::Dice: return DEFAULT_DICE;
  }
  // Reached by a type that has no case above. A new item type needs a case here as well as in
  // GetDefaultItemIdOfType, which falls back to this function.
  throw std::invalid_argument("VanityController.GetDefaultItemIdForType: unknown vanity item type " +
                              std::to_string(static_cast<int>(type)));
}

// The content database's default wins; the built-in id is used when there is no database or its id
// is empty.
std::string VanityController::GetDefaultItemIdOfType(EVanityItemType type) const {
  if (!m_VeskoDataStore) return GetDefaultItemIdForType(type);
  std::string id;
  switch (type) {
    case EVanityItemType::Avatar: id = m_VeskoDataStore->DefaultAvatarVanityItemId(); break;
    case EVanityItemType::CardBack: id = m_VeskoDataStore->DefaultCardBackVanityItemId(); break;
    case EVanityItemType::ViriSheetStyle: id = m_VeskoDataStore->DefaultViriSheetStyleVanityItemId(); break;
    case EVanityItemType::Dice: id = m_VeskoDataStore->DefaultDiceVanityItemId(); break;
  }
  return id.empty() ? GetDefaultItemIdForType(type) : id;
}

std::shared_ptr<Data::VanityItem> VanityController::GetEquippedItemOfType(EVanityItemType type) const {
  const std::string key = GetStorageKeyForType(type);
  if (!m_VeskoDataStore) {
    M::LogError(kLogChannel, "GetEquippedItemOfType: no content database");
    return nullptr;
  }
  // The fallback is also handed to GetString as the default value, so a key that was never written
  // leads to the default item.
  const std::string fallback = GetDefaultItemIdOfType(type);
  const std::string stored = PersistentStorage::Handler() ? PersistentStorage::GetString(key, fallback) : fallback;
  // An empty id or the default itself skips the checks and the warning below; only a differing
  // choice has to prove that it is usable.
  if (!stored.empty() && stored != fallback) {
    auto item = m_VeskoDataStore->GetVanityItem(stored);
    // A lost or edited key must not equip an item of another kind or a locked one.
    if (item && item->Type == type && CanBeEquipped(*item)) return item;
    M::LogWarningF(kLogChannel, "Equipped item '{0}' under '{1}' is not usable; using the default", stored, key);
  }
  return m_VeskoDataStore->GetVanityItem(fallback);
}

void VanityController::EquipVanityItem(const Data::VanityItem& item) {
  // Avatars are stored as a serialized provider through User, not as a plain item id under the key
  // for their type.
  if (item.Type == EVanityItemType::Avatar) {
    User::SetEquippedAvatarProvider(VanityItemAvatarProvider(item.UniqueId));
    return;
  }
  if (!PersistentStorage::Handler()) {
    M::LogError(kLogChannel, "EquipVanityItem: no persistent storage");
    return;
  }
  // The lock is not tested when writing. GetEquippedItemOfType tests type and lock on reading and
  // uses the default if either fails.
  PersistentStorage::SetString(GetStorageKeyForType(item.Type), item.UniqueId);
}

// [SECTION] Case-file locks and rewards

bool VanityController::CanBeEquipped(const Data::VanityItem& vanityItem) const {
  return !IsLockedByCaseFile(vanityItem);
}

// The three case-file reward kinds are tried in turn, and an item of none of them is free. A wrong
// number of parameters counts as locked, so broken data does not give an item away.
bool VanityController::IsLockedByCaseFile(const Data::VanityItem& item) const {
  const auto& parameters = item.UnlockedByParameters;
  if (item.IsRewardForCompletingCaseFilePage()) {
    if (!HasParameterCount(item.UniqueId, parameters, 2, Data::VanityItem::kUnlockedByCaseFilePageComplete))
      return true;
    // The first parameter is the case file id, the second the page name, compared as text with the
    // enum member's name.
    return !_IsCaseFilePageComplete(parameters[0], parameters[1]);
  }
  if (item.IsRewardForCompletingFullCaseFile()) {
    if (!HasParameterCount(item.UniqueId, parameters, 1, Data::VanityItem::kUnlockedByCaseFileComplete)) return true;
    return !_IsCaseFileComplete(parameters[0]);
  }
  if (item.IsRewardForOpeningCaseFile()) {
    // An unknown or unavailable case file leaves it free; an available one is open.
    return !HasParameterCount(item.UniqueId, parameters, 1, Data::VanityItem::kUnlockedByCaseFileOpened);
  }
  return false;
}

bool VanityController::IsLockedByCaseFile(const DataStore::Token& token) const {
  // Only the suspect-complete kind can lock a token; other unlock kinds are reported as not locked
  // by a case file.
  if (token.UnlockedBy != DataStore::Token::kUnlockedByCaseFileSuspectComplete) return false;
  const std::string suspectId = token.UnlockedByParameters.empty() ? std::string() : token.UnlockedByParameters[0];
  // The token's theme id serves as the case file id when its pages are searched.
  return !_IsSuspectPageComplete(token.ThemeId, suspectId);
}

bool VanityController::_IsCaseFilePageComplete(const std::string& caseFileId, const std::string& pageName) const {
  if (!m_CaseFiles) return false;
  // Several pages can share one name, as the Suspects pages do, so the loop goes on after a match
  // and one page with covered entries is enough to answer false.
  for (const SCaseFilePage& page : m_CaseFiles->GetCaseFilePages(caseFileId)) {
    if (Engine::Json::EnumToString(page.Page) != pageName) continue;
    if (!m_CaseFiles->AreAllPageVirisUncovered(caseFileId, page)) return false;
  }
  return true;
}

bool VanityController::_IsCaseFileComplete(const std::string& caseFileId) const {
  // Without case-file progress the answer is false, which keeps the reward locked.
  return m_CaseFiles && m_CaseFiles->AllTasksCompletedForCaseFile(caseFileId);
}

bool VanityController::_IsSuspectPageComplete(const std::string& themeId, const std::string& suspectId) const {
  if (m_CaseFiles) {
    // Suspects pages are told apart by their ExtraData, which holds the suspect id. The first page
    // that matches decides the result.
    for (const SCaseFilePage& page : m_CaseFiles->GetCaseFilePages(themeId))
      if (page.Page == ECaseFilePage::Suspects && page.ExtraData == suspectId)
        return m_CaseFiles->AreAllPageVirisUncovered(themeId, page);
  }
  // Also reached when there is no case-file progress at all; false then keeps the token locked.
  M::LogError(kLogChannel, "Could not find a page for the suspect token " + suspectId);
  return false;
}

std::shared_ptr<Data::VanityItem> VanityController::GetVanityItemReward(const std::string& caseFileId,
                                                                        ECaseFilePage page) const {
  if (!m_VeskoDataStore) return nullptr;
  const auto pack = m_VeskoDataStore->GetVanityPackByCaseFileId(caseFileId);
  if (!pack) {
    M::LogError(kLogChannel, "No vanity pack found for theme " + caseFileId);
    return nullptr;
  }
  for (const auto& item : m_VeskoDataStore->GetItemsInVanityPack(pack->UniqueId)) {
    // Page rewards carry two parameters, so this both skips other items and makes reading the
    // second one valid. The pack was already chosen by case file, so the first one is not
    // compared.
    if (item->UnlockedByParameters.size() != 2) continue;
    const auto parsed = Engine::Json::EnumParse<ECaseFilePage>(item->UnlockedByParameters[1]);
    // Member names only: a number is no page name here.
    if (parsed && *parsed == page && Engine::Json::EnumToString(*parsed) == item->UnlockedByParameters[1]) return item;
  }
  return nullptr;
}

std::shared_ptr<DataStore::Token> VanityController::GetRewardToken(const std::string& suspectId) const {
  if (!m_VeskoDataStore || !m_VeskoDataStore->HasMetadataOfType(DataStore::EVeskoDataType::Token)) return nullptr;
  // The first token in collection order wins. The empty check has to come before the index, since
  // a token may carry no parameters.
  for (const auto& token :
       m_VeskoDataStore->GetMetadataCollectionArray<DataStore::Token>(DataStore::EVeskoDataType::Token))
    if (token->UnlockedBy == DataStore::Token::kUnlockedByCaseFileSuspectComplete &&
        !token->UnlockedByParameters.empty() && token->UnlockedByParameters[0] == suspectId)
      return token;
  return nullptr;
}

std::shared_ptr<Data::VanityItem> VanityController::GetRewardForCaseFileCompletion(const std::string& caseFileId) const {
  if (!m_VeskoDataStore || !m_VeskoDataStore->HasMetadataOfType(DataStore::EVeskoDataType::VanityItem)) return nullptr;
  // Goes through the whole item collection instead of one pack, so a completion reward is found
  // whichever pack it belongs to.
  for (const auto& item :
       m_VeskoDataStore->GetMetadataCollectionArray<Data::VanityItem>(DataStore::EVeskoDataType::VanityItem))
    if (item->IsRewardForCompletingFullCaseFile() && !item->UnlockedByParameters.empty() &&
        item->UnlockedByParameters[0] == caseFileId)
      return item;
  return nullptr;
}

// Despite being const, this changes stored state: a reward that is returned is recorded as seen
// and saved. The next call for that case file gives null until ClearCaseFilesWithOpenRewards runs,
// so the caller should keep the result and not call this merely to peek.
std::shared_ptr<Data::VanityItem> VanityController::GetRewardForCaseFileOpened(const std::string& caseFileId) const {
  if (!m_VeskoDataStore) return nullptr;
  const auto pack = m_VeskoDataStore->GetVanityPackByCaseFileId(caseFileId);
  if (!pack) return nullptr;
  std::shared_ptr<Data::VanityItem> reward;
  for (const auto& item : m_VeskoDataStore->GetItemsInVanityPack(pack->UniqueId)) {
    if (item->VanityPackId == pack->UniqueId && item->IsRewardForOpeningCaseFile()) {
      reward = item;
      break;
    }
  }
  // The reward is looked up before anything is recorded, so a case file without an opening reward
  // never enters the seen list.
  if (!reward || !ShouldShowCaseFileOpenReward(caseFileId)) return nullptr;
  RegisterCaseFileWithRewardOpened(caseFileId);
  return reward;
}

// True while the case file is not in the seen list, which includes the case of missing storage.
bool VanityController::ShouldShowCaseFileOpenReward(const std::string& caseFileId) {
  const auto seen = List(NEW_EXTRA_CASE_FILE_OPEN_KEY);
  return std::find(seen.begin(), seen.end(), caseFileId) == seen.end();
}

void VanityController::RegisterCaseFileWithRewardOpened(const std::string& caseFileId) {
  if (!PersistentStorage::Handler()) return;
  // Append keeps ids distinct, so registering the same case file twice leaves one entry.
  Append(NEW_EXTRA_CASE_FILE_OPEN_KEY, {caseFileId});
  PersistentStorage::Save();
}

std::vector<std::string> VanityController::GetCaseFilesWithOpenRewardsSeen() {
  return List(NEW_EXTRA_CASE_FILE_OPEN_KEY);
}

void VanityController::ClearCaseFilesWithOpenRewards() {
  if (!PersistentStorage::Handler()) return;
  PersistentStorage::DeleteKey(NEW_EXTRA_CASE_FILE_OPEN_KEY);
  PersistentStorage::Save();
}

// [SECTION] Pictures

std::string VanityController::PictureBundle(const Data::VanityItem& item, const std::vector<std::string>& variations) {
  // Either of these two variations selects the shop bundle: an item with bundle "cards" is then
  // loaded from "cards_shop", otherwise from "cards".
  const bool shop = std::any_of(variations.begin(), variations.end(),
                                [](const std::string& v) { return v == "PickerOption" || v == "Preview"; });
  return shop ? item.AssetBundle + "_shop" : item.AssetBundle;
}

std::shared_ptr<Engine::Sprite> VanityController::GetVanityItemSprite(const Data::VanityItem& item,
                                                                      const std::string& contextTag,
                                                                      const std::vector<std::string>& variations) {
  // The host is fetched on each call, so one installed later takes effect with the next picture.
  IProgressionHost& host = ProgressionHost();
  const std::string bundle = PictureBundle(item, variations);
  if (item.Type == EVanityItemType::CardBack) {
    // Card backs get the application title as an extra last variation; a copy is needed because
    // the caller's list is const.
    std::vector<std::string> withTitle = variations;
    withTitle.push_back(host.AppTitle());
    return host.LoadVanityPicture(item, bundle, contextTag, withTitle);
  }
  // The platform avatar replaces the bundle picture for this unlock kind. Card backs have already
  // returned above, so they never take this route.
  if (item.UnlockedBy == Data::VanityItem::kUnlockedByOrbix) return host.PlatformAvatarPicture();
  return host.LoadVanityPicture(item, bundle, contextTag, variations);
}

// [SECTION] New items

std::vector<std::string> VanityController::GetVanityNotificationIDs() { return List(NEW_VANITY_ITEM_KEY); }

// Counts listed vanity items only; tokens have their own list and count.
int VanityController::GetProfileNotificationCount() const { return static_cast<int>(GetVanityNotificationIDs().size()); }

// Ids already listed are not added again, so the count does not grow when an item is announced
// twice.
void VanityController::AddNotificationsForVanityItems(const std::vector<std::string>& ids) {
  Append(NEW_VANITY_ITEM_KEY, ids);
}

void VanityController::RemoveNotificationsForAllVanityItems() {
  if (PersistentStorage::Handler()) PersistentStorage::DeleteKey(NEW_VANITY_ITEM_KEY);
}

std::vector<std::string> VanityController::GetTokenNotificationIDs() { return List(NEW_TOKEN_KEY); }

int VanityController::GetTokenNotificationCount() { return static_cast<int>(GetTokenNotificationIDs().size()); }

int VanityController::GetTokenNotificationCountForSuspect(const std::string& suspectId) const {
  if (!m_VeskoDataStore || !m_VeskoDataStore->HasMetadataOfType(DataStore::EVeskoDataType::Token)) return 0;
  // Read once before the loop so that storage is not queried for each token.
  const auto listed = GetTokenNotificationIDs();
  int count = 0;
  // Counting starts from the tokens in the content database, so a listed id that matches none of
  // them is ignored, although GetTokenNotificationCount still includes it.
  for (const auto& token :
       m_VeskoDataStore->GetMetadataCollectionArray<DataStore::Token>(DataStore::EVeskoDataType::Token))
    if (token->SuspectId == suspectId && std::find(listed.begin(), listed.end(), token->UniqueId) != listed.end())
      ++count;
  return count;
}

void VanityController::AddNotificationsForTokenItem(const std::vector<std::string>& ids) { Append(NEW_TOKEN_KEY, ids); }

void VanityController::RemoveNotificationsForToken(const std::string& tokenId) {
  if (!PersistentStorage::Handler()) return;
  auto list = PersistentStorage::GetStringArray(NEW_TOKEN_KEY);
  // Removes each occurrence of the id; an id that is not listed leaves the list as it was, and it
  // is written back either way.
  list.erase(std::remove(list.begin(), list.end(), tokenId), list.end());
  PersistentStorage::SetStringArray(NEW_TOKEN_KEY, list);
}

}  // namespace Vesko
