/*
 * Decides in stages whether a seat accuses: the turn gate first, then certainty, then the turn
 * limit, then one random draw against a risk table. The table is chosen by the number of envelope
 * cards known, and its row by how many candidates remain in the open categories. Both ways of
 * guessing fill those categories through _GenerateHypotheticalSolution. Nothing is stored between
 * calls, so the result depends on the sheet, the turn, the game and the state of the generator
 * passed in.
 */
#include "game/ai/components/AccusationAnalysis.h"

#include <algorithm>

#include "core/logging/M.h"
#include "game/ai/AIViriSheet.h"
#include "game/logic/GameContext.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/SeededRandom.h"

namespace Vesko::AI::AccusationAnalysis {

namespace {

using QztLogger::M;

// The deck categories that hold a card of the set.
std::vector<int> CategoriesOf(const Data::GameCardDeck& deck, Data::GameCardSet cards) {
  std::vector<int> categories;
  for (const auto& category : deck.Categories()) {
    if (!category.CardSet.Intersection(cards).Empty()) categories.push_back(category.Index);
  }
  return categories;
}

bool Contains(const std::vector<int>& values, int value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// The sheet's unknown cards in the categories its known envelope cards leave
// open: per category in the order of its first such card, each in card order.
AccusationAnalysis::Candidates OpenCandidates(const AIViriSheet& sheet, const Data::GameCardDeck& deck) {
  // Categories already settled in the envelope are left out, so neither the candidate count nor a
  // guess touches them.
  const std::vector<int> knownCategories = CategoriesOf(deck, sheet.Envelope().GetHas());
  AccusationAnalysis::Candidates groups;
  for (std::int64_t card : sheet.GetUnknownCards().Unpack()) {
    const auto* category = deck.GetCategoryForCardId(card);
    if (!category || Contains(knownCategories, category->Index)) continue;
    auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == category->Index; });
    // The insert result is kept because adding a group can move the vector's storage; the old
    // iterator must not be used for the push below.
    if (it == groups.end()) it = groups.insert(groups.end(), {category->Index, {}});
    it->second.push_back(card);
  }
  return groups;
}

// The easier strategies take a turn longer before they may accuse.
bool PastInitialTurns(const Data::PlayerData& player, const Data::GameData& game) {
  // Games with online bots skip the wait altogether, whatever the strategy.
  if (game.HasOnlineBots()) return true;
  const bool patient = player.AIStrat() == DataStore::EAIStrategy::Example_Easy ||
                       player.AIStrat() == DataStore::EAIStrategy::Example_Medium;
  // The comparison is strict: at turn 2 a patient seat is still held back, while the others may go
  // on.
  return player.Turn() > (patient ? 2 : 1);
}

}  // namespace

// Rows are kept in the order given and the first one that fits wins, so thresholds must rise from
// A to C for the later rows to be reached. Only 1 and 2 known cards have a table.
AccusationAnalysis::AccusationAnalysis(int A1, int B1, int A2, int B2, int C2, float riskKnows1MissesA,
                                       float riskKnows1MissesB, float riskKnows2MissesA, float riskKnows2MissesB,
                                       float riskKnows2MissesC, float /*weightAskFollowUp*/) {
  m_RiskProbabilities[1] = {{A1, riskKnows1MissesA}, {B1, riskKnows1MissesB}};
  m_RiskProbabilities[2] = {{A2, riskKnows2MissesA}, {B2, riskKnows2MissesB}, {C2, riskKnows2MissesC}};
}

bool AccusationAnalysis::ShouldDoAccusation(Utils::SeededRandom& rng, const Data::PlayerData& player,
                                            const Data::GameData& game, const Logic::GameContext& gameContext,
                                            Data::GameCardSet& deducedSolution) const {
  const auto& sheet = player.AIViriSheet();
  if (!sheet || !sheet->CardDeck()) {
    M::LogError(kLogChannel, player.PlayerId() + " has no knowledge sheet; no accusation");
    deducedSolution = Data::GameCardSet();
    return false;
  }
  const Data::GameCardSet known = sheet->Envelope().GetHas();
  // Set before the early returns, so a caller told not to accuse still gets the known cards.
  deducedSolution = known;
  if (!PastInitialTurns(player, game)) return false;

  const Data::GameCardDeck& deck = *sheet->CardDeck();
  const int k = known.GetNumCards();
  if (k >= static_cast<int>(deck.Categories().size())) {
    M::LogF(kLogChannel, "known envelope cards: {0}", k);
    return true;
  }
  const auto candidates = OpenCandidates(*sheet, deck);
  int u = 0;
  for (const auto& [category, cards] : candidates) u += static_cast<int>(cards.size());
  M::LogF(kLogChannel, "known envelope cards: {0} unknown cards: {1}", k, u);
  // First true on turn 41. This comes before the draw and the table lookup, so it applies even
  // when no envelope card is known.
  if (player.Turn() > kGuessAfterTurns) {
    deducedSolution = _GenerateHypotheticalSolution(rng, *sheet, player, gameContext, candidates);
    return true;
  }
  // Drawn before the lookup, so the generator advances by one step even when the number of known
  // cards has no table. Moving it would change later decisions made from the same generator.
  const double r = rng.NextDouble();
  const auto entry = m_RiskProbabilities.find(k);
  if (entry == m_RiskProbabilities.end()) return false;
  for (const auto& [threshold, probability] : entry->second) {
    // The first threshold not below u decides alone. With thresholds 3 and 6 and u = 5, the row
    // for 3 is skipped and the row for 6 is used; if its chance fails, no later row is tried. A u
    // above every threshold means no accusation.
    if (threshold < u) continue;
    if (!(r < probability)) return false;
    deducedSolution = _GenerateHypotheticalSolution(rng, *sheet, player, gameContext, candidates);
    return true;
  }
  return false;
}

Data::GameCardSet AccusationAnalysis::_GenerateHypotheticalSolution(
    Utils::SeededRandom& rng, const AIViriSheet& sheet, const Data::PlayerData& player,
    const Logic::GameContext& gameContext, const Candidates& candidates) const {
  // The deck is dereferenced unchecked; ShouldDoAccusation has already returned when it is null.
  const Data::GameCardDeck& deck = *sheet.CardDeck();
  Data::GameCardSet solution = sheet.Envelope().GetHas();
  // A group is created only together with its first card, so there is always a card to draw from.
  // One draw is made per group, in group order, so reordering the groups would change the guess
  // for the same seed.
  for (const auto& [category, cards] : candidates) {
    solution = solution.Add(Data::GameCardId(cards[static_cast<std::size_t>(
        rng.Next(0, static_cast<std::int32_t>(cards.size())))]));
  }
  const std::string text =
      gameContext.GetDataStore() ? solution.ToString(deck, *gameContext.GetDataStore()) : solution.ToString();
  M::LogF(kLogChannel, " {0} generating hypothetical solution: {1}", player.PlayerId(), text);
  return solution;
}

}  // namespace Vesko::AI::AccusationAnalysis
