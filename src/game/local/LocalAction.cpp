/*
 * Supplies the defaults shared by local actions: empty presentation steps, and a consequence list
 * that a timestamp passes through.
 */
#include "game/local/LocalAction.h"

#include "core/logging/M.h"
#include "game/feedback/ParallelFeedback.h"

namespace Vesko {

Feedback::FeedbackPtr LocalAction::CreateFeedback(Events::Feedback::LocalActionFeedbackEventDispatchers& /*dispatchers*/) {
  return std::make_shared<Feedback::ParallelFeedback>();
}

Feedback::FeedbackPtr LocalAction::UndoFeedback(Events::Feedback::LocalActionFeedbackEventDispatchers& /*dispatchers*/) {
  return std::make_shared<Feedback::ParallelFeedback>();
}

// Reaches only consequences already added; one appended later keeps its own time until this is
// called again.
void LocalAction::SetTimestamp(double timestamp) {
  m_Timestamp = timestamp;
  for (const auto& consequence : m_Consequences) consequence->SetTimestamp(timestamp);
}

void LocalAction::_AddConsequence(Ptr consequence) {
  // Dropping null here lets SetTimestamp dereference each entry without a check.
  if (!consequence) {
    QztLogger::M::LogError("LocalAction", "_AddConsequence: no consequence given");
    return;
  }
  m_Consequences.push_back(std::move(consequence));
}

}  // namespace Vesko
