/*
 * Forwards the end of a match to the application and, as a separate later step, its release to the
 * game controller, which is skipped silently when there is none.
 */
#include "app/tasks/EndGameTask.h"

#include "app/AppController.h"
#include "app/GameController.h"
#include "core/logging/M.h"

namespace Vesko {

void EndGameTask::OnStart() {
  if (AppController* app = AppController::Instance())
    app->EndGame(m_IsReconnect);
  else
    QztLogger::M::LogError("EndGameTask", "No application to end the game in");
}

void ReleaseEndedMatchTask::OnStart() {
  AppController* app = AppController::Instance();
  if (app && app->m_GameController) app->m_GameController->ReleaseEndedMatch();
}

}  // namespace Vesko
