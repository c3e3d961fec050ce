#pragma once
// Once the envelope's card of a category is known, it lacks the category's others.

#include "game/ai/IDeductionStrategy.h"

namespace Vesko::AI::DeductionStrategies {

class CardInEnvelopeMustBeOnlyOneInCategory : public IDeductionStrategy {
public:
  static constexpr const char* kStrategyId = "CardInEnvelopeMustBeOnlyOneInCategory";
  bool Run(AIViriSheet& viriSheet, ViriSheetChangeList* changes) const override;
  const char* StrategyId() const override { return kStrategyId; }
};

}  // namespace Vesko::AI::DeductionStrategies
