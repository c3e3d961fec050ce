#pragma once
// Asking again what was already answered tells little: scores of suggestions
// the owner answered, or another seat answered unseen, are cut. Runs after a
// scoring evaluator, as it multiplies the scores present.

#include "game/ai/AIAnalysisComponents.h"

namespace Vesko::AI::SuggestionEvaluation {

class ReduceAlreadyMadeSuggestionEvaluator : public ISuggestionEvaluator {
public:
  void Evaluate(Data::EGameMode gameMode, AIViriSheet& viriSheet) const override;

  // No parameter sets it, so those scores become 0.
  float MultiplierForSelfMadeSuggestion = 0.0f;
  float MultiplierForOtherMadeSuggestion = 0.5f;
};

}  // namespace Vesko::AI::SuggestionEvaluation
