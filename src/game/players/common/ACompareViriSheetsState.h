#pragma once
// A computer seat has nothing to look at on the comparison screen.

#include "game/players/PlayerState.h"
#include "game/players/common/SeatStateSupport.h"

namespace Vesko::Logic {

class ACompareViriSheetsState : public PlayerState {
public:
  using PlayerState::PlayerState;
  int GetStateIndex() const override { return StateSlot(Players::EPlayerState::CompareViriSheetNotes); }
  bool Update(GameContext& /*gameContext*/) override { return true; }
};

}  // namespace Vesko::Logic
