#pragma once
// A card lacked by every hand but one is in that one.

#include "game/ai/IDeductionStrategy.h"

namespace Vesko::AI::DeductionStrategies {

class CardInLastPossibleHand : public IDeductionStrategy {
public:
  static constexpr const char* kStrategyId = "CardInLastPossibleHand";
  bool Run(AIViriSheet& viriSheet, ViriSheetChangeList* changes) const override;
  const char* StrategyId() const override { return kStrategyId; }
};

}  // namespace Vesko::AI::DeductionStrategies
