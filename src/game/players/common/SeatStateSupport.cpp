/*
 * Passes a seat's action on to the match's game logic, taking ownership of the pointer. Without a
 * logic it logs the action's text, or "null" for an empty pointer.
 */
#include "game/players/common/SeatStateSupport.h"

#include <string>

#include "core/logging/M.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"

namespace Vesko::Logic {

void RegisterSeatAction(GameContext& gameContext, Action::BaseAction::Ptr action, const char* channel) {
  GameLogic* logic = gameContext.GetGameLogic();
  if (!logic) {
    QztLogger::M::LogError(channel, "No game logic to register " + std::string(action ? action->ToString() : "null"));
    return;
  }
  logic->RegisterAction(gameContext, std::move(action), true);
}

}  // namespace Vesko::Logic
