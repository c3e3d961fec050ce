/*
 * Sets the seats idle for the post-game phase and, if the originating run was told to compare
 * sheets, queues a request for notes from each seat.
 */
#include "game/actions/ActionEnterPostGameAnalysisPhase.h"

#include "game/actions/ActionCheckSupport.h"
#include "game/actions/ActionFeedbackSteps.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::Action::PostGameAnalysis {

bool ActionEnterPostGameAnalysisPhase::ShouldCompareSheets(const Data::GameData& gameData) {
  // An empty or blank winner id means nobody won.
  const auto& winner = gameData.WinnerPlayerId();
  // An id of only spaces, tabs or line breaks finds no other character and so counts as no winner,
  // just like an unset one.
  const bool noWinner = !winner || winner->find_first_not_of(" \t\r\n") == std::string::npos;
  return gameData.GameType() != Data::EGameType::SinglePlayer || !noWinner;
}

void ActionEnterPostGameAnalysisPhase::Do(Data::GameData& gameData, const DataStore::VeskoDataStore&,
                                          bool triggerConsequences) {
  for (const auto& seat : gameData.Players()) {
    if (seat) seat->ACTION_SetIdle();
  }
  // The seats are already idle by now, whether or not notes are requested. The flag matters only
  // in a run that triggers consequences.
  if (!triggerConsequences || !m_SendViriSheetData) return;
  for (const auto& seat : gameData.Players()) {
    if (seat) _AddConsequence(std::make_shared<ActionSetPlayerState_SendViriSheetNotes>(seat->PlayerId()));
  }
}

std::shared_ptr<Feedback::IFeedback> ActionEnterPostGameAnalysisPhase::CreateFeedback(
    Logic::GameContext& gameContext) {
  return DispatchIn<Feedback::ParallelFeedback>(
      this, gameContext, &Events::Feedback::ActionFeedbackEventDispatchers::ActionEnterPostGameAnalysisPhase);
}

std::string ActionEnterPostGameAnalysisPhase::CheckSelf(const CheckScope& scope) const {
  // ActionEndGame's Do sets this phase, so it has to run first.
  return Checks::InPhase(scope.Game, Data::EPhase::PostGameAnalysis);
}

}  // namespace Vesko::Action::PostGameAnalysis
