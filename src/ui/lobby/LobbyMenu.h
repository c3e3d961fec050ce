#pragma once
// The front end's lobby screen, made by the menu factory under its class
// name; the lobby's steps reach its view through it.

#include "ui/menus/Menu.h"

namespace Vesko::UI::Lobby {

class LobbyView;

class LobbyMenu : public MenuSystem::Menu {
public:
  static constexpr const char* kMenuName = "LobbyMenu";
  // Null while the screen has no lobby view.
  virtual LobbyView* GetLobbyView() = 0;
};

}  // namespace Vesko::UI::Lobby
