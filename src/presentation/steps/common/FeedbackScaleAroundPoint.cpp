/*
 * Turns each wanted local scale into a factor on the scale the transform has now, and passes it
 * with the pivot to U::ScaleAroundRelative. The tween form goes through _ScaleTo on updates and at
 * the end; the set form skips it and applies its factor directly. The target is held by a weak
 * handle, read anew for each step.
 */
#include "presentation/steps/common/FeedbackScaleAroundPoint.h"

#include "engine/math/Vectors.h"
#include "ui/utils/UScene.h"

namespace Vesko::Feedback::Common {

FeedbackScaleAroundPoint::FeedbackScaleAroundPoint(Engine::Transform* transform, const Engine::Vector3& pivot,
                                                   const Engine::Vector3& fromScale, const Engine::Vector3& toScale,
                                                   float duration, EEasing easing)
    : FeedbackTween(duration, easing), m_Transform(transform), m_Pivot(pivot), m_FromScale(fromScale),
      m_ToScale(toScale), m_ScaleOnceByFactor(false) {}

// Duration 0 leaves the base finished from the outset, so OnUpdate never reaches _ApplyProgress
// and m_FromScale is free to serve as the factor.
FeedbackScaleAroundPoint::FeedbackScaleAroundPoint(Engine::Transform* transform, const Engine::Vector3& pivot,
                                                   const Engine::Vector3& fromScale)
    : FeedbackTween(0.0f, EEasing::None), m_Transform(transform), m_Pivot(pivot), m_FromScale(fromScale),
      m_ToScale(fromScale), m_ScaleOnceByFactor(true) {}

void FeedbackScaleAroundPoint::_ApplyProgress(float progress) {
  _ScaleTo(Engine::Vectors::LerpUnclamped(m_FromScale, m_ToScale, progress));
}

void FeedbackScaleAroundPoint::_ApplyEnd() {
  if (m_ScaleOnceByFactor) {
    if (Engine::Transform* transform = m_Transform.get()) U::ScaleAroundRelative(*transform, m_Pivot, m_FromScale);
    return;
  }
  // The end scale is where the tween ends, not a further factor: applying
  // it as a factor would scale a played tween twice.
  _ScaleTo(m_ToScale);
}

void FeedbackScaleAroundPoint::_ScaleTo(const Engine::Vector3& scale) {
  Engine::Transform* transform = m_Transform.get();
  if (!transform) return;
  const Engine::Vector3 current = transform->localScale();
  Engine::Vector3 factor{1.0f};
  // With current 2 and target 3 the factor is 1.5; repeated at 3 it is 1, so calls do not
  // compound.
  for (int axis = 0; axis < 3; ++axis)
    if (current[axis] != 0.0f) factor[axis] = scale[axis] / current[axis];
  U::ScaleAroundRelative(*transform, m_Pivot, factor);
}

}  // namespace Vesko::Feedback::Common
