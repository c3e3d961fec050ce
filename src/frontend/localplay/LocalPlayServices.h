#pragma once
// What the local-play screens reach beyond the menus and the play screens'
// services (PlayServices): the game controller's local-play join. The
// application's are the usual ones (Current()); tests install their own.

#include <functional>
#include <memory>
#include <string>

namespace Vesko::LocalPlay {

struct LocalPlayServices {
  // Joins the local-play room of that code as a companion.
  std::function<void(const std::string& code)> joinLocalGame;

  static LocalPlayServices Application();
  static LocalPlayServices& Current();
  // Null: the application's again.
  static void Install(std::unique_ptr<LocalPlayServices> services);
};

}  // namespace Vesko::LocalPlay
