#pragma once
// CollectionMockResourceLoadHandler: only the bookkeeping of collections
// and their context tags, for configurations without asset bundles. It opens
// nothing; unloading releases nothing.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/resources/ResourceLoadHandler.h"

namespace Qzt::ResourceSystem {

class CollectionMockResourceLoadHandler : public ResourceLoadHandler {
public:
  void LoadCollection(const std::string& collection, const std::string& contextTag) override;
  // Completes at once.
  Engine::Task<void> LoadCollectionAsync(std::string collection, std::string contextTag) override;
  bool IsCollectionLoaded(const std::string& collection) const override;
  std::vector<std::string> GetLoadedCollections() const override;
  std::optional<std::string> GetLoadedCollectionContextTag(const std::string& loadedCollection) const override;
  void UnloadAllWithTag(const std::string& contextTag) override;
  void UnloadCollection(const std::string& collection, bool unloadAllLoadedObjects) override;

protected:
  // The first tag given for a collection stays until it is removed.
  void _MarkCollectionLoaded(const std::string& collection, const std::string& contextTag);

  std::map<std::string, std::string> m_LoadedCollections;
  // The names of m_LoadedCollections in the order they were first loaded.
  std::vector<std::string> m_LoadOrder;
};

}  // namespace Qzt::ResourceSystem
