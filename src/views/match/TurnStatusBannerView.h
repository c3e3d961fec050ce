#pragma once
// The turn-status banner; the HUD views' work fills in the view itself.

namespace Vesko::View {

class TurnStatusBannerView {
public:
  enum class EPosition { Bottom = 0, Middle = 1, Top = 2, MiddleTop = 3 };
};

}  // namespace Vesko::View
