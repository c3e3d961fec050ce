#include "app/tasks/InGameUnloadSteps.h"

#include "core/logging/M.h"
#include "core/resources/ResourceSystem.h"
#include "engine/scene/SceneManager.h"

namespace Vesko {

void FeedbackUnloadDice::OnStart() {
  const Engine::Scene scene = Engine::SceneManager::GetSceneByName(m_SceneName);
  if (scene.IsValid() && scene.isLoaded()) Engine::SceneManager::UnloadSceneAsync(scene);
}

void FeedbackUnloadBoard::OnStart() {
  QztLogger::M::Log("FeedbackUnloadBoard", "no board scene is loaded in this build; nothing to unload");
}

void FeedbackUnloadAllWithContextTag::OnStart() { Qzt::ResourceSystem::ResourceSystem::UnloadAllWithTag(m_ContextTag); }

}  // namespace Vesko
