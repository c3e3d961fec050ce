#pragma once
// What a viri-sheet tool does.

namespace Vesko::View {

enum class EViriSheetActionType : int { None = -1, NoteChange = 0, Submenu = 1, Eraser = 2, Undo = 3, Redo = 4 };

}  // namespace Vesko::View
