#pragma once
// The tool a viri-sheet toolbar button carries: what it does and, for a
// note tool, the note it writes. Numbered note n (1 to 7) is the single bit
// 7 + n (256 for 1 up to 16384 for 7); Numbers (7) stands for the numbered
// notes as a group (the button that opens the numbers sub-menu).

#include <bit>
#include <cstdint>

#include "game/state/EViriSheetActionType.h"
#include "game/state/EViriSheetNote.h"

namespace Vesko::View {

class ViriSheetChangeManualAction {
public:
  ViriSheetChangeManualAction() = default;
  ViriSheetChangeManualAction(EViriSheetActionType actionType, Data::EViriSheetNote noteToApply)
      : ActionType(actionType), NoteToApply(noteToApply) {}

  // A note tool writing a numbered note.
  bool IsNumberNote() const {
    return ActionType == EViriSheetActionType::NoteChange && Data::ToBits(NoteToApply) > 127u;
  }
  // The number of a numbered note (0 for 128), -1 for anything that is not
  // a single bit from 128 upwards.
  int GetNumber() const {
    const std::uint32_t v = Data::ToBits(NoteToApply) >> 7;
    if (v == 0 || !std::has_single_bit(v)) return -1;
    return std::countr_zero(v);
  }

  EViriSheetActionType ActionType = EViriSheetActionType::NoteChange;
  Data::EViriSheetNote NoteToApply = Data::EViriSheetNote::None;
};

}  // namespace Vesko::View
