/*
 * Collects the current phase logic and the match data from the game context and lets the phase do
 * the saving. The context is held as a plain pointer, so it must outlive the task.
 */
#include "app/tasks/SaveGameTask.h"

#include "core/logging/M.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/logic/GamePhaseLogic.h"
#include "game/state/GameData.h"

namespace Vesko {

void SaveGameTask::OnStart() {
  Logic::GameLogic* logic = m_GameContext->GetGameLogic();
  Logic::GamePhaseLogic* phase = logic ? logic->GetCurrentPhaseLogic() : nullptr;
  const std::shared_ptr<Data::GameData>& gameData = m_GameContext->GetGameDataPtr();
  // A missing game logic also ends here, as it leaves phase null.
  if (!phase || !gameData) {
    QztLogger::M::LogError("SaveGameTask", "No running match to save");
    return;
  }
  phase->SaveGame(gameData, m_GameContext->GetLocalGameDataPtr(), gameData->GameType());
}

}  // namespace Vesko
