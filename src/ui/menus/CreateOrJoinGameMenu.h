#pragma once
// The play-with-friends screen where the player creates a private room or
// types the code of a friend's; the front end's work fills in its view.

#include "ui/menus/Menu.h"

namespace Vesko::UI::MenuSystem {

class CreateOrJoinGameMenu : public Menu {
public:
  static constexpr const char* kMenuName = "CreateOrJoinGameMenu";
};

}  // namespace Vesko::UI::MenuSystem
