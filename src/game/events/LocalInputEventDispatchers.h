#pragma once
// The notes system's input group: the viri-sheet input of this device, kept
// apart from the match registry (its ViriSheetModeChangeDispatcher is not
// the match's one of the same name).

#include <string>

#include "game/content/ECardCategory.h"
#include "game/events/InputEventDispatcher.h"
#include "game/events/payloads/EViriSheetMode.h"
#include "game/events/payloads/NewViriSheetNote.h"
#include "game/events/payloads/ViriSheetEraseManualNotes.h"
#include "game/state/GameCardId.h"

namespace Vesko::Events::Input {

class LocalInputEventDispatchers {
public:
#define VESKO_DISPATCHER_KIND InputEventDispatcher
#define VESKO_DISPATCHER_LIST "game/events/lists/LocalInputDispatchers.def"
#include "game/events/DispatcherGroup.inc"
};

}  // namespace Vesko::Events::Input
