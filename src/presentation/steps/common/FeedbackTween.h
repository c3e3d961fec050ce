#pragma once
// The clock every frame-driven tween step shares. Each update applies the
// eased progress of the time played so far (the first update applies
// ease(0)), then either finishes - the eased progress reached 1, or the
// time reached the duration - or adds the frame's delta time. The start
// value is applied when the step starts and the exact end value when it
// ends, so a tween ended early (skip mode) lands on its end state.
//
// A duration of 0 or less is a step finished from construction: its
// container starts and ends it in the same call, with no update.

#include "game/feedback/EEasing.h"
#include "game/feedback/Feedback.h"
#include "game/feedback/FeedbackUtils.h"

namespace Vesko::Feedback::Common {

class FeedbackTween : public Feedback {
public:
  void OnStart() override { _ApplyStart(); }
  void OnUpdate() override;
  void OnEnd() override { _ApplyEnd(); }
  bool IsFinished() override { return m_Finished; }

  float Duration() const { return m_Duration; }
  float Elapsed() const { return m_Time; }

protected:
  FeedbackTween(float duration, EEasing easing);

  virtual void _ApplyStart() = 0;
  // progress is the eased value as it comes (EaseOutBack passes 1, EaseInBack
  // dips below 0); steps that interpolate clamped limit it themselves.
  virtual void _ApplyProgress(float progress) = 0;
  virtual void _ApplyEnd() = 0;

  FeedbackUtils::EasingFunction m_ProgressionFunc;
  bool m_Finished;
  float m_Time = 0.0f;
  float m_Duration;
};

}  // namespace Vesko::Feedback::Common
