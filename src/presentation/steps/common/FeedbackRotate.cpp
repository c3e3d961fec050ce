/*
 * Writes a tween's rotation to a transform in local or world space, as chosen once at
 * construction.
 */
#include "presentation/steps/common/FeedbackRotate.h"

#include "engine/math/Quat.h"

namespace Vesko::Feedback::Common {

FeedbackRotate::FeedbackRotate(Engine::Transform* transform, const Engine::Quaternion& rot, bool local,
                               EEasing easing)
    : FeedbackRotate(transform, rot, rot, 0.0f, local, easing) {}

FeedbackRotate::FeedbackRotate(Engine::Transform* transform, const Engine::Quaternion& fromRot,
                               const Engine::Quaternion& toRot, float duration, bool local, EEasing easing)
    : FeedbackTween(duration, easing), m_Transform(transform), m_FromRot(fromRot), m_ToRot(toRot), m_Local(local) {}

void FeedbackRotate::_ApplyProgress(float progress) { _Apply(Engine::Quat::Lerp(m_FromRot, m_ToRot, progress)); }

// The start, progress and end values all pass through here, so both stored rotations must be given
// in the space that the flag selects.
void FeedbackRotate::_Apply(const Engine::Quaternion& rotation) {
  Engine::Transform* transform = m_Transform.get();
  if (!transform) return;
  if (m_Local)
    transform->SetLocalRotation(rotation);
  else
    transform->SetRotation(rotation);
}

}  // namespace Vesko::Feedback::Common
