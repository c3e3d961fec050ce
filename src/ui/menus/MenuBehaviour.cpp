/*
 * Passes engine callbacks on to the menu, holding it for the call and skipping one already gone.
 */
#include "ui/menus/MenuBehaviour.h"

#include "ui/menus/Menu.h"

namespace Vesko::UI::MenuSystem {

void MenuBehaviour::Update() {
  if (std::shared_ptr<Menu> menu = m_Menu.lock()) menu->Update();
}

void MenuBehaviour::OnDestroy() {
  if (std::shared_ptr<Menu> menu = m_Menu.lock()) menu->_OnObjectDestroyed();
}

}  // namespace Vesko::UI::MenuSystem
