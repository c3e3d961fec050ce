#pragma once
// Registers the settings screen with the menu factory under "SettingsMenu".

namespace Vesko::UI::MenuSystem {
class MenuFactory;
}

namespace Vesko {

void RegisterSettingsMenu(UI::MenuSystem::MenuFactory& factory);

}  // namespace Vesko
