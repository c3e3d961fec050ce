#pragma once
// The root queue of steps that its owner ticks once per frame: the match's
// presentation queue (which gates the match logic), the saved-game loader's
// queues and the menu manager's. It starts itself at the first OnUpdate with
// something queued and drains back to idle (IsFinished true) when done.
//
// Skip mode: every skippable top-level step is started and ended in the same
// call, without an update, so it lands on its end state; steps queued with
// AddNonSkippable are played in full.

#include <string>
#include <vector>

#include "game/feedback/SequentialFeedback.h"

namespace Vesko::Feedback {

class FeedbackController : public SequentialFeedback {
public:
  FeedbackController() = default;

  void OnUpdate() override;

  // Queued steps that play in full also in skip mode; the caller passes a
  // non-null step (a null one raises NullFeedbackError).
  void AddNonSkippable(FeedbackPtr feedback);

  bool SkipMode() const { return m_SkipMode; }
  void SetSkipMode(bool skipMode) { m_SkipMode = skipMode; }

  // The text forms of the active top-level steps, in queue order.
  std::vector<std::string> DEBUG_GetActiveFeedbacks() const;
  // The current top-level entry; null while the queue is idle.
  std::shared_ptr<FeedbackWrapper> CurrentEntry() const { return _IndexInRange() ? _Current() : nullptr; }

protected:
  void _StartNext() override;

private:
  bool _ShouldMoveOn(const FeedbackWrapper& current) const;

  bool m_SkipMode = false;
};

}  // namespace Vesko::Feedback
