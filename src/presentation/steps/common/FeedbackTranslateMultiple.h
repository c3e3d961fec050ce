#pragma once
// Moves several transforms together, transform i from position i of the
// start array to position i of the end array, on the eased progress as it
// comes (unclamped). Derived steps may fill the fields themselves after the
// default constructor (duration 1, no easing) and override the start and
// the per-transform position.
//
// The position arrays must be at least as long as the transform array; a
// transform without positions is logged once, at construction, and left
// where it is.

#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "presentation/steps/common/ECoordinates.h"
#include "presentation/steps/common/FeedbackTween.h"

namespace Vesko::Feedback::Common {

class FeedbackTranslateMultiple : public FeedbackTween {
public:
  FeedbackTranslateMultiple();
  FeedbackTranslateMultiple(const std::vector<Engine::Transform*>& transforms, const std::vector<Engine::Vector3>& pos,
                            ECoordinates coordinates, EEasing easing = EEasing::None);
  FeedbackTranslateMultiple(const std::vector<Engine::Transform*>& transforms,
                            const std::vector<Engine::Vector3>& fromPos, const std::vector<Engine::Vector3>& toPos,
                            float duration, ECoordinates coordinates, EEasing easing = EEasing::None);

protected:
  virtual Engine::Vector3 _GetPositionAtProgress(int i, float progress) const;

  void _ApplyStart() override;
  void _ApplyProgress(float progress) override;
  void _ApplyEnd() override;

  std::vector<Engine::Ref<Engine::Transform>> m_Transforms;
  std::vector<Engine::Vector3> m_FromPos;
  std::vector<Engine::Vector3> m_ToPos;
  ECoordinates m_Coordinates = ECoordinates::World;

private:
  // The transforms that have both positions.
  int _Count() const;
  void _Set(int i, const Engine::Vector3& position);
};

}  // namespace Vesko::Feedback::Common
