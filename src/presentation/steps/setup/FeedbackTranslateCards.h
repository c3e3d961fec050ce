#pragma once
// Moves cards together by one offset in world coordinates: when the step
// starts each present card goes from where it is to there + offset over the
// duration with the easing. Cards gone by then are skipped.

#include <vector>

#include "engine/math/MathTypes.h"
#include "presentation/steps/common/FeedbackTranslateMultiple.h"

namespace Vesko::Feedback {

class FeedbackTranslateCards : public Common::FeedbackTranslateMultiple {
public:
  FeedbackTranslateCards(const std::vector<Engine::Transform*>& cardTransforms, const Engine::Vector3& offset,
                         float duration, EEasing easing);

  void OnStart() override;

private:
  std::vector<Engine::Ref<Engine::Transform>> m_Cards;
  Engine::Vector3 m_Offset;
};

}  // namespace Vesko::Feedback
