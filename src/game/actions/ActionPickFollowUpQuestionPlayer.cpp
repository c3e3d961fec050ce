/*
 * Takes payment for a follow-up question and moves the asker on to picking that question. Payment
 * and the asker's checks come from KeyQuestionAction, so this class adds only its text, its
 * feedback and the next state.
 */
#include "game/actions/ActionPickFollowUpQuestionPlayer.h"

#include "game/actions/ActionCheckSupport.h"
#include "game/actions/ActionFeedbackSteps.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/state/GameData.h"

namespace Vesko::Action {

std::string ActionPickFollowUpQuestionPlayer::ToString() const {
  return "player '" + m_PlayerId + "': picked '" + m_TargetPlayerId + "' to ask a follow up question";
}

void ActionPickFollowUpQuestionPlayer::Do(Data::GameData& gameData, const DataStore::VeskoDataStore& /*dataStore*/,
                                          bool triggerConsequences) {
  // Any result other than Paid ends the action here, so the asker does not reach the question step
  // without having paid.
  if (_Pay(gameData, kLogChannel) != EPayment::Paid) return;
  if (triggerConsequences) _AddConsequence(std::make_shared<ActionSetPlayerState_PickFollowUpQuestion>(m_PlayerId));
}

std::shared_ptr<Feedback::IFeedback> ActionPickFollowUpQuestionPlayer::CreateFeedback(Logic::GameContext& gameContext) {
  auto steps = DebugAndDispatch(this, gameContext, &Events::Feedback::ActionFeedbackEventDispatchers::ActionPickFollowUpQuestionPlayerDispatcher, m_PlayerId);
  return steps;
}

std::string ActionPickFollowUpQuestionPlayer::CheckSelf(const CheckScope& scope) const {
  return _CheckAsker(scope, std::nullopt);
}

}  // namespace Vesko::Action
