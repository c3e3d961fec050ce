#pragma once
// The notes system's state while the sheet takes notes: its handlers on the
// device's input dispatchers turn each note change and erase request into a
// local action, registered on the next tick in arrival order. Undo and redo
// requests are heard and do nothing (the notes have no undo).

#include <memory>
#include <vector>

#include "game/events/payloads/NewViriSheetNote.h"
#include "game/events/payloads/ViriSheetEraseManualNotes.h"
#include "game/local/LocalState.h"

namespace Vesko {

class LocalAction;

class ViriSheetState : public LocalState {
public:
  ViriSheetState() = default;
  ~ViriSheetState() override;
  ViriSheetState(const ViriSheetState&) = delete;
  ViriSheetState& operator=(const ViriSheetState&) = delete;

  int GetStateIndex() const override;
  // Binding first removes the handlers, so entering twice binds once.
  void Enter(Events::LocalEventDispatchers& eventDispatchers,
             Events::EventDispatcherRegistry* actionSystemEventDispatchers) override;
  // Registers the pending actions in order and clears the list.
  bool Update(LocalDataSystemLogic& logic, LocalGameData& localGameData,
              const Data::GameData& readonlyGameData) override;
  void Exit(Events::LocalEventDispatchers& eventDispatchers,
            Events::EventDispatcherRegistry* actionSystemEventDispatchers) override;

  // Input heard but not registered yet (kept across an exit).
  int PendingCount() const { return static_cast<int>(m_PendingLocalActions.size()); }

private:
  void _Bind(Events::LocalEventDispatchers& eventDispatchers, bool bind);
  void _OnManualChangeRequested(const View::NewViriSheetNote& newNote);
  void _OnManualNotesErasureRequested(const View::ViriSheetEraseManualNotes& toErase);
  void _OnUndoRequested() {}
  void _OnRedoRequested() {}

  std::vector<std::shared_ptr<LocalAction>> m_PendingLocalActions;
  // Where the handlers are bound, so the state never outlives a binding.
  Events::LocalEventDispatchers* m_BoundTo = nullptr;
};

}  // namespace Vesko
