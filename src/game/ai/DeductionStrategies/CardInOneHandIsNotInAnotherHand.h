#pragma once
// A card held by one hand is lacked by every other hand, the envelope included.

#include "game/ai/IDeductionStrategy.h"

namespace Vesko::AI::DeductionStrategies {

class CardInOneHandIsNotInAnotherHand : public IDeductionStrategy {
public:
  static constexpr const char* kStrategyId = "CardInOneHandIsNotInAnotherHand";
  bool Run(AIViriSheet& viriSheet, ViriSheetChangeList* changes) const override;
  const char* StrategyId() const override { return kStrategyId; }
};

}  // namespace Vesko::AI::DeductionStrategies
