#pragma once
// Drives an animator's float parameter from one value to another over a
// duration along an easing, the state of a figure whose normalised time
// the parameter sets ("MotionTime", "MotionTimeEffects"). At the start it
// enters the state (a hash of -1 enters none) and sets the start value;
// each update sets the eased value; it finishes in the update in which the
// eased progress first reaches 1, so an overshooting easing finishes
// early; the end sets the end value. Without an animator it finishes at
// its first update and sets nothing.

#include <algorithm>
#include <cstdint>

#include "engine/scene/IAnimator.h"
#include "engine/scene/Ref.h"
#include "game/feedback/EEasing.h"
#include "game/feedback/FeedbackUtils.h"
#include "game/feedback/IFeedback.h"

namespace Vesko::Feedback {

// The engine's frame time, in seconds.
float FrameDeltaTime();

class FeedbackAnimatorPlayMotionTime : public IFeedback {
public:
  static constexpr std::int32_t kNoState = -1;

  FeedbackAnimatorPlayMotionTime(Engine::IAnimator* animator, std::int32_t stateHash, std::int32_t parameterHash,
                                 float from, float to, float duration, EEasing easing);

  void OnStart() override;
  void OnUpdate() override;
  void OnEnd() override;
  bool IsFinished() override { return m_Finished; }

  std::int32_t StateHash() const { return m_StateHash; }
  std::int32_t ParameterHash() const { return m_ParameterHash; }
  float From() const { return m_From; }
  float To() const { return m_To; }
  float Duration() const { return m_Duration; }

private:
  Engine::Ref<Engine::IAnimator> m_Animator;
  std::int32_t m_StateHash;
  std::int32_t m_ParameterHash;
  float m_From;
  float m_To;
  FeedbackUtils::EasingFunction m_ProgressionFunc;
  float m_Time = 0.0f;
  float m_Duration;
  bool m_Finished = false;
};

// One update of a value eased from from to to over duration: apply gets
// from + (to - from) x the eased progress (clamped to [0, 1]); while the
// eased progress is below 1 the frame time is added to time and false
// comes back, else true (the drive is done). The progress is
// clamp(time / duration, 0, 1) through the easing, 1 for a duration of 0
// or less.
template <class Apply>
bool UpdateEasedDrive(FeedbackUtils::EasingFunction easing, float& time, float duration, float from, float to,
                      Apply&& apply) {
  const float eased = easing(duration > 0.0f ? std::clamp(time / duration, 0.0f, 1.0f) : 1.0f);
  apply(from + (to - from) * std::clamp(eased, 0.0f, 1.0f));
  if (eased >= 1.0f) return true;
  time += FrameDeltaTime();
  return false;
}

}  // namespace Vesko::Feedback
