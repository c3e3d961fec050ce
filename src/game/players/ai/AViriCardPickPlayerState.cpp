/*
 * Lets a computer seat choose who must respond to a viri card: _Act asks the seat's picker for a
 * player id and registers the respond state for that player.
 */
#include "game/players/ai/AViriCardPickPlayerState.h"

#include <memory>

#include "core/logging/M.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/ai/components/AIDecisionComponents.h"
#include "game/players/ai/AIStateSupport.h"
#include "game/players/common/SeatStateSupport.h"
#include "game/state/PlayerData.h"

using QztLogger::M;

namespace Vesko::Logic {

void AViriCardPickPlayerState::_Act(GameContext& gameContext) {
  auto seat = AIStates::GetSeat(gameContext, m_PlayerId, kLogChannel);
  AI::AIViriSheet* sheet = seat ? AIStates::GetViriSheet(*seat, kLogChannel) : nullptr;
  if (!sheet) return;
  Utils::SeededRandom rng = AIStates::MakeEngineSeededRandom();
  const std::string chosen = AIStates::GetSeatComponents(gameContext, m_PlayerId).ViriCardPicker->PickPlayer(rng, *sheet);
  if (chosen.empty()) {
    M::LogError(kLogChannel, "player " + m_PlayerId + ": the picker chose no player");
    return;
  }
  // The action is built for the chosen player, not for this seat. kAnyCard leaves the card open,
  // so a chosen computer seat falls through to its own picker in AViriCardRespond.
  RegisterSeatAction(gameContext,
                     std::make_shared<Action::ActionSetPlayerState_ViriCardRespond>(
                         chosen, Action::ActionSetPlayerState_ViriCardRespond::kAnyCard),
                     kLogChannel);
}

}  // namespace Vesko::Logic
