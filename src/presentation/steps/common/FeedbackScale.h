#pragma once
// Scales a transform's local scale from one value to another on the eased
// progress as it comes (unclamped: EaseInBack first shrinks below the start,
// EaseOutBack overshoots the end); the set form sets it once.

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "presentation/steps/common/FeedbackTween.h"

namespace Vesko::Feedback::Common {

class FeedbackScale : public FeedbackTween {
public:
  // For derived steps that fill the fields themselves: duration 1.
  FeedbackScale();
  FeedbackScale(Engine::Transform* transform, const Engine::Vector3& scale, EEasing easing = EEasing::None);
  FeedbackScale(Engine::Transform* transform, const Engine::Vector3& fromScale, const Engine::Vector3& toScale,
                float duration, EEasing easing = EEasing::None);

protected:
  void _ApplyStart() override { _Apply(m_FromScale); }
  void _ApplyProgress(float progress) override;
  void _ApplyEnd() override { _Apply(m_ToScale); }

  Engine::Ref<Engine::Transform> m_Transform;
  Engine::Vector3 m_FromScale{1.0f};
  Engine::Vector3 m_ToScale{1.0f};

private:
  void _Apply(const Engine::Vector3& scale);
};

}  // namespace Vesko::Feedback::Common
