#pragma once
// The loaded scenes and their root lists. Internal to the scene layer; game
// code goes through SceneManager and Scene.

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;

struct SceneData {
  int handle = 0;
  std::string name;
  int buildIndex = -1;
  bool loaded = true;
  // Hidden scenes (template storage) are left out of every query.
  bool hidden = false;
  // The scene's own physics world (a PhysicsScene handle); 0: the default.
  int physicsScene = 0;
  std::vector<SceneObject*> roots;
};

class SceneGraph {
public:
  static SceneData* Get(int handle);
  static SceneData& Add(std::string name, int buildIndex, bool hidden = false);
  // Forgets a scene whose objects are already gone.
  static void Remove(int handle);
  // Loaded scenes in load order, hidden ones included.
  static const std::vector<std::unique_ptr<SceneData>>& All();

  static int ActiveHandle();
  static void SetActiveHandle(int handle);
  // Where Create puts new roots: the scene being built, else the active
  // scene, else a new empty "Untitled" scene.
  static int TargetForNewObjects();
  static void PushBuildTarget(int handle);
  static void PopBuildTarget();
  static int DontDestroyOnLoadHandle(bool create = true);  // made on first use

  static int TemplateStorageHandle();    // made on first use

  static void ResetForTests();
};

}  // namespace Engine
