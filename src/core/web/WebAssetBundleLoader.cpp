/*
 * Turns a bundle name into a URL, has the web cache supply an unpacked folder for it and opens
 * that folder. Init must run before the first load unless a base URL was given at construction,
 * because UrlFor only joins the stored parts. Loads of one name run in turn, and the cancellation
 * token is shared by them all.
 */
#include "core/web/WebAssetBundleLoader.h"

#include <optional>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/net/WebBundleCache.h"

namespace Qzt::ResourceSystem {

WebAssetBundleLoader::WebAssetBundleLoader(std::string assetBundleSuffix, std::uint32_t assetBundleVersion)
    : m_AssetBundleSuffix(std::move(assetBundleSuffix)), m_AssetBundleVersion(assetBundleVersion) {}

// The second argument ends up as the suffix: UrlFor puts it after the bundle name.
WebAssetBundleLoader::WebAssetBundleLoader(std::string assetBundleBaseUrl, std::string assetBundlePrefix,
                                           std::uint32_t assetBundleVersion)
    : WebAssetBundleLoader(std::move(assetBundlePrefix), assetBundleVersion) {
  m_AssetBundleBaseUrl = std::move(assetBundleBaseUrl);
}

void WebAssetBundleLoader::Init(const std::string& platform) {
  AssetBundleLoader::Init(platform);
  if (m_AssetBundleBaseUrl.empty()) {
    std::string location = Engine::Application::StreamingAssetsPath();
    // On the desktop the streaming-assets location is a folder, not a URL.
    if (location.find("://") == std::string::npos) location = "file://" + location;
    m_AssetBundleBaseUrl = location + "/" + platform;
  }
}

std::string WebAssetBundleLoader::UrlFor(const std::string& assetBundleName) const {
  return m_AssetBundleBaseUrl + "/" + assetBundleName + m_AssetBundleSuffix;
}

std::shared_ptr<Engine::AssetBundle> WebAssetBundleLoader::Load(const std::string&) { return nullptr; }

Engine::Task<std::shared_ptr<Engine::AssetBundle>> WebAssetBundleLoader::LoadAsync(std::string assetBundleName) {
  // Held until the coroutine ends, so a second load of the same name waits and can then use the
  // cached folder.
  Engine::AsyncLock::Releaser hold = co_await m_Semaphores.Acquire(assetBundleName);
  const std::string url = UrlFor(assetBundleName);
  // Checked after the wait for the lock, since the token may be canceled meanwhile.
  m_Cancellation.ThrowIfCancellationRequested();
  std::optional<std::string> folder =
      co_await Engine::Net::WebBundleCache::Fetch(url, m_AssetBundleVersion, m_Cancellation);
  if (!folder) throw std::runtime_error("The asset bundle " + url + " could not be downloaded");
  std::shared_ptr<Engine::AssetBundle> bundle = co_await Engine::AssetBundle::LoadFromFileAsync(*folder);
  co_return bundle;
}

// Answers without asking the server; a bundle that cannot be fetched shows up as a failure of
// LoadAsync.
bool WebAssetBundleLoader::IsAssetBundleAvailable(const std::string&) { return true; }

}  // namespace Qzt::ResourceSystem
