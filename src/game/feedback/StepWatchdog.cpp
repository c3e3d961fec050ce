/*
 * Remembers which entry is current and since when, and logs it once when its age reaches the
 * limit. Watch must be called regularly, since the age is measured from the first call that saw
 * the entry.
 */
#include "game/feedback/StepWatchdog.h"

#include <cmath>
#include <cstdio>

#include "core/logging/M.h"
#include "game/feedback/FeedbackWrapper.h"

namespace Vesko::Feedback {

namespace {

double s_Limit = 0.0;
// A chain deeper than this is cut: a step that names itself as its own
// child must not hang the report.
constexpr int kMaxChain = 32;

}  // namespace

void StepWatchdog::SetLimit(double seconds) { s_Limit = std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0; }

double StepWatchdog::Limit() { return s_Limit; }

void StepWatchdog::Watch(const std::shared_ptr<FeedbackWrapper>& current, double now) {
  // A change of entry, also to or from null, restarts the timing and allows a new report. The weak
  // pointer keeps no dropped entry alive, and once expired it gives null, so it cannot match a
  // later entry.
  if (m_Watched.lock() != current) {
    m_Watched = current;
    m_Since = now;
    m_Reported = false;
  }
  // This comes after the bookkeeping, so a limit set while a step runs still counts from when that
  // step became current.
  if (!current || m_Reported || s_Limit <= 0.0 || current->State() != FeedbackWrapper::EState::Active) return;
  const double alive = now - m_Since;
  // With a limit of 60, a step first seen at 100.0 is reported in the first frame at 160.0 or
  // later.
  if (alive < s_Limit) return;
  m_Reported = true;
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.1f", alive);
  QztLogger::M::LogError(kLogChannel, "A step of " + m_Queue + " has run for " + seconds + " s of match time: " +
                                          Describe(*current->Feedback()));
}

std::string StepWatchdog::Describe(const IFeedback& step) {
  std::string text = step.ToString();
  const IFeedback* child = step.RunningChild();
  for (int depth = 0; child && depth < kMaxChain; ++depth, child = child->RunningChild()) text += " > " + child->ToString();
  return text;
}

}  // namespace Vesko::Feedback
