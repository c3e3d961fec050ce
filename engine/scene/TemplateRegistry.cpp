/*
 * Keeps a table of named object trees that serve as patterns for copies. Registering stores either
 * a builder or a finished tree; asking for a root runs the builder the first time and hands back
 * the cached root after that, and instantiating copies that root. All finished roots sit under one
 * inactive holder object, and the table, the holder and the roots share a single static registry.
 * Building runs inside a lifecycle batch, and the tree is under the holder before that batch ends.
 */
#include "engine/scene/TemplateRegistry.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneGraph.h"

namespace Engine {

namespace {

struct Entry {
  std::string name;
  TemplateRegistry::Builder builder;
  Ref<SceneObject> root;
  // True while the builder runs, so a template that asks for itself gets null instead of recursing
  // without end.
  bool building = false;
};

struct Registry {
  // Held by pointer so an Entry& stays valid when a builder registers more templates and the
  // vector grows.
  std::vector<std::unique_ptr<Entry>> entries;
  Ref<SceneObject> holder;
};

Registry& R() {
  static Registry registry;
  return registry;
}

Entry* FindEntry(std::string_view name) {
  for (auto& e : R().entries) {
    if (e->name == name) return e.get();
  }
  return nullptr;
}

// The inactive object every template root sits under, in a hidden scene.
SceneObject* Holder() {
  Registry& r = R();
  if (SceneObject* h = r.holder.get()) return h;
  SceneGraph::PushBuildTarget(SceneGraph::TemplateStorageHandle());
  SceneObject* h = SceneObject::Create("Templates");
  SceneGraph::PopBuildTarget();
  h->SetActive(false);
  r.holder = h;
  return h;
}

void DestroyTree(Entry& e) {
  if (SceneObject* root = e.root.get()) Object::DestroyImmediate(root);
  e.root = nullptr;
}

// A replaced template keeps its entry and so its place in the order that Names and
// FindByComponentType follow. The caller must then set a builder or a root, since both are empty
// on return.
Entry& Replace(std::string name) {
  if (Entry* existing = FindEntry(name)) {
    Log::Warning("Template '" + name + "' registered again; the new one replaces it");
    DestroyTree(*existing);
    existing->builder = nullptr;
    return *existing;
  }
  auto entry = std::make_unique<Entry>();
  entry->name = std::move(name);
  R().entries.push_back(std::move(entry));
  return *R().entries.back();
}

// Returns the cached root, or builds it. A failed build leaves root empty and the builder in
// place, so the next request tries again. An entry with neither root nor builder, such as a
// handed-over tree that has since gone, gives null.
SceneObject* Build(Entry& e) {
  if (SceneObject* root = e.root.get()) return root;
  if (!e.builder) return nullptr;
  if (e.building) {
    Log::Error("Template '" + e.name + "' needs itself to be built");
    return nullptr;
  }
  SceneObject* holder = Holder();
  const int storage = SceneGraph::TemplateStorageHandle();
  std::vector<ObjectHandle> before;
  // Notes what was already at the top, so that objects of an outer build still in progress are not
  // taken for strays of this one.
  for (SceneObject* r : SceneGraph::Get(storage)->roots) before.push_back(r->handle());

  e.building = true;
  SceneObject* root = nullptr;
  Lifecycle::BeginBatch();
  SceneGraph::PushBuildTarget(storage);
  try {
    root = e.builder();
  } catch (const std::exception& ex) {
    Log::Error("Template '" + e.name + "' failed while building: " + ex.what());
  } catch (...) {
    Log::Error("Template '" + e.name + "' failed while building");
  }
  SceneGraph::PopBuildTarget();
  if (root && !root->IsDestroyed()) root->SetParent(holder, false);
  // Anything else the builder left at the top would come alive in the
  // hidden scene; it was not asked for.
  std::vector<SceneObject*> strays;
  // Collected first and destroyed afterwards, because destroying a root would change the list
  // being walked.
  for (SceneObject* r : SceneGraph::Get(storage)->roots) {
    if (r == holder) continue;
    if (std::find(before.begin(), before.end(), r->handle()) == before.end()) strays.push_back(r);
  }
  for (SceneObject* s : strays) {
    Log::Warning("Template '" + e.name + "': '" + s->name() + "' was made outside the returned tree and is dropped");
    Object::DestroyImmediate(s);
  }
  Lifecycle::EndBatch();
  e.building = false;

  if (root == nullptr || root->IsDestroyed()) {
    Log::Error("Template '" + e.name + "' built nothing");
    return nullptr;
  }
  e.root = root;
  return root;
}

}  // namespace

void TemplateRegistry::Register(std::string name, Builder builder) {
  if (!builder) {
    Log::Error("Template '" + name + "' needs a builder");
    return;
  }
  Replace(std::move(name)).builder = std::move(builder);
}

void TemplateRegistry::Register(std::string name, SceneObject* root) {
  if (root == nullptr || root->IsMarkedForDestroy()) {
    Log::Error("Template '" + name + "' needs a live object");
    return;
  }
  Entry& e = Replace(std::move(name));
  root->SetParent(Holder(), false);
  e.root = root;
}

bool TemplateRegistry::Contains(std::string_view name) { return FindEntry(name) != nullptr; }

bool TemplateRegistry::Unregister(std::string_view name) {
  auto& entries = R().entries;
  auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e->name == name; });
  if (it == entries.end()) return false;
  // The entry leaves the table before its tree is destroyed, so a lookup made during destruction
  // no longer finds the name.
  std::unique_ptr<Entry> entry = std::move(*it);
  entries.erase(it);
  DestroyTree(*entry);
  return true;
}

std::vector<std::string> TemplateRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& e : R().entries) names.push_back(e->name);
  return names;
}

SceneObject* TemplateRegistry::Get(std::string_view name) {
  Entry* e = FindEntry(name);
  if (e == nullptr) {
    Log::Error("Template '" + std::string(name) + "' is not registered");
    return nullptr;
  }
  return Build(*e);
}

SceneObject* TemplateRegistry::Instantiate(std::string_view name, SceneObject* parent, bool worldPositionStays) {
  SceneObject* root = Get(name);
  return root ? Engine::Instantiate(root, parent, worldPositionStays) : nullptr;
}

SceneObject* TemplateRegistry::FindByComponentType(const std::type_info& type) {
  // Entries may be added while building; walk by index.
  for (std::size_t i = 0; i < R().entries.size(); ++i) {
    // Builds each template on the way to the first match, so one search may run many builders. A
    // template that fails to build is skipped.
    SceneObject* root = Build(*R().entries[i]);
    if (root == nullptr) continue;
    for (Component* c : root->components()) {
      if (typeid(*c) == type) return root;
    }
  }
  return nullptr;
}

void TemplateRegistry::ReportMissingComponentTemplate(std::string_view className) {
  Log::Error("No template has a " + std::string(className) + " on its root");
}

void TemplateRegistry::ResetForTests() {
  Registry& r = R();
  // Trees go before the holder they sit under.
  for (auto& e : r.entries) DestroyTree(*e);
  r.entries.clear();
  if (SceneObject* h = r.holder.get()) Object::DestroyImmediate(h);
  r.holder = nullptr;
}

}  // namespace Engine
