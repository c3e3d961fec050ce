/*
 * Weighs each card's open hands in direct proportion to how many there are.
 */
#include "game/ai/components/PrioritiseMostUnknownCard.h"

#include "game/ai/components/CategoryUtility.h"

namespace Vesko::AI::UtilityEvaluation {

PrioritiseMostUnknownCard::PrioritiseMostUnknownCard(int category, float weight) : m_Category(category) {
  if (weight >= 0.0f) m_Weight = weight;
}

void PrioritiseMostUnknownCard::Evaluate(AIViriSheet& viriSheet) const {
  const float handCount = static_cast<float>(viriSheet.HandCount());
  ForEachCardOfCategory(viriSheet, m_Category, [&](int card, Utils::BitSet32 open) {
    // With weight 1.1, three open hands of six give a factor of 0.55 and all six give 1.1, so a
    // largely located card is scaled down.
    const float share = static_cast<float>(open.GetCount()) / handCount;
    MultiplyUtilities(viriSheet, card, open, this, m_Weight * share);
  });
}

}  // namespace Vesko::AI::UtilityEvaluation
