#pragma once
// Plays its children one after another. A child that is finished right after
// its start is ended at once and the next one started in the same call, so
// any number of zero-time children run within one frame. Children may be
// added while the sequence runs, also from inside a child's callbacks.

#include <memory>
#include <vector>

#include "game/feedback/Feedback.h"
#include "game/feedback/FeedbackWrapper.h"
#include "game/feedback/IFeedbackContainer.h"

namespace Vesko::Feedback {

class SequentialFeedback : public Feedback, public IFeedbackContainer {
public:
  SequentialFeedback() = default;
  // Convenience: the children in order (each must be non-null).
  SequentialFeedback(std::initializer_list<FeedbackPtr> children);

  void OnStart() override;
  void OnUpdate() override;
  // Starts and ends every child not yet ended, in order, so each applies its
  // end state; children added meanwhile are played the same way.
  void OnEnd() override;
  bool IsFinished() override;
  // The current child while it runs.
  const IFeedback* RunningChild() const override;

  void Add(FeedbackPtr feedback) override;

  int CurrentIndex() const { return m_CurrentFeedbackIndex; }
  int Count() const { return static_cast<int>(m_FeedbackQueue.size()); }

protected:
  virtual void _StartNext();
  // True when the sequence is idle or has passed its end (the list is then
  // cleared and the index returns to -1).
  bool _CheckAndHandleFinished();
  void _StopCurrent();
  bool _IndexInRange() const {
    return m_CurrentFeedbackIndex >= 0 && m_CurrentFeedbackIndex < static_cast<int>(m_FeedbackQueue.size());
  }
  // The current entry, kept alive by the caller across the step's callbacks.
  std::shared_ptr<FeedbackWrapper> _Current() const { return m_FeedbackQueue[m_CurrentFeedbackIndex]; }

  // Entries are shared so that a callback that changes the list cannot pull
  // an entry away from under the call that is running it.
  std::vector<std::shared_ptr<FeedbackWrapper>> m_FeedbackQueue;
  int m_CurrentFeedbackIndex = -1;
};

}  // namespace Vesko::Feedback
