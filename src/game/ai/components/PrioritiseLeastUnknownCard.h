#pragma once
// Favours cards that are nearly located: the fewer hands still open for a
// card, the more its open hands are worth asking about.

#include "game/ai/AIAnalysisComponents.h"

namespace Vesko::AI::UtilityEvaluation {

class PrioritiseLeastUnknownCard : public IUtilityEvaluator {
public:
  // category -1: every category; a negative weight keeps the default.
  PrioritiseLeastUnknownCard(int category, float weight);

  void Evaluate(AIViriSheet& viriSheet) const override;

  float m_Weight = 2.0f;
  int m_Category = -1;
};

}  // namespace Vesko::AI::UtilityEvaluation
