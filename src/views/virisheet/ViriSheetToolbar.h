#pragma once
// The viri sheet's tool bar (note tools, mode and hand buttons). Its buttons
// and their layout per control scheme are built by the viri sheet's work;
// here it is the navigable provider over them. While it owns gamepad
// navigation no BaseNavigableProvider takes it over: its exact type is
// registered with NavigationKeepingTypes when one is made (a subclass does
// not count).

#include "ui/navigation/BaseNavigableProvider.h"

namespace Vesko::View {

class ViriSheetToolbar : public Engine::Cloneable<ViriSheetToolbar, UI::Input::BaseNavigableProvider> {
public:
  ViriSheetToolbar();
};

}  // namespace Vesko::View
