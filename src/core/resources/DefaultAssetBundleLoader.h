#pragma once
// DefaultAssetBundleLoader: bundles from folders,
//   <base path>/<platform>/<bundle name>
// the base path being the streaming-assets folder unless one is given.
// Asynchronous opens of one name run one after another.

#include <memory>
#include <string>

#include "core/resources/AssetBundleLoader.h"
#include "core/resources/LockMap.h"

namespace Qzt::ResourceSystem {

class DefaultAssetBundleLoader : public AssetBundleLoader {
public:
  explicit DefaultAssetBundleLoader(std::string assetBundlesBasePath = "");

  std::shared_ptr<Engine::AssetBundle> Load(const std::string& assetBundleName) override;
  Engine::Task<std::shared_ptr<Engine::AssetBundle>> LoadAsync(std::string assetBundleName) override;
  bool IsAssetBundleAvailable(const std::string& assetBundleName) override;

  const std::string& basePath() const { return m_AssetBundlesBasePath; }
  std::string BundlePath(const std::string& assetBundleName) const;

protected:
  LockMap m_Semaphores{"DefaultAssetBundleLoader"};
  std::string m_AssetBundlesBasePath;
};

}  // namespace Qzt::ResourceSystem
