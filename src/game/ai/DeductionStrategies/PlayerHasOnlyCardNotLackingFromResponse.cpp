/*
 * Identifies the card behind a seat's answer to a suggestion once every other suggested card is
 * ruled out for that seat.
 */
#include "game/ai/DeductionStrategies/PlayerHasOnlyCardNotLackingFromResponse.h"

#include "game/ai/AIViriSheet.h"
#include "game/ai/ViriSheetChange.h"
#include "game/ai/DeductionStrategies/DeductionSteps.h"

namespace Vesko::AI::DeductionStrategies {

bool PlayerHasOnlyCardNotLackingFromResponse::Run(AIViriSheet& viriSheet, ViriSheetChangeList* changes) const {
  bool added = false;
  for (int seat = 0; seat < static_cast<int>(viriSheet.m_Players.size()); ++seat) {
    AIViriSheet::HandInfo& hand = viriSheet.m_Players[static_cast<std::size_t>(seat)];
    for (const Data::GameCardSet suggestion : hand.Responses) {
      // A known card of the suggestion already explains the answer.
      if (!suggestion.Intersection(hand.m_Has).Empty()) continue;
      const Data::GameCardSet candidates = suggestion.Subtract(hand.m_Lacks);
      // Suggestion {2, 7, 15} with 2 and 7 lacked gives 15. The has set is read anew for each
      // response, so a card found here also explains later ones that contain it.
      if (candidates.GetNumCards() == 1) added |= AddPlayerHas(hand, seat, candidates, kStrategyId, changes);
    }
  }
  return added;
}

}  // namespace Vesko::AI::DeductionStrategies
