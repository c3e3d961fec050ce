#pragma once
// A resource handler for tests whose every collection counts as loaded and
// available: loading, unloading and tag lookups do nothing. A test derives
// from it and answers only the asset lookups it serves.

#include <optional>
#include <string>
#include <vector>

#include "core/resources/ResourceLoadHandler.h"

namespace Testing {

class AlwaysLoadedCollections : public Qzt::ResourceSystem::ResourceLoadHandler {
public:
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
