/*
 * Passes the start, interpolated and end colours of a tween through one _Apply, which fetches the
 * graphic anew on each call and so copes with its destruction between frames.
 */
#include "presentation/steps/common/FeedbackFadeColor.h"

namespace Vesko::Feedback::Common {

// Both ends are the target, so no other colour is ever written.
FeedbackFadeColor::FeedbackFadeColor(Engine::UI::Graphic* graphic, const Engine::Color& to)
    : FeedbackFadeColor(graphic, to, to, 0.0f) {}

FeedbackFadeColor::FeedbackFadeColor(Engine::UI::Graphic* graphic, const Engine::Color& from, const Engine::Color& to,
                                     float duration, EEasing easing)
    : FeedbackTween(duration, easing), m_Graphic(graphic), m_From(from), m_To(to) {}

void FeedbackFadeColor::_ApplyProgress(float progress) { _Apply(Engine::Color::Lerp(m_From, m_To, progress)); }

void FeedbackFadeColor::_Apply(const Engine::Color& color) {
  if (Engine::UI::Graphic* graphic = m_Graphic.get()) graphic->SetColor(color);
}

}  // namespace Vesko::Feedback::Common
