/*
 * Asks the menu manager to close one menu when the task starts; a missing menu or manager is only
 * logged.
 */
#include "app/tasks/CloseMenuTask.h"

#include "core/logging/M.h"
#include "ui/menus/MenuManager.h"

namespace Vesko {

void CloseMenuTask::OnStart() {
  if (!m_Menu) {
    QztLogger::M::LogError("CloseMenuTask", "Close Menu Task had a null menu target");
    return;
  }
  if (UI::MenuSystem::MenuManager* manager = UI::MenuSystem::MenuManager::Instance())
    manager->CloseMenu(m_Menu, m_ClearMenuStack);
  else
    QztLogger::M::LogError("CloseMenuTask", "No menu manager to close the menu with");
}

}  // namespace Vesko
