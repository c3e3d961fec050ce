#include "engine/scene/Scene.h"

#include "engine/scene/SceneGraph.h"

namespace Engine {

namespace {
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

}  // namespace Engine
