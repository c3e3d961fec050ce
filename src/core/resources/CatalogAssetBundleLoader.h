/*
 * Chooses between two sources, bundle by bundle. Load and LoadAsync ask the shared catalogue
 * whether it lists the name; if so, they fetch the identifier of its pack and hand both to the
 * pure virtual download hooks, which a derived class supplies. Otherwise they fall back to the
 * inherited file loads. The answer is not kept here, so a change in the catalogue counts from the
 * next call.
 */
#pragma once
// CatalogAssetBundleLoader<T>: bundles that the catalogue lists come from
// their downloadable content pack; every other bundle from the
// streaming-assets folder like the file loader.

#include <memory>
#include <string>

#include "core/resources/DefaultAssetBundleLoader.h"
#include "core/resources/DownloadableContentCatalog.h"

namespace Qzt::ResourceSystem {

template <class T>
class CatalogAssetBundleLoader : public DefaultAssetBundleLoader {
public:
  // The catalogue may be absent: then every bundle comes from files.
  explicit CatalogAssetBundleLoader(std::shared_ptr<DownloadableContentCatalog<T>> downloadableContentCatalog)
      : DefaultAssetBundleLoader(""), m_DownloadableContentCatalog(std::move(downloadableContentCatalog)) {}

  std::shared_ptr<Engine::AssetBundle> Load(const std::string& assetBundleName) override {
    // The null test must come first, as it guards the lookup. The identifier is asked for only
    // after the catalogue has confirmed the name.
    if (m_DownloadableContentCatalog && m_DownloadableContentCatalog->AssetBundleExistsInCatalog(assetBundleName))
      return _LoadDownloadableContent(assetBundleName,
                                      m_DownloadableContentCatalog->GetAssetBundleCatalogIdentifier(assetBundleName));
    return DefaultAssetBundleLoader::Load(assetBundleName);
  }
  Engine::Task<std::shared_ptr<Engine::AssetBundle>> LoadAsync(std::string assetBundleName) override {
    // This is no coroutine: the catalogue is consulted during the call itself, before a task is
    // returned.
    if (m_DownloadableContentCatalog && m_DownloadableContentCatalog->AssetBundleExistsInCatalog(assetBundleName))
      return _LoadDownloadableContentAsync(
          assetBundleName, m_DownloadableContentCatalog->GetAssetBundleCatalogIdentifier(assetBundleName));
    return DefaultAssetBundleLoader::LoadAsync(std::move(assetBundleName));
  }
  bool IsAssetBundleAvailable(const std::string& assetBundleName) override {
    return DefaultAssetBundleLoader::IsAssetBundleAvailable(assetBundleName);
  }

  const std::shared_ptr<DownloadableContentCatalog<T>>& catalog() const { return m_DownloadableContentCatalog; }

protected:
  // The hooks bypass the inherited file loads, so the per-name lock of
  // DefaultAssetBundleLoader::LoadAsync is not taken for them. An override that needs it must
  // acquire m_Semaphores itself.
  virtual std::shared_ptr<Engine::AssetBundle> _LoadDownloadableContent(const std::string& assetBundleName,
                                                                        T dlcId) = 0;
  virtual Engine::Task<std::shared_ptr<Engine::AssetBundle>> _LoadDownloadableContentAsync(
      const std::string& assetBundleName, T dlcId) = 0;

  std::shared_ptr<DownloadableContentCatalog<T>> m_DownloadableContentCatalog;
};

}  // namespace Qzt::ResourceSystem
