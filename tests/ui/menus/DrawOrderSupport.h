#pragma once
// What the menu manager's canvas drew in the last frame, as text: each menu
// whose graphics were drawn, in draw order, as "<label>@<alpha>" (alpha
// rounded to 0 or 1), one entry for a run of graphics of the same menu at
// the same alpha; with markFocus a "*" after the focused menu. A menu is
// labelled by its trace label (TraceMenu) or its class; graphics outside a
// menu by "?".

#include <string>

#include "ui/menus/MenuManager.h"

namespace MenuTesting {

std::string DrawOrder(const Vesko::UI::MenuSystem::MenuManager& manager, bool markFocus = false);

}  // namespace MenuTesting
