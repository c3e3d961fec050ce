/*
 * Registers the seat's Ready action and reports done in the same pass, so the controller exits the
 * state and no second Ready follows until the seat's state is set again.
 */
#include "game/players/ai/AConfirmReadyState.h"

#include <memory>

#include "game/actions/ActionSetPlayerStates.h"
#include "game/players/ai/AIStateSupport.h"
#include "game/players/common/SeatStateSupport.h"

namespace Vesko::Logic {

bool AConfirmReadyState::Update(GameContext& gameContext) {
  RegisterSeatAction(gameContext,
                     std::make_shared<Action::ActionSetPlayerState_Ready>(m_PlayerId, Players::EPlayerState::Idle),
                     kLogChannel);
  return true;
}

}  // namespace Vesko::Logic
