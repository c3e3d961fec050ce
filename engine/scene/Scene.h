#pragma once
// Scene: a handle to one loaded scene. Copies are cheap; a handle to an
// unloaded scene reads as not valid.

#include <string>
#include <vector>

#include "engine/scene/PhysicsScene.h"

namespace Engine {

class SceneObject;

class Scene {
public:
  Scene() = default;
  explicit Scene(int handle) : m_Handle(handle) {}

  int handle() const { return m_Handle; }
  bool IsValid() const;
  bool isLoaded() const;
  // Empty for an invalid scene.
  const std::string& name() const;
  // Index in the scene registry, or -1.
  int buildIndex() const;
  int rootCount() const;
  std::vector<SceneObject*> GetRootSceneObjects() const;
  // The scene's own world when it was loaded with local physics, else the
  // default world; not valid for an invalid scene.
  PhysicsScene GetPhysicsScene() const;

  friend bool operator==(const Scene& a, const Scene& b) { return a.m_Handle == b.m_Handle; }
  friend bool operator!=(const Scene& a, const Scene& b) { return a.m_Handle != b.m_Handle; }

private:
  int m_Handle = 0;
};

}  // namespace Engine
