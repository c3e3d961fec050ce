/*
 * Settles a refutation: the shown card goes into the knowledge sheets of the two seats involved,
 * the notes of all occupied seats are updated, and the seats are then asked to confirm. CheckSelf
 * ties the answer to the recorded suggestion, so ActionSuggest must have run on this device first,
 * because its Do derives the responding seat that is compared here. Do changes the match from the
 * serialised fields, and the confirmation states are added just where consequences are on.
 */
#include "game/actions/ActionSuggestionReply.h"

#include "core/logging/M.h"
#include "game/actions/ActionCheckSupport.h"
#include "game/actions/ActionFeedbackSteps.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/ActionSuggest.h"
#include "game/actions/DeductionActionSupport.h"
#include "game/ai/AIViriSheet.h"
#include "game/feedback/ServiceSteps.h"
#include "game/logic/ActionFilter.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/state/ViriSheetAssistant.h"

namespace Vesko::Action {

using Data::ViriSheetAssistant;
using QztLogger::M;

std::string ActionSuggestionReply::ToString() const {
  return "player '" + m_PlayerId + "': responded " + m_Response.ToString();
}

void ActionSuggestionReply::Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                               bool triggerConsequences) {
  // This field is not serialised and is rebuilt by each run. Without the reset, a second Do on the
  // same object would add its notes to the earlier ones.
  m_ChangesMade = View::ViriSheetChanges();
  const auto refuter = gameData.GetPlayerById(m_PlayerId);
  const auto suggester = gameData.GetPlayerById(m_SuggestingPlayer);
  if (!refuter || !suggester) {
    M::LogError(kLogChannel, "No seat for refuter '" + m_PlayerId + "' or suggester '" + m_SuggestingPlayer +
                                 "' in: " + ToString());
    return;
  }
  refuter->ACTION_SetIdle();
  // The refuter remembers what it showed to whom (its response picker reads
  // it next time). Recorded here, not by the choosing state, so that every
  // device and every reload of the match rebuilds the same sheet.
  if (const auto& own = refuter->AIViriSheet()) own->GiveResponse(m_SuggestingPlayer, m_Response);
  // The card is entered in the hand kept under the refuter's seat index, and the evaluation comes
  // after it so that the conclusions take the new card into account. A suggester without a
  // knowledge sheet skips this step but still gets its notes below.
  if (const auto& sheet = suggester->AIViriSheet()) {
    sheet->GetHand(gameData.GetPlayerIndexForId(m_PlayerId)).AddHas(m_Response);
    DeductionSupport::EvaluateKnowledge(gameData, *suggester);
  }
  // What a seat's notes are given depends on its part. With seats A, B and C, where A suggested
  // and B refuted, A's notes get the response under B, B's get the response under A, and C's get
  // the suggested set under B.
  for (const auto& owner : DeductionSupport::SeatsInSeatOrder(gameData)) {
    const std::string& ownerId = owner->PlayerId();
    if (owner == suggester) {
      m_ChangesMade.AddNotes(ownerId, m_PlayerId,
                             ViriSheetAssistant::PerformTickNotes(gameData, dataStore, ownerId, m_PlayerId, m_Response,
                                                                  false));
    } else if (owner == refuter) {
      m_ChangesMade.AddNotes(ownerId, m_SuggestingPlayer,
                             ViriSheetAssistant::PerformEyeNotes(gameData, dataStore, ownerId, m_SuggestingPlayer,
                                                                 m_Response));
    } else {
      // A bystander's notes are built from m_Suggestion; passing m_Response here would tell the
      // seat which card was shown.
      m_ChangesMade.AddNotes(ownerId, m_PlayerId,
                             ViriSheetAssistant::PerformNumbersNotes(gameData, dataStore, ownerId, m_PlayerId,
                                                                     m_Suggestion));
    }
  }
  // The consequences are serialised with this action, so a replay already has them and must not
  // add them again.
  if (!triggerConsequences) return;
  // The suggester is queued first and skipped in the loop, so it is not asked twice: with seats A,
  // B, C and suggester B the order is B, A, C.
  _AddConsequence(std::make_shared<ActionSetPlayerState_ConfirmReady>(m_SuggestingPlayer));
  for (const auto& seat : DeductionSupport::SeatsInSeatOrder(gameData)) {
    if (seat != suggester) _AddConsequence(std::make_shared<ActionSetPlayerState_ConfirmReady>(seat->PlayerId()));
  }
}

std::shared_ptr<Feedback::IFeedback> ActionSuggestionReply::CreateFeedback(Logic::GameContext& gameContext) {
  auto steps = DebugAndDispatch(this, gameContext, &Events::Feedback::ActionFeedbackEventDispatchers::ActionSuggestionReplyDispatcher, m_PlayerId);
  const LocalGameData* local = gameContext.GetLocalGameData();
  // The local id is optional, so it is tested before it is dereferenced; a device without one gets
  // no rumble.
  if (local && local->LocalPlayerId() &&
      (*local->LocalPlayerId() == m_PlayerId || *local->LocalPlayerId() == m_SuggestingPlayer)) {
    steps->Add(std::make_shared<Feedback::FeedbackRumble>(Feedback::ERumbleMode::Soft));
  }
  return steps;
}

std::string ActionSuggestionReply::CheckSelf(const CheckScope& scope) const {
  const Data::GameData& game = scope.Game;
  if (auto problem = Checks::InPhase(game, Data::EPhase::Board); !problem.empty()) return problem;
  if (auto problem = Checks::SeatInState(game, m_PlayerId, {Players::EPlayerState::PickSuggestionReply});
      !problem.empty())
    return problem;
  if (auto problem = Checks::IsTurnSeat(game, m_SuggestingPlayer); !problem.empty()) return "suggester: " + problem;
  if (auto problem = Checks::Reply(game, m_PlayerId, m_SuggestingPlayer, m_Suggestion, m_Response); !problem.empty())
    return problem;
  // The answer is to this turn's suggestion, and this seat is the one it stopped at.
  const auto found = game.GameHistory().FindAction(Logic::ActionTypeFilter(ActionSuggest::kJsonTypeName));
  // A null search result stays null through the cast and is reported below as no suggestion.
  const auto* suggestion = dynamic_cast<const ActionSuggest*>(found.get());
  if (!suggestion) return "no suggestion was made this turn";
  if (suggestion->PlayerId() != m_SuggestingPlayer || suggestion->Suggestion() != m_Suggestion)
    return "this turn's suggestion is " + suggestion->Suggestion().ToString() + " by '" + suggestion->PlayerId() +
           "', not " + m_Suggestion.ToString() + " by '" + m_SuggestingPlayer + "'";
  // An empty optional never equals a string, so a suggestion that nobody could refute accepts no
  // reply from any seat.
  if (suggestion->RespondingPlayerId() != m_PlayerId)
    return "the suggestion stopped at '" + suggestion->RespondingPlayerId().value_or("nobody") + "', not at '" +
           m_PlayerId + "'";
  return {};
}

}  // namespace Vesko::Action
