#pragma once
// The menu variant the widgets follow (the pointer-cursor variant shows
// hover feedback; others do not), read from the menu factory in this one
// place.

#include <optional>

#include "ui/menus/MenuFactory.h"

namespace Vesko::UI {

// The menu factory's variant; none while no factory exists.
std::optional<MenuSystem::MenuFactory::EMenuType> CurrentMenuType();

}  // namespace Vesko::UI
