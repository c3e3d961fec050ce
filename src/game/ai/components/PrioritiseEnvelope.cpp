/*
 * Enters a utility weight on the envelope hand for both outcomes of every card, leaving the seats'
 * hands alone.
 */
#include "game/ai/components/PrioritiseEnvelope.h"

#include "game/ai/AIViriSheet.h"

namespace Vesko::AI::UtilityEvaluation {

PrioritiseEnvelope::PrioritiseEnvelope(float weightHasCard, float weightLacksCard)
    : m_WeightHasCard(weightHasCard), m_WeightLacksCard(weightLacksCard) {}

void PrioritiseEnvelope::Evaluate(AIViriSheet& viriSheet) const {
  using EOutcome = AIViriSheet::HandInfo::EOutcome;
  AIViriSheet::HandInfo& envelope = viriSheet.GetHand(viriSheet.EnvelopeHandIndex());
  const int numCards = viriSheet.NumCards();
  // There is no test for cards already located: their envelope entries are weighted like the rest.
  for (int card = 0; card < numCards; ++card) {
    envelope.AddOutcomeUtility(card, EOutcome::HandHasCard, this, m_WeightHasCard);
    envelope.AddOutcomeUtility(card, EOutcome::HandLacksCard, this, m_WeightLacksCard);
  }
}

}  // namespace Vesko::AI::UtilityEvaluation
