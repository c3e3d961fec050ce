#pragma once
// Learning what is already known is worth nothing; every open (hand, card)
// pair is worth the base utility.

#include "game/ai/AIAnalysisComponents.h"

namespace Vesko::AI::UtilityEvaluation {

class BasicUtilityEvaluation : public IUtilityEvaluator {
public:
  void Evaluate(AIViriSheet& viriSheet) const override;

  float BaseUtility = 1.0f;
};

}  // namespace Vesko::AI::UtilityEvaluation
