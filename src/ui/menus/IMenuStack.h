#pragma once
// What flows outside the menus (an accepted invitation) ask of the menus on
// screen: the menu on top, its name for the log, and getting it out of the
// way before a game is joined.

#include <functional>
#include <memory>
#include <string>

#include "ui/menus/Menu.h"

namespace Vesko::UI::MenuSystem {

class IMenuStack {
public:
  virtual ~IMenuStack() = default;

  // The current root menu (the top screen); null when none is shown.
  virtual std::shared_ptr<Menu> GetCurrentMenu() const = 0;
  // Asks the menu to get out of the way (Menu::PrepareToJoinGame: it closes
  // with every menu below it), then onReady is called.
  virtual void PrepareToJoinGame(const std::shared_ptr<Menu>& menu, std::function<void()> onReady) = 0;
  // The menu's class name ("LobbyScreen").
  static std::string MenuName(const Menu& menu);
};

// Over the menu manager installed at the time of the call; without one no
// menu is shown, and preparing calls onReady at once.
class ManagerMenuStack final : public IMenuStack {
public:
  std::shared_ptr<Menu> GetCurrentMenu() const override;
  void PrepareToJoinGame(const std::shared_ptr<Menu>& menu, std::function<void()> onReady) override;
};

}  // namespace Vesko::UI::MenuSystem
