/*
 * Answers bundle loads through a path look-up that both Load and LoadAsync make first. The look-up
 * returns an empty path for every name, so both take their early exit and hand back a null bundle.
 * The grouping strategy, set by either constructor and possibly null, is read just by the pack
 * name helper, which the load path does not call.
 */
#include "core/unreached/resources/GoogleAssetPackAssetBundleLoader.h"

#include "core/resources/QztPlugin.h"
#include "core/resources/ResourceSystemSettings.h"

namespace Qzt::ResourceSystem {

GoogleAssetPackAssetBundleLoader::GoogleAssetPackAssetBundleLoader(ResourceSystemSettings& resourceSystemSettings)
    : DefaultAssetBundleLoader(""), m_AssetPackGroupingStrategy(resourceSystemSettings.GetAssetPackGroupingStrategy(false)) {}

GoogleAssetPackAssetBundleLoader::GoogleAssetPackAssetBundleLoader(
    std::shared_ptr<AssetPackGroupingStrategy> assetPackGroupingStrategy)
    : DefaultAssetBundleLoader(""), m_AssetPackGroupingStrategy(std::move(assetPackGroupingStrategy)) {}

void GoogleAssetPackAssetBundleLoader::Init(const std::string& platform) {
  // The qualified call runs AssetBundleLoader's Init directly, passing over any override in
  // DefaultAssetBundleLoader.
  AssetBundleLoader::Init(platform);
  QztPlugin::Log("ResourceSystem.GoogleAssetPackAssetBundleLoader", "Initializing JavaAssetPackManager...");
}

// A missing strategy is logged, not thrown, and the asset's own name then stands in as the pack
// name.
std::string GoogleAssetPackAssetBundleLoader::_GetAssetPackNameForAsset(const std::string& assetName) {
  if (!m_AssetPackGroupingStrategy) {
    QztPlugin::LogError("ResourceSystem.GoogleAssetPackLoader", "Asset pack grouping strategy was null");
    return assetName;
  }
  return m_AssetPackGroupingStrategy->GetAssetPackGroupForAsset(assetName);
}

std::pair<std::string, std::uint64_t> GoogleAssetPackAssetBundleLoader::_GetBundlePathAndOffset(const std::string&) {
  return {std::string(), 0};
}

std::shared_ptr<Engine::AssetBundle> GoogleAssetPackAssetBundleLoader::Load(const std::string& assetBundleName) {
  auto [path, offset] = _GetBundlePathAndOffset(assetBundleName);
  // Callers must expect null here; the file is opened only for a path that was found.
  if (path.empty()) return nullptr;
  // Bundles here are folders; a pack would hand over the folder it unpacked.
  (void)offset;
  return Engine::AssetBundle::LoadFromFile(path);
}

Engine::Task<std::shared_ptr<Engine::AssetBundle>> GoogleAssetPackAssetBundleLoader::LoadAsync(
    std::string assetBundleName) {
  auto [path, offset] = _GetBundlePathAndOffset(assetBundleName);
  (void)offset;
  // The caller still gets a task to wait on, and its result is null just as in Load.
  if (path.empty()) return Engine::Task<std::shared_ptr<Engine::AssetBundle>>::FromResult(nullptr);
  return Engine::AssetBundle::LoadFromFileAsync(path);
}

}  // namespace Qzt::ResourceSystem
