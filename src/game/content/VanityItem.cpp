/*
 * Reads an item's unlock parameters as a case file id and a page, and turns its kind into a
 * storage key.
 */
#include "game/content/VanityItem.h"

namespace Vesko::Data {

std::string VanityItem::GetCaseFileId() const {
  if (!IsACaseFileReward() || UnlockedByParameters.empty()) return {};
  return UnlockedByParameters.front();
}

bool VanityItem::TryGetCaseFilePage(DataStore::ECaseFilePage& page) const {
  // The output is set before any check, so after a false return it holds Case.
  page = DataStore::ECaseFilePage::Case;
  if (UnlockedByParameters.size() != 2) return false;
  auto parsed = Engine::Json::EnumParse<DataStore::ECaseFilePage>(UnlockedByParameters[1]);
  // A number is accepted only when it names a page.
  if (!parsed || !Engine::Json::EnumName(*parsed)) return false;
  page = *parsed;
  return true;
}

std::string VanityItem::GetStorageKey() const { return DataStore::VanityStorageKey(Type); }

}  // namespace Vesko::Data
