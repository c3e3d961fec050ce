/*
 * Plays queued steps one at a time. OnUpdate starts the queue from index -1, moves past a current
 * entry that is finished or skipped, and then updates the entry now current. A newly started step
 * therefore gets its first update in the same tick.
 */
#include "game/feedback/FeedbackController.h"

#include "game/feedback/FeedbackErrors.h"

namespace Vesko::Feedback {

void FeedbackController::AddNonSkippable(FeedbackPtr feedback) {
  if (!feedback) throw NullFeedbackError("FeedbackController: Attempting to add a 'null' feedback");
  m_FeedbackQueue.push_back(
      std::make_shared<FeedbackWrapper>(std::move(feedback), FeedbackWrapper::EState::Pending, false));
}

bool FeedbackController::_ShouldMoveOn(const FeedbackWrapper& current) const {
  return current.Feedback()->IsFinished() || (current.Skippable() && m_SkipMode);
}

void FeedbackController::OnUpdate() {
  if (m_CurrentFeedbackIndex == -1) {
    if (m_FeedbackQueue.empty()) return;
    // The controller has no other start: it starts itself here.
    _StartNext();
  }
  if (!_IndexInRange()) return;
  if (_ShouldMoveOn(*_Current())) {
    _StopCurrent();
    _StartNext();
  }
  // Checked again because _StartNext may have used up the queue.
  if (_IndexInRange()) {
    auto current = _Current();
    current->UpdateIfActive();
  }
}

// Passes entries that are done at once within one call: from index -1, with A and B finished on
// start and C still running, it starts and stops A and B, then returns with C current at index 2.
void FeedbackController::_StartNext() {
  ++m_CurrentFeedbackIndex;
  if (_CheckAndHandleFinished()) return;
  auto current = _Current();
  current->StartIfPending();
  // Each entry's own flag decides: a non-skippable step after a skipped one
  // is played, not ended.
  while (_IndexInRange() && _ShouldMoveOn(*_Current())) {
    _StopCurrent();
    ++m_CurrentFeedbackIndex;
    if (_CheckAndHandleFinished()) return;
    current = _Current();
    current->StartIfPending();
  }
}

std::vector<std::string> FeedbackController::DEBUG_GetActiveFeedbacks() const {
  std::vector<std::string> active;
  for (const auto& wrapper : m_FeedbackQueue)
    if (wrapper->State() == FeedbackWrapper::EState::Active) active.push_back(wrapper->Feedback()->ToString());
  return active;
}

}  // namespace Vesko::Feedback
