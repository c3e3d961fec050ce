/*
 * Blends the header anchor between two values given by the caller, using a clock that OnStart
 * zeroes and OnUpdate advances. The view is looked up afresh for each write, and the clock runs on
 * without it.
 */
#include "views/steps/virisheet/FeedbackChangeViriSheetHeaderSize.h"

#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"
#include "views/steps/virisheet/TimedStepProgress.h"
#include "views/virisheet/IViriSheetViewOld.h"

namespace Vesko::Feedback {

FeedbackChangeViriSheetHeaderSize::FeedbackChangeViriSheetHeaderSize(View::IViriSheetViewOld* view, float oldAnchor,
                                                                     float targetAnchor, float duration)
    : m_View(view), m_OldAnchor(oldAnchor), m_TargetAnchor(targetAnchor), m_Duration(duration) {}

void FeedbackChangeViriSheetHeaderSize::OnStart() { m_Elapsed = 0.0f; }

void FeedbackChangeViriSheetHeaderSize::OnUpdate() {
  m_Elapsed += Engine::Time::deltaTime();
  if (View::IViriSheetViewOld* view = m_View.get())
    view->FEEDBACK_ChangeHeaderAnchor(
        Engine::Mathf::Lerp(m_OldAnchor, m_TargetAnchor, ClampedProgress(m_Elapsed, m_Duration)));
}

void FeedbackChangeViriSheetHeaderSize::OnEnd() {
  // Writes the target directly, so the header lands there even if the step ends before its time is
  // up.
  if (View::IViriSheetViewOld* view = m_View.get()) view->FEEDBACK_ChangeHeaderAnchor(m_TargetAnchor);
}

// With a duration of 0 this holds before any update, since 0 >= 0.
bool FeedbackChangeViriSheetHeaderSize::IsFinished() { return m_Elapsed >= m_Duration; }

}  // namespace Vesko::Feedback
