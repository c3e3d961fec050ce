/*
 * Compares the loaded collections with the last list seen on each Update and rebuilds the rows
 * when they differ. Rows are copied from a template under the labels parent and take their
 * visibility from m_Show. Toggle changes visibility without touching the list, so rows keep
 * following the loaded collections while hidden.
 */
#include "app/platforms/profiling/LoadedAssetBundlesDebug.h"

#include "app/platforms/profiling/LoadedAssetBundleEntry.h"
#include "core/logging/M.h"
#include "core/resources/ResourceSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"

namespace Qzt::Profiling {

using Qzt::ResourceSystem::ResourceSystem;

namespace {
constexpr const char* kLogChannel = "Profiling";
}  // namespace

void LoadedAssetBundlesDebug::SetLabelsParent(Engine::Transform* parent) { m_LabelsParent = parent; }

// Takes effect at the next rebuild: rows already made stay as they are, and setting a template
// does not itself cause a rebuild.
void LoadedAssetBundlesDebug::SetEntryTemplate(const LoadedAssetBundleEntry* entryTemplate) {
  m_EntryTemplate = entryTemplate;
}

// Leaves out rows whose object is gone and rows marked for destruction but not yet removed.
std::vector<LoadedAssetBundleEntry*> LoadedAssetBundlesDebug::entries() const {
  std::vector<LoadedAssetBundleEntry*> live;
  for (const auto& entry : m_Entries)
    if (LoadedAssetBundleEntry* e = entry.get(); e != nullptr && !e->IsMarkedForDestroy()) live.push_back(e);
  return live;
}

// The flag is kept as well as applied, so rows built later start out in the same state.
void LoadedAssetBundlesDebug::Toggle() {
  m_Show = !m_Show;
  for (const auto& entry : m_Entries)
    if (LoadedAssetBundleEntry* e = entry.get()) e->sceneObject()->SetActive(m_Show);
}

void LoadedAssetBundlesDebug::Update() {
  // Before the resource system is set up nothing is loaded; asking it would
  // report a missing handler every frame.
  const std::vector<std::string> loaded =
      ResourceSystem::IsInitialized() ? ResourceSystem::GetLoadedCollections() : std::vector<std::string>{};
  // The comparison covers names and their order. A collection whose context tag alone changes
  // keeps its old row text until the next rebuild.
  if (loaded == m_LoadedBundles) return;
  _Rebuild(loaded);
}

void LoadedAssetBundlesDebug::_Rebuild(const std::vector<std::string>& loaded) {
  for (const auto& entry : m_Entries)
    if (LoadedAssetBundleEntry* e = entry.get()) Engine::Destroy(e->sceneObject());
  m_Entries.clear();
  // The list is kept even without a template, so a missing one is reported
  // once per change rather than every frame.
  m_LoadedBundles = loaded;
  const LoadedAssetBundleEntry* entryTemplate = m_EntryTemplate.get();
  if (entryTemplate == nullptr) {
    // An empty list needs no rows, so a missing template is not worth a warning then.
    if (!loaded.empty())
      QztLogger::M::LogWarning(kLogChannel, "LoadedAssetBundlesDebug has no entry template; no collection is shown");
    return;
  }
  Engine::Transform* parent = m_LabelsParent.get();
  for (const std::string& name : loaded) {
    LoadedAssetBundleEntry* entry =
        Engine::Instantiate(entryTemplate, parent ? parent->sceneObject() : nullptr, false);
    if (entry == nullptr) continue;
    // A collection without a context tag is shown with empty brackets, as "name ()".
    entry->Populate(name, ResourceSystem::GetLoadedCollectionContextTag(name).value_or(""));
    // Set explicitly because the copy would otherwise keep the template's own active state,
    // whatever Toggle last chose.
    entry->sceneObject()->SetActive(m_Show);
    m_Entries.emplace_back(entry);
  }
}

}  // namespace Qzt::Profiling
