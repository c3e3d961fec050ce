/*
 * Counts the remaining seconds down, finishing at the update that finds none left.
 */
#include "presentation/steps/common/FeedbackWait.h"

#include "engine/runtime/Time.h"

namespace Vesko::Feedback {

void FeedbackWait::OnUpdate() {
  if (m_Time <= 0.0f) m_Finished = true;
  m_Time -= Engine::Time::deltaTime();
}

}  // namespace Vesko::Feedback
