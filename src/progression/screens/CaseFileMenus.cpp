/*
 * Connects the case-file screens to the rest of the program in one call. The menus go to the
 * factory that is passed in, the extra case file banner installs itself on the main menu, and
 * CaseFiles receives a function for checking a theme's page achievements.
 */
#include "progression/screens/CaseFileMenus.h"

#include "progression/screens/CaseFileAchievements.h"
#include "progression/screens/CaseFileMenu.h"
#include "progression/screens/CaseFileProgressScreen.h"
#include "progression/screens/CaseFileRewardPopup.h"
#include "progression/screens/CaseFileSelectionMenu.h"
#include "progression/screens/ExtraCaseFileBannerView.h"
#include "progression/screens/ExtraCaseFileMenu.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/MenuFactory.h"
#include "ui/widgets/NotificationIcon.h"

namespace Vesko::CaseFileScreens {

void RegisterCaseFileMenus(UI::MenuSystem::MenuFactory& factory) {
  // Registered under a name that CaseFileProgressMenu holds, with a function that makes a new
  // screen on each call.
  factory.Register(UI::MenuSystem::CaseFileProgressMenu::kMenuName,
                   [] { return std::make_shared<CaseFileProgressScreen>(); });
  factory.Register<CaseFileSelectionMenu>();
  factory.Register<CaseFileMenu>();
  factory.Register<ExtraCaseFileMenu>();
  factory.Register<CaseFileRewardPopup>();
  ExtraCaseFileBannerView::InstallOnMainMenu();
  CaseFiles::SetPageAchievementChecker([](const CaseFiles& caseFiles, const std::string& themeId) {
    CaseFileAchievements::ReCheckPageAchievements(caseFiles, themeId, CaseFileAchievements::MenuQueueGrant());
  });
}

}  // namespace Vesko::CaseFileScreens
