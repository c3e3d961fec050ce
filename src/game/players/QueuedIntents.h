#pragma once
// Lobby seat states queue the actions their handlers (or their own timers)
// build and register them, oldest first, at their next logic pass.

#include <deque>
#include <memory>

namespace Vesko::Action {
class BaseAction;
}

namespace Vesko::Logic {

class GameContext;

using IntentQueue = std::deque<std::shared_ptr<Action::BaseAction>>;

// Registers every queued action as originated here (replicated), oldest
// first, and leaves the queue empty.
void RegisterQueuedIntents(GameContext& gameContext, IntentQueue& intents);

}  // namespace Vesko::Logic
