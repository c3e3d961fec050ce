#pragma once
// SwitchAssetBundleLoader: the console form of the catalogue loader, its
// content packs keyed by index. Opening a bundle from a content pack is not
// available on this build: such bundles give null; the others come from
// files.

#include <memory>

#include "core/resources/CatalogAssetBundleLoader.h"
#include "core/resources/LockMap.h"

namespace Qzt::ResourceSystem {

class ResourceSystemSettings;

class SwitchAssetBundleLoader : public CatalogAssetBundleLoader<int> {
public:
  explicit SwitchAssetBundleLoader(std::shared_ptr<DownloadableContentCatalog<int>> downloadableContentCatalog);
  // The catalogue the settings name (none when they name none).
  explicit SwitchAssetBundleLoader(ResourceSystemSettings& resourceSystemSettings);

  void Init(const std::string& platform) override;
  bool IsAssetBundleAvailable(const std::string& assetBundleName) override;

protected:
  std::shared_ptr<Engine::AssetBundle> _LoadDownloadableContent(const std::string& assetBundleName,
                                                                int dlcId) override;
  Engine::Task<std::shared_ptr<Engine::AssetBundle>> _LoadDownloadableContentAsync(const std::string& assetBundleName,
                                                                                   int dlcId) override;

private:
  LockMap m_SwitchSemaphores{"SwitchAssetBundleLoader"};
};

}  // namespace Qzt::ResourceSystem
