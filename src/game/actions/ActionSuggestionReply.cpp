#include "game/actions/ActionSuggestionReply.h"

#include "core/logging/M.h"
#include "game/actions/ActionFeedbackSteps.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/DeductionActionSupport.h"
#include "game/ai/AIViriSheet.h"
#include "game/feedback/ServiceSteps.h"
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
  if (const auto& sheet = suggester->AIViriSheet()) {
    sheet->GetHand(gameData.GetPlayerIndexForId(m_PlayerId)).AddHas(m_Response);
    DeductionSupport::EvaluateKnowledge(gameData, *suggester);
  }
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
      m_ChangesMade.AddNotes(ownerId, m_PlayerId,
                             ViriSheetAssistant::PerformNumbersNotes(gameData, dataStore, ownerId, m_PlayerId,
                                                                     m_Suggestion));
    }
  }
  if (!triggerConsequences) return;
  _AddConsequence(std::make_shared<ActionSetPlayerState_ConfirmReady>(m_SuggestingPlayer));
  for (const auto& seat : DeductionSupport::SeatsInSeatOrder(gameData)) {
    if (seat != suggester) _AddConsequence(std::make_shared<ActionSetPlayerState_ConfirmReady>(seat->PlayerId()));
  }
}

std::shared_ptr<Feedback::IFeedback> ActionSuggestionReply::CreateFeedback(Logic::GameContext& gameContext) {
  auto steps = DebugAndDispatch(this, gameContext, &Events::Feedback::ActionFeedbackEventDispatchers::ActionSuggestionReplyDispatcher, m_PlayerId);
  const LocalGameData* local = gameContext.GetLocalGameData();
  if (local && local->LocalPlayerId() &&
      (*local->LocalPlayerId() == m_PlayerId || *local->LocalPlayerId() == m_SuggestingPlayer)) {
    steps->Add(std::make_shared<Feedback::FeedbackRumble>(Feedback::ERumbleMode::Soft));
  }
  return steps;
}

}  // namespace Vesko::Action
