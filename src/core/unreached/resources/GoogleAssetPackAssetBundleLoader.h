#pragma once
// GoogleAssetPackAssetBundleLoader: bundles inside Android asset packs, the
// pack of a bundle named by a grouping strategy. Locating a bundle inside an
// installed pack is not available on this build (_GetBundlePathAndOffset
// finds nothing), so this loader opens no bundle.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/resources/AssetPackGroupingStrategy.h"
#include "core/resources/DefaultAssetBundleLoader.h"

namespace Qzt::ResourceSystem {

class ResourceSystemSettings;

class GoogleAssetPackAssetBundleLoader : public DefaultAssetBundleLoader {
public:
  // The strategy the settings name (none when they name none).
  explicit GoogleAssetPackAssetBundleLoader(ResourceSystemSettings& resourceSystemSettings);
  explicit GoogleAssetPackAssetBundleLoader(std::shared_ptr<AssetPackGroupingStrategy> assetPackGroupingStrategy);

  void Init(const std::string& platform) override;
  std::shared_ptr<Engine::AssetBundle> Load(const std::string& assetBundleName) override;
  Engine::Task<std::shared_ptr<Engine::AssetBundle>> LoadAsync(std::string assetBundleName) override;

  const std::shared_ptr<AssetPackGroupingStrategy>& strategy() const { return m_AssetPackGroupingStrategy; }

private:
  std::string _GetAssetPackNameForAsset(const std::string& assetName);
  // The pack file holding the bundle and the bundle's byte offset in it;
  // an empty path when it is not found.
  std::pair<std::string, std::uint64_t> _GetBundlePathAndOffset(const std::string& assetBundleName);
  // Tests reach the private helpers through this seam, which only they define.
  friend struct GoogleAssetPackAssetBundleLoaderTestSeam;

  std::shared_ptr<AssetPackGroupingStrategy> m_AssetPackGroupingStrategy;
};

}  // namespace Qzt::ResourceSystem
