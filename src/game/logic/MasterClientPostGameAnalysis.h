#pragma once
// The master client after the game: opens the post-game analysis once every
// seat has arrived from the board.

#include "game/logic/MasterClientPhaseLogic.h"

namespace Vesko::Logic {

class MasterClientPostGameAnalysis : public MasterClientPhaseLogic {
public:
  void _OnPlayerLeftRoomEvent(PlayerPtr /*player*/) override {}
  void Update(GameContext& gameContext) override;
};

}  // namespace Vesko::Logic
