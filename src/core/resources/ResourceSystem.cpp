/*
 * Static front of the resource library: it keeps one process-wide handler and forwards load, query
 * and unload calls to it. Init has to come first. Load calls report an empty context tag, then
 * fetch the handler through RequireHandler, which logs when there is none. Without a handler,
 * queries and asset loads give an empty answer, whereas asynchronous collection loads give a
 * failed task, because a Task<void> has no value that could show the miss.
 */
#include "core/resources/ResourceSystem.h"

#include <stdexcept>

#include "core/resources/QztPlugin.h"

namespace Qzt::ResourceSystem {

namespace {

constexpr const char* kChannel = "ResourceSystem";

// A function-local static is built on first use, so Init may even run during another file's static
// initialisation. The reference lets Init and ResetForTests change the slot itself.
std::shared_ptr<ResourceLoadHandler>& s_ResourceLoadHandler() {
  static std::shared_ptr<ResourceLoadHandler> handler;
  return handler;
}

// Only reports: the load still goes ahead with the empty tag.
void CheckAssetTag(const std::string& path, const std::string& collection, const std::string& contextTag) {
  if (!contextTag.empty()) return;
  QztPlugin::LogError(kChannel, "Missing context tag for " + path + " (" + collection +
                                    "). Without a context tag, this collection will never be unloaded!");
}

void CheckCollectionTag(const std::string& collection, const std::string& contextTag) {
  if (!contextTag.empty()) return;
  QztPlugin::LogError(kChannel, "Missing context tag for collect '" + collection +
                                    "'. Without a context tag, this collection will never be unloaded!");
}

void CheckCollectionsTag(const std::vector<std::string>& collections, const std::string& contextTag) {
  if (!contextTag.empty()) return;
  std::string joined;
  for (std::size_t i = 0; i < collections.size(); ++i) {
    // The separator goes before every name but the first: "ui" and "audio" give "ui, audio", and
    // an empty list gives an empty string.
    if (i) joined += ", ";
    joined += collections[i];
  }
  QztPlugin::LogError(kChannel, "Missing context tag for collections '" + joined +
                                    "'. Without a context tag, these collections will never be unloaded!");
}

}  // namespace

void ResourceSystem::Init(std::shared_ptr<ResourceLoadHandler> resourceLoadHandler) {
  // Replaces an earlier handler and drops this reference to it. The old one lives on while
  // something else holds it, such as an asynchronous operation that called KeepAlive. Passing null
  // returns to the uninitialised state.
  s_ResourceLoadHandler() = std::move(resourceLoadHandler);
}

// Logs nothing, unlike RequireHandler, so it suits code that merely wants to probe.
bool ResourceSystem::IsInitialized() { return s_ResourceLoadHandler() != nullptr; }

// Refers to the slot, not to a fixed handler: a kept reference shows the result of a later Init.
// Copy the shared_ptr to hold on to one handler.
const std::shared_ptr<ResourceLoadHandler>& ResourceSystem::Handler() { return s_ResourceLoadHandler(); }

void ResourceSystem::ResetForTests() { s_ResourceLoadHandler().reset(); }

// Calls before Init are a programming error; they are reported and answered
// with "nothing" rather than crashing.
ResourceLoadHandler* ResourceSystem::RequireHandler(const char* operation) {
  // The pointer is borrowed and does not keep the handler alive, so callers use it within their
  // own call and test it for null first. The operation name only feeds the message: "Load" is
  // logged as "ResourceSystem.Load".
  ResourceLoadHandler* handler = s_ResourceLoadHandler().get();
  if (handler == nullptr)
    QztPlugin::LogError(kChannel, std::string("ResourceSystem.") + operation +
                                      " was called before a resource load handler was installed with Init");
  return handler;
}

std::shared_ptr<Engine::Asset> ResourceSystem::LoadAsset(const std::string& path, const std::string& collection,
                                                         const std::string& contextTag,
                                                         const Engine::AssetType& type) {
  // The tag check runs before the handler check, so an untagged load before Init logs two errors.
  CheckAssetTag(path, collection, contextTag);
  ResourceLoadHandler* h = RequireHandler("Load");
  return h ? h->LoadAsset(path, collection, contextTag, type) : nullptr;
}

Engine::Task<std::shared_ptr<Engine::Asset>> ResourceSystem::LoadAssetAsync(const std::string& path,
                                                                            const std::string& collection,
                                                                            const std::string& contextTag,
                                                                            const Engine::AssetType& type) {
  CheckAssetTag(path, collection, contextTag);
  ResourceLoadHandler* h = RequireHandler("LoadAsync");
  // An already completed task with null, so an awaiting caller sees the same result as for an
  // asset that was not found.
  if (!h) return Engine::Task<std::shared_ptr<Engine::Asset>>::FromResult(nullptr);
  return h->LoadAssetAsync(path, collection, contextTag, type);
}

std::optional<ResourceLoadHandler::AssetList> ResourceSystem::LoadAllAssetsAtPath(const std::string& path,
                                                                                  const std::string& collection,
                                                                                  const std::string& contextTag,
                                                                                  const Engine::AssetType& type) {
  CheckAssetTag(path, collection, contextTag);
  ResourceLoadHandler* h = RequireHandler("LoadAllAtPath");
  if (!h) return std::nullopt;
  return h->LoadAllAssetsAtPath(path, collection, contextTag, type);
}

void ResourceSystem::LoadCollection(const std::string& collection, const std::string& contextTag) {
  CheckCollectionTag(collection, contextTag);
  if (ResourceLoadHandler* h = RequireHandler("LoadCollection")) h->LoadCollection(collection, contextTag);
}

Engine::Task<void> ResourceSystem::LoadCollectionAsync(const std::string& collection, const std::string& contextTag) {
  CheckCollectionTag(collection, contextTag);
  ResourceLoadHandler* h = RequireHandler("LoadCollectionAsync");
  // The call itself does not throw here; the logic_error travels in the task, so the caller meets
  // it when it looks at the outcome.
  if (!h)
    return Engine::Task<void>::FromException(
        std::make_exception_ptr(std::logic_error("No resource load handler is installed")));
  return h->LoadCollectionAsync(collection, contextTag);
}

Engine::Task<void> ResourceSystem::LoadCollectionsAsync(const std::string& contextTag,
                                                        const std::vector<std::string>& collections) {
  // One message covers the whole list. The handler's LoadCollectionsAsync calls its own
  // LoadCollectionAsync, not the one of this class, so the tag is not reported again for each
  // collection.
  CheckCollectionsTag(collections, contextTag);
  ResourceLoadHandler* h = RequireHandler("LoadCollectionsAsync");
  if (!h)
    return Engine::Task<void>::FromException(
        std::make_exception_ptr(std::logic_error("No resource load handler is installed")));
  return h->LoadCollectionsAsync(contextTag, collections);
}

bool ResourceSystem::IsCollectionLoaded(const std::string& collection) {
  ResourceLoadHandler* h = RequireHandler("IsCollectionLoaded");
  // False can mean "not loaded" or "no handler"; only the log tells them apart.
  return h && h->IsCollectionLoaded(collection);
}

std::vector<std::string> ResourceSystem::GetLoadedCollections() {
  ResourceLoadHandler* h = RequireHandler("GetLoadedCollections");
  return h ? h->GetLoadedCollections() : std::vector<std::string>{};
}

std::optional<std::string> ResourceSystem::GetLoadedCollectionContextTag(const std::string& loadedCollection) {
  ResourceLoadHandler* h = RequireHandler("GetLoadedCollectionContextTag");
  // As with the other queries, nullopt covers both an unloaded collection and a missing handler.
  // An engaged but empty string means the collection was loaded without a tag.
  return h ? h->GetLoadedCollectionContextTag(loadedCollection) : std::nullopt;
}

void ResourceSystem::UnloadCollection(const std::string& collection, bool unloadAllLoadedObjects) {
  // Before Init this logs and does nothing. Unloading by name needs no context tag, so none is
  // checked.
  if (ResourceLoadHandler* h = RequireHandler("UnloadCollection"))
    h->UnloadCollection(collection, unloadAllLoadedObjects);
}

void ResourceSystem::UnloadAllWithTag(const std::string& contextTag) {
  if (ResourceLoadHandler* h = RequireHandler("UnloadAllWithTag")) h->UnloadAllWithTag(contextTag);
}

bool ResourceSystem::CollectionIsAvailable(const std::string& collection) {
  ResourceLoadHandler* h = RequireHandler("CollectionIsAvailable");
  // Without a handler the answer is false, so callers treat the collection as one that cannot be
  // loaded.
  return h && h->CollectionIsAvailable(collection);
}

}  // namespace Qzt::ResourceSystem
