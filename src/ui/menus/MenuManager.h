#pragma once
// Shows and closes menus and plays the menus' presentation steps. This is
// the seam the menu system fills (stack, queue, transitions); headless
// matches run without one.

#include <memory>

#include "ui/menus/Menu.h"

namespace Vesko::Feedback {
class IFeedback;
}

namespace Vesko::UI::MenuSystem {

class MenuManager {
public:
  virtual ~MenuManager() = default;

  // Null when there is no menu system (headless tools, most tests).
  static MenuManager*& Instance() {
    static MenuManager* s_Instance = nullptr;
    return s_Instance;
  }

  virtual void Show(const std::shared_ptr<Menu>& menu) = 0;
  virtual void Close(const std::shared_ptr<Menu>& menu) = 0;

  // Shown over the active menu (Overlay) or in its place (Default).
  virtual void Show(const std::shared_ptr<Menu>& menu, Menu::EMenuType menuType) {
    (void)menuType;
    Show(menu);
  }
  // Closes the menu; with clearMenuStack also every menu below it.
  virtual void CloseMenu(const std::shared_ptr<Menu>& menu, bool clearMenuStack) {
    (void)clearMenuStack;
    Close(menu);
  }
  // The menu on top, or null.
  virtual std::shared_ptr<Menu> ActiveMenu() const { return nullptr; }
  // Queues a step on the manager's own presentation queue, played as the
  // manager is ticked. A manager without a queue drops it (logged).
  virtual void AppendFeedback(std::shared_ptr<Feedback::IFeedback> feedback);
  // The draw order of the menus' canvas.
  virtual void SetCanvasSortingOrder(int sortingOrder) { (void)sortingOrder; }
};

}  // namespace Vesko::UI::MenuSystem
