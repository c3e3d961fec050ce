#pragma once
// One entry of a container: the step and how far it has got. The state
// changes before the step is called, so a step that re-enters its container
// from its own callback is never started or ended twice.

#include "game/feedback/IFeedback.h"

namespace Vesko::Feedback {

class FeedbackWrapper {
public:
  enum class EState { Pending = 0, Active = 1, Finished = 2 };

  FeedbackWrapper(FeedbackPtr feedback, EState state, bool skippable)
      : m_Feedback(std::move(feedback)), m_State(state), m_Skippable(skippable) {}

  const FeedbackPtr& Feedback() const { return m_Feedback; }
  EState State() const { return m_State; }
  bool Skippable() const { return m_Skippable; }

  // Pending -> Active, then the step's OnStart.
  void StartIfPending();
  // Active only: the step's OnUpdate, then ends it when it reports finished.
  void UpdateIfActive();
  // Active -> Finished, then the step's OnEnd.
  void EndIfActive();

private:
  FeedbackPtr m_Feedback;
  EState m_State;
  bool m_Skippable;
};

}  // namespace Vesko::Feedback
