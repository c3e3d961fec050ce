#pragma once
// One note change asked for or shown on a viri-sheet cell; the notes
// system's work gives it its uses.

#include <string>

#include "game/state/EViriSheetNote.h"

namespace Vesko::View {

struct NewViriSheetNote {
  std::string PlayerId;  // the column's player, or "Envelope"
  int CardIndex = 0;
  Data::EViriSheetNote Note{};
  bool Enable = false;
  bool Automatic = false;
};

}  // namespace Vesko::View
