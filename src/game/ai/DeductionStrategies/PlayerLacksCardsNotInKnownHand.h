#pragma once
// A seat whose whole hand is known lacks every other card.

#include "game/ai/IDeductionStrategy.h"

namespace Vesko::AI::DeductionStrategies {

class PlayerLacksCardsNotInKnownHand : public IDeductionStrategy {
public:
  static constexpr const char* kStrategyId = "PlayerLacksCardsNotInKnownHand";
  bool Run(AIViriSheet& viriSheet, ViriSheetChangeList* changes) const override;
  const char* StrategyId() const override { return kStrategyId; }
};

}  // namespace Vesko::AI::DeductionStrategies
