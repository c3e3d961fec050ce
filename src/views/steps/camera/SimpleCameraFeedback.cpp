/*
 * Counts frame time up to a duration and reports the step finished once that time is used up.
 */
#include "views/steps/camera/SimpleCameraFeedback.h"

#include <algorithm>

#include "engine/runtime/Time.h"

namespace Vesko::Feedback {

void SimpleCameraFeedback::OnUpdate() {
  if (m_Duration > 0.0f && m_Duration > m_Time) m_Time += Engine::Time::deltaTime();
}

bool SimpleCameraFeedback::IsFinished() {
  // The test for 0 comes first, so there is no division by 0. A time of 1.5 over 1 clamps to 1.
  return m_Duration == 0.0f || std::clamp(m_Time / m_Duration, 0.0f, 1.0f) == 1.0f;
}

}  // namespace Vesko::Feedback
