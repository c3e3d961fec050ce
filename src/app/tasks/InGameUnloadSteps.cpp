/*
 * Unloads a match's scenes and tagged resources as presentation steps. The two scene steps look up
 * their scene, start an asynchronous unload and let SceneOperationWait call back when it
 * completes, which sets the finished flag they are polled for. The board step chains a light-probe
 * rebuild in between.
 */
#include "app/tasks/InGameUnloadSteps.h"

#include "app/tasks/BoardSceneSource.h"
#include "core/resources/ResourceSystem.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/LightProbes.h"
#include "engine/scene/SceneManager.h"

namespace Vesko {

// The callbacks capture the wait or its owning step, so both subscriptions must be gone before the
// object is.
SceneOperationWait::~SceneOperationWait() {
  DropOperation();
  DropRebuild();
}

bool SceneOperationWait::WaitFor(std::shared_ptr<Engine::AsyncOperation> op, std::function<void()> onDone) {
  DropOperation();
  if (!op) return false;
  m_Operation = std::move(op);
  // An operation that is already done gets no listener; onDone runs inside this call and the
  // result is still true.
  if (m_Operation->isDone()) {
    m_Operation.reset();
    onDone();
    return true;
  }
  m_OperationListener = m_Operation->completed().Add([this, onDone = std::move(onDone)](Engine::AsyncOperation&) {
    // Unsubscribe inside the handler, then go on.
    DropOperation();
    onDone();
  });
  return true;
}

void SceneOperationWait::RebuildLightProbes(std::function<void()> onDone) {
  DropRebuild();
  // Subscribes before starting the rebuild, so its completion cannot be missed.
  m_RebuildListener = Engine::LightProbes::tetrahedralizationCompleted().Add(std::move(onDone));
  Engine::LightProbes::TetrahedralizeAsync();
}

void SceneOperationWait::DropOperation() {
  // The id 0 stands for no subscription, which makes repeated drops harmless.
  if (m_Operation && m_OperationListener != 0) m_Operation->completed().Remove(m_OperationListener);
  m_OperationListener = 0;
  m_Operation.reset();
}

void SceneOperationWait::DropRebuild() {
  if (m_RebuildListener != 0) Engine::LightProbes::tetrahedralizationCompleted().Remove(m_RebuildListener);
  m_RebuildListener = 0;
}

void FeedbackUnloadDice::OnStart() {
  const Engine::Scene scene = Engine::SceneManager::GetSceneByName(m_DiceSceneName);
  // Finishes at once when there is nothing to unload or the engine returns no operation.
  if (!scene.IsValid() || !scene.isLoaded() ||
      !m_Wait.WaitFor(Engine::SceneManager::UnloadSceneAsync(scene), [this] { m_Finished = true; })) {
    m_Finished = true;
  }
}

FeedbackUnloadBoard::FeedbackUnloadBoard(Logic::GameContext& gameContext)
    : m_SceneName(GetBoardSceneSource(gameContext, CurrentCaseFiles(), "FeedbackUnloadBoard").scene) {}

void FeedbackUnloadBoard::OnStart() {
  const Engine::Scene scene = Engine::SceneManager::GetSceneByName(m_SceneName);
  const bool waiting = !m_SceneName.empty() && scene.IsValid() && scene.isLoaded() &&
                       m_Wait.WaitFor(Engine::SceneManager::UnloadSceneAsync(scene), [this] {
                         // The step counts as finished only after the rebuild, not after the
                         // unload.
                         m_Wait.RebuildLightProbes([this] { m_Finished = true; });
                       });
  if (!waiting) m_Finished = true;
}

// The unload's subscription stays, so an unload that completes after OnEnd still starts the
// rebuild while the step exists.
void FeedbackUnloadBoard::OnEnd() { m_Wait.DropRebuild(); }

void FeedbackUnloadAllWithContextTag::OnStart() { Qzt::ResourceSystem::ResourceSystem::UnloadAllWithTag(m_ContextTag); }

}  // namespace Vesko
