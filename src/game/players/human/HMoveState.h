#pragma once
// Waits for the move target: a square picked on the board or by the move
// view, or a room touched on the board. The latest valid pick wins.

#include <string>

#include "game/players/EPlayerState.h"
#include "game/players/human/HIntentState.h"
#include "game/utils/Coord.h"

namespace Vesko::Logic {

class HMoveState : public HIntentState {
public:
  using HIntentState::HIntentState;
  int GetStateIndex() const override { return static_cast<int>(Players::EPlayerState::Move); }
  void Enter(GameContext& gameContext) override;
  void Exit(GameContext& gameContext) override;

  void _OnPositionChosen(Utils::Coord targetPosition);
  void _OnLocationChosen(const std::string& locationName);
};

}  // namespace Vesko::Logic
