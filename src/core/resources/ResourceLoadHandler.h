#pragma once
// ResourceLoadHandler: what a collection is and how its assets are found,
// behind the ResourceSystem facade. Typed loads travel as an Engine::AssetType
// through the three asset-load operations; Load<T>, LoadAsync<T> and
// LoadAllAtPath<T> wrap them. Context tags are compared exactly; an empty
// tag stands for "no tag".
//
// Handlers are held by std::shared_ptr: asynchronous operations keep theirs
// alive until they end.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/resources/ResourcePtr.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetType.h"
#include "engine/async/Task.h"

namespace Qzt::ResourceSystem {

class ResourceLoadHandler : public std::enable_shared_from_this<ResourceLoadHandler> {
public:
  using AssetList = std::vector<std::shared_ptr<Engine::Asset>>;

  virtual ~ResourceLoadHandler() = default;

  // 1. The asset of that type, or null.
  virtual std::shared_ptr<Engine::Asset> LoadAsset(const std::string& path, const std::string& collection,
                                                   const std::string& contextTag, const Engine::AssetType& type) = 0;
  // 2. The same, asynchronously.
  virtual Engine::Task<std::shared_ptr<Engine::Asset>> LoadAssetAsync(std::string path, std::string collection,
                                                                      std::string contextTag,
                                                                      Engine::AssetType type) = 0;
  // 3. Every asset of that type, or nothing.
  virtual std::optional<AssetList> LoadAllAssetsAtPath(const std::string& path, const std::string& collection,
                                                       const std::string& contextTag,
                                                       const Engine::AssetType& type) = 0;
  // 4.
  virtual void LoadCollection(const std::string& collection, const std::string& contextTag) = 0;
  // 5.
  virtual Engine::Task<void> LoadCollectionAsync(std::string collection, std::string contextTag) = 0;
  // 6.
  virtual bool IsCollectionLoaded(const std::string& collection) const = 0;
  // 7. A new list, in the order the collections were loaded (a collection
  // unloaded and loaded again goes to the end).
  virtual std::vector<std::string> GetLoadedCollections() const = 0;
  // 8. Nothing when the collection is not loaded.
  virtual std::optional<std::string> GetLoadedCollectionContextTag(const std::string& loadedCollection) const = 0;
  // 9.
  virtual void UnloadAllWithTag(const std::string& contextTag) = 0;
  // 10.
  virtual void UnloadCollection(const std::string& collection, bool unloadAllLoadedObjects) = 0;
  // 11. Whether the collection can be loaded on this device at all.
  virtual bool CollectionIsAvailable(const std::string& collection) = 0;

  // Starts every collection's LoadCollectionAsync, in order, before waiting
  // for any; completes when all have ended, failing with every error when
  // any failed.
  Engine::Task<void> LoadCollectionsAsync(std::string contextTag, std::vector<std::string> collections);

  template <class T>
  ResourcePtr<T> Load(const std::string& path, const std::string& collection, const std::string& contextTag) {
    return ResourceCast<T>(LoadAsset(path, collection, contextTag, Engine::AssetType::Of<T>()));
  }
  template <class T>
  Engine::Task<ResourcePtr<T>> LoadAsync(const std::string& path, const std::string& collection,
                                         const std::string& contextTag) {
    return LoadAssetAsync(path, collection, contextTag, Engine::AssetType::Of<T>())
        .Then([](const Engine::Task<std::shared_ptr<Engine::Asset>>& t) { return ResourceCast<T>(t.Result()); });
  }
  template <class T>
  std::optional<std::vector<ResourcePtr<T>>> LoadAllAtPath(const std::string& path, const std::string& collection,
                                                            const std::string& contextTag) {
    std::optional<AssetList> assets = LoadAllAssetsAtPath(path, collection, contextTag, Engine::AssetType::Of<T>());
    if (!assets) return std::nullopt;
    std::vector<ResourcePtr<T>> out;
    for (const auto& a : *assets) {
      if (auto t = ResourceCast<T>(a)) out.push_back(std::move(t));
    }
    return out;
  }

protected:
  // Keeps the handler alive across an asynchronous operation when a
  // shared_ptr owns it (null otherwise).
  std::shared_ptr<ResourceLoadHandler> KeepAlive() { return weak_from_this().lock(); }
};

}  // namespace Qzt::ResourceSystem
