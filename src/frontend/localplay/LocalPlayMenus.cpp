/*
 * Registers the two companion menu classes with the factory it is given, which has to happen
 * before either can be built through it.
 */
#include "frontend/localplay/LocalPlayMenus.h"

#include "frontend/localplay/CompanionAppJoinGameMenu.h"
#include "frontend/localplay/CompanionAppSettingsMenu.h"
#include "ui/menus/MenuFactory.h"

namespace Vesko {

void RegisterLocalPlayMenus(UI::MenuSystem::MenuFactory& factory) {
  factory.Register<LocalPlay::CompanionAppJoinGameMenu>();
  factory.Register<LocalPlay::CompanionAppSettingsMenu>();
}

}  // namespace Vesko
