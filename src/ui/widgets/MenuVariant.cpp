#include "ui/widgets/MenuVariant.h"

namespace Vesko::UI {

std::optional<MenuSystem::MenuFactory::EMenuType> CurrentMenuType() {
  const MenuSystem::MenuFactory* factory = MenuSystem::MenuFactory::Instance();
  if (factory == nullptr) return std::nullopt;
  return factory->m_MenuType;
}

}  // namespace Vesko::UI
