/*
 * Answers scene and physics-world queries by looking the handle up in SceneGraph on each call, so
 * handles cache nothing and a missing scene gives a fallback value.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneGraph.h"

namespace Engine {

namespace {
// Gives name() something to return by reference when the scene is missing.
const std::string kNoName;
}

bool Scene::IsValid() const { return SceneGraph::Get(m_Handle) != nullptr; }

bool Scene::isLoaded() const {
  const SceneData* s = SceneGraph::Get(m_Handle);
  return s && s->loaded;
}

const std::string& Scene::name() const {
  const SceneData* s = SceneGraph::Get(m_Handle);
  return s ? s->name : kNoName;
}

int Scene::buildIndex() const {
  const SceneData* s = SceneGraph::Get(m_Handle);
  return s ? s->buildIndex : -1;
}

int Scene::rootCount() const {
  const SceneData* s = SceneGraph::Get(m_Handle);
  return s ? static_cast<int>(s->roots.size()) : 0;
}

std::vector<SceneObject*> Scene::GetRootSceneObjects() const {
  const SceneData* s = SceneGraph::Get(m_Handle);
  return s ? s->roots : std::vector<SceneObject*>{};
}

PhysicsScene Scene::GetPhysicsScene() const {
  const SceneData* s = SceneGraph::Get(m_Handle);
  if (s == nullptr) return PhysicsScene();
  // A stored 0 means the shared world and becomes handle 1, so a valid scene never yields the
  // invalid PhysicsScene().
  return PhysicsScene(s->physicsScene != 0 ? s->physicsScene : PhysicsScene::kDefaultHandle);
}

bool PhysicsScene::IsValid() const {
  if (m_Handle == kDefaultHandle) return true;
  if (m_Handle == 0) return false;
  for (const auto& s : SceneGraph::All()) {
    // Unloading clears loaded before sceneUnloaded is raised, so its listeners already see the
    // local world as not valid.
    if (s->loaded && s->physicsScene == m_Handle) return true;
  }
  return false;
}

int PhysicsScene::LocalSceneCount() {
  int count = 0;
  for (const auto& s : SceneGraph::All()) {
    if (s->loaded && s->physicsScene != 0) ++count;
  }
  return count;
}

}  // namespace Engine
