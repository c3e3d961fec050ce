/*
 * Fills in a seat's hand once the cards not known to be lacked are exactly as many as it holds.
 */
#include "game/ai/DeductionStrategies/PlayerHasCardsHeDoesNotLack.h"

#include "game/ai/AIViriSheet.h"
#include "game/ai/ViriSheetChange.h"
#include "game/ai/DeductionStrategies/DeductionSteps.h"

namespace Vesko::AI::DeductionStrategies {

bool PlayerHasCardsHeDoesNotLack::Run(AIViriSheet& viriSheet, ViriSheetChangeList* changes) const {
  const Data::GameCardSet all = viriSheet.AllCards();
  bool added = false;
  for (int seat = 0; seat < static_cast<int>(viriSheet.m_Players.size()); ++seat) {
    AIViriSheet::HandInfo& hand = viriSheet.m_Players[static_cast<std::size_t>(seat)];
    // With 20 cards, a hand of 4 and 16 lacks, the 4 left over must be the hand. Once they are
    // known, the set below is empty and adds nothing.
    if (hand.GetNumCardsLacks() + hand.NumCards != viriSheet.NumCards()) continue;
    added |= AddPlayerHas(hand, seat, all.Subtract(hand.m_Lacks).Subtract(hand.m_Has), kStrategyId, changes);
  }
  return added;
}

}  // namespace Vesko::AI::DeductionStrategies
