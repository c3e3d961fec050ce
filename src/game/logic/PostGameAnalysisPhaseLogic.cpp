/*
 * Runs a post-game frame in a fixed order: the master logic if there is one, then feedback, then
 * seats and messages.
 */
#include "game/logic/PostGameAnalysisPhaseLogic.h"

#include "game/logic/GameContext.h"
#include "game/logic/MasterClientPostGameAnalysis.h"
#include "game/logic/MasterClientPhaseLogic.h"
#include "game/state/GameData.h"

namespace Vesko::Logic {

ActionHistory& PostGameAnalysisPhaseLogic::_History(Data::GameData& gameData) const {
  return gameData.PostGameHistory();
}

std::unique_ptr<MasterClientPhaseLogic> PostGameAnalysisPhaseLogic::_CreateMasterClientLogic() {
  return std::make_unique<MasterClientPostGameAnalysis>();
}

void PostGameAnalysisPhaseLogic::Update(GameContext& context) {
  if (m_MasterClientPhaseLogic) m_MasterClientPhaseLogic->Update(context);
  // A simulated match, or a context without game data, skips feedback but still updates its seats.
  const Data::GameData* gameData = context.GetGameData();
  // The queue plays alongside the seats here; it never gates them.
  if (gameData && !gameData->IsSimulation()) _UpdateFeedback(context);
  _UpdateSeatsAndMessages(context);
}

}  // namespace Vesko::Logic
