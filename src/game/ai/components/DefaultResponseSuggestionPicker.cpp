/*
 * Splits the matching cards by whether the sheet records them as already shown to that player,
 * picks one group by weight, then draws a card evenly from it.
 */
#include "game/ai/components/DefaultResponseSuggestionPicker.h"

#include <cmath>
#include <vector>

#include "core/logging/M.h"
#include "game/ai/AIViriSheet.h"
#include "game/utils/SeededRandom.h"

namespace Vesko::AI::ResponsePicker {

DefaultResponseSuggestionPicker::DefaultResponseSuggestionPicker(float weightShowNewCard)
    : m_WeightShowNewCard(weightShowNewCard) {}

Data::GameCardSet DefaultResponseSuggestionPicker::Pick(Utils::SeededRandom& rng, const std::string& playerId,
                                                        Data::GameCardSet crosscheck,
                                                        const AIViriSheet& viriSheet) const {
  const std::vector<std::int64_t> cards = crosscheck.Unpack();
  QztLogger::M::LogF(kLogChannel, "common count: {0}", cards.size());
  // Returns before either draw, so an empty match leaves the random sequence untouched.
  if (cards.empty()) return Data::GameCardSet();
  std::vector<std::int64_t> seen, fresh;
  for (std::int64_t card : cards) {
    (viriSheet.ResponsesInfo().HasPreviouslyRespondedWithCard(playerId, card) ? seen : fresh).push_back(card);
  }
  // Both draws are made whatever the group, so the sequence does not depend on the cards.
  const double r1 = rng.NextDouble();
  const double r2 = rng.NextDouble();
  // Some card exists here, so when seen is empty fresh is not: the chosen group is never empty and
  // size() - 1 below cannot wrap.
  const bool showNew = seen.empty() || (r1 < m_WeightShowNewCard && !fresh.empty());
  const std::vector<std::int64_t>& group = showNew ? fresh : seen;
  // With three cards, r2 = 0.7 gives floor(2.1), index 2.
  const auto index = static_cast<std::size_t>(std::floor(r2 * static_cast<double>(group.size())));
  return Data::GameCardSet(group[std::min(index, group.size() - 1)]);
}

}  // namespace Vesko::AI::ResponsePicker
