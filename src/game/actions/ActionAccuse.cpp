/*
 * Applies a player's final accusation and queues what follows from it. Do either names the winner
 * or puts the accuser out, scores the result, and then adds the end of the match or the next
 * player states as consequences. With triggerConsequences false it stops after the state and the
 * score, leaving m_GameEnded as it was. That field links the methods: OnExecuted reads it to tell
 * whether the match ended, and CheckSelf works out the same outcome in advance and compares it
 * with the recorded value.
 */
#include "game/actions/ActionAccuse.h"

#include "core/logging/M.h"
#include "game/actions/ActionCheckSupport.h"
#include "game/actions/ActionEndGame.h"
#include "game/actions/ActionFeedbackSteps.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/DeductionActionSupport.h"
#include "game/host/IFrontEnd.h"
#include "game/host/MatchServices.h"
#include "game/logic/GameContext.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/state/ScoreController.h"

namespace Vesko::Action {

using Players::EPlayerState;
using QztLogger::M;

std::string ActionAccuse::ToString() const {
  return "player '" + m_PlayerId + "' made a final accusation: " + m_Accusation.ToString();
}

void ActionAccuse::Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                      bool triggerConsequences) {
  // An accusation short of a category cannot be the solution, yet would
  // put the accuser out and score: it changes nothing.
  const auto& deck = gameData.CardDeck();
  if (!deck || !deck->IsValidSuggestionSet(m_Accusation)) {
    M::LogError(kLogChannel, "Refused an accusation that names no card of some category: " + ToString());
    return;
  }
  // Cleared before the outcome is known, so that an earlier wrong accuser does not linger after a
  // win or after the last seat goes out. A refused set has returned above and leaves the value
  // alone.
  gameData.SetLatestWrongAccuser(std::nullopt);
  const auto accuser = gameData.GetPlayerById(m_PlayerId);
  if (!accuser) {
    M::LogError(kLogChannel, "No seat with id " + m_PlayerId + " for: " + ToString());
    return;
  }
  if (m_Accusation == gameData.Solution()) {
    gameData.ACTION_SetWinnerPlayerId(m_PlayerId);
    Data::ScoreController::CalculateScoreOnAccusation(gameData, dataStore, m_PlayerId, m_Accusation, true);
    if (!triggerConsequences) return;
    m_GameEnded = true;
    _AddConsequence(std::make_shared<ActionEndGame>());
    return;
  }
  // The accuser has to be out before the seats are examined below, or everyoneOut could not become
  // true.
  accuser->ACTION_SetOut();
  accuser->ACTION_SetNextState(EPlayerState::Ready);
  Data::ScoreController::CalculateScoreOnAccusation(gameData, dataStore, m_PlayerId, m_Accusation, false);
  if (!triggerConsequences) return;
  const auto seats = DeductionSupport::SeatsInSeatOrder(gameData);
  // With three seats of which two are out, a wrong accusation by the third makes all of them out,
  // and the match ends without a winner being set here.
  const bool everyoneOut = std::all_of(seats.begin(), seats.end(), [](const auto& seat) { return seat->Out(); });
  if (everyoneOut) {
    m_GameEnded = true;
    _AddConsequence(std::make_shared<ActionEndGame>());
    return;
  }
  // Only this device learns who went out last: it alone runs what follows.
  gameData.SetLatestWrongAccuser(m_PlayerId);
  // Queued ahead of the other seats' confirmations, so the accuser's own flow comes first in the
  // list.
  _AddConsequence(std::make_shared<ActionSetPlayerState_DecideOnPostWrongAccusationFlow>(m_PlayerId));
  // In local play each seat but the accuser's is also asked to confirm, including seats that are
  // already out.
  if (gameData.GameType() == Data::EGameType::LocalPlay) {
    for (const auto& seat : seats)
      if (seat != accuser) _AddConsequence(std::make_shared<ActionSetPlayerState_ConfirmReady>(seat->PlayerId()));
  }
}

void ActionAccuse::OnExecuted(Logic::GameContext& gameContext, EActionRun run) {
  // A win made here, not one received or replayed, may ask for a review.
  const Data::GameData* gameData = gameContext.GetGameData();
  // m_GameEnded alone does not mean a win, as it is also set when the last seat goes out;
  // comparing with the solution tells the two apart.
  if (run != EActionRun::Originated || !m_GameEnded || !gameData || m_Accusation != gameData->Solution()) return;
  gameContext.Services().FrontEnd->CheckReviewPrompt();
}

std::shared_ptr<Feedback::IFeedback> ActionAccuse::CreateFeedback(Logic::GameContext& gameContext) {
  auto steps = DebugAndDispatch(this, gameContext, &Events::Feedback::ActionFeedbackEventDispatchers::ActionAccuseDispatcher, m_PlayerId);
  return steps;
}

// Returns the first problem found, or an empty string when the action is acceptable. The checks
// run from the general to the particular: phase, turn, the seat's state, then the cards.
std::string ActionAccuse::CheckSelf(const CheckScope& scope) const {
  if (auto problem = Checks::InPhase(scope.Game, Data::EPhase::Board); !problem.empty()) return problem;
  if (auto problem = Checks::IsTurnSeat(scope.Game, m_PlayerId); !problem.empty()) return problem;
  if (auto problem = Checks::SeatInState(scope.Game, m_PlayerId, {EPlayerState::PickAccusation}); !problem.empty())
    return problem;
  if (auto problem = Checks::SuggestionSet(scope.Game, m_Accusation, "accusation"); !problem.empty()) return problem;
  // Without recorded fields m_GameEnded has nothing to say, so the comparison below is skipped.
  if (!Checks::FieldsRecorded(scope)) return {};
  // The match ends on the solution, or when the accuser was the last seat in.
  const auto seats = DeductionSupport::SeatsInSeatOrder(scope.Game);
  // The accuser is counted as out in advance, since the accusation is not applied yet. With two of
  // three seats out and the third accusing, lastIn is true, matching what Do finds after
  // ACTION_SetOut.
  const bool lastIn = std::all_of(seats.begin(), seats.end(), [&](const auto& seat) {
    return seat->Out() || seat->PlayerId() == m_PlayerId;
  });
  // Either reason is enough: a correct accusation ends the match even with other seats still in.
  const bool ends = m_Accusation == scope.Game.Solution() || lastIn;
  if (m_GameEnded != ends)
    return ends ? "the accusation ends the match, yet is recorded as not ending it"
                : "the accusation does not end the match, yet is recorded as ending it";
  return {};
}

}  // namespace Vesko::Action
