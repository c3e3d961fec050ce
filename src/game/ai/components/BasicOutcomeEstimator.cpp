/*
 * Walks every card and hand of the sheet and turns the card's lacking and containing hand sets
 * into outcome probabilities on that hand.
 */
#include "game/ai/components/BasicOutcomeEstimator.h"

#include "game/ai/AIViriSheet.h"

namespace Vesko::AI::OutcomeEstimation {

void BasicOutcomeEstimator::Estimate(AIViriSheet& viriSheet) const {
  using EOutcome = AIViriSheet::HandInfo::EOutcome;
  const int numCards = viriSheet.NumCards();
  const int handCount = viriSheet.HandCount();
  for (int card = 0; card < numCards; ++card) {
    const AIViriSheet::CardInfo* info = viriSheet.GetCard(card);
    if (!info) continue;
    for (int hand = 0; hand < handCount; ++hand) {
      // Hands are bits in a 32-bit mask, so hand 3 is tested as 8 and hand indexes must stay below
      // 32.
      const std::uint32_t bit = 1u << hand;
      AIViriSheet::HandInfo& handInfo = viriSheet.GetHand(hand);
      // Lacking is tested first and would win if a hand were in both sets. Both outcomes are
      // written together so that they stay complementary.
      if (info->LackingHands.HasBitSignalled(bit)) {
        handInfo.AddOutcomeProbability(card, EOutcome::HandHasCard, this, 0.0f, false);
        handInfo.AddOutcomeProbability(card, EOutcome::HandLacksCard, this, 1.0f, false);
      } else if (info->ContainingHands.HasBitSignalled(bit)) {
        handInfo.AddOutcomeProbability(card, EOutcome::HandHasCard, this, 1.0f, false);
        handInfo.AddOutcomeProbability(card, EOutcome::HandLacksCard, this, 0.0f, false);
      }
    }
  }
}

}  // namespace Vesko::AI::OutcomeEstimation
