#include "game/ai/components/ReduceAlreadyMadeSuggestionEvaluator.h"

#include <algorithm>
#include <vector>

#include "game/ai/AIViriSheet.h"

namespace Vesko::AI::SuggestionEvaluation {

namespace {

// The answered suggestions as sorted card-set values in one block: built
// once per analysis, searched once per suggestion, without the hash sets'
// node per entry.
class AnsweredSet {
public:
  void Add(const std::vector<Data::GameCardSet>& responses) {
    for (const Data::GameCardSet& response : responses) m_Values.push_back(response.Value());
  }
  void Seal() { std::sort(m_Values.begin(), m_Values.end()); }
  bool Empty() const { return m_Values.empty(); }
  bool Contains(Data::GameCardSet suggestion) const {
    return std::binary_search(m_Values.begin(), m_Values.end(), suggestion.Value());
  }

private:
  std::vector<std::int64_t> m_Values;
};

}  // namespace

void ReduceAlreadyMadeSuggestionEvaluator::Evaluate(Data::EGameMode /*gameMode*/, AIViriSheet& viriSheet) const {
  AnsweredSet own;
  AnsweredSet others;
  const int seats = static_cast<int>(viriSheet.Players().size());
  for (int seat = 0; seat < seats; ++seat)
    (seat == viriSheet.PlayerIndex() ? own : others).Add(viriSheet.GetHand(seat).Responses);
  if (own.Empty() && others.Empty()) return;
  own.Seal();
  others.Seal();
  for (AIViriSheet::SuggestionInfo& suggestion : viriSheet.Suggestions()) {
    if (own.Contains(suggestion.Suggestion)) suggestion.Score *= MultiplierForSelfMadeSuggestion;
    if (others.Contains(suggestion.Suggestion)) suggestion.Score *= MultiplierForOtherMadeSuggestion;
  }
}

}  // namespace Vesko::AI::SuggestionEvaluation
