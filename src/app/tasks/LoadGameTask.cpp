/*
 * Passes the three objects given at construction on to the application controller once the task
 * starts. The controller is looked up at that moment, so the task can be built before one exists;
 * without one, the error is logged and nothing loads.
 */
#include "app/tasks/LoadGameTask.h"

#include "app/AppController.h"
#include "core/logging/M.h"
#include "game/state/GameData.h"
#include "game/state/LoadGameOptions.h"
#include "game/state/LocalGameData.h"

namespace Vesko {

LoadGameTask::LoadGameTask(std::shared_ptr<Data::GameData> loadGame, std::shared_ptr<LocalGameData> localGameData,
                           std::shared_ptr<Data::LoadGameOptions> loadGameOptions)
    : m_LoadGame(std::move(loadGame)),
      m_LocalGameData(std::move(localGameData)),
      m_LoadGameOptions(std::move(loadGameOptions)) {}

void LoadGameTask::OnStart() {
  AppController* app = AppController::Instance();
  if (!app) {
    QztLogger::M::LogError("LoadGameTask", "No application to load the game into");
    return;
  }
  app->LoadGame(m_LoadGame, m_LocalGameData, m_LoadGameOptions);
}

}  // namespace Vesko
