/*
 * For each card, walks the seats in asking order from the one after the owner and enters a
 * reachability factor that depends on how many undecided seats come before. The envelope comes
 * last, and the owner's own hand gets no entry.
 */
#include "game/ai/components/RelativeHandDistanceReachabilityEstimator.h"

#include "game/ai/AIViriSheet.h"

namespace Vesko::AI::ReachabilityEstimation {

RelativeHandDistanceReachabilityEstimator::RelativeHandDistanceReachabilityEstimator()
    : ConversionCurve(&UtilityCurve::InverseQuadraticOut) {}

void RelativeHandDistanceReachabilityEstimator::Estimate(AIViriSheet& viriSheet) const {
  const int seats = static_cast<int>(viriSheet.Players().size());
  const int owner = viriSheet.PlayerIndex();
  if (seats == 0 || owner < 0 || owner >= seats) return;
  const float handCount = static_cast<float>(viriSheet.HandCount());
  const int numCards = viriSheet.NumCards();
  for (int card = 0; card < numCards; ++card) {
    const AIViriSheet::CardInfo* info = viriSheet.GetCard(card);
    if (!info) continue;
    // With Naive set, no hand counts as known: every seat costs a step and nothing blocks.
    const Utils::BitSet32 known = Naive ? Utils::BitSet32() : info->GetKnownHands();
    int passed = 0;
    bool blocked = false;
    for (int step = 1; step < seats; ++step) {
      const int seat = (owner + step) % seats;
      // Owner 0, four seats, five hands; seat 1 undecided, seat 2 lacks the card, seat 3 holds it:
      // the curve gets 0, 1/5 and 1/5, and the envelope receives 0.
      const float factor = blocked ? 0.0f : ConversionCurve(static_cast<float>(passed) / handCount);
      // Entered before this seat's own knowledge is looked at, so a holder is still reachable and
      // only the hands after it get 0.
      viriSheet.GetHand(seat).AddReachability(card, this, factor);
      if (blocked) continue;
      const Utils::BitSet32 bit(1u << seat);
      if (!known.HasBitSignalled(bit.RawValue())) {
        ++passed;
      } else {
        // A seat known to lack the card passes the question on without costing a step.
        blocked = info->ContainingHands.HasBitSignalled(bit.RawValue());
      }
    }
    const float envelopeFactor = blocked ? 0.0f : ConversionCurve(static_cast<float>(passed) / handCount);
    viriSheet.GetHand(viriSheet.EnvelopeHandIndex()).AddReachability(card, this, envelopeFactor);
  }
}

}  // namespace Vesko::AI::ReachabilityEstimation
