#pragma once
// The link from a menu's scene object back to its menu: it runs the menu's
// per-frame hook while the object is active, and tells the menu when the
// object is destroyed (the menu is closed then). Added by Menu::Bind.

#include <memory>
#include <string_view>

#include "engine/scene/Component.h"

namespace Vesko::UI::MenuSystem {

class Menu;

class MenuBehaviour final : public Engine::Component {
public:
  explicit MenuBehaviour(std::weak_ptr<Menu> menu) : m_Menu(std::move(menu)) {}

  std::shared_ptr<Menu> menu() const { return m_Menu.lock(); }
  std::string_view className() const override { return "MenuBehaviour"; }

protected:
  void Update() override;
  void OnDestroy() override;

private:
  std::weak_ptr<Menu> m_Menu;
};

}  // namespace Vesko::UI::MenuSystem
