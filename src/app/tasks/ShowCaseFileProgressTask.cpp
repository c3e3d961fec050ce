/*
 * Shows the theme's background, then the case-file progress menu, or hands over to the main menu
 * task when the factory has no maker for that menu.
 */
#include "app/tasks/ShowCaseFileProgressTask.h"

#include "app/tasks/ShowMainMenuTask.h"
#include "core/logging/M.h"
#include "ui/menus/CaseFileProgressMenu.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"

namespace Vesko {

void ShowCaseFileProgressTask::OnStart() {
  using namespace UI::MenuSystem;
  ShowMainMenuTask::ShowFrontendThemeBackground();
  MenuManager* manager = MenuManager::Instance();
  MenuFactory* factory = MenuFactory::Instance();
  // The detour needs both a manager and a factory; if either is missing, the code falls through to
  // the creation and error path below.
  if (manager && factory && !factory->HasMaker(CaseFileProgressMenu::kMenuName)) {
    QztLogger::M::Log("ShowCaseFileProgressTask", "no case-file progress screen: on to the main menu");
    // Runs at once on a temporary, outside any task queue, and sets the background again.
    ShowMainMenuTask().OnStart();
    return;
  }
  std::shared_ptr<CaseFileProgressMenu> menu = MenuFactory::CreateInstance<CaseFileProgressMenu>(kFrontendContextTag);
  if (!menu || !manager) {
    QztLogger::M::LogError("ShowCaseFileProgressTask",
                           std::string("No case-file progress menu to show") + (manager ? "" : " (no menu manager)"));
    return;
  }
  manager->Show(menu);
}

}  // namespace Vesko
