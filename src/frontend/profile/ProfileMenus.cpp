/*
 * Registers a creator that makes a new shared ProfileScreen on each call, as closing it needs
 * shared ownership.
 */
#include "frontend/profile/ProfileMenus.h"

#include "frontend/profile/ProfileScreen.h"
#include "ui/menus/MenuFactory.h"

namespace Vesko {

void RegisterProfileMenu(UI::MenuSystem::MenuFactory& factory) {
  factory.Register(UI::MenuSystem::ProfileMenu::kMenuName, [] { return std::make_shared<Profile::ProfileScreen>(); });
}

}  // namespace Vesko
