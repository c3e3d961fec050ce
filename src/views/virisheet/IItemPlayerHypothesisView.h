#pragma once
// One cell of the viri sheet (a row's column of one player) as the
// viri-sheet steps see it; the viri sheet's work fills it in. Header only.

#include "game/state/EViriSheetNote.h"

namespace Vesko::View {

class IItemPlayerHypothesisView {
public:
  virtual ~IItemPlayerHypothesisView() = default;

  virtual void ChangePlayerNotes(Data::EViriSheetNote newNote, bool enable, bool automatic) = 0;
};

}  // namespace Vesko::View
