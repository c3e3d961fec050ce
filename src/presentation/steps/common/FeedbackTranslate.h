/*
 * Supplies the start, progress and end hooks that FeedbackTween calls, each passing one position
 * to the private _Apply. Only the progress hook asks _GetPositionAtProgress, which is where a
 * derived step can bend the path.
 */
#pragma once
// Moves a transform from one position to another in the chosen
// coordinates, interpolated clamped; the set form places it once.

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "presentation/steps/common/ECoordinates.h"
#include "presentation/steps/common/FeedbackTween.h"

namespace Vesko::Feedback::Common {

class FeedbackTranslate : public FeedbackTween {
public:
  FeedbackTranslate(Engine::Transform* transform, const Engine::Vector3& pos, ECoordinates coordinates,
                    EEasing easing = EEasing::None);
  FeedbackTranslate(Engine::Transform* transform, const Engine::Vector3& fromPos, const Engine::Vector3& toPos,
                    float duration, ECoordinates coordinates, EEasing easing = EEasing::None);

protected:
  // An override affects updates only. Its path should meet m_FromPos and m_ToPos at the ends, or
  // the transform jumps when the tween starts or finishes.
  virtual Engine::Vector3 _GetPositionAtProgress(float progress) const;

  void _ApplyStart() override { _Apply(m_FromPos); }
  void _ApplyProgress(float progress) override { _Apply(_GetPositionAtProgress(progress)); }
  void _ApplyEnd() override { _Apply(m_ToPos); }

  Engine::Ref<Engine::Transform> m_Transform;
  Engine::Vector3 m_FromPos;
  Engine::Vector3 m_ToPos;
  ECoordinates m_Coordinates;

private:
  void _Apply(const Engine::Vector3& position);
};

}  // namespace Vesko::Feedback::Common
