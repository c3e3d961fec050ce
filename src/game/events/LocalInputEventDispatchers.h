#pragma once
// The notes system's input group: the viri-sheet input of this device, kept
// apart from the match registry (its ViriSheetModeChangeDispatcher is not
// the match's one of the same name).

#include <string>

#include "game/content/Card.h"
#include "game/events/InputEventDispatcher.h"
#include "game/state/GameCardId.h"
#include "game/events/payloads/EViriSheetMode.h"
#include "game/events/payloads/NewViriSheetNote.h"
#include "game/events/payloads/ViriSheetEraseManualNotes.h"

namespace Vesko::Events::Input {

class LocalInputEventDispatchers {
public:
  // A note tool applied to a cell, or a row header tapped.
  InputEventDispatcher<View::NewViriSheetNote> ViriSheetManualChangeRequestedDispatcher;
  InputEventDispatcher<View::ViriSheetEraseManualNotes> ViriSheetManualNotesErasureRequestedDispatcher;
  // New mode, change at once without animation: a sheet changed its own mode.
  InputEventDispatcher<View::EViriSheetMode, bool> ViriSheetModeChangeDispatcher;
  InputEventDispatcher<> ViriSheetUndoRequestedDispatcher;
  InputEventDispatcher<> ViriSheetRedoRequestedDispatcher;
  // Player id.
  InputEventDispatcher<std::string> ShowPlayerHandDispatcher;
  InputEventDispatcher<std::string> ClosePlayerHandDispatcher;
  // Category, the card picked in it.
  InputEventDispatcher<DataStore::ECardCategory, Data::GameCardId> SuggestionCardSelectedDispatcher;
  // Category being previewed.
  InputEventDispatcher<DataStore::ECardCategory> SuggestionCategorySelectedDispatcher;
};

}  // namespace Vesko::Events::Input
