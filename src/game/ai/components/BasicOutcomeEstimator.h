#pragma once
// Certain knowledge as probabilities: a hand known to lack a card holds it
// with probability 0, a hand known to hold it lacks it with probability 0.
// Open pairs are left alone.

#include "game/ai/AIAnalysisComponents.h"

namespace Vesko::AI::OutcomeEstimation {

class BasicOutcomeEstimator : public IOutcomeEstimator {
public:
  void Estimate(AIViriSheet& viriSheet) const override;
};

}  // namespace Vesko::AI::OutcomeEstimation
