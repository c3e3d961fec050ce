#pragma once
// Shared walk of the category-weighting evaluators: every card of a deck
// category (or of every category) with the hands whose holding of it is open.

#include <functional>

#include "game/ai/AIViriSheet.h"

namespace Vesko::AI::UtilityEvaluation {

// category -1: every card. visit(cardIndex, openHands) per matching card, in card order.
void ForEachCardOfCategory(const AIViriSheet& viriSheet, int category,
                           const std::function<void(int, Utils::BitSet32)>& visit);

// Both outcome utilities of every hand in hands (lowest index first) times factor.
void MultiplyUtilities(AIViriSheet& viriSheet, int cardIndex, Utils::BitSet32 hands, const IUtilityEvaluator* evaluator,
                       float factor);

}  // namespace Vesko::AI::UtilityEvaluation
