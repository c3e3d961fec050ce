#include "frontend/popups/FrontEndPopups.h"

#include "frontend/popups/CloudSavePopup.h"
#include "ui/menus/MenuFactory.h"

namespace Vesko {

void RegisterFrontEndPopups(UI::MenuSystem::MenuFactory& factory) { factory.Register<CloudSavePopup>(); }

}  // namespace Vesko
