#pragma once
// The header of a viri-sheet row (the envelope's column) as the viri-sheet
// steps see it; the viri sheet's work fills it in. Header only.

#include "game/state/EViriSheetNote.h"

namespace Vesko::View {

class IViriSheetRowHeader {
public:
  virtual ~IViriSheetRowHeader() = default;

  virtual void ChangeDisplayedNotes(Data::EViriSheetNote newNote, bool automatic) = 0;
  virtual void DisableTickNote() = 0;
};

}  // namespace Vesko::View
