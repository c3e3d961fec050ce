/*
 * Weights the chance that a hand has a card by the share of hands not yet ruled out for it. One
 * factor is worked out per card and given to each of those hands; the lacks outcome is not touched
 * here.
 */
#include "game/ai/components/CardNumUnknownHandsOutcomeEstimator.h"

#include "game/ai/AIViriSheet.h"

namespace Vesko::AI::OutcomeEstimation {

CardNumUnknownHandsOutcomeEstimator::CardNumUnknownHandsOutcomeEstimator(float weightMultiplier)
    : m_WeightMultiplier(weightMultiplier), ConversionCurve(&UtilityCurve::InverseLinear) {}

void CardNumUnknownHandsOutcomeEstimator::Estimate(AIViriSheet& viriSheet) const {
  using EOutcome = AIViriSheet::HandInfo::EOutcome;
  const Data::GameCardSet held = viriSheet.GetKnownCards(true);
  const int numCards = viriSheet.NumCards();
  const int handCount = viriSheet.HandCount();
  const Utils::BitSet32 allHands = Utils::BitSet32::CreateFullSet(handCount);
  for (int card = 0; card < numCards; ++card) {
    const AIViriSheet::CardInfo* info = viriSheet.GetCard(card);
    // Cards in the known set are skipped, so they get no factor from this estimator.
    if (!info || held.Contains(info->CardId)) continue;
    const Utils::BitSet32 possible = allHands.Subtract(info->LackingHands);
    // With 4 hands and 1 known to lack the card, the curve receives 3 / 4 = 0.75, and its result
    // is scaled by the multiplier. The casts matter: integer division would give 0 for any share
    // below 1.
    const float factor =
        ConversionCurve(static_cast<float>(possible.GetCount()) / static_cast<float>(handCount)) * m_WeightMultiplier;
    // Seats in seat order, then the envelope: hand index order.
    for (int hand = 0; hand < handCount; ++hand) {
      if (!possible.HasBitSignalled(1u << hand)) continue;
      viriSheet.GetHand(hand).AddOutcomeProbability(card, EOutcome::HandHasCard, this, factor, true);
    }
  }
}

}  // namespace Vesko::AI::OutcomeEstimation
