#pragma once
// Registers the front end's own popups with the menu factory: the cloud-save
// popup, the viri-sheet assistant information and the cross-play question.

namespace Vesko::UI::MenuSystem {
class MenuFactory;
}

namespace Vesko {

void RegisterFrontEndPopups(UI::MenuSystem::MenuFactory& factory);

}  // namespace Vesko
