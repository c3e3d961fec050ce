#pragma once
// Waits for the accusation, or for the player to think better of it.

#include "game/state/GameCardSet.h"
#include "game/players/EPlayerState.h"
#include "game/players/human/HIntentState.h"

namespace Vesko::Logic {

class HPickAccusationState : public HIntentState {
public:
  using HIntentState::HIntentState;
  int GetStateIndex() const override { return static_cast<int>(Players::EPlayerState::PickAccusation); }
  void Enter(GameContext& gameContext) override;
  void Exit(GameContext& gameContext) override;

  void _OnAccusationCanceled();
  void _OnAccusationChosen(const Data::GameCardSet& accusation);
private:
  void _Subscribe(GameContext& gameContext, bool subscribe);
};

}  // namespace Vesko::Logic
