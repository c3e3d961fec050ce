/*
 * Chooses the first menu by application type; GetFirstMenuForApplication compares the name from
 * GetFirstMenuNameForApplication and creates the matching menu through the factory, so both
 * functions agree on the choice.
 */
#include "frontend/FirstMenu.h"

#include "app/AppController.h"
#include "ui/menus/MenuFactory.h"

namespace Vesko::U {

namespace {

// A menu type of the registry, known to the factory by its name only.
struct CompanionFirstMenu {
  static constexpr const char* kMenuName = kCompanionAppFirstMenu;
};
struct MainFirstMenu {
  static constexpr const char* kMenuName = kMainAppFirstMenu;
};

}  // namespace

std::string GetFirstMenuNameForApplication() {
  const AppController* app = AppController::Instance();
  // Before the application controller exists the main menu is chosen, as for a type other than
  // CompanionApp.
  const bool companion = app && app->m_AppType == AppController::EAppType::CompanionApp;
  return companion ? kCompanionAppFirstMenu : kMainAppFirstMenu;
}

std::shared_ptr<void> GetFirstMenuForApplication() {
  using UI::MenuSystem::MenuFactory;
  if (GetFirstMenuNameForApplication() == kCompanionAppFirstMenu)
    return MenuFactory::CreateInstance<CompanionFirstMenu>("frontend");
  return MenuFactory::CreateInstance<MainFirstMenu>("frontend");
}

}  // namespace Vesko::U
