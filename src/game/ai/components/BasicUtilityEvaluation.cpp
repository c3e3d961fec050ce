/*
 * Gives each hand and card pair a starting utility taken from what the hand is known to have or
 * lack.
 */
#include "game/ai/components/BasicUtilityEvaluation.h"

#include "game/ai/AIViriSheet.h"

namespace Vesko::AI::UtilityEvaluation {

void BasicUtilityEvaluation::Evaluate(AIViriSheet& viriSheet) const {
  using EOutcome = AIViriSheet::HandInfo::EOutcome;
  const int numCards = viriSheet.NumCards();
  const int handCount = viriSheet.HandCount();
  for (int card = 0; card < numCards; ++card) {
    // A card's id is the single bit at its index: index 5 gives 32. The shift is done in 64 bits
    // so that indexes above 31 work.
    const Data::GameCardId id(std::int64_t{1} << card);
    for (int hand = 0; hand < handCount; ++hand) {
      AIViriSheet::HandInfo& handInfo = viriSheet.GetHand(hand);
      // Either certainty, having or lacking, brings the value to 0.
      const float utility = handInfo.Has(id) || handInfo.Lacks(id) ? 0.0f : BaseUtility;
      handInfo.AddOutcomeUtility(card, EOutcome::HandHasCard, this, utility);
      handInfo.AddOutcomeUtility(card, EOutcome::HandLacksCard, this, utility);
    }
  }
}

}  // namespace Vesko::AI::UtilityEvaluation
