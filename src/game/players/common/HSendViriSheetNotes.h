#pragma once
// The human seat's pass through sending its notes to the comparison.

#include "game/players/common/HPostGameAnalysisState.h"

namespace Vesko::Logic {

class HSendViriSheetNotes : public HPostGameAnalysisState {
public:
  using HPostGameAnalysisState::HPostGameAnalysisState;
  int GetStateIndex() const override;
  void Enter(GameContext& gameContext) override;
  // Sends the merged notes and is done at once.
  bool Update(GameContext& gameContext) override;
  void Exit(GameContext& gameContext) override;
};

}  // namespace Vesko::Logic
