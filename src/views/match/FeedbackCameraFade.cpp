/*
 * Drives a canvas group's alpha from elapsed time, with IsFinished comparing that time to the
 * duration both to end the step and to guard the division in OnUpdate.
 */
#include "views/match/FeedbackCameraFade.h"

#include "core/logging/M.h"
#include "engine/runtime/Time.h"

namespace Vesko::View {

FeedbackCameraFade::FeedbackCameraFade(bool fadeToColor, const Engine::Color& fadeColor, float duration,
                                       Engine::UI::CanvasGroup* canvasGroup, Engine::UI::Image* fadeImage)
    : m_IsFadeOut(fadeToColor), m_CanvasGroup(canvasGroup), m_Duration(duration) {
  if (fadeImage) fadeImage->SetColor(fadeColor);
  if (m_Duration == 0.0f) QztLogger::M::LogWarning(kChannel, kZeroDurationWarning);
  if (m_Duration < 0.0f) QztLogger::M::LogErrorF(kChannel, "negative camera fade duration {0}, fading at once", m_Duration);
  // Done from the start: elapsed time at the duration.
  if (m_Duration <= 0.0f || (canvasGroup && canvasGroup->alpha() == Target())) m_TimeElapsed = m_Duration;
}

void FeedbackCameraFade::OnStart() { QztLogger::M::LogF(kFadeChannel, "on start fade: {0}", m_IsFadeOut); }

void FeedbackCameraFade::OnUpdate() {
  if (IsFinished()) {
    // Also the path of a zero duration, which must never reach the division below.
    SetOpacity(Target());
    return;
  }
  m_TimeElapsed += Engine::Time::deltaTime();
  const float progress = m_TimeElapsed / m_Duration;
  // With a duration of 0.5 and 0.125 elapsed, progress is 0.25: alpha 0.25 towards the colour,
  // 0.75 away from it. A long last frame can push progress past 1; OnEnd then sets the exact
  // target.
  SetOpacity(m_IsFadeOut ? progress : 1.0f - progress);
}

void FeedbackCameraFade::OnEnd() {
  QztLogger::M::LogF(kFadeChannel, "on end fade: {0}", m_IsFadeOut);
  SetOpacity(Target());
}

void FeedbackCameraFade::SetOpacity(float opacity) {
  if (Engine::UI::CanvasGroup* group = m_CanvasGroup.get()) group->SetAlpha(opacity);
}

}  // namespace Vesko::View
