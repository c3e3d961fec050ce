#include "game/ai/components/ReduceAlreadyMadeSuggestionEvaluator.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "game/ai/AIViriSheet.h"
#include "game/state/GameCardDeck.h"

namespace Vesko::AI::SuggestionEvaluation {

namespace {

constexpr std::uint8_t kOwn = 1;
constexpr std::uint8_t kOthers = 2;

// Where the sheet's list puts a suggestion of one card per category (rooms
// slowest, suspects fastest); -1 for any other set or deck.
int PlaceInList(const Data::GameCardDeck* deck, Data::GameCardSet set) {
  if (!deck || deck->Categories().size() != 3) return -1;
  const auto bits = static_cast<std::uint64_t>(set.Value());
  int place = 0;
  int scale = 1;
  std::uint64_t seen = 0;
  for (const auto& category : deck->Categories()) {
    const std::uint64_t card = bits & static_cast<std::uint64_t>(category.CardSet.Value());
    if (!std::has_single_bit(card)) return -1;
    seen |= card;
    place += scale * (std::countr_zero(card) - category.Offset);
    scale *= category.Count;
  }
  return seen == bits ? place : -1;
}

// The answered suggestions as sorted card-set values in one block, searched
// once per suggestion: for a list not in the order the sheet builds it.
class AnsweredSet {
public:
  void Add(const std::vector<Data::GameCardSet>& responses) {
    for (const Data::GameCardSet& response : responses) m_Values.push_back(response.Value());
  }
  void Seal() { std::sort(m_Values.begin(), m_Values.end()); }
  bool Contains(Data::GameCardSet suggestion) const {
    return std::binary_search(m_Values.begin(), m_Values.end(), suggestion.Value());
  }

private:
  std::vector<std::int64_t> m_Values;
};

}  // namespace

void ReduceAlreadyMadeSuggestionEvaluator::Evaluate(Data::EGameMode /*gameMode*/, AIViriSheet& viriSheet) const {
  auto& list = viriSheet.Suggestions();
  const auto* deck = viriSheet.CardDeck().get();
  const int seats = static_cast<int>(viriSheet.Players().size());
  // Each answered suggestion found where the sheet's list keeps it: marked
  // there, and only those entries are visited.
  std::vector<std::uint8_t> who(list.size());
  std::vector<std::size_t> marked;
  bool inPlace = true;
  for (int seat = 0; seat < seats && inPlace; ++seat) {
    const std::uint8_t by = seat == viriSheet.PlayerIndex() ? kOwn : kOthers;
    for (const Data::GameCardSet& response : viriSheet.GetHand(seat).Responses) {
      const int place = PlaceInList(deck, response);
      if (place < 0 || static_cast<std::size_t>(place) >= list.size() ||
          list[static_cast<std::size_t>(place)].Suggestion != response) {
        inPlace = false;
        break;
      }
      auto& flags = who[static_cast<std::size_t>(place)];
      if (flags == 0) marked.push_back(static_cast<std::size_t>(place));
      flags |= by;
    }
  }
  if (inPlace) {
    for (std::size_t place : marked) {
      auto& suggestion = list[place];
      if (who[place] & kOwn) suggestion.Score *= MultiplierForSelfMadeSuggestion;
      if (who[place] & kOthers) suggestion.Score *= MultiplierForOtherMadeSuggestion;
    }
    return;
  }
  AnsweredSet own;
  AnsweredSet others;
  for (int seat = 0; seat < seats; ++seat)
    (seat == viriSheet.PlayerIndex() ? own : others).Add(viriSheet.GetHand(seat).Responses);
  own.Seal();
  others.Seal();
  for (AIViriSheet::SuggestionInfo& suggestion : list) {
    if (own.Contains(suggestion.Suggestion)) suggestion.Score *= MultiplierForSelfMadeSuggestion;
    if (others.Contains(suggestion.Suggestion)) suggestion.Score *= MultiplierForOtherMadeSuggestion;
  }
}

}  // namespace Vesko::AI::SuggestionEvaluation
