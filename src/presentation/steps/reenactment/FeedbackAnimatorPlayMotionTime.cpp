/*
 * Moves one float parameter of an animator from a start to an end value along an easing curve,
 * optionally playing a state first. OnStart writes the start value, each OnUpdate writes the value
 * for the time so far and then advances the clock, and OnEnd writes the exact end value.
 */
#include "presentation/steps/reenactment/FeedbackAnimatorPlayMotionTime.h"

#include <algorithm>

#include "engine/runtime/Time.h"

namespace Vesko::Feedback {

float EasedProgress(FeedbackUtils::EasingFunction easing, float time, float duration) {
  // A zero or negative duration counts as complete, which avoids the division. Only the input is
  // clamped; the easing's result may leave 0 to 1.
  const float progress = duration > 0.0f ? std::clamp(time / duration, 0.0f, 1.0f) : 1.0f;
  return easing(progress);
}

FeedbackAnimatorPlayMotionTime::FeedbackAnimatorPlayMotionTime(Engine::IAnimator* animator, std::int32_t stateHash,
                                                               std::int32_t parameterHash, float from, float to,
                                                               float duration, EEasing easing)
    : m_Animator(animator),
      m_StateHash(stateHash),
      m_ParameterHash(parameterHash),
      m_From(from),
      m_To(to),
      m_ProgressionFunc(FeedbackUtils::GetEasingFunction(easing)),
      m_Duration(duration) {}

void FeedbackAnimatorPlayMotionTime::OnStart() {
  Engine::IAnimator* animator = m_Animator.get();
  if (!animator) return;
  if (m_StateHash != kNoState) animator->Play(m_StateHash);
  animator->SetFloat(m_ParameterHash, m_From);
}

void FeedbackAnimatorPlayMotionTime::OnUpdate() {
  if (m_Finished) return;
  if (Engine::IAnimator* animator = m_Animator.get()) {
    const float eased = EasedProgress(m_ProgressionFunc, m_Time, m_Duration);
    // The clamp keeps an overshooting curve within the two end values. Going from 0 to 2, an eased
    // 0.5 writes 1 and an eased 1.1 writes 2.
    animator->SetFloat(m_ParameterHash, m_From + (m_To - m_From) * std::clamp(eased, 0.0f, 1.0f));
    // The end is judged by the eased value, not the time, so a curve that reaches 1 early finishes
    // early. An animator that is gone skips this block and finishes at once.
    if (eased < 1.0f) {
      m_Time += Engine::Time::deltaTime();
      return;
    }
  }
  m_Finished = true;
}

void FeedbackAnimatorPlayMotionTime::OnEnd() {
  // Also covers a step ended early, which would otherwise leave the parameter partway.
  if (Engine::IAnimator* animator = m_Animator.get()) animator->SetFloat(m_ParameterHash, m_To);
}

}  // namespace Vesko::Feedback
