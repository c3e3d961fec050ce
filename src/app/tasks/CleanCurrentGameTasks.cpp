// The two ways back to the menus after a match.

#include <memory>

#include "app/AppController.h"
#include "app/tasks/CleanCurrentGameAndGoToCaseFileProgressTask.h"
#include "app/tasks/CleanCurrentGameAndGoToMainMenuTask.h"
#include "app/tasks/CleanCurrentGameTask.h"
#include "app/tasks/SetFrontendBackgroundStateTask.h"
#include "app/tasks/SetLoadingScreenStateTask.h"
#include "app/tasks/ShowCaseFileProgressTask.h"
#include "app/tasks/ShowMainMenuTask.h"

namespace Vesko {

namespace {

FrontendController* CurrentFrontendController() {
  AppController* app = AppController::Instance();
  return app ? app->m_FrontendController.get() : nullptr;
}

}  // namespace

CleanCurrentGameAndGoToMainMenuTask::CleanCurrentGameAndGoToMainMenuTask(Logic::GameContext& gameContext) {
  Add(std::make_shared<CleanCurrentGameTask>(gameContext, false));
  Add(std::make_shared<SetFrontendBackgroundStateTask>(true));
  Add(std::make_shared<ShowMainMenuTask>());
  Add(std::make_shared<SetLoadingScreenStateTask>(gameContext, CurrentFrontendController(), false));
}

CleanCurrentGameAndGoToCaseFileProgressTask::CleanCurrentGameAndGoToCaseFileProgressTask(
    Logic::GameContext& gameContext)
    : m_GameContext(&gameContext) {
  Add(std::make_shared<CleanCurrentGameTask>(gameContext, false));
  Add(std::make_shared<SetFrontendBackgroundStateTask>(true));
  Add(std::make_shared<ShowCaseFileProgressTask>());
}

}  // namespace Vesko
