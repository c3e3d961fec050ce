#pragma once
// Makes the menu factory build the profile screen for "ProfileMenu".

namespace Vesko::UI::MenuSystem {
class MenuFactory;
}

namespace Vesko {

void RegisterProfileMenu(UI::MenuSystem::MenuFactory& factory);

}  // namespace Vesko
