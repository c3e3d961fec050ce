#include "game/ai/DeductionStrategies/CardInLastPossibleHand.h"

#include <algorithm>
#include <array>

#include "game/ai/AIViriSheet.h"
#include "game/ai/DeductionStrategies/DeductionSteps.h"
#include "game/ai/ViriSheetChange.h"

namespace Vesko::AI::DeductionStrategies {

// Every card at once: per hand, the cards every other hand lacks and it
// neither lacks nor is known to hold. One record per card, in card order.
bool CardInLastPossibleHand::Run(AIViriSheet& viriSheet, ViriSheetChangeList* changes) const {
  const int hands = std::min(viriSheet.HandCount(), kMaxRuleHands);
  const std::uint64_t deck = DeckBits(viriSheet);
  // lackedBefore[h]: lacked by every hand below h; lackedAfter: by every hand above.
  std::array<std::uint64_t, kMaxRuleHands + 1> lackedBefore{};
  lackedBefore[0] = deck;
  for (int hand = 0; hand < hands; ++hand)
    lackedBefore[static_cast<std::size_t>(hand + 1)] =
        lackedBefore[static_cast<std::size_t>(hand)] & Bits(viriSheet.GetHand(hand).m_Lacks);
  std::array<std::uint64_t, kMaxRuleHands> fresh{};
  std::uint64_t any = 0;
  std::uint64_t lackedAfter = deck;
  for (int hand = hands - 1; hand >= 0; --hand) {
    const AIViriSheet::HandInfo& info = viriSheet.GetHand(hand);
    fresh[static_cast<std::size_t>(hand)] =
        lackedBefore[static_cast<std::size_t>(hand)] & lackedAfter & ~Bits(info.m_Lacks) & ~Bits(info.m_Has);
    any |= fresh[static_cast<std::size_t>(hand)];
    lackedAfter &= Bits(info.m_Lacks);
  }
  if (any == 0) return false;
  for (int hand = 0; hand < hands; ++hand) {
    if (fresh[static_cast<std::size_t>(hand)] != 0) viriSheet.GetHand(hand).AddHas(Cards(fresh[static_cast<std::size_t>(hand)]));
  }
  if (changes) {
    for (std::uint64_t left = any; left != 0; left &= left - 1) {
      const std::uint64_t card = left & -left;
      int remaining = 0;
      while (!(fresh[static_cast<std::size_t>(remaining)] & card)) ++remaining;
      changes->push_back(std::make_unique<ViriSheetHandHasChange>(viriSheet, kStrategyId, remaining,
                                                                  Cards(card)));
    }
  }
  return true;
}

}  // namespace Vesko::AI::DeductionStrategies
