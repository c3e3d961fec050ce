/*
 * Ties the settings menu's name to a creator that makes a new VeskoSettingsMenu on each call.
 */
#include "frontend/settings/SettingsMenus.h"

#include <memory>

#include "frontend/settings/VeskoSettingsMenu.h"
#include "ui/menus/MenuFactory.h"

namespace Vesko {

void RegisterSettingsMenu(UI::MenuSystem::MenuFactory& factory) {
  factory.Register(UI::MenuSystem::SettingsMenu::kMenuName, [] { return std::make_shared<VeskoSettingsMenu>(); });
}

}  // namespace Vesko
