#pragma once
// Shows and closes menus. This is the seam the menu system fills (stack,
// queue, transitions); headless matches run without one.

#include <memory>

#include "ui/menus/Menu.h"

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
};

}  // namespace Vesko::UI::MenuSystem
