/*
 * Locks the weak menu reference and requests the close only if the menu exists and is open and
 * there is a manager.
 */
#include "presentation/steps/ui/FeedbackCloseMenu.h"

#include "ui/menus/Menu.h"
#include "ui/menus/MenuManager.h"

namespace Vesko::Feedback {

void FeedbackCloseMenu::OnStart() {
  std::shared_ptr<UI::MenuSystem::Menu> menu = m_Menu.lock();
  UI::MenuSystem::MenuManager* manager = UI::MenuSystem::MenuManager::Instance();
  if (!menu || !menu->IsOpen() || !manager) return;
  manager->CloseMenu(menu, false);
}

}  // namespace Vesko::Feedback
