#include "ui/menus/IMenuStack.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "ui/menus/MenuManager.h"

namespace Vesko::UI::MenuSystem {

std::string IMenuStack::MenuName(const Menu& menu) {
  const char* mangled = typeid(menu).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : mangled;
  std::free(demangled);
  // The class name without its namespaces.
  const auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::shared_ptr<Menu> ManagerMenuStack::GetCurrentMenu() const {
  const MenuManager* manager = MenuManager::Instance();
  return manager ? manager->ActiveMenu() : nullptr;
}

void ManagerMenuStack::PrepareToJoinGame(const std::shared_ptr<Menu>& menu, std::function<void()> onReady) {
  if (MenuManager* manager = MenuManager::Instance(); manager && menu) manager->CloseMenu(menu, true);
  if (onReady) onReady();
}

}  // namespace Vesko::UI::MenuSystem
