/*
 * Weighs each card of the category by the curve of its open-hand share, applied to its open hands.
 */
#include "game/ai/components/PrioritiseLeastUnknownCard.h"

#include "game/ai/UtilityCurve.h"
#include "game/ai/components/CategoryUtility.h"

namespace Vesko::AI::UtilityEvaluation {

PrioritiseLeastUnknownCard::PrioritiseLeastUnknownCard(int category, float weight) : m_Category(category) {
  // Zero is accepted and makes every factor 0; only a negative weight leaves the default.
  if (weight >= 0.0f) m_Weight = weight;
}

void PrioritiseLeastUnknownCard::Evaluate(AIViriSheet& viriSheet) const {
  const float handCount = static_cast<float>(viriSheet.HandCount());
  ForEachCardOfCategory(viriSheet, m_Category, [&](int card, Utils::BitSet32 open) {
    const float share = static_cast<float>(open.GetCount()) / handCount;
    MultiplyUtilities(viriSheet, card, open, this, m_Weight * UtilityCurve::InverseLinear(share));
  });
}

}  // namespace Vesko::AI::UtilityEvaluation
