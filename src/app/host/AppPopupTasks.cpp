/*
 * Lets popups start application flows without knowing the task classes. Three of the calls build a
 * task and pass it through one helper, which finds the runner or logs the failure. Loading a saved
 * game goes straight to the application controller instead.
 */
#include "app/host/AppPopupTasks.h"

#include "app/AppController.h"
#include "app/tasks/AppTaskController.h"
#include "app/tasks/CleanCurrentGameAndGoToCaseFileProgressTask.h"
#include "app/tasks/CleanCurrentGameAndGoToMainMenuTask.h"
#include "app/tasks/CloseMenuTask.h"
#include "core/logging/M.h"
#include "game/state/LoadGameData.h"

namespace Vesko {

namespace {

constexpr const char* kChannel = "AppPopupTasks";

// The task is already built when it arrives, and is simply released if there is no runner. The
// second argument completes the log sentence, as in "No task runner for the popup's close".
void Append(std::shared_ptr<IAppTask> task, const char* what) {
  AppController* app = AppController::Instance();
  if (!app || !app->m_AppTaskController) {
    QztLogger::M::LogError(kChannel, std::string("No task runner for the popup's ") + what);
    return;
  }
  app->m_AppTaskController->Append(std::move(task));
}

}  // namespace

AppPopupTasks& AppPopupTasks::Shared() {
  // Built at the first call and kept until the process ends, so the reference may be stored.
  static AppPopupTasks s_Tasks;
  return s_Tasks;
}

void AppPopupTasks::AppendCloseMenu(std::shared_ptr<UI::MenuSystem::Menu> menu, bool clearMenuStack) {
  // The popup's share of the menu moves into the task, which keeps the menu alive until the close
  // has been dealt with.
  Append(std::make_shared<CloseMenuTask>(std::move(menu), clearMenuStack), "close");
}

void AppPopupTasks::AppendCleanCurrentGameAndGoToMainMenu(Logic::GameContext& context) {
  Append(std::make_shared<CleanCurrentGameAndGoToMainMenuTask>(context), "way to the main menu");
}

void AppPopupTasks::AppendCleanCurrentGameAndGoToCaseFileProgress(Logic::GameContext& context) {
  Append(std::make_shared<CleanCurrentGameAndGoToCaseFileProgressTask>(context), "way to the case-file progress");
}

// Needs only the controller, so unlike the calls above it does not check for a task runner here.
void AppPopupTasks::LoadGame(const Data::LoadGameData& loadGameData) {
  AppController* app = AppController::Instance();
  if (!app) {
    QztLogger::M::LogError(kChannel, "No application controller to load the saved game");
    return;
  }
  app->LoadGame(loadGameData.GameData, loadGameData.LocalGameData, loadGameData.Options);
}

}  // namespace Vesko
