/*
 * Turns a bundle name into a file path and opens it through Engine::AssetBundle, at once or as a
 * coroutine. Only the asynchronous route takes the per-name lock; Load neither waits for it nor
 * holds it.
 */
#include "core/resources/DefaultAssetBundleLoader.h"

#include "engine/core/Application.h"

namespace Qzt::ResourceSystem {

DefaultAssetBundleLoader::DefaultAssetBundleLoader(std::string assetBundlesBasePath)
    : m_AssetBundlesBasePath(assetBundlesBasePath.empty() ? Engine::Application::StreamingAssetsPath()
                                                          : std::move(assetBundlesBasePath)) {}

std::string DefaultAssetBundleLoader::BundlePath(const std::string& assetBundleName) const {
  return m_AssetBundlesBasePath + "/" + m_Platform + "/" + assetBundleName;
}

std::shared_ptr<Engine::AssetBundle> DefaultAssetBundleLoader::Load(const std::string& assetBundleName) {
  return Engine::AssetBundle::LoadFromFile(BundlePath(assetBundleName));
}

Engine::Task<std::shared_ptr<Engine::AssetBundle>> DefaultAssetBundleLoader::LoadAsync(std::string assetBundleName) {
  // The releaser must stay a named local: it holds the lock across the second await until the
  // coroutine ends. A discarded temporary would release it before the file is opened.
  Engine::AsyncLock::Releaser hold = co_await m_Semaphores.Acquire(assetBundleName);
  std::shared_ptr<Engine::AssetBundle> bundle =
      co_await Engine::AssetBundle::LoadFromFileAsync(BundlePath(assetBundleName));
  co_return bundle;
}

bool DefaultAssetBundleLoader::IsAssetBundleAvailable(const std::string&) { return true; }

}  // namespace Qzt::ResourceSystem
