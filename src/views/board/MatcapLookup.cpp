/*
 * Turns a theme into the matcap texture its models wear. The theme id becomes a lookup key and
 * sometimes a fallback key, the keys are tried in turn against the content records, and the first
 * record found has its texture loaded. Nothing is kept between calls, so each call searches and
 * loads anew.
 */
#include "views/board/MatcapLookup.h"

#include "app/ResourceManager.h"
#include "core/logging/M.h"
#include "engine/assets/Texture2D.h"
#include "game/content/ExtraCaseFile.h"
#include "game/content/MatCap.h"
#include "game/content/VeskoDataStore.h"
#include "progression/CaseFiles.h"

namespace Vesko::View {

namespace {

std::shared_ptr<Engine::Texture2D> Load(const DataStore::MatCap& matcap) {
  return ResourceManager::LoadGameAssetResource<Engine::Texture2D>(matcap, DataStore::EGameAssetKind::ModelTexture, "",
                                                                   "ingame");
}

}  // namespace

std::shared_ptr<Engine::Texture2D> MatCapToApply(const DataStore::VeskoDataStore& dataStore,
                                                 const std::string& reference,
                                                 const std::optional<std::string>& fallback) {
  std::string tried = reference;
  // Only a missing record leads on to the fallback. Once a record is found, the result of its load
  // is returned as it is, without trying the other key.
  if (auto matcap = dataStore.GetMatCapConfiguration(reference)) return Load(*matcap);
  if (fallback) {
    tried = *fallback;
    if (auto matcap = dataStore.GetMatCapConfiguration(*fallback)) return Load(*matcap);
  }
  // Logged under the content database's channel, where this lookup lived.
  QztLogger::M::LogError(DataStore::VeskoDataStore::kLogChannel, "Failed to get matcap: " + tried);
  return nullptr;
}

MatcapReference GetMatcapReference(const std::string& themeId, const std::optional<std::string>& suffix,
                                   const CaseFiles* caseFiles) {
  // A suffix that is given but empty still adds the underscore.
  const std::string suffixPart = suffix ? "_" + *suffix : std::string();
  const std::shared_ptr<DataStore::ExtraCaseFile> caseFile =
      caseFiles ? caseFiles->GetActiveTimeLimitedExtraCaseFileForTheme(themeId) : nullptr;
  // Both keys carry the suffix: case file "cf" running for theme "t1" with suffix "x" gives lookup
  // "cf_x" and fallback "t1_x", so the bare "t1" is not tried.
  if (caseFile) return {caseFile->CaseFileId + suffixPart, themeId + suffixPart};
  return {themeId + suffixPart, std::nullopt};
}

std::shared_ptr<Engine::Texture2D> ThemeMatcapToApply(const std::string& themeId,
                                                      const DataStore::VeskoDataStore& dataStore,
                                                      const CaseFiles* caseFiles,
                                                      const std::optional<std::string>& suffix) {
  const MatcapReference reference = GetMatcapReference(themeId, suffix, caseFiles);
  return MatCapToApply(dataStore, reference.lookup, reference.fallback);
}

}  // namespace Vesko::View
