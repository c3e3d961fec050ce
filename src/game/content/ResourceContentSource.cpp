/*
 * Fetches the content collections and the word lists through the resource system; both loaders
 * register the content types first, so either may be called before the other.
 */
#include "game/content/ResourceContentSource.h"

#include "core/logging/M.h"
#include "core/resources/ResourceSystem.h"
#include "game/content/ContentTypes.h"
#include "game/content/UserNames.h"

namespace Vesko::DataStore {

using Qzt::ResourceSystem::ResourceSystem;

ContentSource::Collections ResourceContentSource::LoadMetadataCollections() {
  RegisterContentTypes();
  auto collections = ResourceSystem::LoadAllAtPath<Qzt::DataStore::MetadataCollection>(kPath, kCollection, kContextTag);
  if (!collections) {
    QztLogger::M::LogError("VeskoDataStore", std::string("Could not load the content collections of \"") + kCollection +
                                                 "\"");
    // After a failed load the caller sees an empty result, the same as for no collections; only
    // the log tells them apart.
    return {};
  }
  return Collections(collections->begin(), collections->end());
}

std::shared_ptr<UserNames> ResourceContentSource::LoadUserNames() {
  RegisterContentTypes();
  return ResourceSystem::Load<UserNames>(kUserNamesPath, kCollection, kContextTag);
}

}  // namespace Vesko::DataStore
