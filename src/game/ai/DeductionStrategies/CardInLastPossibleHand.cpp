#include "game/ai/DeductionStrategies/CardInLastPossibleHand.h"

#include "game/ai/AIViriSheet.h"
#include "game/ai/ViriSheetChange.h"

namespace Vesko::AI::DeductionStrategies {

bool CardInLastPossibleHand::Run(AIViriSheet& viriSheet, ViriSheetChangeList* changes) const {
  const int hands = viriSheet.HandCount();
  bool added = false;
  for (int i = 0; i < viriSheet.NumCards(); ++i) {
    const Data::GameCardId card(std::int64_t{1} << i);
    int lacking = 0;
    int remaining = -1;
    for (int hand = 0; hand < hands; ++hand) {
      if (viriSheet.GetHand(hand).Lacks(card)) {
        ++lacking;
      } else {
        remaining = hand;
      }
    }
    if (lacking != hands - 1) continue;
    AIViriSheet::HandInfo& info = viriSheet.GetHand(remaining);
    if (info.Has(card)) continue;
    info.AddHas(card);
    added = true;
    if (changes) {
      changes->push_back(
          std::make_unique<ViriSheetHandHasChange>(viriSheet, kStrategyId, remaining, Data::GameCardSet(card)));
    }
  }
  return added;
}

}  // namespace Vesko::AI::DeductionStrategies
