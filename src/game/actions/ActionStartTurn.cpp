/*
 * Hands the turn to one seat: Do makes its place in the play order current, idles the others and,
 * when originating, queues the dice roll. CheckSelf accepts the action only as the consequence of
 * another one, which for the first turn is ActionStartGame.
 */
#include "game/actions/ActionStartTurn.h"

#include "core/logging/M.h"
#include "game/actions/ActionCheckSupport.h"
#include "game/actions/ActionFeedbackSteps.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/ActionStartGame.h"
#include "game/logic/ITimeProvider.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::Action {

std::string ActionStartTurn::ToString() const { return "starting turn for player: " + m_PlayerId; }

void ActionStartTurn::Do(Data::GameData& gameData, const DataStore::VeskoDataStore& /*dataStore*/,
                         bool triggerConsequences) {
  // A seat missing from the order is logged, and the steps below still run.
  if (!gameData.ACTION_SetCurrentPlayOrderIndex(gameData.GetPlayerOrderIndex(m_PlayerId)))
    QztLogger::M::LogError("ActionStartTurn", m_PlayerId + " has no place in the order of play");
  // The turn seat's own state is left alone here; the queued roll action deals with it.
  for (const auto& seat : gameData.Players()) {
    if (seat && seat->PlayerId() != m_PlayerId) seat->ACTION_SetIdle();
  }
  if (triggerConsequences) _AddConsequence(std::make_shared<ActionSetPlayerState_RollDice>(m_PlayerId));
}

std::shared_ptr<Feedback::IFeedback> ActionStartTurn::CreateFeedback(Logic::GameContext& gameContext) {
  if (Data::GameData* gameData = gameContext.GetGameData()) {
    if (const Logic::ITimeProvider* time = gameContext.GetTimeProvider()) gameData->SetStartTurnTime(time->GetTime());
  }
  return DebugAndDispatch(this, gameContext, &Events::Feedback::ActionFeedbackEventDispatchers::ActionStartTurnDispatcher,
                          m_PlayerId);
}

std::string ActionStartTurn::CheckSelf(const CheckScope& scope) const {
  if (auto problem = Checks::MadeByAnotherAction(scope); !problem.empty()) return problem;
  const auto seat = scope.Game.GetPlayerById(m_PlayerId);
  if (!seat) return Checks::SeatExists(scope.Game, m_PlayerId);
  const auto& order = scope.Game.PlayOrder();
  if (!order || scope.Game.GetPlayerOrderIndex(m_PlayerId) < 0)
    return "'" + m_PlayerId + "' has no place in the order of play";
  if (seat->Out()) return "'" + m_PlayerId + "' is out of the match";
  // The cast gives null for other parents, so only the opening turn is tied to position 0. With
  // the order 2, 3, 0, 1 that is seat 2.
  if (dynamic_cast<const ActionStartGame*>(scope.Parent) && scope.Game.GetPlayerOrderIndex(m_PlayerId) != 0)
    return "the match starts with the first seat of the order of play, not '" + m_PlayerId + "'";
  return {};
}

}  // namespace Vesko::Action
