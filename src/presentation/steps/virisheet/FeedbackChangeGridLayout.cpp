/*
 * Drives the grid-line transition: each update adds the frame time and hands the view a progress
 * made from the elapsed time and the duration. The end sends exactly 1, which corrects an
 * overshoot as well as a step cut short.
 */
#include "presentation/steps/virisheet/FeedbackChangeGridLayout.h"

#include "engine/runtime/Time.h"
#include "game/logic/ITimeProvider.h"
#include "presentation/settings/FeedbackAnimationSettings.h"
#include "presentation/settings/ViriSheetFeedbackSettings.h"
#include "presentation/steps/virisheet/TimedStepProgress.h"
#include "views/virisheet/IGridView.h"

namespace Vesko::Feedback {

FeedbackChangeGridLayout::FeedbackChangeGridLayout(View::IGridView* gridView, View::EViriSheetMode oldState,
                                                   View::EViriSheetMode newState, Logic::ITimeProvider* timeProvider)
    : m_View(gridView),
      m_OldState(oldState),
      m_NewState(newState),
      m_TimeProvider(timeProvider),
      m_Duration(Settings::FeedbackAnimationSettings::GetSettingsOrDefaults<Settings::ViriSheetFeedbackSettings>()
                     ->TimeToTransionBetweenStates) {}

void FeedbackChangeGridLayout::OnStart() { m_Elapsed = 0.0f; }

void FeedbackChangeGridLayout::OnUpdate() {
  // Time is added even when the view is gone, so the step still finishes.
  m_Elapsed += m_TimeProvider ? m_TimeProvider->GetDeltaTime() : Engine::Time::deltaTime();
  if (View::IGridView* view = m_View.get())
    view->FEEDBACK_TransitionGridLineBetweenModes(m_OldState, m_NewState, UnclampedProgress(m_Elapsed, m_Duration));
}

void FeedbackChangeGridLayout::OnEnd() {
  if (View::IGridView* view = m_View.get()) view->FEEDBACK_TransitionGridLineBetweenModes(m_OldState, m_NewState, 1.0f);
}

// A duration of 0 is finished before the first update, since 0 >= 0 holds; the end then places the
// lines.
bool FeedbackChangeGridLayout::IsFinished() { return m_Elapsed >= m_Duration; }

}  // namespace Vesko::Feedback
