#pragma once
// Where a wrong accusation puts the accuser: either the match ends (this
// device's own player lost a single-player game) or the others confirm
// having seen it and play goes on.

#include "game/players/PlayerState.h"

namespace Vesko::Logic {

class DecideOnPostWrongAccusationFlowState : public PlayerState {
public:
  using PlayerState::PlayerState;
  int GetStateIndex() const override;
  bool Update(GameContext& gameContext) override;
};

}  // namespace Vesko::Logic
