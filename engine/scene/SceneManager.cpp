/*
 * Registers scene builders by name and runs them to load scenes, either at once or through a queue
 * of pending operations. Both paths meet in LoadNow and UnloadNow, which update SceneGraph and
 * raise the events. Queued work advances only when UpdateAsyncOperations is called. The registry,
 * queue, events and physics numbering share one Manager, while the scenes themselves live in
 * SceneGraph. Builders and listeners may call back in here, so data they could invalidate is
 * copied before they run.
 */
#include "engine/scene/SceneManager.h"

#include <deque>
#include <exception>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/LightProbes.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

struct RegisteredScene {
  std::string name;
  SceneManager::Builder builder;
};

// One queued load or unload. buildIndex, mode and physics serve a load, sceneHandle an unload.
struct PendingOperation {
  enum class Kind { Load, Unload } kind;
  std::shared_ptr<AsyncOperation> op;
  int buildIndex = -1;
  LoadSceneMode mode = LoadSceneMode::Single;
  LocalPhysicsMode physics = LocalPhysicsMode::None;
  int sceneHandle = 0;
  std::int64_t frameAsked = 0;
  bool prepared = false;
};

struct Manager {
  std::vector<RegisteredScene> registry;
  std::deque<PendingOperation> pending;
  Event<Scene, LoadSceneMode> sceneLoaded;
  Event<Scene> sceneUnloaded;
  Event<Scene, Scene> activeSceneChanged;
  // 0 stands for no local world and 1 for the default, so local worlds are numbered from 2;
  // numbers are not reused.
  int nextPhysicsScene = PhysicsScene::kDefaultHandle + 1;
};

Manager& M() {
  static Manager manager;
  return manager;
}

int IndexOf(std::string_view name) {
  const auto& r = M().registry;
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (r[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

bool ValidIndex(int index) { return index >= 0 && index < static_cast<int>(M().registry.size()); }

// Passing false matters: creating the scene here would add to the very list that callers are
// looping over. With none made yet the handle is 0, which matches no scene.
bool IsOrdinary(const SceneData& s) { return !s.hidden && s.handle != SceneGraph::DontDestroyOnLoadHandle(false); }

void ChangeActive(int previous) {
  const int now = SceneGraph::ActiveHandle();
  if (now != previous) M().activeSceneChanged.Invoke(Scene(previous), Scene(now));
}

bool UnloadNow(int handle) {
  SceneData* data = SceneGraph::Get(handle);
  if (data == nullptr || !data->loaded) return false;
  if (!IsOrdinary(*data)) {
    Log::Error("Scene '" + data->name + "' cannot be unloaded");
    return false;
  }
  const int previousActive = SceneGraph::ActiveHandle();
  // Handles are gathered first because destroying a root can change the root list, and a root
  // already destroyed by another's OnDestroy then resolves to null instead of dangling.
  std::vector<ObjectHandle> roots;
  for (SceneObject* r : data->roots) roots.push_back(r->handle());
  for (ObjectHandle h : roots) Object::DestroyImmediate(Object::Resolve(h));
  // Listeners still see the scene's name; it reads as not loaded.
  if (SceneData* still = SceneGraph::Get(handle)) still->loaded = false;
  M().sceneUnloaded.Invoke(Scene(handle));
  SceneGraph::Remove(handle);
  // Remove picks a successor for an active scene, or 0 when none is left, so the change can be
  // reported only now.
  ChangeActive(previousActive);
  return true;
}

Scene LoadNow(int buildIndex, LoadSceneMode mode, LocalPhysicsMode physics = LocalPhysicsMode::None) {
  const int previousActive = SceneGraph::ActiveHandle();
  if (mode == LoadSceneMode::Single) {
    // Handles are copied out since UnloadNow erases from the list being read. The
    // dontDestroyOnLoad scene and hidden ones stay loaded.
    std::vector<int> others;
    for (const auto& s : SceneGraph::All()) {
      if (IsOrdinary(*s)) others.push_back(s->handle);
    }
    for (int h : others) UnloadNow(h);
  }
  const RegisteredScene& entry = M().registry[static_cast<std::size_t>(buildIndex)];
  // Copied because the builder may register scenes, which can reallocate the registry and leave
  // the reference dangling.
  const std::string name = entry.name;
  const SceneManager::Builder builder = entry.builder;
  SceneData& data = SceneGraph::Add(name, buildIndex);
  if (physics == LocalPhysicsMode::Physics3D) data.physicsScene = M().nextPhysicsScene++;
  const Scene scene(data.handle);
  // Done before building, so the builder sees its scene as active. An additive load takes over
  // only when no active scene exists.
  if (mode == LoadSceneMode::Single || SceneGraph::Get(SceneGraph::ActiveHandle()) == nullptr) {
    SceneGraph::SetActiveHandle(scene.handle());
  }

  // The destructor drops the build target and closes the batch however the builder ends. Targets
  // nest, so a load inside a builder returns to the outer scene.
  struct BuildScope {
    explicit BuildScope(int handle) {
      Lifecycle::BeginBatch();
      SceneGraph::PushBuildTarget(handle);
    }
    ~BuildScope() {
      SceneGraph::PopBuildTarget();
      Lifecycle::EndBatch();
    }
  };
  {
    BuildScope scope(scene.handle());
    // A throwing builder is logged and not passed on: the scene stays loaded with what was built
    // so far, and sceneLoaded is still raised.
    try {
      if (builder) builder(scene);
    } catch (const std::exception& e) {
      Log::Error("Scene '" + name + "' failed while building: " + e.what());
    } catch (...) {
      Log::Error("Scene '" + name + "' failed while building");
    }
  }
  M().sceneLoaded.Invoke(scene, mode);
  ChangeActive(previousActive);
  return scene;
}

// Expects an index the caller has checked. Queue and caller share the returned operation, so
// dropping the pointer does not cancel the load.
std::shared_ptr<AsyncOperation> QueueLoad(int buildIndex, LoadSceneMode mode,
                                          LocalPhysicsMode physics = LocalPhysicsMode::None) {
  PendingOperation p{PendingOperation::Kind::Load, std::make_shared<AsyncOperation>()};
  p.buildIndex = buildIndex;
  p.mode = mode;
  p.physics = physics;
  p.frameAsked = Time::frameCount();
  M().pending.push_back(p);
  return p.op;
}

}  // namespace

int SceneManager::RegisterScene(std::string name, Builder builder) {
  const int existing = IndexOf(name);
  // A known name keeps its index and only gets the new builder, so indices handed out earlier stay
  // good.
  if (existing >= 0) {
    M().registry[static_cast<std::size_t>(existing)].builder = std::move(builder);
    return existing;
  }
  M().registry.push_back(RegisteredScene{std::move(name), std::move(builder)});
  return static_cast<int>(M().registry.size()) - 1;
}

bool SceneManager::IsRegistered(std::string_view name) { return IndexOf(name) >= 0; }

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(M().registry.size()); }

Scene SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  const int index = IndexOf(name);
  if (index < 0) {
    Log::Error("Scene '" + std::string(name) + "' cannot be loaded: no scene of that name is registered");
    return Scene();
  }
  return LoadNow(index, mode);
}

Scene SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  if (!ValidIndex(buildIndex)) {
    Log::Error("Scene " + std::to_string(buildIndex) + " cannot be loaded: no scene has that build index");
    return Scene();
  }
  return LoadNow(buildIndex, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  const int index = IndexOf(name);
  if (index < 0) {
    Log::Error("Scene '" + std::string(name) + "' cannot be loaded: no scene of that name is registered");
    return nullptr;
  }
  return QueueLoad(index, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name,
                                                             const LoadSceneParameters& parameters) {
  const int index = IndexOf(name);
  if (index < 0) {
    Log::Error("Scene '" + std::string(name) + "' cannot be loaded: no scene of that name is registered");
    return nullptr;
  }
  return QueueLoad(index, parameters.loadSceneMode, parameters.localPhysicsMode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  if (!ValidIndex(buildIndex)) {
    Log::Error("Scene " + std::to_string(buildIndex) + " cannot be loaded: no scene has that build index");
    return nullptr;
  }
  return QueueLoad(buildIndex, mode);
}

bool SceneManager::UnloadScene(Scene scene) { return UnloadNow(scene.handle()); }

bool SceneManager::UnloadScene(std::string_view name) { return UnloadNow(GetSceneByName(name).handle()); }

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
  const SceneData* data = SceneGraph::Get(scene.handle());
  if (data == nullptr || !data->loaded || !IsOrdinary(*data)) {
    Log::Error("Scene '" + scene.name() + "' cannot be unloaded: it is not a loaded scene");
    return nullptr;
  }
  PendingOperation p{PendingOperation::Kind::Unload, std::make_shared<AsyncOperation>()};
  p.sceneHandle = scene.handle();
  p.frameAsked = Time::frameCount();
  M().pending.push_back(p);
  return p.op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  const Scene scene = GetSceneByName(name);
  if (!scene.IsValid()) {
    Log::Error("Scene '" + std::string(name) + "' cannot be unloaded: it is not loaded");
    return nullptr;
  }
  return UnloadSceneAsync(scene);
}

Scene SceneManager::CreateScene(std::string name) {
  // Index -1 marks a scene with no registry entry. No sceneLoaded is raised; activeSceneChanged
  // is, if the scene becomes active.
  SceneData& data = SceneGraph::Add(std::move(name), -1);
  const Scene scene(data.handle);
  if (SceneGraph::Get(SceneGraph::ActiveHandle()) == nullptr) {
    const int previous = SceneGraph::ActiveHandle();
    SceneGraph::SetActiveHandle(scene.handle());
    ChangeActive(previous);
  }
  return scene;
}

Scene SceneManager::GetActiveScene() { return Scene(SceneGraph::ActiveHandle()); }

bool SceneManager::SetActiveScene(Scene scene) {
  const SceneData* data = SceneGraph::Get(scene.handle());
  if (data == nullptr || !data->loaded || !IsOrdinary(*data)) {
    Log::Error("Scene '" + scene.name() + "' cannot be made active: it is not a loaded scene");
    return false;
  }
  const int previous = SceneGraph::ActiveHandle();
  SceneGraph::SetActiveHandle(scene.handle());
  ChangeActive(previous);
  return true;
}

int SceneManager::sceneCount() {
  int n = 0;
  for (const auto& s : SceneGraph::All()) n += IsOrdinary(*s) && s->loaded ? 1 : 0;
  return n;
}

Scene SceneManager::GetSceneAt(int index) {
  int n = 0;
  for (const auto& s : SceneGraph::All()) {
    if (!IsOrdinary(*s) || !s->loaded) continue;
    if (n++ == index) return Scene(s->handle);
  }
  return Scene();
}

Scene SceneManager::GetSceneByName(std::string_view name) {
  for (const auto& s : SceneGraph::All()) {
    // Tests hidden rather than IsOrdinary, so unlike GetSceneAt this can return the
    // dontDestroyOnLoad scene.
    if (!s->hidden && s->loaded && s->name == name) return Scene(s->handle);
  }
  return Scene();
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
  // Scenes made without a builder carry -1, so a negative index would match them by accident.
  if (buildIndex < 0) return Scene();
  for (const auto& s : SceneGraph::All()) {
    if (!s->hidden && s->loaded && s->buildIndex == buildIndex) return Scene(s->handle);
  }
  return Scene();
}

Scene SceneManager::dontDestroyOnLoadScene() { return Scene(SceneGraph::DontDestroyOnLoadHandle()); }

Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return M().sceneLoaded; }
Event<Scene>& SceneManager::sceneUnloaded() { return M().sceneUnloaded; }
Event<Scene, Scene>& SceneManager::activeSceneChanged() { return M().activeSceneChanged; }

void SceneManager::UpdateAsyncOperations() {
  Manager& m = M();
  const std::int64_t frame = Time::frameCount();
  // Loading itself is instant (builders run on activation), but an operation
  // never completes in the frame that asked for it.
  for (PendingOperation& p : m.pending) {
    // Asked for in frame 10, an operation is prepared at the first update from frame 11 on, and
    // shows 0.9 while it waits for its turn or for activation.
    if (!p.prepared && p.frameAsked < frame) {
      p.prepared = true;
      p.op->SetProgress(0.9f);
    }
  }
  while (!m.pending.empty()) {
    PendingOperation& head = m.pending.front();
    // Strict queue order: a load whose activation is held back also holds everything behind it,
    // unloads included. Operations queued by a builder during this loop are unprepared and end it.
    if (!head.prepared) break;
    if (head.kind == PendingOperation::Kind::Load && !head.op->allowSceneActivation()) break;
    // Copied and popped before running, since a builder or listener can change the queue while op
    // is still needed for Complete.
    PendingOperation p = head;
    m.pending.pop_front();
    if (p.kind == PendingOperation::Kind::Load) {
      const Scene scene = ValidIndex(p.buildIndex) ? LoadNow(p.buildIndex, p.mode, p.physics) : Scene();
      p.op->Complete(scene);
    } else {
      // The result is ignored: if the scene has gone in the meantime, the operation still
      // completes.
      UnloadNow(p.sceneHandle);
      p.op->Complete();
    }
  }
  LightProbes::Update();
}

std::size_t SceneManager::PendingOperationCount() { return M().pending.size(); }

// Clears the registry, queue and listeners but not the scenes, which SceneGraph::ResetForTests
// drops; nextPhysicsScene keeps counting.
void SceneManager::ResetForTests() {
  Manager& m = M();
  m.registry.clear();
  m.pending.clear();
  m.sceneLoaded.RemoveAll();
  m.sceneUnloaded.RemoveAll();
  m.activeSceneChanged.RemoveAll();
  LightProbes::ResetForTests();
}

}  // namespace Engine
