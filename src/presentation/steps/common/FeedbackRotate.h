#pragma once
// Turns a transform from one rotation to another, local or world,
// interpolated clamped (normalised quaternion interpolation); the set form
// sets it once.

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "presentation/steps/common/FeedbackTween.h"

namespace Vesko::Feedback::Common {

class FeedbackRotate : public FeedbackTween {
public:
  FeedbackRotate(Engine::Transform* transform, const Engine::Quaternion& rot, bool local,
                 EEasing easing = EEasing::None);
  FeedbackRotate(Engine::Transform* transform, const Engine::Quaternion& fromRot, const Engine::Quaternion& toRot,
                 float duration, bool local, EEasing easing = EEasing::None);

protected:
  void _ApplyStart() override { _Apply(m_FromRot); }
  void _ApplyProgress(float progress) override;
  void _ApplyEnd() override { _Apply(m_ToRot); }

private:
  void _Apply(const Engine::Quaternion& rotation);

  Engine::Ref<Engine::Transform> m_Transform;
  Engine::Quaternion m_FromRot;
  Engine::Quaternion m_ToRot;
  bool m_Local;
};

}  // namespace Vesko::Feedback::Common
