/*
 * Bends the path of FeedbackTranslate by overriding only how a position is found from the
 * progress, and leaves the rest of the step to the base class.
 */
#include "presentation/steps/common/FeedbackQuadBezier.h"

#include "game/utils/Interpolation.h"

namespace Vesko::Feedback::Common {

FeedbackQuadBezier::FeedbackQuadBezier(Engine::Transform* transform, const Engine::Vector3& pos,
                                       ECoordinates coordinates, EEasing easing)
    : FeedbackTranslate(transform, pos, coordinates, easing), m_ControlPoint(pos) {}

FeedbackQuadBezier::FeedbackQuadBezier(Engine::Transform* transform, const Engine::Vector3& fromPos,
                                       const Engine::Vector3& toPos, const Engine::Vector3& controlPoint,
                                       float duration, ECoordinates coordinates, EEasing easing)
    : FeedbackTranslate(transform, fromPos, toPos, duration, coordinates, easing), m_ControlPoint(controlPoint) {}

// The control point attracts the curve without lying on it: on one axis, 0 to 0 with a control of
// 10 gives 5 half way.
Engine::Vector3 FeedbackQuadBezier::_GetPositionAtProgress(float progress) const {
  return Utils::Interpolation::QuadBezier(m_FromPos, m_ControlPoint, m_ToPos, progress);
}

}  // namespace Vesko::Feedback::Common
