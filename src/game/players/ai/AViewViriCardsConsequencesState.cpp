/*
 * Ends a computer seat's look at a viri card's consequences: _Act registers the action that sets
 * the seat waiting for all players to have viewed them.
 */
#include "game/players/ai/AViewViriCardsConsequencesState.h"

#include <memory>

#include "game/actions/ActionSetPlayerStates.h"
#include "game/players/ai/AIStateSupport.h"
#include "game/players/common/SeatStateSupport.h"

namespace Vesko::Logic {

void AViewViriCardsConsequencesState::_Act(GameContext& gameContext) {
  RegisterSeatAction(gameContext,
                     std::make_shared<Action::ActionSetPlayerState_WaitForAllPlayersToViewViriCardConsequences>(m_PlayerId),
                     kLogChannel);
}

}  // namespace Vesko::Logic
