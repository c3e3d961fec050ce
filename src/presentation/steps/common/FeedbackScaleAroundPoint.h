#pragma once
// Scales a transform about a pivot in its local space (the position moves
// away from the pivot by the same factor as the scale). Each update brings
// the local scale to the interpolated scale (eased progress unclamped), and
// the end brings it to the end scale, so a played and a skipped tween land
// in the same place.
//
// The set form (transform, pivot, fromScale) is different: finished from
// construction, it multiplies the target's scale by fromScale about the
// pivot once, when it ends.
//
// An axis whose current scale is 0 cannot be scaled by a factor and is left
// as it is.

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "presentation/steps/common/FeedbackTween.h"

namespace Vesko::Feedback::Common {

class FeedbackScaleAroundPoint : public FeedbackTween {
public:
  FeedbackScaleAroundPoint(Engine::Transform* transform, const Engine::Vector3& pivot,
                           const Engine::Vector3& fromScale, const Engine::Vector3& toScale, float duration,
                           EEasing easing = EEasing::None);
  FeedbackScaleAroundPoint(Engine::Transform* transform, const Engine::Vector3& pivot,
                           const Engine::Vector3& fromScale);

protected:
  void _ApplyStart() override {}
  void _ApplyProgress(float progress) override;
  void _ApplyEnd() override;

private:
  // Scales about the pivot so that the local scale becomes the target.
  void _ScaleTo(const Engine::Vector3& scale);

  Engine::Ref<Engine::Transform> m_Transform;
  Engine::Vector3 m_Pivot;
  Engine::Vector3 m_FromScale;
  Engine::Vector3 m_ToScale;
  bool m_ScaleOnceByFactor;
};

}  // namespace Vesko::Feedback::Common
