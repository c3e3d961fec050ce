#pragma once
// The darkened screen edges; the HUD views' work fills in the view itself.

#include "game/events/payloads/EVignetteEdge.h"

namespace Vesko::View {

class VignetteEffectView {
public:
  using EEdge = EVignetteEdge;
};

}  // namespace Vesko::View
