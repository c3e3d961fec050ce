#pragma once
// The front end's settings menu. The match screen's settings button opens
// it in its in-game form, set up with the running match; the front end's
// settings screen fills in the menu itself.

#include "ui/menus/Menu.h"

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::UI::MenuSystem {

class SettingsMenu : public Menu {
public:
  static constexpr const char* kMenuName = "SettingsMenu";
  // The in-game form: the options of a running match (leaving it among them).
  virtual void SetupInGameMenu(Logic::GameContext* gameContext) = 0;
  // The front end's form, as the main menu opens it.
  virtual void SetupFrontEndMenu() = 0;
};

}  // namespace Vesko::UI::MenuSystem
