#include "game/ai/DeductionStrategies/CardInOneHandIsNotInAnotherHand.h"

#include <algorithm>
#include <array>

#include "game/ai/AIViriSheet.h"
#include "game/ai/DeductionStrategies/DeductionSteps.h"
#include "game/ai/ViriSheetChange.h"

namespace Vesko::AI::DeductionStrategies {

// Every card at once: the cards exactly one hand holds, and per hand the
// ones among them it is not yet known to lack. One record per card, in card
// order, naming the hands that newly lack it.
bool CardInOneHandIsNotInAnotherHand::Run(AIViriSheet& viriSheet, ViriSheetChangeList* changes) const {
  const int hands = std::min(viriSheet.HandCount(), kMaxRuleHands);
  const std::uint64_t deck = DeckBits(viriSheet);
  std::uint64_t held = 0;
  std::uint64_t heldTwice = 0;
  for (int hand = 0; hand < hands; ++hand) {
    const std::uint64_t has = Bits(viriSheet.GetHand(hand).m_Has) & deck;
    // Two holders is a contradiction the rules do not resolve.
    heldTwice |= held & has;
    held |= has;
  }
  const std::uint64_t heldOnce = held & ~heldTwice;
  if (heldOnce == 0) return false;
  std::array<std::uint64_t, kMaxRuleHands> fresh{};
  std::uint64_t any = 0;
  for (int hand = 0; hand < hands; ++hand) {
    const AIViriSheet::HandInfo& info = viriSheet.GetHand(hand);
    fresh[static_cast<std::size_t>(hand)] = heldOnce & ~Bits(info.m_Has) & ~Bits(info.m_Lacks);
    any |= fresh[static_cast<std::size_t>(hand)];
  }
  if (any == 0) return false;
  for (int hand = 0; hand < hands; ++hand) {
    if (fresh[static_cast<std::size_t>(hand)] != 0) viriSheet.GetHand(hand).AddLack(Cards(fresh[static_cast<std::size_t>(hand)]));
  }
  if (changes) {
    for (std::uint64_t left = any; left != 0; left &= left - 1) {
      const std::uint64_t card = left & -left;
      std::uint32_t newlyLacking = 0;
      for (int hand = 0; hand < hands; ++hand)
        if (fresh[static_cast<std::size_t>(hand)] & card) newlyLacking |= 1u << hand;
      changes->push_back(std::make_unique<ViriSheetCardLacksChange>(
          kStrategyId, Data::GameCardId(static_cast<std::int64_t>(card)), newlyLacking));
    }
  }
  return true;
}

}  // namespace Vesko::AI::DeductionStrategies
