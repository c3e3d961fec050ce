#pragma once
// Starts the loader on a game: hands the game data, this device's local
// data and the load options to AppController::LoadGame when it starts, and
// is finished at once.

#include <memory>

#include "app/tasks/AppTask.h"

namespace Vesko {
class LocalGameData;
}
namespace Vesko::Data {
class GameData;
class LoadGameOptions;
}  // namespace Vesko::Data

namespace Vesko {

class LoadGameTask : public AppTask {
public:
  LoadGameTask(std::shared_ptr<Data::GameData> loadGame, std::shared_ptr<LocalGameData> localGameData,
               std::shared_ptr<Data::LoadGameOptions> loadGameOptions);

  // Without an application controller there is nothing to load into (logged).
  void OnStart() override;

  const std::shared_ptr<Data::GameData>& GameData() const { return m_LoadGame; }
  const std::shared_ptr<LocalGameData>& GetLocalGameData() const { return m_LocalGameData; }
  const std::shared_ptr<Data::LoadGameOptions>& LoadGameOptions() const { return m_LoadGameOptions; }

private:
  std::shared_ptr<Data::GameData> m_LoadGame;
  std::shared_ptr<LocalGameData> m_LocalGameData;
  std::shared_ptr<Data::LoadGameOptions> m_LoadGameOptions;
};

}  // namespace Vesko
