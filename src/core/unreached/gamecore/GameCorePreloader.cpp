#include "core/unreached/gamecore/GameCorePreloader.h"

#include "engine/scene/SceneManager.h"

namespace Qzt::GameCore {

namespace {
// Where an asynchronous scene load stops while its activation is held back.
constexpr float kLoadedProgress = 0.9f;
}  // namespace

void GameCorePreloader::Awake() { StartRoutine(_LoadFrontEnd()); }

bool GameCorePreloader::_SceneIsLoaded() const {
  return m_LoadSceneOperation &&
         (m_LoadSceneOperation->isDone() || m_LoadSceneOperation->progress() >= kLoadedProgress);
}

Engine::Routine GameCorePreloader::_LoadFrontEnd() {
  if (!m_AsyncInstantSceneLoad) {
    // An unknown scene is logged by the scene manager and leaves no operation.
    m_LoadSceneOperation = Engine::SceneManager::LoadSceneAsync(m_SceneToLoad, Engine::LoadSceneMode::Additive);
    if (!m_LoadSceneOperation) co_return;
  }
  while (!_SceneIsLoaded()) co_await Engine::NextFrame();
  m_LoadSceneOperation->SetAllowSceneActivation(true);
}

}  // namespace Qzt::GameCore
