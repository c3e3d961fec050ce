#include "presentation/steps/common/FeedbackTween.h"

#include <algorithm>

#include "engine/runtime/Time.h"

namespace Vesko::Feedback::Common {

FeedbackTween::FeedbackTween(float duration, EEasing easing)
    : m_ProgressionFunc(FeedbackUtils::GetEasingFunction(easing)),
      m_Finished(!(duration > 0.0f)),
      m_Duration(duration > 0.0f ? duration : 0.0f) {}

void FeedbackTween::OnUpdate() {
  if (m_Finished) return;
  const float t = m_Duration > 0.0f ? std::clamp(m_Time / m_Duration, 0.0f, 1.0f) : 1.0f;
  const float progress = m_ProgressionFunc(t);
  _ApplyProgress(progress);
  // The time test keeps a curve that ends a rounding step short of 1 from
  // running for ever.
  if (progress >= 1.0f || t >= 1.0f)
    m_Finished = true;
  else
    m_Time += Engine::Time::deltaTime();
}

}  // namespace Vesko::Feedback::Common
