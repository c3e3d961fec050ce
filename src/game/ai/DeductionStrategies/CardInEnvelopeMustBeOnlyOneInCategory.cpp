/*
 * Marks the remaining cards of a category as lacked by the envelope once one of them is known to
 * be in it.
 */
#include "game/ai/DeductionStrategies/CardInEnvelopeMustBeOnlyOneInCategory.h"

#include "game/ai/AIViriSheet.h"
#include "game/ai/ViriSheetChange.h"
#include "game/ai/DeductionStrategies/DeductionSteps.h"
#include "game/state/GameCardDeck.h"

namespace Vesko::AI::DeductionStrategies {

bool CardInEnvelopeMustBeOnlyOneInCategory::Run(AIViriSheet& viriSheet, ViriSheetChangeList* changes) const {
  if (!viriSheet.CardDeck()) return false;
  AIViriSheet::HandInfo& envelope = viriSheet.m_Envelope;
  bool added = false;
  for (const auto& category : viriSheet.CardDeck()->Categories()) {
    const Data::GameCardSet held = category.CardSet.Intersection(envelope.m_Has);
    if (held.Empty()) continue;
    // Held cards stay out of the lacks even when two are known. Subtracting the known lacks leaves
    // an empty set on a repeat run, so nothing is recorded twice.
    added |= AddEnvelopeLacks(envelope, category.CardSet.Subtract(held).Subtract(envelope.m_Lacks), kStrategyId, changes);
  }
  return added;
}

}  // namespace Vesko::AI::DeductionStrategies
