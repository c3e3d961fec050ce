#pragma once
// A seat lacking all cards but as many as it holds holds the rest.

#include "game/ai/IDeductionStrategy.h"

namespace Vesko::AI::DeductionStrategies {

class PlayerHasCardsHeDoesNotLack : public IDeductionStrategy {
public:
  static constexpr const char* kStrategyId = "PlayerHasCardsHeDoesNotLack";
  bool Run(AIViriSheet& viriSheet, ViriSheetChangeList* changes) const override;
  const char* StrategyId() const override { return kStrategyId; }
};

}  // namespace Vesko::AI::DeductionStrategies
