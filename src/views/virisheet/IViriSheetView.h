#pragma once
// The viri sheet's view as the viri-sheet steps see it; the viri sheet's
// work fills it in. Header only: the presentation steps hold it without
// linking the views.

#include <string>

#include "game/events/payloads/EViriSheetMode.h"

namespace Vesko::View {

class IViriSheetView {
public:
  virtual ~IViriSheetView() = default;

  virtual void Setup(const std::string& viriSheetOwnerId, bool isLoadGame, bool fullSetup) = 0;
  virtual void FEEDBACK_SetMode(EViriSheetMode mode) = 0;
  virtual void ActivateOverlay() = 0;
  // Whether the sheet animates while the game is being set up.
  virtual void SetAllowAnimationDuringGameSetup(bool allow) = 0;
};

}  // namespace Vesko::View
