#pragma once
// Makes one deck category (0 suspects, 1 weapons, 2 rooms) much more worth
// asking about: every open hand of each of its cards.

#include "game/ai/AIAnalysisComponents.h"

namespace Vesko::AI::UtilityEvaluation {

class PrioritiseCategory : public IUtilityEvaluator {
public:
  explicit PrioritiseCategory(int categoryIndex);

  void Evaluate(AIViriSheet& viriSheet) const override;

  int m_CategoryIndex = 0;
  float m_Weight = 10.75f;
};

}  // namespace Vesko::AI::UtilityEvaluation
