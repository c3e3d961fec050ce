/*
 * Passes the stored flag to the front-end controller, which is looked up through the application
 * controller when the task starts. Without that controller nothing changes, not even the companion
 * app's camera and canvas order.
 */
#include "app/tasks/SetFrontendBackgroundStateTask.h"

#include "app/AppController.h"
#include "app/FrontendController.h"
#include "core/logging/M.h"
#include "engine/ui/core/Canvas.h"
#include "ui/menus/MenuManager.h"

namespace Vesko {

void SetFrontendBackgroundStateTask::OnStart() {
  AppController* app = AppController::Instance();
  FrontendController* frontend = app ? app->m_FrontendController : nullptr;
  if (!frontend) {
    QztLogger::M::LogError("SetFrontendBackgroundStateTask", "No front-end controller to switch the background of");
    return;
  }
  // app needs no check of its own here: frontend can only be non-null when app is.
  if (app->m_AppType == AppController::EAppType::CompanionApp) {
    frontend->ChangeBackgroundCameraForCompanionApp(false);
    if (UI::MenuSystem::MenuManager* manager = UI::MenuSystem::MenuManager::Instance())
      if (Engine::UI::Canvas* canvas = manager->MenuManagerCanvas()) canvas->SetSortingOrder(0);
  }
  frontend->SetBackgroundCanvasState(m_Active);
}

}  // namespace Vesko
