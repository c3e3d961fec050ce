#pragma once
// Closes a menu through the menu manager (a popup on back or on a button);
// a missing menu is logged and the task still finishes.

#include <memory>

#include "app/tasks/AppTask.h"

namespace Vesko::UI::MenuSystem {
class Menu;
}

namespace Vesko {

class CloseMenuTask : public AppTask {
public:
  CloseMenuTask(std::shared_ptr<UI::MenuSystem::Menu> menu, bool clearMenuStack)
      : m_Menu(std::move(menu)), m_ClearMenuStack(clearMenuStack) {}
  void OnStart() override;

private:
  std::shared_ptr<UI::MenuSystem::Menu> m_Menu;
  bool m_ClearMenuStack;
};

}  // namespace Vesko
