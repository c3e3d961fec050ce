/*
 * Feeds positions to SetPosition in the stored coordinates, provided the transform still exists.
 */
#include "presentation/steps/common/FeedbackTranslate.h"

#include "engine/math/Vectors.h"

namespace Vesko::Feedback::Common {

// With duration 0 the base is finished from construction, so OnUpdate returns early and the easing
// never shapes a position.
FeedbackTranslate::FeedbackTranslate(Engine::Transform* transform, const Engine::Vector3& pos,
                                     ECoordinates coordinates, EEasing easing)
    : FeedbackTranslate(transform, pos, pos, 0.0f, coordinates, easing) {}

FeedbackTranslate::FeedbackTranslate(Engine::Transform* transform, const Engine::Vector3& fromPos,
                                     const Engine::Vector3& toPos, float duration, ECoordinates coordinates,
                                     EEasing easing)
    : FeedbackTween(duration, easing), m_Transform(transform), m_FromPos(fromPos), m_ToPos(toPos),
      m_Coordinates(coordinates) {}

// Moving x from 0 to 10, progress 0.5 gives 5 and an overshoot to 1.1 gives 10.
Engine::Vector3 FeedbackTranslate::_GetPositionAtProgress(float progress) const {
  return Engine::Vectors::Lerp(m_FromPos, m_ToPos, progress);
}

void FeedbackTranslate::_Apply(const Engine::Vector3& position) {
  if (Engine::Transform* transform = m_Transform.get()) SetPosition(*transform, m_Coordinates, position);
}

}  // namespace Vesko::Feedback::Common
