#pragma once
// The human seat on the comparison and score screens, until its player
// chooses the main menu.

#include "game/players/common/HPostGameAnalysisState.h"

namespace Vesko::Logic {

class HCompareViriSheetsState : public HPostGameAnalysisState {
public:
  using HPostGameAnalysisState::HPostGameAnalysisState;
  int GetStateIndex() const override;
  void Enter(GameContext& gameContext) override;
  void Exit(GameContext& gameContext) override;
};

}  // namespace Vesko::Logic
