#pragma once
// Favours cards nobody has narrowed down: the more hands still open for a
// card, the more its open hands are worth asking about.

#include "game/ai/AIAnalysisComponents.h"

namespace Vesko::AI::UtilityEvaluation {

class PrioritiseMostUnknownCard : public IUtilityEvaluator {
public:
  // category -1: every category; a negative weight keeps the default.
  PrioritiseMostUnknownCard(int category, float weight);

  void Evaluate(AIViriSheet& viriSheet) const override;

  float m_Weight = 1.1f;
  int m_Category = -1;
};

}  // namespace Vesko::AI::UtilityEvaluation
