/*
 * Puts the front end's menus into the menu factory and closes the menu that is open; without a
 * factory the first only logs an error.
 */
#include "BootMenus.h"

#include <memory>

#include "core/logging/M.h"
#include "frontend/lobby/VeskoLobbyMenu.h"
#include "frontend/mainmenu/MainMenu.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"

namespace Vesko::App {

void RegisterMenus() {
  UI::MenuSystem::MenuFactory* factory = UI::MenuSystem::MenuFactory::Instance();
  if (!factory) {
    QztLogger::M::LogError("Vesko", "there is no menu factory: the main menu cannot be registered");
    return;
  }
  MainMenu::Register(*factory);
  Lobby::VeskoLobbyMenu::Register(*factory);
}

void CloseMenuStack() {
  using Vesko::UI::MenuSystem::MenuManager;
  // The shared pointer holds the menu for the whole call; with no manager or no current menu
  // nothing happens.
  if (MenuManager* manager = MenuManager::Instance())
    if (std::shared_ptr<UI::MenuSystem::Menu> root = manager->GetCurrentMenu()) manager->CloseMenu(root, true);
}

bool MainMenuReached() { return MainMenu::Reached(); }

}  // namespace Vesko::App
