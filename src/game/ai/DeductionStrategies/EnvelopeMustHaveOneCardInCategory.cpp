/*
 * Concludes that the envelope holds a category's card when all the others there are known to be
 * lacked.
 */
#include "game/ai/DeductionStrategies/EnvelopeMustHaveOneCardInCategory.h"

#include "game/ai/AIViriSheet.h"
#include "game/ai/ViriSheetChange.h"
#include "game/state/GameCardDeck.h"

namespace Vesko::AI::DeductionStrategies {

bool EnvelopeMustHaveOneCardInCategory::Run(AIViriSheet& viriSheet, ViriSheetChangeList* changes) const {
  if (!viriSheet.CardDeck()) return false;
  AIViriSheet::HandInfo& envelope = viriSheet.m_Envelope;
  bool added = false;
  for (const auto& category : viriSheet.CardDeck()->Categories()) {
    const Data::GameCardSet candidates = category.CardSet.Subtract(envelope.m_Lacks);
    // A one-card set's value is also that card's id, so the count is tested first. With cards 4, 5
    // and 6, and 4 and 5 lacked, 6 is added; with all three lacked, nothing is.
    if (candidates.GetNumCards() != 1 || envelope.Has(Data::GameCardId(candidates.Value()))) continue;
    envelope.AddHas(candidates);
    added = true;
    if (changes) changes->push_back(std::make_unique<ViriSheetEnvelopeHasChange>(kStrategyId, candidates));
  }
  return added;
}

}  // namespace Vesko::AI::DeductionStrategies
