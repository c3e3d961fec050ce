#pragma once
// A computer-driven seat's notes for the comparison.

#include "game/players/PlayerState.h"

namespace Vesko::Logic {

class ASendViriSheetNotes : public PlayerState {
public:
  using PlayerState::PlayerState;
  int GetStateIndex() const override;
  // A seat that belongs to this device's human (taken over, or out of the
  // game) sends what its player wrote; any other its own knowledge.
  bool Update(GameContext& gameContext) override;
};

}  // namespace Vesko::Logic
