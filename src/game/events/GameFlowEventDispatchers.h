#pragma once
// The match's game-flow group.

#include "game/events/GameFlowEventDispatcher.h"

namespace Vesko::Action {
class BaseAction;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::Events::GameFlow {

class GameFlowEventDispatchers {
public:
  // Match context, the action just registered in the board phase, and
  // whether it was made here and sent to the room (replicate).
  GameFlowEventDispatcher<Logic::GameContext*, Action::BaseAction*, bool> OnActionExecuted;
};

}  // namespace Vesko::Events::GameFlow
