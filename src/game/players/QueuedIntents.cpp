/*
 * Drains a seat state's queued actions into the game logic.
 */
#include "game/players/QueuedIntents.h"

#include "game/actions/BaseAction.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"

namespace Vesko::Logic {

void RegisterQueuedIntents(GameContext& gameContext, IntentQueue& intents) {
  GameLogic* gameLogic = gameContext.GetGameLogic();
  while (!intents.empty()) {
    // Taken off the queue before it is registered, since registering can run the action at once.
    auto action = std::move(intents.front());
    intents.pop_front();
    // Without a game logic the action is dropped, and the queue still ends empty.
    if (gameLogic) gameLogic->RegisterAction(gameContext, std::move(action), true);
  }
}

}  // namespace Vesko::Logic
