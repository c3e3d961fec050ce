#pragma once
// How likely a suggestion by the owner still reaches each hand: the seats
// after the owner are asked in turn, so a hand sits behind every seat whose
// holding of the card is still open, and behind a seat known to hold it
// nothing is reached at all.

#include "game/ai/AIAnalysisComponents.h"
#include "game/ai/UtilityCurve.h"

namespace Vesko::AI::ReachabilityEstimation {

class RelativeHandDistanceReachabilityEstimator : public IReachabilityEstimator {
public:
  RelativeHandDistanceReachabilityEstimator();

  void Estimate(AIViriSheet& viriSheet) const override;

  // Of (open seats passed / hand count).
  UtilityConversionCurve ConversionCurve;
  // Treats every seat as open: nothing blocks and every seat counts as passed.
  bool Naive = false;
};

}  // namespace Vesko::AI::ReachabilityEstimation
