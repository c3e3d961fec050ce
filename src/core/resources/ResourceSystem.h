#pragma once
// ResourceSystem: the static entry point through which every component loads
// assets. An asset is named by a path and belongs to a collection, loaded and
// unloaded as a whole; every load names a context tag, and all collections
// first loaded under one tag are released together by UnloadAllWithTag.
//
//   auto bg = ResourceSystem::Load<Engine::Sprite>("UI/Background/BgMenu", "menus", "frontend");
//   co_await ResourceSystem::LoadCollectionsAsync("global", {"datastore", "menus"});
//   ResourceSystem::UnloadAllWithTag("frontend");
//
// The facade keeps only the installed handler; a missing context tag is
// reported on the channel "ResourceSystem" and the call goes on. Main thread.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/resources/ResourceLoadHandler.h"

namespace Qzt::ResourceSystem {

class ResourceSystem {
public:
  // Replaces any earlier handler (which keeps what it had loaded).
  static void Init(std::shared_ptr<ResourceLoadHandler> resourceLoadHandler);
  static bool IsInitialized();
  static const std::shared_ptr<ResourceLoadHandler>& Handler();

  template <class T>
  static ResourcePtr<T> Load(const std::string& path, const std::string& collection, const std::string& contextTag) {
    return ResourceCast<T>(LoadAsset(path, collection, contextTag, Engine::AssetType::Of<T>()));
  }
  template <class T>
  static Engine::Task<ResourcePtr<T>> LoadAsync(const std::string& path, const std::string& collection,
                                                const std::string& contextTag) {
    return LoadAssetAsync(path, collection, contextTag, Engine::AssetType::Of<T>())
        .Then([](const Engine::Task<std::shared_ptr<Engine::Asset>>& t) { return ResourceCast<T>(t.Result()); });
  }
  template <class T>
  static std::optional<std::vector<ResourcePtr<T>>> LoadAllAtPath(const std::string& path,
                                                                   const std::string& collection,
                                                                   const std::string& contextTag) {
    std::optional<ResourceLoadHandler::AssetList> assets =
        LoadAllAssetsAtPath(path, collection, contextTag, Engine::AssetType::Of<T>());
    if (!assets) return std::nullopt;
    std::vector<ResourcePtr<T>> out;
    for (const auto& a : *assets) {
      if (auto t = ResourceCast<T>(a)) out.push_back(std::move(t));
    }
    return out;
  }

  // The untyped forms behind the templates above.
  static std::shared_ptr<Engine::Asset> LoadAsset(const std::string& path, const std::string& collection,
                                                  const std::string& contextTag, const Engine::AssetType& type);
  static Engine::Task<std::shared_ptr<Engine::Asset>> LoadAssetAsync(const std::string& path,
                                                                     const std::string& collection,
                                                                     const std::string& contextTag,
                                                                     const Engine::AssetType& type);
  static std::optional<ResourceLoadHandler::AssetList> LoadAllAssetsAtPath(const std::string& path,
                                                                           const std::string& collection,
                                                                           const std::string& contextTag,
                                                                           const Engine::AssetType& type);

  static void LoadCollection(const std::string& collection, const std::string& contextTag);
  static Engine::Task<void> LoadCollectionAsync(const std::string& collection, const std::string& contextTag);
  // Note the order: the tag first, then the collections.
  static Engine::Task<void> LoadCollectionsAsync(const std::string& contextTag,
                                                 const std::vector<std::string>& collections);
  static bool IsCollectionLoaded(const std::string& collection);
  static std::vector<std::string> GetLoadedCollections();
  static std::optional<std::string> GetLoadedCollectionContextTag(const std::string& loadedCollection);
  static void UnloadCollection(const std::string& collection, bool unloadAllLoadedObjects);
  static void UnloadAllWithTag(const std::string& contextTag);
  static bool CollectionIsAvailable(const std::string& collection);

  // Drops the handler (tests).
  static void ResetForTests();

private:
  static ResourceLoadHandler* RequireHandler(const char* operation);
};

}  // namespace Qzt::ResourceSystem
