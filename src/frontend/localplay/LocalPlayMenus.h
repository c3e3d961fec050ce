#pragma once
// Makes the menu factory build the companion's screens: its join screen and
// its settings.

namespace Vesko::UI::MenuSystem {
class MenuFactory;
}

namespace Vesko {

void RegisterLocalPlayMenus(UI::MenuSystem::MenuFactory& factory);

}  // namespace Vesko
