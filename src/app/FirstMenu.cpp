/*
 * Picks the registry name of the first menu by application type and has the menu factory build it;
 * without an application controller the main application's name is used.
 */
#include "app/FirstMenu.h"

#include "app/AppController.h"
#include "ui/menus/MenuFactory.h"

namespace Vesko::U {

std::string GetFirstMenuNameForApplication() {
  const AppController* app = AppController::Instance();
  const bool companion = app && app->m_AppType == AppController::EAppType::CompanionApp;
  return companion ? kCompanionAppFirstMenu : kMainAppFirstMenu;
}

std::shared_ptr<UI::MenuSystem::Menu> GetFirstMenuForApplication() {
  return UI::MenuSystem::MenuFactory::CreateInstanceByName(GetFirstMenuNameForApplication(), "frontend");
}

}  // namespace Vesko::U
