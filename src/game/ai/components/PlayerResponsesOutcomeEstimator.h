#pragma once
// A seat that answered a suggestion unseen holds one of its candidate cards:
// each candidate becomes likelier in that seat and a little less likely in
// every other hand.

#include "game/ai/AIAnalysisComponents.h"
#include "game/ai/UtilityCurve.h"

namespace Vesko::AI::OutcomeEstimation {

class PlayerResponsesOutcomeEstimator : public IOutcomeEstimator {
public:
  explicit PlayerResponsesOutcomeEstimator(float weight);

  void Estimate(AIViriSheet& viriSheet) const override;

  // Kept for the configuration's shape; the estimate does not use it.
  UtilityConversionCurve ConversionCurve;
  // The answering seat's boost; divided by the seat count, every other hand's cut.
  float WeightPerPositive = 0.5f;
};

}  // namespace Vesko::AI::OutcomeEstimation
