#include "game/ai/components/ReduceAlreadyMadeSuggestionEvaluator.h"

#include <unordered_set>

#include "game/ai/AIViriSheet.h"

namespace Vesko::AI::SuggestionEvaluation {

void ReduceAlreadyMadeSuggestionEvaluator::Evaluate(Data::EGameMode /*gameMode*/, AIViriSheet& viriSheet) const {
  std::unordered_set<Data::GameCardSet> own;
  std::unordered_set<Data::GameCardSet> others;
  const int seats = static_cast<int>(viriSheet.Players().size());
  for (int seat = 0; seat < seats; ++seat) {
    auto& into = seat == viriSheet.PlayerIndex() ? own : others;
    for (const Data::GameCardSet& response : viriSheet.GetHand(seat).Responses) into.insert(response);
  }
  if (own.empty() && others.empty()) return;
  for (AIViriSheet::SuggestionInfo& suggestion : viriSheet.Suggestions()) {
    if (own.count(suggestion.Suggestion)) suggestion.Score *= MultiplierForSelfMadeSuggestion;
    if (others.count(suggestion.Suggestion)) suggestion.Score *= MultiplierForOtherMadeSuggestion;
  }
}

}  // namespace Vesko::AI::SuggestionEvaluation
