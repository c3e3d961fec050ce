#include "progression/screens/CaseFileMenus.h"

#include "progression/screens/CaseFileProgressScreen.h"
#include "ui/menus/MenuFactory.h"

namespace Vesko::CaseFileScreens {

void RegisterCaseFileMenus(UI::MenuSystem::MenuFactory& factory) {
  factory.Register(UI::MenuSystem::CaseFileProgressMenu::kMenuName,
                   [] { return std::make_shared<CaseFileProgressScreen>(); });
}

}  // namespace Vesko::CaseFileScreens
