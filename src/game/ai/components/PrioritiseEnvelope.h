#pragma once
// What the envelope holds wins the match, so learning about it is worth more
// than learning about a seat's hand.

#include "game/ai/AIAnalysisComponents.h"

namespace Vesko::AI::UtilityEvaluation {

class PrioritiseEnvelope : public IUtilityEvaluator {
public:
  PrioritiseEnvelope(float weightHasCard, float weightLacksCard);

  void Evaluate(AIViriSheet& viriSheet) const override;

  float m_WeightHasCard = 2.0f;
  float m_WeightLacksCard = 1.5f;
};

}  // namespace Vesko::AI::UtilityEvaluation
