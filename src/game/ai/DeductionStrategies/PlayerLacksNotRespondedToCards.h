#pragma once
// A seat whose unidentified cards are all accounted for by disjoint answered
// suggestions lacks every card outside them.

#include "game/ai/IDeductionStrategy.h"

namespace Vesko::AI::DeductionStrategies {

class PlayerLacksNotRespondedToCards : public IDeductionStrategy {
public:
  static constexpr const char* kStrategyId = "PlayerLacksNotRespondedToCards";
  bool Run(AIViriSheet& viriSheet, ViriSheetChangeList* changes) const override;
  const char* StrategyId() const override { return kStrategyId; }
};

}  // namespace Vesko::AI::DeductionStrategies
