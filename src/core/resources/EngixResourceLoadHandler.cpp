/*
 * Passes path and type straight to Engine::Resources; the collection and tag never influence which
 * asset is found. Where they are recorded, this goes through the inherited _MarkCollectionLoaded,
 * so the inherited queries and unload calls work on them.
 */
#include "core/resources/EngixResourceLoadHandler.h"

#include "engine/assets/Resources.h"

namespace Qzt::ResourceSystem {

std::shared_ptr<Engine::Asset> EngixResourceLoadHandler::LoadAsset(const std::string& path, const std::string&,
                                                                   const std::string&,
                                                                   const Engine::AssetType& type) {
  return Engine::Resources::Load(path, type);
}

Engine::Task<std::shared_ptr<Engine::Asset>> EngixResourceLoadHandler::LoadAssetAsync(std::string path,
                                                                                     std::string collection,
                                                                                     std::string contextTag,
                                                                                     Engine::AssetType type) {
  // Needed because the code after the await touches members: without this reference the handler
  // could be destroyed while the load is pending, for example when ResourceSystem::Init replaces
  // it.
  std::shared_ptr<ResourceLoadHandler> self = KeepAlive();
  std::shared_ptr<Engine::Asset> asset = co_await Engine::Resources::LoadAsync(path, type);
  _MarkCollectionLoaded(collection, contextTag);
  co_return asset;
}

std::optional<ResourceLoadHandler::AssetList> EngixResourceLoadHandler::LoadAllAssetsAtPath(
    const std::string& path, const std::string& collection, const std::string& contextTag,
    const Engine::AssetType& type) {
  // Marked before the load, so the collection counts as loaded even if no resource matches.
  _MarkCollectionLoaded(collection, contextTag);
  return Engine::Resources::LoadAll(path, type);
}

bool EngixResourceLoadHandler::CollectionIsAvailable(const std::string&) { return true; }

}  // namespace Qzt::ResourceSystem
