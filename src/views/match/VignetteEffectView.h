#pragma once
// The darkened screen edges; the HUD views' work fills in the view itself.

namespace Vesko::View {

class VignetteEffectView {
public:
  enum class EEdge { None = 0, Top = 1, Bottom = 2 };
};

}  // namespace Vesko::View
