#pragma once
// WebAssetBundleLoader: bundles downloaded by URL,
//   <base URL>/<bundle name><suffix>
// through the engine's web bundle cache: a bundle is downloaded once per URL
// and cache version, unpacked on disk, and later loads (in this run or the
// next) open the cached folder. The base URL defaults to the
// streaming-assets location followed by "/" and the platform. Bundles cannot
// be opened synchronously: Load gives null, so a handler using this loader
// is built without the manifest and opens collections asynchronously.

#include <cstdint>
#include <memory>
#include <string>

#include "core/resources/AssetBundleLoader.h"
#include "core/resources/LockMap.h"
#include "engine/async/CancellationToken.h"

namespace Qzt::ResourceSystem {

class WebAssetBundleLoader : public AssetBundleLoader {
public:
  explicit WebAssetBundleLoader(std::string assetBundleSuffix = ".bundle", std::uint32_t assetBundleVersion = 1);
  WebAssetBundleLoader(std::string assetBundleBaseUrl, std::string assetBundlePrefix,
                       std::uint32_t assetBundleVersion = 1);

  void Init(const std::string& platform) override;
  std::shared_ptr<Engine::AssetBundle> Load(const std::string& assetBundleName) override;
  // Fails (with the reason logged by the cache) when the download fails;
  // ends canceled when the loader's token is canceled.
  Engine::Task<std::shared_ptr<Engine::AssetBundle>> LoadAsync(std::string assetBundleName) override;
  bool IsAssetBundleAvailable(const std::string& assetBundleName) override;

  std::string UrlFor(const std::string& assetBundleName) const;
  const std::string& baseUrl() const { return m_AssetBundleBaseUrl; }
  const std::string& suffix() const { return m_AssetBundleSuffix; }
  std::uint32_t version() const { return m_AssetBundleVersion; }
  // Cancels downloads in flight and refuses new ones once canceled.
  void SetCancellationToken(Engine::CancellationToken token) { m_Cancellation = std::move(token); }

private:
  std::string m_AssetBundleBaseUrl;
  std::string m_AssetBundleSuffix;
  std::uint32_t m_AssetBundleVersion = 1;
  LockMap m_Semaphores{"WebAssetBundleLoader"};
  Engine::CancellationToken m_Cancellation;
};

}  // namespace Qzt::ResourceSystem
