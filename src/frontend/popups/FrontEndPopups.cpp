/*
 * Lists the popup classes the menu factory can make, so a new front-end popup needs its own line
 * here.
 */
#include "frontend/popups/FrontEndPopups.h"

#include "frontend/popups/CloudSavePopup.h"
#include "frontend/popups/CrossplayPopup.h"
#include "frontend/popups/ViriSheetAssistantInfoPopup.h"
#include "ui/menus/MenuFactory.h"

namespace Vesko {

void RegisterFrontEndPopups(UI::MenuSystem::MenuFactory& factory) {
  factory.Register<CloudSavePopup>();
  factory.Register<ViriSheetAssistantInfoPopup>();
  factory.Register<CrossplayPopup>();
}

}  // namespace Vesko
