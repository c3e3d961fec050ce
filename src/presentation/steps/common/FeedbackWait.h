#pragma once
// A timed pause. Each update first finishes the step when the remaining
// time has run out, then subtracts the frame's delta time, so a wait is
// never finished before its first update (even for 0 s) and finishes at the
// first update at which its time is up. Skipped, it ends at once and does
// nothing.

#include "game/feedback/IFeedback.h"

namespace Vesko::Feedback {

class FeedbackWait : public IFeedback {
public:
  explicit FeedbackWait(float timeInSeconds) : m_Time(timeInSeconds) {}

  void OnStart() override {}
  void OnUpdate() override;
  void OnEnd() override {}
  bool IsFinished() override { return m_Finished; }

private:
  float m_Time;
  bool m_Finished = false;
};

}  // namespace Vesko::Feedback
