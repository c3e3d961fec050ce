#pragma once
// Puts the front end up: releases the splash screens' resources, switches
// the background canvas on, shows the theme's background and the first menu
// of the application (the main menu; the join menu on the companion app).

#include "app/tasks/AppTask.h"

namespace Vesko {

class ShowMainMenuTask : public AppTask {
public:
  static constexpr const char* kSplashContextTag = "splash";

  void OnStart() override;

  // The background of U::GetThemeIdForFrontendBackground, with no extra case
  // file, on the application's front-end controller (logged when there is none).
  static void ShowFrontendThemeBackground();
};

}  // namespace Vesko
