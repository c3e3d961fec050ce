#pragma once
// Waits for the dice to come to rest: a readable throw becomes the roll, an
// unreadable one only tells the player so and the state keeps waiting.

#include <vector>

#include "game/players/EPlayerState.h"
#include "game/players/human/HIntentState.h"

namespace Vesko::Logic {

class HRollDiceState : public HIntentState {
public:
  using HIntentState::HIntentState;
  int GetStateIndex() const override { return static_cast<int>(Players::EPlayerState::RollDice); }
  void Enter(GameContext& gameContext) override;
  void Exit(GameContext& gameContext) override;

private:
  // The handlers of the dice input events (ValidDiceRollDispatcher,
  // InvalidDiceRollDispatcher); tests reach them only through those events.
  void _Subscribe(GameContext& gameContext, bool subscribe);
  void _OnDiceRollResult(const std::vector<int>& rolledFaceIndexes);
  void _OnInvalidDiceRoll();
};

}  // namespace Vesko::Logic
