#pragma once
// The player's cosmetics: the item equipped of each kind, the case-file
// locks on rewards (a page's, a whole case file's, a suspect's token), the
// reward of each page, case file and extra-case-file opening, the items'
// pictures, and the new-item badges of the profile and token screens. Every
// other item the content offers is free to use.

#include <memory>
#include <string>
#include <vector>

#include "game/content/ECaseFilePage.h"
#include "game/content/EVanityItemType.h"
#include "game/host/IVanityRules.h"

namespace Engine {
class Sprite;
}
namespace Vesko::Data {
class VanityItem;
}
namespace Vesko::DataStore {
class Token;
class VeskoDataStore;
}  // namespace Vesko::DataStore

namespace Vesko {

class CaseFiles;

class VanityController : public Host::IVanityRules {
public:
  static constexpr const char* kLogChannel = "VanityController";
  static constexpr const char* DEFAULT_AVATAR = "BaseAvatar";
  static constexpr const char* DEFAULT_CARDBACK = "BaseCardBack";
  static constexpr const char* DEFAULT_VIRISHEET = "BaseViriSheet";
  static constexpr const char* DEFAULT_DICE = "BaseDice";
  static constexpr const char* NEW_VANITY_ITEM_KEY = "NEW_VANITY_ITEMS";
  static constexpr const char* NEW_TOKEN_KEY = "NEW_TOKENS";
  static constexpr const char* NEW_EXTRA_CASE_FILE_OPEN_KEY = "NEW_EXTRA_CASE_FILE_OPEN_KEY";
  static constexpr const char* kNewVanityItemsKey = NEW_VANITY_ITEM_KEY;

  // Without a content database only the storage keys and the lists work;
  // without case files every case-file reward is locked.
  explicit VanityController(std::shared_ptr<const DataStore::VeskoDataStore> dataStore = nullptr,
                            std::shared_ptr<const CaseFiles> caseFiles = nullptr)
      : m_VeskoDataStore(std::move(dataStore)), m_CaseFiles(std::move(caseFiles)) {}
  ~VanityController() override = default;

  void Init(std::shared_ptr<const DataStore::VeskoDataStore> dataStore) { m_VeskoDataStore = std::move(dataStore); }
  void SetDataStore(std::shared_ptr<const DataStore::VeskoDataStore> dataStore) { Init(std::move(dataStore)); }
  void SetCaseFiles(std::shared_ptr<const CaseFiles> caseFiles) { m_CaseFiles = std::move(caseFiles); }

  // [SECTION] Equipped items
  // Both throw std::invalid_argument for a value that names no kind.
  static std::string GetStorageKeyForType(DataStore::EVanityItemType type);
  static std::string GetDefaultItemIdForType(DataStore::EVanityItemType type);
  // The content's default item id of the kind.
  std::string GetDefaultItemIdOfType(DataStore::EVanityItemType type) const;
  // The stored item of the kind; the default item when the content has no
  // such item of that kind. Null only without a content database.
  virtual std::shared_ptr<Data::VanityItem> GetEquippedItemOfType(DataStore::EVanityItemType type) const;
  // An avatar becomes the equipped avatar provider; any other kind is
  // stored under its kind's key. Nothing is saved: callers save.
  static void EquipVanityItem(const Data::VanityItem& item);

  // [SECTION] Case-file locks and rewards
  bool CanBeEquipped(const Data::VanityItem& vanityItem) const override;
  bool IsLockedByCaseFile(const Data::VanityItem& item) const override;
  bool IsLockedByCaseFile(const DataStore::Token& token) const;
  std::shared_ptr<Data::VanityItem> GetVanityItemReward(const std::string& caseFileId,
                                                        DataStore::ECaseFilePage page) const;
  std::shared_ptr<DataStore::Token> GetRewardToken(const std::string& suspectId) const;
  std::shared_ptr<Data::VanityItem> GetRewardForCaseFileCompletion(const std::string& caseFileId) const;
  // The opening reward of the case file, handed out once per device.
  std::shared_ptr<Data::VanityItem> GetRewardForCaseFileOpened(const std::string& caseFileId) const;
  static bool ShouldShowCaseFileOpenReward(const std::string& caseFileId);
  // Both save the local storage.
  static void RegisterCaseFileWithRewardOpened(const std::string& caseFileId);
  static std::vector<std::string> GetCaseFilesWithOpenRewardsSeen();
  static void ClearCaseFilesWithOpenRewards();

  // [SECTION] Pictures
  // Picker and preview pictures come from the bundle's "_shop" variant;
  // an "Orbix" item shows the platform's picture of the player.
  static std::string PictureBundle(const Data::VanityItem& item, const std::vector<std::string>& variations);
  static std::shared_ptr<Engine::Sprite> GetVanityItemSprite(const Data::VanityItem& item,
                                                             const std::string& contextTag,
                                                             const std::vector<std::string>& variations);

  // [SECTION] New items (kept until the next save)
  static std::vector<std::string> GetVanityNotificationIDs();
  virtual int GetProfileNotificationCount() const;
  // Appends the ids not listed yet, in their order of first appearance.
  static void AddNotificationsForVanityItems(const std::vector<std::string>& ids);
  static void RemoveNotificationsForAllVanityItems();
  static std::vector<std::string> GetTokenNotificationIDs();
  static int GetTokenNotificationCount();
  int GetTokenNotificationCountForSuspect(const std::string& suspectId) const;
  static void AddNotificationsForTokenItem(const std::vector<std::string>& ids);
  static void RemoveNotificationsForToken(const std::string& tokenId);

protected:
  // Progress questions answered by the case files; locked without them.
  virtual bool _IsCaseFilePageComplete(const std::string& caseFileId, const std::string& pageName) const;
  virtual bool _IsCaseFileComplete(const std::string& caseFileId) const;
  virtual bool _IsSuspectPageComplete(const std::string& themeId, const std::string& suspectId) const;

  std::shared_ptr<const DataStore::VeskoDataStore> m_VeskoDataStore;
  std::shared_ptr<const CaseFiles> m_CaseFiles;
};

}  // namespace Vesko
