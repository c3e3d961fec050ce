#pragma once
// The viri sheet's grid lines as the viri-sheet steps see them; the viri
// sheet's work fills it in. Header only.

#include "game/events/payloads/EViriSheetMode.h"

namespace Vesko::View {

class IGridView {
public:
  virtual ~IGridView() = default;

  // Places the grid lines between the two modes' layouts at progress t (the
  // view clamps t as it needs).
  virtual void FEEDBACK_TransitionGridLineBetweenModes(EViriSheetMode oldMode, EViriSheetMode newMode, float t) = 0;
};

}  // namespace Vesko::View
