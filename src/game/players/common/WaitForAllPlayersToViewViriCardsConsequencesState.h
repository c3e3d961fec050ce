#pragma once
// Every seat waits here until all have seen what the viri card revealed;
// the current player's seat then closes the flow.

#include "game/players/common/ViriCardWaitState.h"

namespace Vesko::Logic {

class WaitForAllPlayersToViewViriCardsConsequencesState : public ViriCardWaitState {
public:
  using ViriCardWaitState::ViriCardWaitState;
  int GetStateIndex() const override;

protected:
  void _Resolve(GameContext& gameContext) override;
};

}  // namespace Vesko::Logic
