#pragma once
// The turn-status banner; the HUD views' work fills in the view itself.

#include "game/events/payloads/ETurnBannerPosition.h"

namespace Vesko::View {

class TurnStatusBannerView {
public:
  using EPosition = ETurnBannerPosition;
};

}  // namespace Vesko::View
