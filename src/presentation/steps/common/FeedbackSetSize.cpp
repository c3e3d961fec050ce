/*
 * Routes eased progress through a clamped interpolation to the size along the one axis chosen at
 * construction.
 */
#include "presentation/steps/common/FeedbackSetSize.h"

#include "engine/math/Mathf.h"

namespace Vesko::Feedback::Common {

FeedbackSetSize::FeedbackSetSize(Engine::UI::RectTransform* transform, Engine::UI::RectTransform::Axis axis,
                                 float from, float to, float duration, EEasing easing)
    : FeedbackTween(duration, easing), m_Transform(transform), m_Axis(axis), m_From(from), m_To(to) {}

// From 100 to 200, progress 0.25 gives 125, and an overshoot to 1.1 still gives 200.
void FeedbackSetSize::_ApplyProgress(float progress) { _Apply(Engine::Mathf::Lerp(m_From, m_To, progress)); }

void FeedbackSetSize::_Apply(float size) {
  if (Engine::UI::RectTransform* transform = m_Transform.get()) transform->SetSizeWithCurrentAnchors(m_Axis, size);
}

}  // namespace Vesko::Feedback::Common
