#pragma once
// A translation along the quadratic Bezier curve from the start through
// the pull of a control point to the end, on the eased progress as it comes
// (unclamped: EaseOutBack overshoots the end along the curve). The set form
// is a plain placement.

#include "presentation/steps/common/FeedbackTranslate.h"

namespace Vesko::Feedback::Common {

class FeedbackQuadBezier : public FeedbackTranslate {
public:
  FeedbackQuadBezier(Engine::Transform* transform, const Engine::Vector3& pos, ECoordinates coordinates,
                     EEasing easing = EEasing::None);
  FeedbackQuadBezier(Engine::Transform* transform, const Engine::Vector3& fromPos, const Engine::Vector3& toPos,
                     const Engine::Vector3& controlPoint, float duration, ECoordinates coordinates,
                     EEasing easing = EEasing::None);

protected:
  Engine::Vector3 _GetPositionAtProgress(float progress) const override;

private:
  Engine::Vector3 m_ControlPoint;
};

}  // namespace Vesko::Feedback::Common
