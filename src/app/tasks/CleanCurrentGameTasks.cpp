// The ways out of a match: back to the menus, or into another room.

#include <memory>

#include "app/AppController.h"
#include "app/tasks/CleanCurrentGameAndGoToCaseFileProgressTask.h"
#include "app/tasks/CleanCurrentGameAndGoToMainMenuTask.h"
#include "app/tasks/CleanCurrentGameForJoinGameTask.h"
#include "app/tasks/CleanCurrentGameTask.h"
#include "app/tasks/JoinGameTask.h"
#include "app/tasks/SetFrontendBackgroundStateTask.h"
#include "app/tasks/SetLoadingScreenStateTask.h"
#include "app/tasks/ShowCaseFileProgressTask.h"
#include "app/tasks/ShowMainMenuTask.h"

namespace Vesko {

namespace {

// Null without an application. The constructors below call it while building their queues, so the
// loading-screen step gets the controller present at that moment, not the one present when the
// step runs.
FrontendController* CurrentFrontendController() {
  AppController* app = AppController::Instance();
  return app ? app->m_FrontendController : nullptr;
}

}  // namespace

CleanCurrentGameAndGoToMainMenuTask::CleanCurrentGameAndGoToMainMenuTask(Logic::GameContext& gameContext)
    : m_GameContext(&gameContext) {
  // The whole clean-up is one nested queue, so the menu steps wait for all of it. The false means
  // this is no reconnect, so the room is left as well.
  Add(std::make_shared<CleanCurrentGameTask>(gameContext, false));
  Add(std::make_shared<SetFrontendBackgroundStateTask>(true));
  Add(std::make_shared<ShowMainMenuTask>());
  Add(std::make_shared<SetLoadingScreenStateTask>(gameContext, CurrentFrontendController(), false));
}

// Queues no loading-screen step, unlike the other two ways out.
CleanCurrentGameAndGoToCaseFileProgressTask::CleanCurrentGameAndGoToCaseFileProgressTask(
    Logic::GameContext& gameContext)
    : m_GameContext(&gameContext) {
  Add(std::make_shared<CleanCurrentGameTask>(gameContext, false));
  Add(std::make_shared<SetFrontendBackgroundStateTask>(true));
  Add(std::make_shared<ShowCaseFileProgressTask>());
}

CleanCurrentGameForJoinGameTask::CleanCurrentGameForJoinGameTask(Logic::GameContext& gameContext, std::string code)
    : m_GameContext(&gameContext), m_Code(std::move(code)) {
  Add(std::make_shared<CleanCurrentGameTask>(gameContext, false));
  Add(std::make_shared<SetFrontendBackgroundStateTask>(true));
  // Reads the member because the parameter was moved from in the initializer list.
  Add(std::make_shared<JoinGameTask>(m_Code));
  Add(std::make_shared<SetLoadingScreenStateTask>(gameContext, CurrentFrontendController(), false));
}

}  // namespace Vesko
