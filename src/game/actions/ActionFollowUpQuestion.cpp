/*
 * Resolves a paid question about one card between two seats. Do takes the payment first, compares
 * the target's hand with the card, and records the answer both in the asker's AI sheet, if it has
 * one, and as sheet notes kept for the presentation. It then re-evaluates the asker's knowledge,
 * picks the asker's next step and, when consequences are triggered, queues a confirmation for each
 * seat.
 */
#include "game/actions/ActionFollowUpQuestion.h"

#include "game/actions/ActionCheckSupport.h"
#include "game/actions/ActionFeedbackSteps.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/DeductionActionSupport.h"
#include "game/ai/AIViriSheet.h"
#include "game/feedback/ServiceSteps.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/state/ViriSheetAssistant.h"
#include "game/utils/UPlayers.h"

namespace Vesko::Action {

using Data::ViriSheetAssistant;
using Players::EPlayerState;

std::string ActionFollowUpQuestion::ToString() const {
  return "player '" + m_PlayerId + "': asked '" + m_TargetPlayerId + "' about " + m_QuestionMade.ToString();
}

void ActionFollowUpQuestion::Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                                bool triggerConsequences) {
  // Cleared before the payment, so that a refused question carries no notes.
  m_ChangesDoneToViriSheet = View::ViriSheetChanges();
  const EPayment payment = _Pay(gameData, kLogChannel);
  if (payment == EPayment::NoCoin && triggerConsequences) {
    // The asker is handed on as if it had declined, so the turn goes on.
    _AddConsequence(std::make_shared<ActionSetPlayerState_Ready>(m_PlayerId, EPlayerState::PickTurnEndOption));
  }
  // Both seats are used below without a null test, so nothing but a completed payment may pass
  // this point.
  if (payment != EPayment::Paid) return;
  const auto asker = gameData.GetPlayerById(m_PlayerId);
  const auto target = gameData.GetPlayerById(m_TargetPlayerId);
  asker->ACTION_UpdateKeyQuestionTurn();

  const int targetIndex = gameData.GetPlayerIndexForId(m_TargetPlayerId);
  const auto& sheet = asker->AIViriSheet();
  // CheckSelf holds the question to a single deck card, so an overlap means that the target has
  // that very card.
  if (!target->CardHand().Intersection(m_QuestionMade).Empty()) {
    if (sheet) sheet->GetHand(targetIndex).AddHas(m_QuestionMade);
    m_ChangesDoneToViriSheet.AddNotes(m_PlayerId, m_TargetPlayerId,
                                      ViriSheetAssistant::PerformTickNotes(gameData, dataStore, m_PlayerId,
                                                                           m_TargetPlayerId, m_QuestionMade, false));
    // The target gets a note only on a hit, as it has then shown a card; on a miss just the
    // asker's notes change.
    m_ChangesDoneToViriSheet.AddNotes(m_TargetPlayerId, m_PlayerId,
                                      ViriSheetAssistant::PerformEyeNotes(gameData, dataStore, m_TargetPlayerId,
                                                                          m_PlayerId, m_QuestionMade));
  } else {
    if (sheet) sheet->GetHand(targetIndex).AddLack(m_QuestionMade);
    m_ChangesDoneToViriSheet.AddNotes(m_PlayerId, m_TargetPlayerId,
                                      ViriSheetAssistant::PerformLackNotes(gameData, dataStore, m_PlayerId,
                                                                           m_TargetPlayerId, m_QuestionMade));
  }
  // Has to follow the sheet updates above, or the new answer would be left out of the evaluation.
  DeductionSupport::EvaluateKnowledge(gameData, *asker);
  // Counted after the payment: an asker who had 2 coins has 1 left and may ask again, while one
  // who had 1 has none and goes on to the end of the turn.
  const bool askAgain = gameData.GameMode() == Data::EGameMode::Variant && asker->NumCoins() >= 1;
  asker->ACTION_SetNextState(askAgain ? EPlayerState::PickFollowUpQuestion : EPlayerState::PickTurnEndOption);

  if (!triggerConsequences) return;
  for (const auto& seat : DeductionSupport::SeatsInSeatOrder(gameData))
    _AddConsequence(std::make_shared<ActionSetPlayerState_ConfirmReady>(seat->PlayerId()));
}

std::shared_ptr<Feedback::IFeedback> ActionFollowUpQuestion::CreateFeedback(Logic::GameContext& gameContext) {
  auto steps = DebugAndDispatch(this, gameContext, &Events::Feedback::ActionFeedbackEventDispatchers::ActionFollowUpQuestionDispatcher, m_PlayerId);
  if (U::IsHumanFeedbackType(gameContext, m_PlayerId))
    steps->Add(std::make_shared<Feedback::FeedbackIncrementAchievementStatProgress>(
        DataStore::EAchievementStat::STAT_KEYQUESTIONS_ASKED, 1));
  return steps;
}

std::string ActionFollowUpQuestion::CheckSelf(const CheckScope& scope) const {
  if (auto problem = _CheckAsker(scope, EPlayerState::PickFollowUpQuestion); !problem.empty()) return problem;
  return Checks::DeckCard(scope.Game, m_QuestionMade, "key question");
}

}  // namespace Vesko::Action
