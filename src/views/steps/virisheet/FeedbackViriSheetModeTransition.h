#pragma once
// The base of the steps that carry a part of the viri sheet from one mode's
// layout to another's over the sheet's transition time, counted by the
// match's time provider (the frame time without one). Each update hands the
// unclamped progress to the view; the end lands on progress 1.

#include "game/events/payloads/EViriSheetMode.h"
#include "game/feedback/Feedback.h"

namespace Vesko::Logic {
class ITimeProvider;
}

namespace Vesko::Feedback {

class FeedbackViriSheetModeTransition : public Feedback {
public:
  void OnStart() override;
  void OnUpdate() override;
  void OnEnd() override;
  bool IsFinished() override;

  // The viri-sheet settings' transition time when the step was built.
  float Duration() const { return m_Duration; }

protected:
  FeedbackViriSheetModeTransition(View::EViriSheetMode oldState, View::EViriSheetMode newState,
                                  Logic::ITimeProvider* timeProvider);

  // Passes the progress to the view while it exists.
  virtual void _Apply(View::EViriSheetMode oldState, View::EViriSheetMode newState, float progress) = 0;

private:
  View::EViriSheetMode m_OldState;
  View::EViriSheetMode m_NewState;
  Logic::ITimeProvider* m_TimeProvider;
  float m_Duration;
  float m_Elapsed = 0.0f;
};

}  // namespace Vesko::Feedback
