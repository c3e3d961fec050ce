/*
 * Writes one animator parameter at the start, on each unfinished update and at the end, with the
 * easing arithmetic left to the shared drive template.
 */
#include "views/steps/reenactment/FeedbackAnimatorPlayMotionTime.h"

#include "engine/runtime/Time.h"

namespace Vesko::Feedback {

// Lets the drive template in the header read the frame time without including the engine's clock.
float FrameDeltaTime() { return Engine::Time::deltaTime(); }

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
  Engine::IAnimator* animator = m_Animator.get();
  // The drive runs only with a live animator. It writes before it adds time: from 0 to 1 over 2
  // seconds, the first update still has progress 0, and a time of 0.5 gives 0.25 before easing.
  m_Finished = !animator || UpdateEasedDrive(m_ProgressionFunc, m_Time, m_Duration, m_From, m_To, [&](float value) {
    animator->SetFloat(m_ParameterHash, value);
  });
}

void FeedbackAnimatorPlayMotionTime::OnEnd() {
  // Lands on the exact end value even if the updates stopped short of it.
  if (Engine::IAnimator* animator = m_Animator.get()) animator->SetFloat(m_ParameterHash, m_To);
}

}  // namespace Vesko::Feedback
