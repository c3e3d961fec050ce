/*
 * Plays children side by side by sweeping the list: an update first starts the pending entries,
 * then updates the active ones, and drops the list once all have finished. The sweeps go by index
 * and hold their own pointer to the entry, because a child's callback may add to the list and move
 * its storage.
 */
#include "game/feedback/ParallelFeedback.h"

#include "game/feedback/FeedbackErrors.h"

namespace Vesko::Feedback {

ParallelFeedback::ParallelFeedback(std::initializer_list<FeedbackPtr> children) {
  for (const auto& child : children) Add(child);
}

void ParallelFeedback::Add(FeedbackPtr feedback) {
  if (!feedback) throw NullFeedbackError("ParallelFeedback: Attempting to add a 'null' feedback");
  m_FeedbackList.push_back(
      std::make_shared<FeedbackWrapper>(std::move(feedback), FeedbackWrapper::EState::Pending, true));
}

void ParallelFeedback::OnStart() { _StartPendingFeedback(); }

void ParallelFeedback::_StartPendingFeedback() {
  for (std::size_t i = 0; i < m_FeedbackList.size(); ++i) {
    auto child = m_FeedbackList[i];
    child->StartIfPending();
    // Such a child gets OnStart and OnEnd but no OnUpdate.
    if (child->State() == FeedbackWrapper::EState::Active && child->Feedback()->IsFinished()) child->EndIfActive();
  }
}

void ParallelFeedback::OnUpdate() {
  _StartPendingFeedback();
  for (std::size_t i = 0; i < m_FeedbackList.size(); ++i) {
    auto child = m_FeedbackList[i];
    child->UpdateIfActive();
  }
  // An empty list also counts as finished, so clearing it keeps IsFinished true while releasing
  // the children; Count is 0 from then on.
  if (IsFinished()) m_FeedbackList.clear();
}

void ParallelFeedback::OnEnd() {
  for (std::size_t i = 0; i < m_FeedbackList.size(); ++i) {
    auto child = m_FeedbackList[i];
    child->EndIfActive();
  }
}

const IFeedback* ParallelFeedback::RunningChild() const {
  for (const auto& child : m_FeedbackList)
    if (child->State() == FeedbackWrapper::EState::Active) return child->Feedback().get();
  return nullptr;
}

bool ParallelFeedback::IsFinished() {
  for (const auto& child : m_FeedbackList)
    if (child->State() != FeedbackWrapper::EState::Finished) return false;
  return true;
}

}  // namespace Vesko::Feedback
