#pragma once
// Plays its children together and is finished when all of them are. A child
// added after the start begins at the next OnUpdate; one that is finished at
// its start is ended at once. An empty container is finished from the start.

#include <memory>
#include <vector>

#include "game/feedback/Feedback.h"
#include "game/feedback/FeedbackWrapper.h"
#include "game/feedback/IFeedbackContainer.h"

namespace Vesko::Feedback {

class ParallelFeedback : public Feedback, public IFeedbackContainer {
public:
  ParallelFeedback() = default;
  // Convenience: the children in order (each must be non-null).
  ParallelFeedback(std::initializer_list<FeedbackPtr> children);

  void OnStart() override;
  void OnUpdate() override;
  // Ends the active children; pending ones are never started.
  void OnEnd() override;
  bool IsFinished() override;
  // The first child that has started and not finished.
  const IFeedback* RunningChild() const override;

  void Add(FeedbackPtr feedback) override;

  int Count() const { return static_cast<int>(m_FeedbackList.size()); }
  bool Empty() const { return m_FeedbackList.empty(); }
  // The children in order, for callers that inspect what a dispatch gathered.
  FeedbackPtr At(int index) const { return m_FeedbackList[index]->Feedback(); }

protected:
  void _StartPendingFeedback();

  std::vector<std::shared_ptr<FeedbackWrapper>> m_FeedbackList;
};

}  // namespace Vesko::Feedback
