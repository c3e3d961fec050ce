/*
 * Tells whether an asset bundle is add-on content by asking the content database for its index,
 * where 0 means it is not. Both lookups go through the same query, so they follow one rule.
 */
#include "app/platforms/unreached/VeskoSwitchDownloadableContentCatalog.h"

#include "core/resources/ModuleClassRegistry.h"
#include "game/content/VeskoDataStore.h"

namespace Vesko {

void VeskoSwitchDownloadableContentCatalog::Register() {
  Qzt::ResourceSystem::ModuleClassRegistry::Register<Qzt::ResourceSystem::DownloadableContentCatalog<int>,
                                                     VeskoSwitchDownloadableContentCatalog>(kModule, kClassName);
}

void VeskoSwitchDownloadableContentCatalog::SetDataStore(std::shared_ptr<const DataStore::VeskoDataStore> dataStore) {
  // Shares ownership, so the database stays alive while the catalogue holds it. Passing null puts
  // the lookups back to 0.
  m_DataStore = std::move(dataStore);
}

bool VeskoSwitchDownloadableContentCatalog::AssetBundleExistsInCatalog(const std::string& assetBundleName) {
  // An index of 3 gives true and 0 gives false.
  return GetAssetBundleCatalogIdentifier(assetBundleName) != 0;
}

int VeskoSwitchDownloadableContentCatalog::GetAssetBundleCatalogIdentifier(const std::string& assetBundleName) {
  return m_DataStore ? m_DataStore->GetAssetBundleAocIndex(assetBundleName) : 0;
}

std::map<int, VeskoSwitchDownloadableContentCatalog::SDownloadableContent>
VeskoSwitchDownloadableContentCatalog::GetCatalog() {
  return {};
}

}  // namespace Vesko
