/*
 * Puts the texts on the roll-dice view's banners: two steps are done as soon as they start, while
 * the timed message writes on start, counts frame time in its updates and blanks the banner at its
 * end.
 */
#include "views/match/dice/steps/FeedbackRollDiceViewSteps.h"

#include "engine/runtime/Time.h"
#include "views/match/dice/RollDiceView.h"

namespace Vesko::Feedback {

FeedbackRollDiceViewTextStep::FeedbackRollDiceViewTextStep(View::RollDiceView* rollDiceView, std::string text)
    : m_RollDiceView(rollDiceView), m_Text(std::move(text)) {}

void FeedbackRollDiceViewSetRollPrompt::OnStart() {
  if (View::RollDiceView* view = RollDiceView()) view->FEEDBACK_ShowRollPrompt(Text());
}

void FeedbackRollDiceViewDisplayRollResultMessage::OnStart() {
  if (View::RollDiceView* view = RollDiceView()) view->FEEDBACK_ShowRollResult(Text());
}

FeedbackRollDiceViewDisplayRollMessage::FeedbackRollDiceViewDisplayRollMessage(View::RollDiceView* rollDiceView,
                                                                               std::string msg, float duration)
    : m_RollDiceView(rollDiceView), m_Msg(std::move(msg)), m_Duration(duration) {}

void FeedbackRollDiceViewDisplayRollMessage::OnStart() {
  if (View::RollDiceView* view = m_RollDiceView.get()) view->FEEDBACK_ShowRollResult(m_Msg);
}

void FeedbackRollDiceViewDisplayRollMessage::OnUpdate() {
  // The time is tested before it is added to, so the update after the one that reaches the
  // duration ends the step. With duration 1 and frames of 0.4, the time becomes 0.4, 0.8 and 1.2,
  // and the fourth update finishes.
  if (m_Finished) return;
  // A duration of 0 (or less) is up at the first update.
  if (m_Duration > 0.0f && m_Time / m_Duration < 1.0f) {
    m_Time += Engine::Time::deltaTime();
  } else {
    m_Finished = true;
  }
}

void FeedbackRollDiceViewDisplayRollMessage::OnEnd() {
  if (View::RollDiceView* view = m_RollDiceView.get()) view->FEEDBACK_ShowRollResult("");
}

}  // namespace Vesko::Feedback
