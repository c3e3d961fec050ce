/*
 * Keeps the clock for the mode transitions and calls the derived class's _Apply with the two modes
 * and the progress. OnStart must zero the clock before a run; OnUpdate then advances it, and
 * IsFinished compares it with the duration.
 */
#include "views/steps/virisheet/FeedbackViriSheetModeTransition.h"

#include "engine/runtime/Time.h"
#include "game/logic/ITimeProvider.h"
#include "presentation/settings/FeedbackAnimationSettings.h"
#include "presentation/settings/ViriSheetFeedbackSettings.h"
#include "views/steps/virisheet/TimedStepProgress.h"

namespace Vesko::Feedback {

FeedbackViriSheetModeTransition::FeedbackViriSheetModeTransition(View::EViriSheetMode oldState,
                                                                 View::EViriSheetMode newState,
                                                                 Logic::ITimeProvider* timeProvider)
    : m_OldState(oldState),
      m_NewState(newState),
      m_TimeProvider(timeProvider),
      m_Duration(Settings::FeedbackAnimationSettings::GetSettingsOrDefaults<Settings::ViriSheetFeedbackSettings>()
                     ->TimeToTransionBetweenStates) {}

void FeedbackViriSheetModeTransition::OnStart() { m_Elapsed = 0.0f; }

void FeedbackViriSheetModeTransition::OnUpdate() {
  // The time provider is a plain pointer, unlike the views' references, so it has to outlive the
  // step.
  m_Elapsed += m_TimeProvider ? m_TimeProvider->GetDeltaTime() : Engine::Time::deltaTime();
  _Apply(m_OldState, m_NewState, UnclampedProgress(m_Elapsed, m_Duration));
}

// The last update usually overshoots, so the end repeats the call with exactly 1.
void FeedbackViriSheetModeTransition::OnEnd() { _Apply(m_OldState, m_NewState, 1.0f); }

bool FeedbackViriSheetModeTransition::IsFinished() { return m_Elapsed >= m_Duration; }

}  // namespace Vesko::Feedback
