/*
 * Closes one seat's turn and finds who plays next. Do settles the Variant question count, sets the
 * seats idle and, when consequences are triggered, walks the play order to queue ActionStartTurn
 * for the first seat not out. RegisterAnalyticsEvent stamps the end of the turn before it reports
 * the length, and CheckSelf accepts only the turn seat during the Board phase.
 */
#include "game/actions/ActionEndTurn.h"

#include <algorithm>
#include <cmath>

#include "core/analytics/AnalyticsEvent.h"
#include "core/logging/M.h"
#include "game/actions/ActionCheckSupport.h"
#include "game/actions/ActionFeedbackSteps.h"
#include "game/actions/ActionStartTurn.h"
#include "game/host/IAnalyticsSink.h"
#include "game/host/MatchServices.h"
#include "game/logic/GameContext.h"
#include "game/logic/ITimeProvider.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::Action {

std::string ActionEndTurn::ToString() const { return "ending turn for player: " + m_PlayerId; }

void ActionEndTurn::Do(Data::GameData& gameData, const DataStore::VeskoDataStore& /*dataStore*/,
                       bool triggerConsequences) {
  const auto ending = gameData.GetPlayerById(m_PlayerId);
  // A turn counts as one without a key question when the seat's last question turn lags behind its
  // current turn, say 3 against 4. Seats already out are not counted.
  if (gameData.GameMode() == Data::EGameMode::Variant && ending && !ending->Out() &&
      ending->KeyQuestionTurn() < ending->Turn())
    ending->ACTION_UpdateTurnsNoKeyQuestion();
  for (const auto& seat : gameData.Players()) {
    if (!seat) continue;
    seat->ACTION_SetIdle();
    seat->ACTION_SetNextState(Players::EPlayerState::Idle);
  }
  if (!triggerConsequences) return;

  const auto& order = gameData.PlayOrder();
  const int n = order ? static_cast<int>(order->size()) : 0;
  const int current = gameData.CurrentPlayOrderIndex();
  for (int step = 1; step <= n; ++step) {
    // Wraps round the play order: with 4 seats and current 3, the steps try 0, 1, 2 and then 3,
    // the current position itself, last. An index below -1 is raised to -1 so that the search
    // starts at 0 and the remainder cannot be negative. An empty order never enters the loop, so n
    // is never a zero divisor.
    const int index = (std::max(current, -1) + step) % n;
    const auto next = gameData.GetPlayerByIndex((*order)[static_cast<std::size_t>(index)]);
    if (next && !next->Out()) {
      _AddConsequence(std::make_shared<ActionStartTurn>(next->PlayerId()));
      return;
    }
  }
  // The match ends before its last seat goes out; this would be a stuck match.
  QztLogger::M::LogError("ActionEndTurn", "No seat left in to take the next turn after " + m_PlayerId);
}

void ActionEndTurn::RegisterAnalyticsEvent(Logic::GameContext& gameContext) {
  Data::GameData* gameData = gameContext.GetGameData();
  if (!gameData) return;
  if (const Logic::ITimeProvider* time = gameContext.GetTimeProvider()) gameData->SetEndTurnTime(time->GetTime());
  const LocalGameData* local = gameContext.GetLocalGameData();
  // An unset local id equals no player id, so such a device stamps the time but sends no event.
  if (!local || local->LocalPlayerId() != m_PlayerId) return;
  const auto seat = gameData->GetPlayerById(m_PlayerId);
  if (!seat) return;
  Analytics::AnalyticsEvent event("TurnEnded");
  // Halves go to even, as the analytics reports always have.
  event.AddParameter("TurnId", static_cast<std::int64_t>(seat->Turn()))
      .AddParameter("TurnLength", std::nearbyint(gameData->EndTurnTime() - gameData->StartTurnTime()));
  gameContext.Services().Analytics->LogGameEvent(std::move(event), *gameData);
}

std::shared_ptr<Feedback::IFeedback> ActionEndTurn::CreateFeedback(Logic::GameContext& gameContext) {
  return DebugAndDispatch(this, gameContext, &Events::Feedback::ActionFeedbackEventDispatchers::ActionEndTurnDispatcher,
                          m_PlayerId);
}

std::string ActionEndTurn::CheckSelf(const CheckScope& scope) const {
  if (auto problem = Checks::InPhase(scope.Game, Data::EPhase::Board); !problem.empty()) return problem;
  return Checks::IsTurnSeat(scope.Game, m_PlayerId);
}

}  // namespace Vesko::Action
