/*
 * Rules out cards for a seat by counting: if its unexplained answers already use up every
 * unidentified card in the hand, nothing else fits. For each seat it gathers those answers, looks
 * for disjoint groups as large as the unidentified count, and adds lacks from each group's union.
 */
#include "game/ai/DeductionStrategies/PlayerLacksNotRespondedToCards.h"

#include "game/ai/AIViriSheet.h"
#include "game/ai/ViriSheetChange.h"
#include "game/ai/DeductionStrategies/DeductionSteps.h"
#include "game/utils/Combinations.h"

namespace Vesko::AI::DeductionStrategies {

bool PlayerLacksNotRespondedToCards::Run(AIViriSheet& viriSheet, ViriSheetChangeList* changes) const {
  const Data::GameCardSet all = viriSheet.AllCards();
  bool added = false;
  std::vector<Data::GameCardSet> open;
  std::vector<Data::GameCardSet> unions;
  for (int seat = 0; seat < static_cast<int>(viriSheet.m_Players.size()); ++seat) {
    AIViriSheet::HandInfo& hand = viriSheet.m_Players[static_cast<std::size_t>(seat)];
    open.clear();
    for (const Data::GameCardSet suggestion : hand.Responses) {
      // Dropping lacked cards shrinks the answers, so more of them come out disjoint and their
      // unions exclude more.
      if (suggestion.Intersection(hand.m_Has).Empty()) open.push_back(suggestion.Subtract(hand.m_Lacks));
    }
    const int unidentified = hand.NumCards - hand.GetNumCardsHas();
    if (unidentified < 2 || static_cast<int>(open.size()) < unidentified) continue;

    // k disjoint answers each hold one of the k unidentified cards, so the
    // whole unidentified part of the hand lies within their union.
    unions.clear();
    for (const auto& choice : Utils::Combinations::GetCombinations(static_cast<std::int32_t>(open.size()), unidentified)) {
      Data::GameCardSet united;
      bool disjoint = true;
      for (std::int32_t index : choice) {
        const Data::GameCardSet response = open[static_cast<std::size_t>(index)];
        if (!response.Intersection(united).Empty()) {
          disjoint = false;
          break;
        }
        united = united.Union(response);
      }
      if (disjoint) unions.push_back(united);
    }
    for (const Data::GameCardSet united : unions) {
      // With two unidentified cards and answers {1, 2}, {3, 4} and {2, 5}, the first two rule out
      // 5 and the last two rule out 1. Lacks are read again each time, so a card is recorded once.
      const Data::GameCardSet fresh = all.Subtract(united).Subtract(hand.m_Has).Subtract(hand.m_Lacks);
      added |= AddPlayerLacks(hand, seat, fresh, kStrategyId, changes);
    }
  }
  return added;
}

}  // namespace Vesko::AI::DeductionStrategies
