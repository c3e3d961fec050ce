#pragma once
// The envelope holds the one card of a category it does not lack.

#include "game/ai/IDeductionStrategy.h"

namespace Vesko::AI::DeductionStrategies {

class EnvelopeMustHaveOneCardInCategory : public IDeductionStrategy {
public:
  static constexpr const char* kStrategyId = "EnvelopeMustHaveOneCardInCategory";
  bool Run(AIViriSheet& viriSheet, ViriSheetChangeList* changes) const override;
  const char* StrategyId() const override { return kStrategyId; }
};

}  // namespace Vesko::AI::DeductionStrategies
