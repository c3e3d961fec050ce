#pragma once
// The eraser's request on one viri-sheet cell; the notes system's work gives it its uses.

#include <string>

namespace Vesko::View {

struct ViriSheetEraseManualNotes {
  std::string PlayerToEraseNotesAbout;
  int CardIndex = 0;
};

}  // namespace Vesko::View
