/*
 * Drives the contents' move and resize: updates accumulate frame time and pass the resulting
 * progress to the view together with the old and new mode. The end repeats the call with exactly
 * 1, so the final layout does not depend on where the last update landed.
 */
#include "presentation/steps/virisheet/FeedbackChangeViriSheetContentsPositionAndSize.h"

#include "engine/runtime/Time.h"
#include "game/logic/ITimeProvider.h"
#include "presentation/settings/FeedbackAnimationSettings.h"
#include "presentation/settings/ViriSheetFeedbackSettings.h"
#include "presentation/steps/virisheet/TimedStepProgress.h"
#include "views/virisheet/IViriSheetViewOld.h"

namespace Vesko::Feedback {

FeedbackChangeViriSheetContentsPositionAndSize::FeedbackChangeViriSheetContentsPositionAndSize(
    View::IViriSheetViewOld* view, View::EViriSheetMode oldState, View::EViriSheetMode newState,
    Logic::ITimeProvider* timeProvider)
    : m_View(view),
      m_OldState(oldState),
      m_NewState(newState),
      m_TimeProvider(timeProvider),
      m_Duration(Settings::FeedbackAnimationSettings::GetSettingsOrDefaults<Settings::ViriSheetFeedbackSettings>()
                     ->TimeToTransionBetweenStates) {}

void FeedbackChangeViriSheetContentsPositionAndSize::OnStart() { m_Elapsed = 0.0f; }

void FeedbackChangeViriSheetContentsPositionAndSize::OnUpdate() {
  // The clock runs whether or not the view is still there, so a destroyed view cannot hold up the
  // sequence.
  m_Elapsed += m_TimeProvider ? m_TimeProvider->GetDeltaTime() : Engine::Time::deltaTime();
  if (View::IViriSheetViewOld* view = m_View.get())
    view->FEEDBACK_ChangeViriSheetContents(m_OldState, m_NewState, UnclampedProgress(m_Elapsed, m_Duration));
}

void FeedbackChangeViriSheetContentsPositionAndSize::OnEnd() {
  if (View::IViriSheetViewOld* view = m_View.get())
    view->FEEDBACK_ChangeViriSheetContents(m_OldState, m_NewState, 1.0f);
}

// The last update usually passes the duration by part of a frame, hence the comparison with >= and
// not equality.
bool FeedbackChangeViriSheetContentsPositionAndSize::IsFinished() { return m_Elapsed >= m_Duration; }

}  // namespace Vesko::Feedback
