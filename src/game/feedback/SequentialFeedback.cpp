/*
 * Walks a list of entries with one index, where -1 means idle. OnStart enters the list, _StartNext
 * advances until it finds a child that takes time, and OnUpdate drives that child. Passing the
 * last child clears the list and returns the index to -1. IsFinished only asks whether the index
 * is in range, so it is also true before OnStart.
 */
#include "game/feedback/SequentialFeedback.h"

#include "game/feedback/FeedbackErrors.h"

namespace Vesko::Feedback {

SequentialFeedback::SequentialFeedback(std::initializer_list<FeedbackPtr> children) {
  for (const auto& child : children) Add(child);
}

void SequentialFeedback::Add(FeedbackPtr feedback) {
  if (!feedback) throw NullFeedbackError("SequentialFeedback: Attempting to add a 'null' feedback");
  m_FeedbackQueue.push_back(
      std::make_shared<FeedbackWrapper>(std::move(feedback), FeedbackWrapper::EState::Pending, true));
}

void SequentialFeedback::OnStart() {
  m_CurrentFeedbackIndex = -1;
  _StartNext();
}

void SequentialFeedback::_StartNext() {
  // With an instant child A and a lasting child B, the first pass starts and ends A at index 0;
  // the second starts B at index 1 and returns.
  for (;;) {
    ++m_CurrentFeedbackIndex;
    if (_CheckAndHandleFinished()) return;
    auto current = _Current();
    current->StartIfPending();
    if (!current->Feedback()->IsFinished()) return;
    _StopCurrent();
  }
}

bool SequentialFeedback::_CheckAndHandleFinished() {
  if (m_CurrentFeedbackIndex == -1) return true;
  if (_IndexInRange()) return false;
  // Past the end (or moved out of range by a re-entrant call): drained.
  m_FeedbackQueue.clear();
  m_CurrentFeedbackIndex = -1;
  return true;
}

void SequentialFeedback::_StopCurrent() {
  if (!_IndexInRange()) return;
  auto current = _Current();
  current->EndIfActive();
}

void SequentialFeedback::OnUpdate() {
  if (!_IndexInRange()) return;
  // Checked before updating, so a child that became finished since the last call is ended without
  // another OnUpdate, and its successor is started and updated in this same call.
  if (_Current()->Feedback()->IsFinished()) {
    _StopCurrent();
    _StartNext();
  }
  if (_IndexInRange()) {
    auto current = _Current();
    // A child that finishes here is ended at once, but the index stays on it; the next OnUpdate
    // moves on to its successor.
    current->UpdateIfActive();
  }
}

void SequentialFeedback::OnEnd() {
  // The count is read again on every pass: children added meanwhile are
  // played (started and ended) by this same walk.
  for (std::size_t i = 0; i < m_FeedbackQueue.size(); ++i) {
    auto child = m_FeedbackQueue[i];
    // Both calls skip a finished child, and the running one is only ended.
    child->StartIfPending();
    child->EndIfActive();
  }
  // With no entries every index is out of range, which makes IsFinished true.
  m_FeedbackQueue.clear();
}

bool SequentialFeedback::IsFinished() { return !_IndexInRange(); }

const IFeedback* SequentialFeedback::RunningChild() const {
  if (!_IndexInRange()) return nullptr;
  const auto& current = m_FeedbackQueue[m_CurrentFeedbackIndex];
  return current->State() == FeedbackWrapper::EState::Active ? current->Feedback().get() : nullptr;
}

}  // namespace Vesko::Feedback
