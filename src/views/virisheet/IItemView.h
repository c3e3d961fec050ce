#pragma once
// One card row of the viri sheet as the viri-sheet steps see it; the viri
// sheet's work fills it in. Header only.

#include <string>

#include "game/state/EViriSheetNote.h"

namespace Vesko::View {

class IItemView {
public:
  virtual ~IItemView() = default;

  virtual void ChangePlayerNotes(const std::string& playerId, Data::EViriSheetNote newNote, bool enable,
                                 bool automatic) = 0;
  virtual void FEEDBACK_SetPortraitSize(float newWidth) = 0;
};

}  // namespace Vesko::View
