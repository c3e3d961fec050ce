#pragma once
// A note asked for on the viri sheet by a press: the column's player (or
// "Envelope"), the note and the row's card index.

#include <string>

#include "game/state/EViriSheetNote.h"

namespace Vesko::View {

struct ViriSheetItemHypothesisChange {
  std::string PlayerItCorrespondsTo;
  Data::EViriSheetNote NewNote = Data::EViriSheetNote::None;
  int CardIndex = -1;
};

}  // namespace Vesko::View
