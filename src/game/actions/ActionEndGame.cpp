/*
 * Moves the match from the board to the post-game phase, and reports and presents its end. Do
 * changes the shared state on each run, but queues the per-seat follow-ups only when consequences
 * are triggered. RegisterAnalyticsEvent speaks for the local player's seat and stamps the end time
 * that its length figure then reads. CreateFeedback chains the presentation and achievement steps,
 * and CheckSelf admits the action under an accusation that ended the game or as the root of a
 * single-player match.
 */
#include "game/actions/ActionEndGame.h"

#include <cmath>

#include "core/analytics/AnalyticsEvent.h"
#include "game/actions/ActionAccuse.h"
#include "game/actions/ActionCheckSupport.h"
#include "game/actions/ActionFeedbackSteps.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/DeductionActionSupport.h"
#include "core/logging/M.h"
#include "game/feedback/FeedbackCall.h"
#include "game/feedback/FeedbackDebug.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/feedback/ServiceSteps.h"
#include "game/host/IAnalyticsSink.h"
#include "game/host/IFrontEnd.h"
#include "game/host/MatchServices.h"
#include "game/logic/GameContext.h"
#include "game/logic/ITimeProvider.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::Action {

std::string ActionEndGame::ToString() const { return "The game has ended"; }

// Both state changes come before the early return, so a run without consequences still lands in
// the post-game phase.
void ActionEndGame::Do(Data::GameData& gameData, const DataStore::VeskoDataStore& /*dataStore*/,
                       bool triggerConsequences) {
  gameData.ACTION_SetGameEnded();
  gameData.ACTION_SetCurrentPhase(Data::EPhase::PostGameAnalysis);
  if (!triggerConsequences) return;
  // Seats that went out are in this list too, as CheckSelf relies on, so they also get their
  // action.
  for (const auto& seat : DeductionSupport::SeatsInSeatOrder(gameData))
    _AddConsequence(std::make_shared<PostGameAnalysis::ActionSetPlayerState_EnterPostGameAnalysisPhase>(seat->PlayerId()));
}

void ActionEndGame::RegisterAnalyticsEvent(Logic::GameContext& gameContext) {
  Data::GameData* gameData = gameContext.GetGameData();
  const LocalGameData* local = gameContext.GetLocalGameData();
  if (!gameData || !local || !local->LocalPlayerId()) return;
  const auto seat = gameData->GetPlayerById(*local->LocalPlayerId());
  if (!seat) return;
  // Reported ahead of the game type filter below, so a Variant match of another type still sends
  // this event.
  if (gameData->GameMode() == Data::EGameMode::Variant) {
    Analytics::AnalyticsEvent event("TurnsWithNoKeyQuestion");
    event.AddParameter("Value", static_cast<std::int64_t>(seat->TurnsNoKeyQuestion()));
    gameContext.Services().Analytics->LogGameEvent(std::move(event), *gameData);
  }
  const Data::EGameType type = gameData->GameType();
  // Other game types leave here, before the end time is stamped.
  if (type != Data::EGameType::PlayWithFriends && type != Data::EGameType::Online &&
      type != Data::EGameType::LocalPlay)
    return;
  const Logic::ITimeProvider* clock = gameContext.GetTimeProvider();
  // Must precede the length, which reads the end time back. A length of 150 seconds is 2.5 minutes
  // and is reported as 2, while 210 seconds is 3.5 and is reported as 4.
  gameData->SetEndTime(clock ? clock->GetTime() : 0.0);
  // Halves to even, as the default rounding mode does.
  const double minutes = std::nearbyint((gameData->EndGameTime() - gameData->StartGameTime()) / 60.0);
  Analytics::AnalyticsEvent event("GameEnded");
  event.AddParameter("NumAIPlayers", static_cast<std::int64_t>(gameData->GetNumAIPlayers()));
  event.AddParameter("GameLength", minutes);
  event.AddParameter("MultiplayerGameType",
                     gameContext.Services().FrontEnd->MultiplayerGameType());
  // With no winner id set, the comparison is false, so nobody is reported as the winner.
  event.AddParameter("IsWinner", gameData->WinnerPlayerId() == seat->PlayerId());
  gameContext.Services().Analytics->LogGameEvent(std::move(event), *gameData);
}

std::shared_ptr<Feedback::IFeedback> ActionEndGame::CreateFeedback(Logic::GameContext& gameContext) {
  auto steps = std::make_shared<Feedback::SequentialFeedback>();
  steps->Add(std::make_shared<Feedback::FeedbackDebug>(ToString()));
  // For whoever drives the game from outside: the match is over.
  steps->Add(std::make_shared<Feedback::FeedbackCall>([] { QztLogger::M::Log("VQA", "[VQA: GAME FINISHED]"); }));
  if (auto dispatch = DispatchStep(this, gameContext, &Events::Feedback::ActionFeedbackEventDispatchers::ActionEndGameDispatcher))
    steps->Add(std::move(dispatch));
  steps->Add(std::make_shared<Feedback::FeedbackGainAchievement>(DataStore::EAchievement::ACH_GAME_PLAYED));
  const Data::GameData* gameData = gameContext.GetGameData();
  // The steps above need no game data; those below choose by mode and by type independently, so an
  // online ViriCards match gets both counters.
  if (!gameData) return steps;
  if (gameData->GameMode() == Data::EGameMode::ViriCards)
    steps->Add(std::make_shared<Feedback::FeedbackIncrementAchievementStatProgress>(
        DataStore::EAchievementStat::STAT_GAMES_PLAYED_VIRICARDS, 1));
  if (gameData->GameMode() == Data::EGameMode::Variant)
    steps->Add(std::make_shared<Feedback::FeedbackIncrementAchievementStatProgress>(
        DataStore::EAchievementStat::STAT_GAMES_PLAYED_QUILLON, 1));
  if (gameData->GameType() == Data::EGameType::PlayWithFriends)
    steps->Add(std::make_shared<Feedback::FeedbackGainAchievement>(DataStore::EAchievement::ACH_OWF_GAMES_PLAYED));
  if (gameData->GameType() == Data::EGameType::Online)
    steps->Add(std::make_shared<Feedback::FeedbackIncrementAchievementStatProgress>(
        DataStore::EAchievementStat::STAT_OMP_GAMES_PLAYED, 1));
  return steps;
}

std::string ActionEndGame::CheckSelf(const CheckScope& scope) const {
  // Do leaves the Board phase, so a second end of the same match is refused here.
  if (auto problem = Checks::InPhase(scope.Game, Data::EPhase::Board); !problem.empty()) return problem;
  if (scope.Parent) {
    // The cast gives null for a parent of another kind, which is refused like an accusation that
    // did not end the game.
    const auto* accusation = dynamic_cast<const ActionAccuse*>(scope.Parent);
    if (!accusation || !accusation->GameEnded()) return "only an accusation that ends the match ends it";
    return {};
  }
  // A single-player match ends when its human went out: the rest would be
  // computer seats playing on alone.
  if (scope.Game.GameType() != Data::EGameType::SinglePlayer)
    return "the match ends only through an accusation";
  // All three conditions must hold for one seat; a computer seat that is out does not end the
  // match.
  for (const auto& seat : DeductionSupport::SeatsInSeatOrder(scope.Game))
    if (seat->Out() && seat->PlayerType() == Data::EPlayerType::Human &&
        seat->LogicStateIndex() == static_cast<int>(Players::EPlayerState::DecideOnPostWrongAccusationFlow))
      return {};
  return "no human player went out with a wrong accusation";
}

}  // namespace Vesko::Action
