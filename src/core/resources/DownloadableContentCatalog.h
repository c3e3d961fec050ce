/*
 * Declares the lookup that CatalogAssetBundleLoader uses to decide where a bundle comes from, plus
 * the record that describes one pack. The lookup is abstract, so an implementation decides where
 * the data is kept. A loader first asks whether a name is listed and only then for its identifier.
 */
#pragma once
// DownloadableContentCatalog<T>: which bundles live in downloadable content
// packs, each pack keyed by a T (an index on the console).

#include <map>
#include <string>
#include <vector>

namespace Qzt::ResourceSystem {

template <class T>
class DownloadableContentCatalog {
public:
  // Read-only after construction: the accessors are const and there are no setters, though a whole
  // record can still be assigned over. The strings and the list are taken by value and moved in.
  struct SDownloadableContent {
    SDownloadableContent(std::string name, std::string releaseVersion, std::string requiredApplicationReleaseVersion,
                         bool includeInAocBuild, std::vector<std::string> assetBundleNames)
        : m_Name(std::move(name)),
          m_ReleaseVersion(std::move(releaseVersion)),
          m_RequiredApplicationReleaseVersion(std::move(requiredApplicationReleaseVersion)),
          m_IncludeInAOCBuild(includeInAocBuild),
          m_AssetBundleNames(std::move(assetBundleNames)) {}

    // The accessors that return references point into this record, so a caller must not keep them
    // beyond its life.
    const std::string& Name() const { return m_Name; }
    const std::string& ReleaseVersion() const { return m_ReleaseVersion; }
    const std::string& RequiredApplicationReleaseVersion() const { return m_RequiredApplicationReleaseVersion; }
    bool IncludeInAOCBuild() const { return m_IncludeInAOCBuild; }
    const std::vector<std::string>& AssetBundleNames() const { return m_AssetBundleNames; }

  private:
    std::string m_Name;
    std::string m_ReleaseVersion;
    std::string m_RequiredApplicationReleaseVersion;
    bool m_IncludeInAOCBuild = false;
    std::vector<std::string> m_AssetBundleNames;
  };

  virtual ~DownloadableContentCatalog() = default;
  virtual bool AssetBundleExistsInCatalog(const std::string& assetBundleName) = 0;
  // The return type has no room for "not found", so callers check AssetBundleExistsInCatalog
  // first.
  virtual T GetAssetBundleCatalogIdentifier(const std::string& assetBundleName) = 0;
  // Returned by value, so the caller owns the map. As its key, T needs an ordering.
  virtual std::map<T, SDownloadableContent> GetCatalog() = 0;
};

}  // namespace Qzt::ResourceSystem
