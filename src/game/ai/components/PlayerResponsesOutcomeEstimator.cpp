/*
 * Goes through each seat's recorded responses and, for those no known card explains, enters a
 * raised probability for the candidates in that seat and a lowered one in the other hands.
 */
#include "game/ai/components/PlayerResponsesOutcomeEstimator.h"

#include "game/ai/AIViriSheet.h"

namespace Vesko::AI::OutcomeEstimation {

PlayerResponsesOutcomeEstimator::PlayerResponsesOutcomeEstimator(float weight)
    : ConversionCurve(&UtilityCurve::InverseLinear), WeightPerPositive(weight) {}

void PlayerResponsesOutcomeEstimator::Estimate(AIViriSheet& viriSheet) const {
  using EOutcome = AIViriSheet::HandInfo::EOutcome;
  const int seats = static_cast<int>(viriSheet.Players().size());
  if (seats == 0) return;
  const int handCount = viriSheet.HandCount();
  const float boost = 1.0f + WeightPerPositive;
  // With weight 0.5 and five seats, boost is 1.5 and cut is 0.9. The early return on zero seats
  // protects this division.
  const float cut = 1.0f - WeightPerPositive / static_cast<float>(seats);
  std::vector<int> candidates;
  for (int seat = 0; seat < seats; ++seat) {
    // The writers below change only analysis entries, never what a hand knows.
    const AIViriSheet::HandInfo& answering = viriSheet.GetHand(seat);
    const Data::GameCardSet has = answering.m_Has;
    const Data::GameCardSet lacks = answering.m_Lacks;
    for (const Data::GameCardSet& response : answering.Responses) {
      if (!response.Intersection(has).Empty()) continue;  // explained by a known card
      candidates.clear();
      // Cards the seat is known to lack cannot have been the answer; if that removes them all,
      // nothing is entered for this response.
      response.Subtract(lacks).UnpackIndicesInto(candidates);
      for (int card : candidates) {
        viriSheet.GetHand(seat).AddOutcomeProbability(card, EOutcome::HandHasCard, this, boost, false);
        // Runs over hands rather than seats so that the envelope is cut too. A card in two
        // unexplained responses is entered once for each.
        for (int hand = 0; hand < handCount; ++hand) {
          if (hand == seat) continue;
          viriSheet.GetHand(hand).AddOutcomeProbability(card, EOutcome::HandHasCard, this, cut, false);
        }
      }
    }
  }
}

}  // namespace Vesko::AI::OutcomeEstimation
