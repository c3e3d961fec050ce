#include "game/ai/DeductionStrategies/CardInOneHandIsNotInAnotherHand.h"

#include "game/ai/AIViriSheet.h"
#include "game/ai/ViriSheetChange.h"

namespace Vesko::AI::DeductionStrategies {

bool CardInOneHandIsNotInAnotherHand::Run(AIViriSheet& viriSheet, ViriSheetChangeList* changes) const {
  const int hands = viriSheet.HandCount();
  bool added = false;
  for (int i = 0; i < viriSheet.NumCards(); ++i) {
    const Data::GameCardId card(std::int64_t{1} << i);
    int holder = -1;
    int holders = 0;
    for (int hand = 0; hand < hands; ++hand) {
      if (viriSheet.GetHand(hand).Has(card)) {
        holder = hand;
        ++holders;
      }
    }
    // Two holders is a contradiction the rules do not resolve.
    if (holders != 1) continue;
    std::uint32_t newlyLacking = 0;
    for (int hand = 0; hand < hands; ++hand) {
      AIViriSheet::HandInfo& info = viriSheet.GetHand(hand);
      if (hand == holder || info.Lacks(card)) continue;
      info.AddLack(card);
      newlyLacking |= 1u << hand;
    }
    if (newlyLacking == 0) continue;
    added = true;
    if (changes) changes->push_back(std::make_unique<ViriSheetCardLacksChange>(kStrategyId, card, newlyLacking));
  }
  return added;
}

}  // namespace Vesko::AI::DeductionStrategies
