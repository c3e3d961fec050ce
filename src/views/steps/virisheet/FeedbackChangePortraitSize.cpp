/*
 * Blends a row's portrait width between two given values by adding up frame time. OnStart zeroes
 * the clock, OnUpdate advances it and sends the blended width, and OnEnd sends the target itself.
 */
#include "views/steps/virisheet/FeedbackChangePortraitSize.h"

#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"
#include "presentation/settings/FeedbackAnimationSettings.h"
#include "presentation/settings/ViriSheetFeedbackSettings.h"
#include "views/steps/virisheet/TimedStepProgress.h"
#include "views/virisheet/IItemView.h"

namespace Vesko::Feedback {

FeedbackChangePortraitSize::FeedbackChangePortraitSize(View::IItemView* view, float current, float target)
    : m_View(view),
      m_Current(current),
      m_Target(target),
      m_Duration(Settings::FeedbackAnimationSettings::GetSettingsOrDefaults<Settings::ViriSheetFeedbackSettings>()
                     ->TimeToTransionBetweenStates) {}

void FeedbackChangePortraitSize::OnStart() { m_Elapsed = 0.0f; }

void FeedbackChangePortraitSize::OnUpdate() {
  // Time is added before the view is looked up, so the step still finishes when the row is gone.
  m_Elapsed += Engine::Time::deltaTime();
  // From 40 to 80 over 0.5 s, 0.125 s elapsed gives progress 0.25 and width 50.
  if (View::IItemView* view = m_View.get())
    view->FEEDBACK_SetPortraitSize(Engine::Mathf::Lerp(m_Current, m_Target, ClampedProgress(m_Elapsed, m_Duration)));
}

void FeedbackChangePortraitSize::OnEnd() {
  if (View::IItemView* view = m_View.get()) view->FEEDBACK_SetPortraitSize(m_Target);
}

bool FeedbackChangePortraitSize::IsFinished() { return m_Elapsed >= m_Duration; }

}  // namespace Vesko::Feedback
