#pragma once
// A suggestion's worth as the best any hand could tell about each of its
// cards, reachability included, never below 0 per card.

#include "game/ai/AIAnalysisComponents.h"

namespace Vesko::AI::SuggestionEvaluation {

class SimpleSuggestionEvaluator : public ISuggestionEvaluator {
public:
  void Evaluate(Data::EGameMode gameMode, AIViriSheet& viriSheet) const override;
};

}  // namespace Vesko::AI::SuggestionEvaluation
