#pragma once
// Makes the menu factory build the case-file screens: the post-game progress
// screen, the case-file list, a case file's and an extra case file's menus
// and the reward popup; and has the case files re-grant the page
// achievements through the menu manager's queue.

namespace Vesko::UI::MenuSystem {
class MenuFactory;
}

namespace Vesko::CaseFileScreens {

void RegisterCaseFileMenus(UI::MenuSystem::MenuFactory& factory);

}  // namespace Vesko::CaseFileScreens
