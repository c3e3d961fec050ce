#pragma once
// The front end's settings of the match being set up, read by the match
// (the end-of-game analytics). The front end's work fills them in from its
// setup menus.

namespace Vesko {

class FrontendController {
public:
  enum class EMultiplayerGameType { None = 0, QuickGame = 1, FindGame = 2, CreateGame = 3 };

  struct Settings {
    EMultiplayerGameType MultiplayerGameType = EMultiplayerGameType::None;
  };

  static Settings& GameSettings();
};

}  // namespace Vesko
