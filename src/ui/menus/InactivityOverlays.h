#pragma once
// The two overlays an idle online player sees: the countdown before the
// computer takes the seat, and the notice that it has.

#include "ui/menus/Menu.h"

namespace Vesko::UI::MenuSystem {

class InactivityWarningOverlay : public Menu {
public:
  static constexpr const char* kMenuName = "InactivityWarningOverlay";
  // Whole seconds left before the takeover.
  virtual void SetCountdownValue(int seconds) = 0;
};

class InactivityReplacedOverlay : public Menu {
public:
  static constexpr const char* kMenuName = "InactivityReplacedOverlay";
};

}  // namespace Vesko::UI::MenuSystem
