/*
 * Asks the factory afresh on each call, so callers see it appear or go.
 */
#include "ui/widgets/MenuVariant.h"

namespace Vesko::UI {

std::optional<MenuSystem::MenuFactory::EMenuType> CurrentMenuType() {
  const MenuSystem::MenuFactory* factory = MenuSystem::MenuFactory::Instance();
  if (factory == nullptr) return std::nullopt;
  return factory->MenuType();
}

}  // namespace Vesko::UI
