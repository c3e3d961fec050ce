#pragma once
// Makes the menu factory build the set-up screens: the play menu, the theme
// and game-mode screens, the online, create-or-join and number-of-seats
// steps, the room filter and the suspect selection.

namespace Vesko::UI::MenuSystem {
class MenuFactory;
}

namespace Vesko {

void RegisterPlayMenus(UI::MenuSystem::MenuFactory& factory);

}  // namespace Vesko
