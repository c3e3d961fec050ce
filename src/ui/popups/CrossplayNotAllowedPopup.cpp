#include "ui/popups/CrossplayNotAllowedPopup.h"

#include "ui/menus/MenuManager.h"

namespace Vesko::UI::MenuSystem {

void CrossplayNotAllowedPopup::OkPressed() {
  MenuManager* manager = MenuManager::Instance();
  if (!manager) {
    SetOpen(false);
    return;
  }
  // The manager holds the shown popup; find it among what it shows.
  std::shared_ptr<Menu> active = manager->ActiveMenu();
  if (active.get() == this) manager->Close(active);
  else SetOpen(false);
}

}  // namespace Vesko::UI::MenuSystem
