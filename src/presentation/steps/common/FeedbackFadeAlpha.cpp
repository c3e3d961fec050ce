/*
 * Turns a tween's progress into an alpha and writes it to whichever target the constructor was
 * given, a canvas group or a graphic.
 */
#include "presentation/steps/common/FeedbackFadeAlpha.h"

#include "engine/math/Mathf.h"
#include "ui/utils/UScene.h"

namespace Vesko::Feedback::Common {

// Start and end are the same value, so the start, progress and end calls all write the same alpha.
FeedbackFadeAlpha::FeedbackFadeAlpha(Engine::UI::CanvasGroup* canvasGroup, float to)
    : FeedbackFadeAlpha(canvasGroup, to, to, 0.0f) {}

FeedbackFadeAlpha::FeedbackFadeAlpha(Engine::UI::CanvasGroup* canvasGroup, float from, float to, float duration,
                                     EEasing easing)
    : FeedbackTween(duration, easing), m_CanvasGroup(canvasGroup), m_From(from), m_To(to) {}

FeedbackFadeAlpha::FeedbackFadeAlpha(Engine::UI::Graphic* graphic, float to) : FeedbackFadeAlpha(graphic, to, to, 0.0f) {}

FeedbackFadeAlpha::FeedbackFadeAlpha(Engine::UI::Graphic* graphic, float from, float to, float duration,
                                     EEasing easing)
    : FeedbackTween(duration, easing), m_Graphic(graphic), m_From(from), m_To(to) {}

void FeedbackFadeAlpha::_ApplyProgress(float progress) { _Apply(Engine::Mathf::Lerp(m_From, m_To, progress)); }

void FeedbackFadeAlpha::_Apply(float alpha) {
  // Each constructor fills one of the two references and leaves the other default-constructed, so
  // a step fades one kind of target.
  if (Engine::UI::CanvasGroup* group = m_CanvasGroup.get()) group->SetAlpha(alpha);
  if (Engine::UI::Graphic* graphic = m_Graphic.get()) U::SetAlpha(*graphic, alpha);
}

}  // namespace Vesko::Feedback::Common
