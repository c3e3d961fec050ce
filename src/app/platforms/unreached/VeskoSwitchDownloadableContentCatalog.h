#pragma once
// The handheld console's add-on content catalogue: which asset bundles come
// from add-on content, by the index the content database gives them. The
// resource settings name the class and create it by that name (Register
// makes it known); it answers only once it has the content database, and
// before that no bundle is add-on content.

#include <map>
#include <memory>
#include <string>

#include "core/resources/DownloadableContentCatalog.h"

namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko {

class VeskoSwitchDownloadableContentCatalog : public Qzt::ResourceSystem::DownloadableContentCatalog<int> {
public:
  static constexpr const char* kModule = "Vesko";
  static constexpr const char* kClassName = "VeskoSwitchDownloadableContentCatalog";

  // Makes the class creatable by kClassName from the module kModule.
  static void Register();

  void SetDataStore(std::shared_ptr<const DataStore::VeskoDataStore> dataStore);

  bool AssetBundleExistsInCatalog(const std::string& assetBundleName) override;
  // 0 (no add-on content) without a content database.
  int GetAssetBundleCatalogIdentifier(const std::string& assetBundleName) override;
  // Always a new, empty map: the packages' descriptions come from the console.
  std::map<int, SDownloadableContent> GetCatalog() override;

private:
  std::shared_ptr<const DataStore::VeskoDataStore> m_DataStore;
};

}  // namespace Vesko
