/*
 * Closes the viri card flow with a single action under this seat's id. The base class calls
 * _Resolve only on the current player's seat, so the other seats register nothing from here.
 */
#include "game/players/common/WaitForAllPlayersToViewViriCardsConsequencesState.h"

#include <memory>

#include "game/actions/ViriCardChoiceActions.h"
#include "game/players/common/SeatStateSupport.h"

namespace Vesko::Logic {

int WaitForAllPlayersToViewViriCardsConsequencesState::GetStateIndex() const {
  return StateSlot(Players::EPlayerState::WaitForAllPlayersToViewViriCardsConsequences);
}

void WaitForAllPlayersToViewViriCardsConsequencesState::_Resolve(GameContext& gameContext) {
  RegisterSeatAction(gameContext, std::make_shared<Action::ActionExitViriCardFlow>(m_PlayerId),
                     "WaitForAllPlayersToViewViriCardsConsequencesState");
}

}  // namespace Vesko::Logic
