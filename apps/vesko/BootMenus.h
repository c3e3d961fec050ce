#pragma once
// The menus the program registers with the menu system by name, after the
// application root exists: the front end's main menu (the application's
// first menu) with its popups. The boot screens register themselves
// (frontend/boot/BootMenus.h).

namespace Vesko::App {

// The main menu with its popups.
void RegisterMenus();
// Closes every menu on the menu manager's stack, as a load from a menu does,
// so that the match's board is not covered.
void CloseMenuStack();
// A main menu has been shown since the menus were last registered.
bool MainMenuReached();

}  // namespace Vesko::App
