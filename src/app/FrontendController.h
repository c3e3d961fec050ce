#pragma once
// The front end's settings of the match being set up, read by the match
// (the end-of-game analytics), and the front end's backgrounds, cameras and
// loading screen as the application's flows switch them. The front end's
// work fills them in from its setup menus.

#include <string>

namespace Vesko {

class FrontendController {
public:
  enum class EMultiplayerGameType { None = 0, QuickGame = 1, FindGame = 2, CreateGame = 3 };

  struct Settings {
    EMultiplayerGameType MultiplayerGameType = EMultiplayerGameType::None;
  };

  virtual ~FrontendController() = default;

  static Settings& GameSettings();

  // Shows or hides the background canvas (nothing when no canvas is set).
  virtual void SetBackgroundCanvasState(bool enabled);
  // The theme's front-end pictures without any case file.
  virtual void ShowMainThemeBackground(const std::string& themeId);
  virtual void SetLoadingScreenViewState(bool active);
  // The background canvas renders with the UI camera when ingame, else with
  // the front-end camera.
  virtual void ChangeBackgroundCameraForCompanionApp(bool ingame);
};

}  // namespace Vesko
