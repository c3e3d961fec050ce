#pragma once
// A computer seat confirms at once that it has seen the turn's outcome.

#include "game/players/EPlayerState.h"
#include "game/players/PlayerState.h"

namespace Vesko::Logic {

class AConfirmReadyState : public PlayerState {
public:
  static constexpr const char* kLogChannel = "AConfirmReadyState";

  using PlayerState::PlayerState;
  int GetStateIndex() const override { return static_cast<int>(Players::EPlayerState::ConfirmReady); }
  // Registers Ready without a next state (Idle), leaving the turn seat's alone.
  bool Update(GameContext& gameContext) override;
};

}  // namespace Vesko::Logic
