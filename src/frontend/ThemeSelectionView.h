#pragma once
// The theme list of the front end; the front end's work fills in the view
// itself and the JSON of its remote event (wire code 3).

#include "game/events/payloads/ThemeScrollEvent.h"

namespace Vesko {

class ThemeSelectionView {
public:
  // The theme list's scroll position mirrored from a companion phone.
  using RemoteEvent = ThemeScrollEvent;
};

}  // namespace Vesko
