#pragma once
// What the tests that run the game in a window share.

#include <stdlib.h>

#include <cstdlib>
#include <string>

#include "support/GameWindow.h"

namespace Testing {

// Clicks the title's start button: found by its words in the menus' dump,
// else where the title puts it (centred, low on the screen).
inline void ClickTitleStart(GameWindow& game, const std::string& words) {
  if (const auto menus = game.Menus())
    if (const auto button = GameWindow::FindInMenus(*menus, words)) {
      game.Click(button->x + button->width / 2, button->y + button->height / 2);
      return;
    }
  game.Click(game.Width() / 2, game.Height() * 87 / 100);
}

// The GL drivers keep allocations past exit inside libraries they have
// already unloaded, so the leak checker can neither name nor suppress them.
// The windowed game runs keep every other sanitizer check.
inline void WithoutLeakCheckForTheGlDrivers() {
  const char* options = std::getenv("ASAN_OPTIONS");
  const std::string kept = options ? options : "";
  setenv("ASAN_OPTIONS", ((kept.empty() ? "" : kept + ":") + "detect_leaks=0").c_str(), 1);
}

}  // namespace Testing
