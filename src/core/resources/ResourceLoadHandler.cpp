#include "core/resources/ResourceLoadHandler.h"

#include "engine/async/WhenAll.h"

namespace Qzt::ResourceSystem {

Engine::Task<void> ResourceLoadHandler::LoadCollectionsAsync(std::string contextTag,
                                                              std::vector<std::string> collections) {
  std::shared_ptr<ResourceLoadHandler> self = KeepAlive();
  std::vector<Engine::Task<void>> loads;
  loads.reserve(collections.size());
  for (const std::string& name : collections) {
    try {
      loads.push_back(LoadCollectionAsync(name, contextTag));
    } catch (...) {
      // A handler that throws before giving a task still lets the others run.
      loads.push_back(Engine::Task<void>::FromException(std::current_exception()));
    }
  }
  co_await Engine::WhenAll(std::move(loads));
}

}  // namespace Qzt::ResourceSystem
