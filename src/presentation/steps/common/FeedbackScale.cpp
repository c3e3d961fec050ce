/*
 * Applies a tween's start, interpolated and end scale to a transform through one null-checked
 * write.
 */
#include "presentation/steps/common/FeedbackScale.h"

#include "engine/math/Vectors.h"

namespace Vesko::Feedback::Common {

// The transform stays unset and both scales stay 1 until a derived step assigns them.
FeedbackScale::FeedbackScale() : FeedbackTween(1.0f, EEasing::None) {}

FeedbackScale::FeedbackScale(Engine::Transform* transform, const Engine::Vector3& scale, EEasing easing)
    : FeedbackScale(transform, scale, scale, 0.0f, easing) {}

FeedbackScale::FeedbackScale(Engine::Transform* transform, const Engine::Vector3& fromScale,
                             const Engine::Vector3& toScale, float duration, EEasing easing)
    : FeedbackTween(duration, easing), m_Transform(transform), m_FromScale(fromScale), m_ToScale(toScale) {}

void FeedbackScale::_ApplyProgress(float progress) {
  // Progress outside 0 to 1 is carried through: from 1 to 2, a progress of 1.1 gives 2.1.
  _Apply(Engine::Vectors::LerpUnclamped(m_FromScale, m_ToScale, progress));
}

void FeedbackScale::_Apply(const Engine::Vector3& scale) {
  if (Engine::Transform* transform = m_Transform.get()) transform->SetLocalScale(scale);
}

}  // namespace Vesko::Feedback::Common
