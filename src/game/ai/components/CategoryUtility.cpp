/*
 * Splits category weighting in two: one function finds the matching cards and their open hands,
 * the other applies a factor to a set of hands. An evaluator can pass the hands it receives in
 * visit straight on to MultiplyUtilities.
 */
#include "game/ai/components/CategoryUtility.h"

#include "game/state/GameCardDeck.h"

namespace Vesko::AI::UtilityEvaluation {

void ForEachCardOfCategory(const AIViriSheet& viriSheet, int category,
                           const std::function<void(int, Utils::BitSet32)>& visit) {
  const auto& deck = viriSheet.CardDeck();
  // Without a deck nothing is visited, even for category -1, which needs no category lookup.
  if (!deck) return;
  const int numCards = viriSheet.NumCards();
  for (int card = 0; card < numCards; ++card) {
    const AIViriSheet::CardInfo* info = viriSheet.GetCard(card);
    if (!info) continue;
    if (category != -1) {
      const auto* of = deck->GetCategoryForCardId(Data::GameCardId(std::int64_t{1} << card));
      // A card without a category is dropped only when a category is asked for; with -1 it is
      // still visited.
      if (!of || of->Index != category) continue;
    }
    // The hand set is not checked for being empty, so visit must cope with a card that has no open
    // hands.
    visit(card, info->GetUnknownHands(viriSheet));
  }
}

void MultiplyUtilities(AIViriSheet& viriSheet, int cardIndex, Utils::BitSet32 hands, const IUtilityEvaluator* evaluator,
                       float factor) {
  using EOutcome = AIViriSheet::HandInfo::EOutcome;
  const int handCount = viriSheet.HandCount();
  for (int hand = 0; hand < handCount; ++hand) {
    if (!hands.HasBitSignalled(1u << hand)) continue;
    AIViriSheet::HandInfo& handInfo = viriSheet.GetHand(hand);
    // Both outcomes get the same factor, so the weighting does not favour one answer over the
    // other.
    handInfo.AddOutcomeUtility(cardIndex, EOutcome::HandHasCard, evaluator, factor);
    handInfo.AddOutcomeUtility(cardIndex, EOutcome::HandLacksCard, evaluator, factor);
  }
}

}  // namespace Vesko::AI::UtilityEvaluation
