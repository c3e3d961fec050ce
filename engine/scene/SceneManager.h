#pragma once
// SceneManager: scenes by name from a registry of builders, loaded one at a
// time (Single: every other scene but DontDestroyOnLoad is unloaded first)
// or side by side (Additive).
//
//   SceneManager::RegisterScene("Board", [](Scene) { BuildBoard(); });
//   auto op = SceneManager::LoadSceneAsync("Board", LoadSceneMode::Additive);
//
// A builder creates the scene's objects; while it runs, new root objects go
// into that scene and nothing wakes until the builder returns. Sync loads
// happen at once. Async operations complete on a later frame, in the order
// they were asked for; a load whose allowSceneActivation is off waits at
// progress 0.9, and the operations behind it wait too.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/runtime/Event.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace Engine {

enum class LoadSceneMode { Single, Additive };

struct LoadSceneParameters {
  LoadSceneMode loadSceneMode = LoadSceneMode::Single;
  // Physics3D gives the scene a physics world of its own (GetPhysicsScene).
  LocalPhysicsMode localPhysicsMode = LocalPhysicsMode::None;
};

class SceneManager {
public:
  using Builder = std::function<void(Scene scene)>;

  // Returns the scene's build index. Registering a name again replaces its
  // builder and keeps its index.
  static int RegisterScene(std::string name, Builder builder);
  static bool IsRegistered(std::string_view name);
  static int sceneCountInBuildSettings();

  // The loaded scene, or an invalid one (with an error logged) when the name
  // or index is not registered.
  static Scene LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  static Scene LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  // Null (with an error logged) when the name or index is not registered.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, const LoadSceneParameters& parameters);
  // Destroys the scene's objects and forgets it. False for scenes that
  // cannot be unloaded (not loaded, DontDestroyOnLoad).
  static bool UnloadScene(Scene scene);
  static bool UnloadScene(std::string_view name);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
  // An empty loaded scene that belongs to no builder.
  static Scene CreateScene(std::string name);

  static Scene GetActiveScene();
  static bool SetActiveScene(Scene scene);
  // Loaded scenes, in load order, DontDestroyOnLoad not counted.
  static int sceneCount();
  static Scene GetSceneAt(int index);
  static Scene GetSceneByName(std::string_view name);
  static Scene GetSceneByBuildIndex(int buildIndex);
  // The scene of objects kept across single-mode loads.
  static Scene dontDestroyOnLoadScene();

  static Event<Scene, LoadSceneMode>& sceneLoaded();
  static Event<Scene>& sceneUnloaded();
  static Event<Scene, Scene>& activeSceneChanged();  // previous, new

  // Advances async operations and the light-probe rebuild (LightProbes);
  // the frame loop calls it once per frame.
  static void UpdateAsyncOperations();
  static std::size_t PendingOperationCount();
  // Forgets the registry, pending operations and listeners (scenes and
  // objects go with the frame loop's reset).
  static void ResetForTests();
};

}  // namespace Engine
