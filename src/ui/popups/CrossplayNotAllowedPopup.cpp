#include "ui/popups/CrossplayNotAllowedPopup.h"

#include "ui/menus/MenuManager.h"

namespace Vesko::UI::MenuSystem {

void CrossplayNotAllowedPopup::OkPressed() {
  MenuManager* manager = MenuManager::Instance();
  if (manager && IsOpen()) manager->CloseMenu(SharedAs<Menu>(), false);
}

}  // namespace Vesko::UI::MenuSystem
