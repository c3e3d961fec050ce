#pragma once
// When two or three seats answered suggestions that all lie within as many cards
// as there are seats, those cards are in these seats' hands and nowhere else.

#include "game/ai/IDeductionStrategy.h"

namespace Vesko::AI::DeductionStrategies {

class PlayerOverlappingResponsesWithOtherPlayers : public IDeductionStrategy {
public:
  static constexpr const char* kStrategyId = "PlayerOverlappingResponsesWithOtherPlayers";
  bool Run(AIViriSheet& viriSheet, ViriSheetChangeList* changes) const override;
  const char* StrategyId() const override { return kStrategyId; }
};

}  // namespace Vesko::AI::DeductionStrategies
