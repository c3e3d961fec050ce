/*
 * Plays out a suggestion: the named suspect's seat is pulled into the suggester's room, the other
 * seats are examined in play order, and the outcome goes into the note sheets and the computer
 * knowledge sheets. Do records who can refute in m_RespondingPlayerId, and that decides the
 * consequences. Outside the Variant mode the examination ends at the first seat able to refute; in
 * Variant it goes round the whole table.
 */
#include "game/actions/ActionSuggest.h"

#include "core/logging/M.h"
#include "game/actions/ActionCheckSupport.h"
#include "game/actions/ActionFeedbackSteps.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/DeductionActionSupport.h"
#include "game/ai/AIViriSheet.h"
#include "game/board/GameBoard.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/state/ViriSheetAssistant.h"

namespace Vesko::Action {

using Data::GameCardSet;
using Data::ViriSheetAssistant;
using Players::EPlayerState;
using QztLogger::M;

std::string ActionSuggest::ToString() const {
  return "player '" + m_PlayerId + "': suggested " + m_Suggestion.ToString();
}

void ActionSuggest::_PullSuspectIntoRoom(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore) {
  // Cleared before the early returns, so no suspect from an earlier run is left over.
  m_SuspectId.clear();
  const auto& deck = gameData.CardDeck();
  const auto* suspects = deck ? deck->GetCategory(DataStore::ECardCategory::Suspect) : nullptr;
  if (!suspects) return;
  const auto suspectCards = m_Suggestion.Intersection(suspects->CardSet).Unpack();
  if (suspectCards.empty()) return;
  m_SuspectId = deck->GetCardIdByGameCardId(suspectCards.front());

  // A suspect that no seat plays moves nobody, but m_SuspectId stays set.
  const auto mover = gameData.GetPlayerBySuspectId(m_SuspectId);
  const auto suggester = gameData.GetPlayerById(m_PlayerId);
  if (!mover || !suggester || mover == suggester) return;
  const auto board = DeductionSupport::MatchBoard(gameData, dataStore, kLogChannel);
  if (!board) return;
  const GameBoard::Location* room = board->GetBoardLocation(suggester->BoardPosition());
  // Locations are compared by address, so a seat already in the room keeps its square.
  if (!room || board->GetBoardLocation(mover->BoardPosition()) == room) return;
  const auto locator = board->GetUnoccupiedLocatorInRoom(mover->PlayerId(), *room, gameData);
  mover->ACTION_SetBoardPosition(locator);
  mover->ACTION_SetRoomLocator(locator);
}

void ActionSuggest::Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                       bool triggerConsequences) {
  m_RespondingPlayerId.reset();
  m_ChangesDone = View::ViriSheetChanges();
  // A suggestion short of a category would examine the table for nothing
  // and note false lacks on every sheet: it changes nothing.
  const auto& deck = gameData.CardDeck();
  if (!deck || !deck->IsValidSuggestionSet(m_Suggestion)) {
    M::LogError(kLogChannel, "Refused a suggestion that names no card of some category: " + ToString());
    return;
  }
  const auto suggester = gameData.GetPlayerById(m_PlayerId);
  if (!suggester) {
    M::LogError(kLogChannel, "No seat with id " + m_PlayerId + " for: " + ToString());
    return;
  }
  const bool variant = gameData.GameMode() == Data::EGameMode::Variant;
  suggester->ACTION_SetIdle();
  // Only a Variant suggester with at least one coin goes on to a follow-up question; otherwise the
  // turn moves towards its end.
  suggester->ACTION_SetNextState(variant && suggester->NumCoins() >= 1 ? EPlayerState::PickFollowUpQuestion
                                                                        : EPlayerState::PickTurnEndOption);
  _PullSuspectIntoRoom(gameData, dataStore);

  // The sheets learn in order of play from the suggester, as the table hears it.
  const auto inPlayOrder = DeductionSupport::SeatsInPlayOrderFrom(gameData, m_PlayerId);
  // Starts at 1 because entry 0 is the suggester, who does not answer the suggestion.
  for (std::size_t a = 1; a < inPlayOrder.size(); ++a) {
    // With the order A, B, C, D and C the first to hold a suggested card, B is noted as lacking
    // all of them, C becomes the responder and D is not examined, so nothing is learnt about D.
    if (!variant && m_RespondingPlayerId) break;
    const auto& candidate = inPlayOrder[a];
    const int candidateIndex = gameData.GetPlayerIndexForId(candidate->PlayerId());
    const bool canRefute = !candidate->CardHand().Intersection(m_Suggestion).Empty();
    // In Variant a later seat overwrites an earlier one, so the last seat able to refute remains.
    if (canRefute) m_RespondingPlayerId = candidate->PlayerId();
    for (const auto& owner : inPlayOrder) {
      if (!canRefute) {
        m_ChangesDone.AddNotes(owner->PlayerId(), candidate->PlayerId(),
                               ViriSheetAssistant::PerformLackNotes(gameData, dataStore, owner->PlayerId(),
                                                                    candidate->PlayerId(), m_Suggestion));
      } else if (variant && owner != candidate) {
        // The candidate is left out because it knows its own hand. Outside Variant a refutation
        // adds no assisted notes here, only the response on the knowledge sheets below.
        m_ChangesDone.AddNotes(owner->PlayerId(), candidate->PlayerId(),
                               ViriSheetAssistant::PerformNumbersNotes(gameData, dataStore, owner->PlayerId(),
                                                                       candidate->PlayerId(), m_Suggestion));
      }
      if (const auto& sheet = owner->AIViriSheet()) {
        // Hands on the sheet are looked up by seat index, not by the place in the play order that
        // the loop counts.
        auto& hand = sheet->GetHand(candidateIndex);
        if (canRefute) {
          // A response says that the hand holds at least one of the suggested cards without saying
          // which; a lack rules out all of them.
          hand.AddResponse(m_Suggestion);
        } else {
          hand.AddLack(m_Suggestion);
        }
        DeductionSupport::EvaluateKnowledge(gameData, *owner);
      }
    }
  }
  for (const auto& seat : DeductionSupport::SeatsInSeatOrder(gameData)) DeductionSupport::EvaluateKnowledge(gameData, *seat);

  if (!triggerConsequences) return;
  // Only here does a single seat have to choose a card to show. If nobody can refute, or in
  // Variant whatever the answers were, the seats are asked to confirm instead.
  if (!variant && m_RespondingPlayerId) {
    _AddConsequence(std::make_shared<ActionSetPlayerState_PickSuggestionReply>(*m_RespondingPlayerId));
  } else {
    for (const auto& seat : DeductionSupport::SeatsInSeatOrder(gameData))
      _AddConsequence(std::make_shared<ActionSetPlayerState_ConfirmReady>(seat->PlayerId()));
  }
}

std::shared_ptr<Feedback::IFeedback> ActionSuggest::CreateFeedback(Logic::GameContext& gameContext) {
  auto steps = DebugAndDispatch(this, gameContext, &Events::Feedback::ActionFeedbackEventDispatchers::ActionSuggestDispatcher, m_PlayerId);
  return steps;
}

// The phase, the turn and the seat's state are tested before the cards, so a suggestion made at
// the wrong moment is reported as such even when its cards are wrong too.
std::string ActionSuggest::CheckSelf(const CheckScope& scope) const {
  if (auto problem = Checks::InPhase(scope.Game, Data::EPhase::Board); !problem.empty()) return problem;
  if (auto problem = Checks::IsTurnSeat(scope.Game, m_PlayerId); !problem.empty()) return problem;
  if (auto problem = Checks::SeatInState(scope.Game, m_PlayerId, {EPlayerState::PickSuggestion}); !problem.empty())
    return problem;
  return Checks::SuggestionSet(scope.Game, m_Suggestion, "suggestion");
}

}  // namespace Vesko::Action
