#pragma once
// The master client on the board: starts the game once every seat has
// entered the board, and moves the turn on once every seat waits in Ready.

#include "game/logic/MasterClientPhaseLogic.h"

namespace Vesko::Logic {

class MasterClientBoardPhaseLogic : public MasterClientPhaseLogic {
public:
  void _OnPlayerLeftRoomEvent(PlayerPtr player) override;
  void Update(GameContext& gameContext) override;
};

}  // namespace Vesko::Logic
