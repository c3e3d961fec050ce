#include "BootMenus.h"

#include <memory>

#include "core/logging/M.h"
#include "frontend/mainmenu/MainMenu.h"
#include "ui/menus/BootScreenMenu.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"

namespace Vesko::App {

void RegisterBootScreenStandIns(bool headless, bool unattended) {
  using namespace Vesko::UI::MenuSystem;
  MenuFactory* factory = MenuFactory::Instance();
  if (!factory) return;
  if (headless) factory->Register(SplashScreen::kMenuName, [] { return std::make_shared<SplashScreen>(0.0f); });
  if (unattended) factory->Register(TitleScreen::kMenuName, [] { return std::make_shared<TitleScreen>(false); });
}

void RegisterMenus(bool headless, bool unattended) {
  UI::MenuSystem::MenuFactory* factory = UI::MenuSystem::MenuFactory::Instance();
  if (!factory) {
    QztLogger::M::LogError("Vesko", "there is no menu factory: the main menu cannot be registered");
    return;
  }
  MainMenu::Register(*factory);
  RegisterBootScreenStandIns(headless, unattended);
}

void CloseMenuStack() {
  using Vesko::UI::MenuSystem::MenuManager;
  if (MenuManager* manager = MenuManager::Instance())
    if (std::shared_ptr<UI::MenuSystem::Menu> root = manager->GetCurrentMenu()) manager->CloseMenu(root, true);
}

bool MainMenuReached() { return MainMenu::Reached(); }

}  // namespace Vesko::App
