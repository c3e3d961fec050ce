/*
 * Gets its class body from DispatcherGroup.inc, with two macros defined just before the include to
 * name the dispatcher template and the list file.
 */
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
#define VESKO_DISPATCHER_KIND GameFlowEventDispatcher
#define VESKO_DISPATCHER_LIST "game/events/lists/GameFlowDispatchers.def"
#include "game/events/DispatcherGroup.inc"
};

}  // namespace Vesko::Events::GameFlow
