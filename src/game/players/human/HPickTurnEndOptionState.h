#pragma once
// Waits for the end of the turn: pass it on, or go on to an accusation.


#include "game/players/EPlayerState.h"
#include "game/players/human/HIntentState.h"

namespace Vesko::Logic {

class HPickTurnEndOptionState : public HIntentState {
public:
  using HIntentState::HIntentState;
  int GetStateIndex() const override { return static_cast<int>(Players::EPlayerState::PickTurnEndOption); }
  void Enter(GameContext& gameContext) override;
  void Exit(GameContext& gameContext) override;

  void _OnReadyToEndTurnOption();
  void _OnAccusationOption();
private:
  void _Subscribe(GameContext& gameContext, bool subscribe);
};

}  // namespace Vesko::Logic
