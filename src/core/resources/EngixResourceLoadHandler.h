#pragma once
// EngixResourceLoadHandler: assets from the engine's built-in resources
// (Engine::Resources, the Resources folder), by a path without extension;
// collections and tags are bookkeeping only.

#include "core/resources/CollectionMockResourceLoadHandler.h"

namespace Qzt::ResourceSystem {

class EngixResourceLoadHandler : public CollectionMockResourceLoadHandler {
public:
  // Marks nothing.
  std::shared_ptr<Engine::Asset> LoadAsset(const std::string& path, const std::string& collection,
                                           const std::string& contextTag, const Engine::AssetType& type) override;
  // Marks the collection once the load has ended, whatever it found.
  Engine::Task<std::shared_ptr<Engine::Asset>> LoadAssetAsync(std::string path, std::string collection,
                                                              std::string contextTag,
                                                              Engine::AssetType type) override;
  // Marks the collection, then every resource of the type below the folder.
  std::optional<AssetList> LoadAllAssetsAtPath(const std::string& path, const std::string& collection,
                                               const std::string& contextTag,
                                               const Engine::AssetType& type) override;
  bool CollectionIsAvailable(const std::string& collection) override;
};

}  // namespace Qzt::ResourceSystem
