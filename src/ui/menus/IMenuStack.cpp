#include "ui/menus/IMenuStack.h"

#include <typeinfo>

#include "engine/scene/Object.h"
#include "ui/menus/MenuManager.h"

namespace Vesko::UI::MenuSystem {

std::string IMenuStack::MenuName(const Menu& menu) { return std::string(Engine::BareTypeName(typeid(menu))); }

std::shared_ptr<Menu> ManagerMenuStack::GetCurrentMenu() const {
  const MenuManager* manager = MenuManager::Instance();
  return manager ? manager->ActiveMenu() : nullptr;
}

void ManagerMenuStack::PrepareToJoinGame(const std::shared_ptr<Menu>& menu, std::function<void()> onReady) {
  if (MenuManager* manager = MenuManager::Instance(); manager && menu) manager->CloseMenu(menu, true);
  if (onReady) onReady();
}

}  // namespace Vesko::UI::MenuSystem
