#pragma once
// Viri card: waits for the room this player wants everybody moved to,
// touched on the board as a room or as a square inside one (the board input
// events BoardRoomPickedDispatcher and BoardCoordPickedDispatcher). Any room
// of the board will do; the move rules do not apply.

#include <string>

#include "game/players/EPlayerState.h"
#include "game/players/human/HIntentState.h"
#include "game/utils/Coord.h"

namespace Vesko::Logic {

class HViriCardPickLocationState : public HIntentState {
public:
  using HIntentState::HIntentState;
  int GetStateIndex() const override { return static_cast<int>(Players::EPlayerState::ViriCardPickLocation); }
  void Enter(GameContext& gameContext) override;
  void Exit(GameContext& gameContext) override;

private:
  // Test seam: tests drive the state through the input events; a test that
  // must reach a handler directly (a pick after the state was left) defines
  // HViriCardPickLocationStateTestSeam.
  friend struct HViriCardPickLocationStateTestSeam;

  void _Subscribe(GameContext& gameContext, bool subscribe);
  void _LocationPicked(Utils::Coord locationCoord);
  void _LocationPicked(const std::string& locationName);
};

}  // namespace Vesko::Logic
