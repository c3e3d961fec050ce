/*
 * Collects sheet input as pending local actions and hands them over once per tick. The handlers
 * bound by _Bind only append to the list, as they get neither the local record nor the game data;
 * Update gets both and registers the actions through LocalDataSystemLogic. Enter binds the
 * handlers, Exit and the destructor remove them.
 */
#include "game/local/ViriSheetState.h"

#include "game/events/LocalEventDispatchers.h"
#include "game/local/ELocalState.h"
#include "game/local/LocalActionEraseNotesInViriSheet.h"
#include "game/local/LocalActionTakeNoteInViriSheet.h"
#include "game/local/LocalDataSystemLogic.h"

namespace Vesko {

// Covers a state destroyed while still active, with no Exit before it; otherwise the dispatchers
// would keep handlers that point at a dead object.
ViriSheetState::~ViriSheetState() {
  if (m_BoundTo) _Bind(*m_BoundTo, false);
}

int ViriSheetState::GetStateIndex() const { return static_cast<int>(ELocalState::ViriSheet); }

void ViriSheetState::Enter(Events::LocalEventDispatchers& eventDispatchers,
                           Events::EventDispatcherRegistry* /*actionSystemEventDispatchers*/) {
  _Bind(eventDispatchers, false);
  _Bind(eventDispatchers, true);
}

void ViriSheetState::Exit(Events::LocalEventDispatchers& eventDispatchers,
                          Events::EventDispatcherRegistry* /*actionSystemEventDispatchers*/) {
  _Bind(eventDispatchers, false);
}

void ViriSheetState::_Bind(Events::LocalEventDispatchers& eventDispatchers, bool bind) {
  auto& input = eventDispatchers.LocalInputEventDispatchers;
  if (bind) {
    input.ViriSheetManualChangeRequestedDispatcher.Subscribe<&ViriSheetState::_OnManualChangeRequested>(this);
    input.ViriSheetManualNotesErasureRequestedDispatcher.Subscribe<&ViriSheetState::_OnManualNotesErasureRequested>(this);
    input.ViriSheetUndoRequestedDispatcher.Subscribe<&ViriSheetState::_OnUndoRequested>(this);
    input.ViriSheetRedoRequestedDispatcher.Subscribe<&ViriSheetState::_OnRedoRequested>(this);
    // Remembered for the destructor, which gets no dispatchers passed in.
    m_BoundTo = &eventDispatchers;
  } else {
    input.ViriSheetManualChangeRequestedDispatcher.Unsubscribe<&ViriSheetState::_OnManualChangeRequested>(this);
    input.ViriSheetManualNotesErasureRequestedDispatcher.Unsubscribe<&ViriSheetState::_OnManualNotesErasureRequested>(this);
    input.ViriSheetUndoRequestedDispatcher.Unsubscribe<&ViriSheetState::_OnUndoRequested>(this);
    input.ViriSheetRedoRequestedDispatcher.Unsubscribe<&ViriSheetState::_OnRedoRequested>(this);
    m_BoundTo = nullptr;
  }
}

void ViriSheetState::_OnManualChangeRequested(const View::NewViriSheetNote& newNote) {
  m_PendingLocalActions.push_back(std::make_shared<LocalActionTakeNoteInViriSheet>(newNote));
}

void ViriSheetState::_OnManualNotesErasureRequested(const View::ViriSheetEraseManualNotes& toErase) {
  m_PendingLocalActions.push_back(std::make_shared<LocalActionEraseNotesInViriSheet>(toErase));
}

bool ViriSheetState::Update(LocalDataSystemLogic& logic, LocalGameData& localGameData,
                            const Data::GameData& readonlyGameData) {
  // Registration may raise input (a presenter reacting); that waits for the next tick.
  auto pending = std::move(m_PendingLocalActions);
  // A moved-from vector is only guaranteed to be valid, not empty, so it is emptied before new
  // input can be added.
  m_PendingLocalActions.clear();
  // Walks the local list, so a handler that appends to the member during registration cannot
  // invalidate this loop.
  for (auto& action : pending) logic.RegisterLocalAction(localGameData, std::move(action), readonlyGameData);
  return false;
}

}  // namespace Vesko
