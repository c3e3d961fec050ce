#pragma once
// The menus the program registers with the menu system by name, after the
// application root exists: the front end's main menu (the application's
// first menu) with its popups. The boot screens register themselves
// (frontend/boot/BootMenus.h).

#include <string>

namespace Vesko::App {

// The main menu with its popups.
void RegisterMenus();
// Closes every menu on the menu manager's stack, as a load from a menu does,
// so that the match's board is not covered.
void CloseMenuStack();
// Opens the front end's menu registered under that name over whatever is
// shown (the development option --open-menu); a name the menus cannot make
// is logged.
void OpenMenuByName(const std::string& menuName);
// A main menu has been shown since the menus were last registered.
bool MainMenuReached();

}  // namespace Vesko::App
