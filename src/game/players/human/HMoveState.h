#pragma once
// Waits for the move target: a square picked on the board or by the move
// view, or a room touched on the board (the board input events
// BoardCoordPickedDispatcher and BoardRoomPickedDispatcher). The latest
// valid pick wins.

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

private:
  // Test seam: tests drive the state through the input events; a test that
  // must reach a handler directly (a pick after the state was left) defines
  // HMoveStateTestSeam.
  friend struct HMoveStateTestSeam;

  void _Subscribe(GameContext& gameContext, bool subscribe);
  void _OnPositionChosen(Utils::Coord targetPosition);
  void _OnLocationChosen(const std::string& locationName);
};

}  // namespace Vesko::Logic
