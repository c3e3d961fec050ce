#pragma once
// A suggestion's worth: what each hand after the owner would tell about its
// three cards, weighted in Classic mode by how likely the question still
// reaches that hand (the first seat that can answer stops it).

#include "game/ai/AIAnalysisComponents.h"

namespace Vesko::AI::SuggestionEvaluation {

class DefaultSuggestionEvaluator : public ISuggestionEvaluator {
public:
  void Evaluate(Data::EGameMode gameMode, AIViriSheet& viriSheet) const override;
};

}  // namespace Vesko::AI::SuggestionEvaluation
