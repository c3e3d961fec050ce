#pragma once
// The cosmetics controller as the content database, the cosmetic records
// and the seats see it: the storage key of each kind of item, whether an
// item may be equipped, and the item equipped on this device. The case-file
// progression that unlocks rewards arrives with the progression subsystem;
// until it is wired in, this is the seam: case-file rewards count as locked
// and every other item as unlocked.

#include <memory>
#include <string>

#include "game/content/EVanityItemType.h"
#include "game/host/IVanityRules.h"

namespace Vesko::Data {
class VanityItem;
}
namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko {

class VanityController : public Host::IVanityRules {
public:
  static constexpr const char* kLogChannel = "VanityController";

  // Without a content database only the storage keys and unlock rules work.
  explicit VanityController(std::shared_ptr<const DataStore::VeskoDataStore> dataStore = nullptr)
      : m_DataStore(std::move(dataStore)) {}
  ~VanityController() override = default;

  void SetDataStore(std::shared_ptr<const DataStore::VeskoDataStore> dataStore) { m_DataStore = std::move(dataStore); }

  // The item of the kind equipped on this device (persistent storage under
  // the kind's key); the kind's default item when nothing usable is stored.
  // Null only without a content database.
  virtual std::shared_ptr<Data::VanityItem> GetEquippedItemOfType(DataStore::EVanityItemType type) const;
  // Stores the item under its kind's key (and saves); false (logged) for an
  // item that may not be equipped.
  virtual bool EquipItem(const Data::VanityItem& item);
  // The cosmetic items unlocked and not yet seen on the profile screen; none
  // until the case files unlock any.
  virtual int GetProfileNotificationCount() const { return 0; }
  // The content's default item id of the kind.
  std::string GetDefaultItemIdOfType(DataStore::EVanityItemType type) const;

  // "equipped_vanity_..." of the kind; throws std::invalid_argument for a
  // value that names no kind.
  static std::string GetStorageKeyForType(DataStore::EVanityItemType type);

  // True unless the item is still locked by case-file progress. A case-file
  // reward whose parameter list has the wrong length is logged and locked.
  bool CanBeEquipped(const Data::VanityItem& vanityItem) const override;
  // True while a page-completion reward is still locked.
  bool IsLockedByCaseFile(const Data::VanityItem& item) const override;

protected:
  // Progress questions the progression subsystem answers; locked until then.
  virtual bool _IsCaseFilePageComplete(const std::string& caseFileId, const std::string& pageName) const;
  virtual bool _IsCaseFileComplete(const std::string& caseFileId) const;
  virtual bool _IsExtraCaseFileOpen(const std::string& extraCaseFileId) const;

  std::shared_ptr<const DataStore::VeskoDataStore> m_DataStore;
};

}  // namespace Vesko
