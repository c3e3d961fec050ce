/*
 * Keeps two views of the same set in step: a map from collection to context tag for lookups, and a
 * vector of names for load order. Both load calls go through _MarkCollectionLoaded, and both
 * unload calls erase from the map and the vector together. A change to one container without the
 * other would make GetLoadedCollections disagree with IsCollectionLoaded.
 */
#include "core/resources/CollectionMockResourceLoadHandler.h"

namespace Qzt::ResourceSystem {

void CollectionMockResourceLoadHandler::_MarkCollectionLoaded(const std::string& collection,
                                                             const std::string& contextTag) {
  // emplace leaves an existing entry alone, and its bool keeps the order list free of duplicates:
  // loading "a" with tag "x" and then "y" leaves tag "x" and one "a".
  if (m_LoadedCollections.emplace(collection, contextTag).second) m_LoadOrder.push_back(collection);
}

void CollectionMockResourceLoadHandler::LoadCollection(const std::string& collection, const std::string& contextTag) {
  _MarkCollectionLoaded(collection, contextTag);
}

Engine::Task<void> CollectionMockResourceLoadHandler::LoadCollectionAsync(std::string collection,
                                                                         std::string contextTag) {
  _MarkCollectionLoaded(collection, contextTag);
  return Engine::Task<void>::CompletedTask();
}

bool CollectionMockResourceLoadHandler::IsCollectionLoaded(const std::string& collection) const {
  return m_LoadedCollections.count(collection) != 0;
}

std::vector<std::string> CollectionMockResourceLoadHandler::GetLoadedCollections() const {
  return m_LoadOrder;
}

std::optional<std::string> CollectionMockResourceLoadHandler::GetLoadedCollectionContextTag(
    const std::string& loadedCollection) const {
  auto it = m_LoadedCollections.find(loadedCollection);
  if (it == m_LoadedCollections.end()) return std::nullopt;
  return it->second;
}

void CollectionMockResourceLoadHandler::UnloadAllWithTag(const std::string& contextTag) {
  // Names are collected first because erasing from the map inside the range-for would invalidate
  // the iterator in use.
  std::vector<std::string> names;
  for (const auto& [name, tag] : m_LoadedCollections) {
    if (tag == contextTag) names.push_back(name);
  }
  for (const std::string& name : names) {
    m_LoadedCollections.erase(name);
    std::erase(m_LoadOrder, name);
  }
}

void CollectionMockResourceLoadHandler::UnloadCollection(const std::string& collection, bool) {
  // The flag is ignored, since no objects are held. An unknown name changes nothing and skips the
  // scan of the list.
  if (m_LoadedCollections.erase(collection) != 0) std::erase(m_LoadOrder, collection);
}

}  // namespace Qzt::ResourceSystem
