/*
 * Supplies the hooks that CatalogAssetBundleLoader leaves to its subclasses, with content packs
 * keyed by int. Both content pack hooks give a null bundle, whatever the name or index.
 */
#include "core/unreached/resources/SwitchAssetBundleLoader.h"

#include "core/resources/ResourceSystemSettings.h"

namespace Qzt::ResourceSystem {

SwitchAssetBundleLoader::SwitchAssetBundleLoader(
    std::shared_ptr<DownloadableContentCatalog<int>> downloadableContentCatalog)
    : CatalogAssetBundleLoader<int>(std::move(downloadableContentCatalog)) {}

SwitchAssetBundleLoader::SwitchAssetBundleLoader(ResourceSystemSettings& resourceSystemSettings)
    : CatalogAssetBundleLoader<int>(resourceSystemSettings.GetSwitchDownloadableContentCatalog(false)) {}

// Goes straight to AssetBundleLoader's Init, so any override in CatalogAssetBundleLoader is passed
// over.
void SwitchAssetBundleLoader::Init(const std::string& platform) { AssetBundleLoader::Init(platform); }

// True for any name without a look at the catalogue, so it does not promise that a load gives a
// bundle.
bool SwitchAssetBundleLoader::IsAssetBundleAvailable(const std::string&) { return true; }

std::shared_ptr<Engine::AssetBundle> SwitchAssetBundleLoader::_LoadDownloadableContent(const std::string&, int) {
  return nullptr;
}

Engine::Task<std::shared_ptr<Engine::AssetBundle>> SwitchAssetBundleLoader::_LoadDownloadableContentAsync(
    const std::string&, int) {
  // The task is real and only its result is null.
  return Engine::Task<std::shared_ptr<Engine::AssetBundle>>::FromResult(nullptr);
}

}  // namespace Qzt::ResourceSystem
