#pragma once
// Every seat waits here while the others pick a room or a card for the
// drawn viri card; the current player's seat then moves them or shows the
// picks.

#include "game/players/common/ViriCardWaitState.h"

namespace Vesko::Logic {

class WaitForAllPlayersToChooseLocationOrCardForViriCardState : public ViriCardWaitState {
public:
  using ViriCardWaitState::ViriCardWaitState;
  int GetStateIndex() const override;

protected:
  void _Resolve(GameContext& gameContext) override;
};

}  // namespace Vesko::Logic
