/*
 * Finishes on the first poll that finds no scene loading.
 */
#include "app/tasks/WaitForSceneLoadingCompletionTask.h"

#include "app/GameController.h"

namespace Vesko {

bool WaitForSceneLoadingCompletionTask::IsFinished() { return !GameController::IsSceneLoading(); }

}  // namespace Vesko
