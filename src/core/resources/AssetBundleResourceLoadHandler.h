#pragma once
// AssetBundleResourceLoadHandler: the handler of every shipped
// configuration. A collection is one asset bundle, opened through an
// AssetBundleLoader by the collection's name and kept with the context tag
// it was first loaded under. Assets inside a bundle are found by a forgiving
// match: the search path without extension, in lower case, is a suffix of an
// asset's name without extension ("UI/Background/BgMenu" finds
// "assets/content/ui/background/bgmenu.png"; so does "menu"). Asynchronous
// loads of one collection run one after another, so a bundle is opened once
// however many callers ask for it together.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/resources/AssetBundleLoader.h"
#include "core/resources/LockMap.h"
#include "core/resources/ResourceLoadHandler.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"

namespace Qzt::ResourceSystem {

class AssetBundleResourceLoadHandler : public ResourceLoadHandler {
public:
  struct AssetBundleData {
    AssetBundleData(std::shared_ptr<Engine::AssetBundle> bundle, std::string contextTag)
        : Bundle(std::move(bundle)), ContextTag(std::move(contextTag)) {}
    std::shared_ptr<Engine::AssetBundle> Bundle;
    std::string ContextTag;
  };

  // Calls the loader's Init(platform); with parseManifest, reads the
  // platform's manifest bundle now (a missing one is reported and the
  // handler goes on without it).
  AssetBundleResourceLoadHandler(std::string platform, std::shared_ptr<AssetBundleLoader> assetBundleLoader,
                                 bool parseManifest = true);

  std::shared_ptr<Engine::Asset> LoadAsset(const std::string& path, const std::string& collection,
                                           const std::string& contextTag, const Engine::AssetType& type) override;
  Engine::Task<std::shared_ptr<Engine::Asset>> LoadAssetAsync(std::string path, std::string collection,
                                                              std::string contextTag,
                                                              Engine::AssetType type) override;
  // The path plays no part: the whole collection is the unit.
  std::optional<AssetList> LoadAllAssetsAtPath(const std::string& path, const std::string& collection,
                                               const std::string& contextTag,
                                               const Engine::AssetType& type) override;
  void LoadCollection(const std::string& collection, const std::string& contextTag) override;
  Engine::Task<void> LoadCollectionAsync(std::string collection, std::string contextTag) override;
  bool IsCollectionLoaded(const std::string& collection) const override;
  std::vector<std::string> GetLoadedCollections() const override;
  std::optional<std::string> GetLoadedCollectionContextTag(const std::string& loadedCollection) const override;
  void UnloadAllWithTag(const std::string& contextTag) override;
  void UnloadCollection(const std::string& collection, bool unloadAllLoadedObjects) override;
  bool CollectionIsAvailable(const std::string& collection) override;

  const std::string& platform() const { return m_Platform; }
  // The platform manifest as read at construction (empty without one).
  const Engine::AssetBundleManifest& manifest() const { return m_Manifest; }
  bool hasManifest() const { return m_HasManifest; }
  // The open bundle of a loaded collection, or null.
  std::shared_ptr<Engine::AssetBundle> GetLoadedBundle(const std::string& collection) const;

private:
  // The name of the first asset, in the bundle's order, whose name without
  // extension ends with the search (see above) and whose file can give the
  // asked-for type; with none of those, the first whose name matches
  // (which then loads nothing of that type); "" when no name matches. So a
  // sheet "Cards.sheet.json" is found beside its page "Cards.png".
  static std::string _FindAssetInBundle(const Engine::AssetBundle& assetBundle, const std::string& search,
                                        const Engine::AssetType* type = nullptr);
  // Tests reach the private helpers through this seam, which only they define.
  friend struct AssetBundleResourceLoadHandlerTestSeam;
  void Record(const std::string& collection, std::shared_ptr<Engine::AssetBundle> bundle,
              const std::string& contextTag);

  std::map<std::string, AssetBundleData> m_LoadedBundles;
  // The names of m_LoadedBundles in the order they were first loaded.
  std::vector<std::string> m_LoadOrder;
  std::string m_Platform;
  Engine::AssetBundleManifest m_Manifest;
  bool m_HasManifest = false;
  std::shared_ptr<AssetBundleLoader> m_AssetBundleLoader;
  LockMap m_Semaphores{"AssetBundleResourceLoadHandler"};
};

}  // namespace Qzt::ResourceSystem
