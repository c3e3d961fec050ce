/*
 * Drives one step through Pending, Active and Finished; a call made in any other state than the
 * one it expects returns without touching the step.
 */
#include "game/feedback/FeedbackWrapper.h"

namespace Vesko::Feedback {

void FeedbackWrapper::StartIfPending() {
  if (m_State != EState::Pending) return;
  m_State = EState::Active;
  m_Feedback->OnStart();
}

void FeedbackWrapper::UpdateIfActive() {
  if (m_State != EState::Active) return;
  m_Feedback->OnUpdate();
  // If OnUpdate already led to EndIfActive, the state check there turns this call into nothing.
  if (m_Feedback->IsFinished()) EndIfActive();
}

void FeedbackWrapper::EndIfActive() {
  if (m_State != EState::Active) return;
  m_State = EState::Finished;
  m_Feedback->OnEnd();
}

}  // namespace Vesko::Feedback
