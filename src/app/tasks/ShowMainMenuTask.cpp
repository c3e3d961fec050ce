/*
 * Moves from the splash screens to the front end: resources are released first, then the
 * background is set, and the first menu is shown last. A missing front-end controller costs only
 * the background; the menu is still shown. The background step is static, so other tasks can use
 * it without running the rest.
 */
#include "app/tasks/ShowMainMenuTask.h"

#include <string>
#include <vector>

#include "app/AppController.h"
#include "app/FirstMenu.h"
#include "app/FrontendController.h"
#include "core/logging/M.h"
#include "core/resources/ResourceSystem.h"
#include "game/content/VeskoDataStore.h"
#include "game/utils/UPlayersBoard.h"
#include "game/utils/UStoredData.h"
#include "ui/menus/Menu.h"
#include "ui/menus/MenuManager.h"

namespace Vesko {

namespace {
constexpr const char* kChannel = "ShowMainMenuTask";
}

void ShowMainMenuTask::ShowFrontendThemeBackground() {
  AppController* app = AppController::Instance();
  FrontendController* frontend = app ? app->m_FrontendController : nullptr;
  if (!frontend) {
    QztLogger::M::LogError(kChannel, "No front-end controller to show the background with");
    return;
  }
  // Without a data store the list of owned themes is empty, and the theme is still chosen from
  // that empty list.
  const std::vector<std::string> owned =
      app->m_DataStore ? U::GetOwnedThemeIds(*app->m_DataStore) : std::vector<std::string>{};
  frontend->ShowMainThemeBackground(U::GetThemeIdForFrontendBackground(owned));
}

void ShowMainMenuTask::OnStart() {
  Qzt::ResourceSystem::ResourceSystem::UnloadAllWithTag(kSplashContextTag);
  AppController* app = AppController::Instance();
  // Skipped silently without a controller, since ShowFrontendThemeBackground logs that case just
  // after.
  if (FrontendController* frontend = app ? app->m_FrontendController : nullptr)
    frontend->SetBackgroundCanvasState(true);
  ShowFrontendThemeBackground();

  std::shared_ptr<UI::MenuSystem::Menu> menu = U::GetFirstMenuForApplication();
  UI::MenuSystem::MenuManager* manager = UI::MenuSystem::MenuManager::Instance();
  if (!menu || !manager) {
    QztLogger::M::LogError(kChannel, "No " + U::GetFirstMenuNameForApplication() + " to show" +
                                         (manager ? "" : " (no menu manager)"));
    return;
  }
  manager->Show(menu);
}

}  // namespace Vesko
