#pragma once
// A card not yet located is spread over the hands that may still hold it:
// the more such hands, the lower each one's chance of holding it.

#include "game/ai/AIAnalysisComponents.h"
#include "game/ai/UtilityCurve.h"

namespace Vesko::AI::OutcomeEstimation {

class CardNumUnknownHandsOutcomeEstimator : public IOutcomeEstimator {
public:
  explicit CardNumUnknownHandsOutcomeEstimator(float weightMultiplier);

  void Estimate(AIViriSheet& viriSheet) const override;

  // Scales the hand-has factor.
  float m_WeightMultiplier = 1.0f;
  // Of (possible hands / hand count).
  UtilityConversionCurve ConversionCurve;
};

}  // namespace Vesko::AI::OutcomeEstimation
