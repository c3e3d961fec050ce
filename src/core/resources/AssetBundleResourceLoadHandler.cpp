/*
 * Opens asset bundles through the loader, keeps them in m_LoadedBundles under their collection
 * name, and finds assets inside them by a loose name match. The asset loads run the same path,
 * synchronous or as a coroutine: open the collection if it is not open yet, look its bundle up in
 * the table, pick a name in the bundle, load that name. A failed open leaves no entry, so the
 * lookup after it returns null and the next request tries again. m_LoadOrder is kept in step with
 * the table by Record and UnloadCollection.
 */
#include "core/resources/AssetBundleResourceLoadHandler.h"

#include "core/resources/QztPlugin.h"
#include "core/resources/StringUtils.h"
#include "engine/assets/AssetDecoder.h"
#include "engine/assets/AssetKind.h"

namespace Qzt::ResourceSystem {

namespace {

constexpr const char* kChannel = "ResourceSystem.AssetBundleResourceLoadHandler";
constexpr const char* kMissingAssetChannel = "ResourceSystem";

// The size test must come first: with a longer suffix the subtraction would wrap around and
// compare would throw.
bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

// The parameters are moved into the members, so the body has to read m_Platform and
// m_AssetBundleLoader. Without a loader the handler can still be called: loads open nothing and
// CollectionIsAvailable answers false.
AssetBundleResourceLoadHandler::AssetBundleResourceLoadHandler(std::string platform,
                                                               std::shared_ptr<AssetBundleLoader> assetBundleLoader,
                                                               bool parseManifest)
    : m_Platform(std::move(platform)), m_AssetBundleLoader(std::move(assetBundleLoader)) {
  if (!m_AssetBundleLoader) {
    QztPlugin::LogError(kChannel, "No asset bundle loader was given; no collection can be loaded");
    return;
  }
  m_AssetBundleLoader->Init(m_Platform);
  if (!parseManifest) return;
  // Loaded straight from the loader and not recorded, so the manifest bundle does not appear among
  // the loaded collections.
  std::shared_ptr<Engine::AssetBundle> manifestBundle = m_AssetBundleLoader->Load(m_Platform);
  if (!manifestBundle) {
    QztPlugin::LogError(kChannel, "The manifest bundle " + m_Platform +
                                      " could not be loaded; collections are loaded without a manifest");
    return;
  }
  auto manifest = manifestBundle->LoadAsset<Engine::AssetBundleManifest>("AssetBundleManifest");
  if (manifest) {
    // Copied by value, because the bundle is unloaded below together with the objects loaded from
    // it.
    m_Manifest = *manifest;
    m_HasManifest = true;
  } else {
    QztPlugin::LogError(kChannel, "The manifest bundle " + m_Platform +
                                      " holds no AssetBundleManifest; collections are loaded without a manifest");
  }
  manifestBundle->Unload(true);
}

// The extension of the search is dropped, so it cannot choose between two files of one name; the
// type does that. Searching "UI\Cards.png" compares "ui/cards", which matches both "ui/cards.png"
// and "ui/cards.sheet.json" if the path helper strips the whole ending, and the first whose kind
// can yield the type is returned. Without a type the first name match wins.
std::string AssetBundleResourceLoadHandler::_FindAssetInBundle(const Engine::AssetBundle& assetBundle,
                                                               const std::string& search,
                                                               const Engine::AssetType* type) {
  std::string normalised = search;
  for (char& c : normalised) {
    if (c == '\\') c = '/';
  }
  normalised = Engine::ToLowerAscii(StringUtils::GetPathWithoutExtension(normalised));
  // An empty search would be a suffix of every name.
  if (normalised.empty()) return {};
  std::string firstMatch;
  for (const std::string& name : assetBundle.GetAllAssetNames()) {
    if (!EndsWith(Engine::ToLowerAscii(StringUtils::GetPathWithoutExtension(name)), normalised)) continue;
    if (!type || Engine::AssetDecoder::KindCanYield(Engine::AssetKinds::Of(name), *type)) return name;
    // Remembered in case no later name fits the type; the callers then get a name and do not
    // report the asset as missing.
    if (firstMatch.empty()) firstMatch = name;
  }
  return firstMatch;
}

// An existing entry wins: emplace leaves its bundle and tag alone, and the name is not added to
// the order again. The bundle passed in would then be dropped without Unload, so callers check the
// table first.
void AssetBundleResourceLoadHandler::Record(const std::string& collection,
                                            std::shared_ptr<Engine::AssetBundle> bundle,
                                            const std::string& contextTag) {
  if (m_LoadedBundles.emplace(collection, AssetBundleData(std::move(bundle), contextTag)).second)
    m_LoadOrder.push_back(collection);
}

std::shared_ptr<Engine::AssetBundle> AssetBundleResourceLoadHandler::GetLoadedBundle(
    const std::string& collection) const {
  auto it = m_LoadedBundles.find(collection);
  return it == m_LoadedBundles.end() ? nullptr : it->second.Bundle;
}

void AssetBundleResourceLoadHandler::LoadCollection(const std::string& collection, const std::string& contextTag) {
  // For an open collection the new tag is ignored; the one it was first loaded under stays.
  if (m_LoadedBundles.count(collection) || !m_AssetBundleLoader) return;
  std::shared_ptr<Engine::AssetBundle> bundle = m_AssetBundleLoader->Load(collection);
  if (bundle) Record(collection, std::move(bundle), contextTag);
}

Engine::Task<void> AssetBundleResourceLoadHandler::LoadCollectionAsync(std::string collection,
                                                                      std::string contextTag) {
  // Keeps the handler alive while the coroutine is suspended, since members are used after each
  // wait. It is declared before the lock, so the lock is released first.
  std::shared_ptr<ResourceLoadHandler> self = KeepAlive();
  Engine::AsyncLock::Releaser hold = co_await m_Semaphores.Acquire(collection);
  // Tested after the lock is taken: a caller that waited behind another load of this collection
  // finds the entry here and opens nothing.
  if (m_LoadedBundles.count(collection) || !m_AssetBundleLoader) co_return;
  std::shared_ptr<Engine::AssetBundle> bundle = co_await m_AssetBundleLoader->LoadAsync(collection);
  if (!bundle) co_return;
  if (m_LoadedBundles.count(collection)) {
    // A synchronous LoadCollection (which takes no lock) opened it while we
    // waited: keep that one and its tag, close ours.
    bundle->Unload(true);
    co_return;
  }
  Record(collection, std::move(bundle), contextTag);
}

std::shared_ptr<Engine::Asset> AssetBundleResourceLoadHandler::LoadAsset(const std::string& path,
                                                                         const std::string& collection,
                                                                         const std::string& contextTag,
                                                                         const Engine::AssetType& type) {
  LoadCollection(collection, contextTag);
  std::shared_ptr<Engine::AssetBundle> bundle = GetLoadedBundle(collection);
  if (!bundle) {
    QztPlugin::LogError(kChannel, "Asset bundle " + collection + " could not be loaded at path '" + path + "'");
    return nullptr;
  }
  const std::string name = _FindAssetInBundle(*bundle, path, &type);
  if (name.empty()) {
    QztPlugin::LogWarning(kMissingAssetChannel, "Bundle " + collection + " did not contain asset " + path);
    return nullptr;
  }
  // For a component type the bundle gives the template whose root has one.
  return bundle->LoadAsset(name, type);
}

Engine::Task<std::shared_ptr<Engine::Asset>> AssetBundleResourceLoadHandler::LoadAssetAsync(std::string path,
                                                                                           std::string collection,
                                                                                           std::string contextTag,
                                                                                           Engine::AssetType type) {
  std::shared_ptr<ResourceLoadHandler> self = KeepAlive();
  co_await LoadCollectionAsync(collection, contextTag);
  // This reference keeps the bundle object alive through the wait below, even if the collection's
  // entry is removed meanwhile.
  std::shared_ptr<Engine::AssetBundle> bundle = GetLoadedBundle(collection);
  if (!bundle) {
    QztPlugin::LogError(kChannel, "Asset bundle " + collection + " could not be loaded");
    co_return nullptr;
  }
  const std::string name = _FindAssetInBundle(*bundle, path, &type);
  if (name.empty()) {
    QztPlugin::LogWarning(kMissingAssetChannel, "Bundle " + collection + " did not contain asset " + path);
    co_return nullptr;
  }
  std::shared_ptr<Engine::Asset> asset = co_await bundle->LoadAssetAsync(name, type);
  co_return asset;
}

std::optional<ResourceLoadHandler::AssetList> AssetBundleResourceLoadHandler::LoadAllAssetsAtPath(
    const std::string&, const std::string& collection, const std::string& contextTag, const Engine::AssetType& type) {
  LoadCollection(collection, contextTag);
  std::shared_ptr<Engine::AssetBundle> bundle = GetLoadedBundle(collection);
  // No value means the bundle could not be opened, which differs from an opened bundle whose list
  // is empty.
  if (!bundle) return std::nullopt;
  return bundle->LoadAllAssets(type);
}

bool AssetBundleResourceLoadHandler::IsCollectionLoaded(const std::string& collection) const {
  return m_LoadedBundles.count(collection) != 0;
}

std::vector<std::string> AssetBundleResourceLoadHandler::GetLoadedCollections() const {
  // Returned as a copy, so a caller may unload collections while walking it.
  return m_LoadOrder;
}

std::optional<std::string> AssetBundleResourceLoadHandler::GetLoadedCollectionContextTag(
    const std::string& loadedCollection) const {
  auto it = m_LoadedBundles.find(loadedCollection);
  if (it == m_LoadedBundles.end()) return std::nullopt;
  return it->second.ContextTag;
}

void AssetBundleResourceLoadHandler::UnloadCollection(const std::string& collection, bool unloadAllLoadedObjects) {
  auto it = m_LoadedBundles.find(collection);
  if (it == m_LoadedBundles.end()) return;
  // Taken out before the erase, which destroys the entry and its reference.
  std::shared_ptr<Engine::AssetBundle> bundle = it->second.Bundle;
  m_LoadedBundles.erase(it);
  std::erase(m_LoadOrder, collection);
  if (bundle) bundle->Unload(unloadAllLoadedObjects);
}

// Goes by the tag of the first load: a collection opened under "menu" and asked for again under
// "game" is closed with "menu". The names are gathered first because UnloadCollection erases from
// the map being walked.
void AssetBundleResourceLoadHandler::UnloadAllWithTag(const std::string& contextTag) {
  std::vector<std::string> names;
  for (const auto& [name, data] : m_LoadedBundles) {
    if (data.ContextTag == contextTag) names.push_back(name);
  }
  for (const std::string& name : names) UnloadCollection(name, true);
}

bool AssetBundleResourceLoadHandler::CollectionIsAvailable(const std::string& collection) {
  return m_AssetBundleLoader && m_AssetBundleLoader->IsAssetBundleAvailable(collection);
}

}  // namespace Qzt::ResourceSystem
