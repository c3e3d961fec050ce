/*
 * Holds the replaceable set of functions the local-play screens call: Current returns the
 * installed set, or the application's when none is installed.
 */
#include "frontend/localplay/LocalPlayServices.h"

#include <utility>

#include "app/AppController.h"
#include "app/GameController.h"

namespace Vesko::LocalPlay {

namespace {

std::unique_ptr<LocalPlayServices>& Installed() {
  static std::unique_ptr<LocalPlayServices> installed;
  return installed;
}

}  // namespace

LocalPlayServices LocalPlayServices::Application() {
  LocalPlayServices s;
  s.joinLocalGame = [](const std::string& code) {
    // The application is looked up at each call, not when the set is made, so a join without a
    // game controller does nothing.
    if (AppController* app = AppController::Instance(); app && app->m_GameController)
      app->m_GameController->JoinLocalGame(code);
  };
  return s;
}

LocalPlayServices& LocalPlayServices::Current() {
  static LocalPlayServices application = Application();
  return Installed() ? *Installed() : application;
}

void LocalPlayServices::Install(std::unique_ptr<LocalPlayServices> services) { Installed() = std::move(services); }

}  // namespace Vesko::LocalPlay
