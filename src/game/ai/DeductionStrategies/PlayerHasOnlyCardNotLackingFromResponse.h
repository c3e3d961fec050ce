#pragma once
// A seat that answered a suggestion holds its one card not known to be lacked.

#include "game/ai/IDeductionStrategy.h"

namespace Vesko::AI::DeductionStrategies {

class PlayerHasOnlyCardNotLackingFromResponse : public IDeductionStrategy {
public:
  static constexpr const char* kStrategyId = "PlayerHasOnlyCardNotLackingFromResponse";
  bool Run(AIViriSheet& viriSheet, ViriSheetChangeList* changes) const override;
  const char* StrategyId() const override { return kStrategyId; }
};

}  // namespace Vesko::AI::DeductionStrategies
