/*
 * Waits until the board phase is over and the seats have all reached EnterPostGameAnalysis, then
 * registers the one action that opens the analysis.
 */
#include "game/logic/MasterClientPostGameAnalysis.h"

#include "game/actions/ActionEnterPostGameAnalysisPhase.h"
#include "game/logic/BoardPhaseLogic.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/players/EPlayerState.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::Logic {

void MasterClientPostGameAnalysis::Update(GameContext& gameContext) {
  const Data::GameData* gameData = gameContext.GetGameData();
  const GameLogic* gameLogic = gameContext.GetGameLogic();
  // A non-empty post-game history means that the analysis is already open; without that test the
  // action could be registered again on a later frame.
  if (!gameData || !gameLogic || gameLogic->GetCurrentPhase<BoardPhaseLogic>() || !gameData->PostGameHistory().Empty())
    return;
  if (!_AllSeatsIn(*gameData, Players::EPlayerState::EnterPostGameAnalysis)) return;
  // Decided here once and carried in the action along with the first seat's id, which is empty if
  // no such seat is found.
  const bool sendNotes = Action::PostGameAnalysis::ActionEnterPostGameAnalysisPhase::ShouldCompareSheets(*gameData);
  const std::string firstSeat = gameLogic->GetFirstHumanOrAIPlayerId(gameContext).value_or("");
  _Register(gameContext, std::make_shared<Action::PostGameAnalysis::ActionEnterPostGameAnalysisPhase>(firstSeat, sendNotes));
}

}  // namespace Vesko::Logic
