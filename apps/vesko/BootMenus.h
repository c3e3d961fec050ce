#pragma once
// The menus the program registers with the menu system by name, after the
// application root exists: the front end's main menu (the application's
// first menu) with its popups, and the boot screens' stand-ins of runs that
// wait for nobody.

namespace Vesko::App {

// With no window a splash that does not wait; unattended, a title that
// waits for no key.
void RegisterBootScreenStandIns(bool headless, bool unattended);
// The main menu and the stand-ins above.
void RegisterMenus(bool headless, bool unattended);
// Closes every menu on the menu manager's stack, as a load from a menu does,
// so that the match's board is not covered.
void CloseMenuStack();
// A main menu has been shown since the menus were last registered.
bool MainMenuReached();

}  // namespace Vesko::App
