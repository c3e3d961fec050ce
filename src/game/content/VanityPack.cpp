/*
 * Resolves a pack's display name by trying its own key, then its theme, then its extra case file,
 * and last its id.
 */
#include "game/content/VanityPack.h"

#include "game/content/ExtraCaseFile.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/utils/ULocalization.h"

namespace Vesko::Data {

std::string VanityPack::GetDisplayName(const DataStore::VeskoDataStore& dataStore) const {
  if (!LocKey.empty()) return U::GetLocalization(LocKey);
  if (!ThemeId.empty()) {
    // An unknown theme id gives null, and the search goes on to the extra case file.
    if (auto theme = dataStore.GetThemeById(ThemeId)) return U::GetLocalization(theme->GetLocalisationKey());
  }
  // The lookup is tried only when the store has records of this type at all.
  if (!ExtraCaseFileId.empty() && dataStore.HasMetadataOfType(DataStore::EVeskoDataType::ExtraCaseFile)) {
    if (auto caseFile =
            dataStore.GetMetadata<DataStore::ExtraCaseFile>(DataStore::EVeskoDataType::ExtraCaseFile, ExtraCaseFileId)) {
      return U::GetLocalization(caseFile->GetLocalisationKey());
    }
  }
  return UniqueId;
}

}  // namespace Vesko::Data
