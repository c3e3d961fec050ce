#pragma once
// The match's input group: a player's input from the views and menus to the
// seat states (and a few views). Every field is its own dispatcher, made
// empty with the group and never replaced.

#include <memory>
#include <string>
#include <vector>

#include "game/content/ECardCategory.h"
#include "game/events/InputEventDispatcher.h"
#include "game/events/payloads/EViriSheetMode.h"
#include "game/events/payloads/ThemeScrollEvent.h"
#include "game/state/EGameMode.h"
#include "game/state/EGameSetupStep.h"
#include "game/state/GameCardId.h"
#include "game/state/GameCardSet.h"
#include "game/utils/Coord.h"

namespace Vesko::Data {
class PlayerCustomisationData;
}

namespace Vesko::Events::Input {

class InputEventDispatchers {
public:
#define VESKO_DISPATCHER_KIND InputEventDispatcher
#define VESKO_DISPATCHER_LIST "game/events/lists/InputDispatchers.def"
#include "game/events/DispatcherGroup.inc"
};

}  // namespace Vesko::Events::Input
