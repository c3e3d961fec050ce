/*
 * Turns a match's requests to the shell into reads of the application controller, a static call on
 * the game controller, or tasks for the runner. The two flows that end a match only queue work, so
 * the match still exists when they return.
 */
#include "app/host/AppMatchShell.h"

#include "app/AppController.h"
#include "app/GameController.h"
#include "app/tasks/AppTaskController.h"
#include "app/tasks/CleanCurrentGameAndGoToCaseFileProgressTask.h"
#include "app/tasks/CleanCurrentGameTask.h"
#include "app/tasks/LoadGameTask.h"
#include "game/logic/GameContext.h"
#include "game/state/LoadGameOptions.h"

namespace Vesko {

Host::EAppType AppMatchShell::AppType() const { return m_App.m_AppType; }

void AppMatchShell::SetSceneLoading(bool loading) { GameController::SetSceneLoading(loading); }

bool AppMatchShell::ReloadReceivedGame(Logic::GameContext& context, std::shared_ptr<Data::GameData> received) {
  AppTaskController* tasks = m_App.m_AppTaskController.get();
  // Checked before anything is queued, so a refusal leaves neither task behind: either both are
  // appended or none.
  if (!tasks) return false;
  tasks->Append(std::make_shared<CleanCurrentGameTask>(context, true));
  // The local data pointer is fetched from the context now, while the match is still up, and not
  // when the load task runs after the cleaning.
  tasks->Append(std::make_shared<LoadGameTask>(std::move(received), context.GetLocalGameDataPtr(),
                                               std::make_shared<Data::LoadGameOptions>()));
  return true;
}

bool AppMatchShell::LeaveMatchToCaseFileProgress(Logic::GameContext& context) {
  AppTaskController* tasks = m_App.m_AppTaskController.get();
  // False means nothing was queued. True means only that the task was appended, not that the match
  // has been left.
  if (!tasks) return false;
  tasks->Append(std::make_shared<CleanCurrentGameAndGoToCaseFileProgressTask>(context));
  return true;
}

}  // namespace Vesko
