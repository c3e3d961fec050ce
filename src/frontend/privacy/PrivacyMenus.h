#pragma once
// Makes the menu factory build the front end's age gate and privacy popup
// for the privacy flow's two menu names.

namespace Vesko::UI::MenuSystem {
class MenuFactory;
}

namespace Vesko {

void RegisterPrivacyMenus(UI::MenuSystem::MenuFactory& factory);

}  // namespace Vesko
