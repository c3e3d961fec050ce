/*
 * Queues the steps that tear a match down. Waiting comes first so that no board scene is still
 * loading when the game ends and the unloading starts.
 */
#include "app/tasks/CleanCurrentGameTask.h"

#include <memory>

#include "app/tasks/EndGameTask.h"
#include "app/tasks/UnloadInGameScenesTask.h"
#include "app/tasks/WaitForSceneLoadingCompletionTask.h"

namespace Vesko {

CleanCurrentGameTask::CleanCurrentGameTask(Logic::GameContext& gameContext, bool isReconnect)
    : m_GameContext(&gameContext), m_IsReconnect(isReconnect) {
  Add(std::make_shared<WaitForSceneLoadingCompletionTask>(gameContext));
  Add(std::make_shared<EndGameTask>(isReconnect));
  Add(std::make_shared<UnloadInGameScenesTask>(gameContext));
}

}  // namespace Vesko
