#pragma once
// The cosmetics controller as the content database and the cosmetic records
// see it: the storage key of each kind of item, and whether an item may be
// equipped. The case-file progression that unlocks rewards arrives with the
// progression subsystem; until it is wired in, this is the seam: case-file
// rewards count as locked and every other item as unlocked.

#include <string>

#include "game/content/EVanityItemType.h"

namespace Vesko::Data {
class VanityItem;
}

namespace Vesko {

class VanityController {
public:
  virtual ~VanityController() = default;

  // "equipped_vanity_..." of the kind; throws std::invalid_argument for a
  // value that names no kind.
  static std::string GetStorageKeyForType(DataStore::EVanityItemType type);

  // True unless the item is still locked by case-file progress. A case-file
  // reward whose parameter list has the wrong length is logged and locked.
  virtual bool CanBeEquipped(const Data::VanityItem& vanityItem) const;
  // True while a page-completion reward is still locked.
  virtual bool IsLockedByCaseFile(const Data::VanityItem& item) const;

protected:
  // Progress questions the progression subsystem answers; locked until then.
  virtual bool _IsCaseFilePageComplete(const std::string& caseFileId, const std::string& pageName) const;
  virtual bool _IsCaseFileComplete(const std::string& caseFileId) const;
  virtual bool _IsExtraCaseFileOpen(const std::string& extraCaseFileId) const;
};

}  // namespace Vesko
