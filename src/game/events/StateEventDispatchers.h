#pragma once
// The match's state group: a human seat state raises its dispatcher with
// (player id, true) when entered and (player id, false) when left, so that
// the views of that input show or hide themselves for that player.

#include <string>

#include "game/events/StateEventDispatcher.h"

namespace Vesko::Events::State {

class StateEventDispatchers {
public:
#define VESKO_DISPATCHER_KIND StateEventDispatcher
#define VESKO_DISPATCHER_LIST "game/events/lists/StateDispatchers.def"
#include "game/events/DispatcherGroup.inc"
};

}  // namespace Vesko::Events::State
