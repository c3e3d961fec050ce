#pragma once
// A resource load handler for tests that serve a few assets of their own:
// every collection counts as loaded and available, nothing loads
// asynchronously or by folder, and unloading does nothing. A test overrides
// LoadAsset (and whatever else it needs).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/resources/ResourceLoadHandler.h"

namespace Testing {

class StubResourceLoadHandler : public Qzt::ResourceSystem::ResourceLoadHandler {
public:
  std::shared_ptr<Engine::Asset> LoadAsset(const std::string&, const std::string&, const std::string&,
                                           const Engine::AssetType&) override {
    return nullptr;
  }
  Engine::Task<std::shared_ptr<Engine::Asset>> LoadAssetAsync(std::string, std::string, std::string,
                                                              Engine::AssetType) override {
    co_return nullptr;
  }
  std::optional<AssetList> LoadAllAssetsAtPath(const std::string&, const std::string&, const std::string&,
                                               const Engine::AssetType&) override {
    return AssetList{};
  }
  void LoadCollection(const std::string&, const std::string&) override {}
  Engine::Task<void> LoadCollectionAsync(std::string, std::string) override { co_return; }
  bool IsCollectionLoaded(const std::string&) const override { return true; }
  std::vector<std::string> GetLoadedCollections() const override { return {}; }
  std::optional<std::string> GetLoadedCollectionContextTag(const std::string&) const override { return std::nullopt; }
  void UnloadAllWithTag(const std::string&) override {}
  void UnloadCollection(const std::string&, bool) override {}
  bool CollectionIsAvailable(const std::string&) override { return true; }
};

}  // namespace Testing
