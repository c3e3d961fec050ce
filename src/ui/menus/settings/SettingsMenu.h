#pragma once
// The settings screen. The match screen's settings button opens it in its
// in-game form, set up with the running match; the main menu and the lobby
// open it in its front-end form. The front end implements it.

#include "ui/menus/Menu.h"

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::UI::MenuSystem {

class SettingsMenu : public Menu {
public:
  static constexpr const char* kMenuName = "SettingsMenu";
  // The front-end form: no match, the privacy links and the back button.
  virtual void SetupFrontEndMenu() = 0;
  // The in-game form: the options of a running match (leaving it among them).
  virtual void SetupInGameMenu(Logic::GameContext* gameContext) = 0;
};

}  // namespace Vesko::UI::MenuSystem
