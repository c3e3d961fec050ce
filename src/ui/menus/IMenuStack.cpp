/*
 * Answers from the menu manager installed at the time of the call and keeps no menu state of its
 * own.
 */
#include "ui/menus/IMenuStack.h"

#include "ui/menus/MenuManager.h"

namespace Vesko::UI::MenuSystem {

std::string IMenuStack::MenuName(const Menu& menu) { return MenuTypeName(&menu); }

std::shared_ptr<Menu> ManagerMenuStack::GetCurrentMenu() const {
  const MenuManager* manager = MenuManager::Instance();
  return manager ? manager->GetCurrentMenu() : nullptr;
}

void ManagerMenuStack::PrepareToJoinGame(const std::shared_ptr<Menu>& menu, std::function<void()> onReady) {
  if (menu) {
    menu->PrepareToJoinGame(std::move(onReady));
    return;
  }
  // With no menu nothing has to close, so the caller's flow continues at once.
  if (onReady) onReady();
}

}  // namespace Vesko::UI::MenuSystem
