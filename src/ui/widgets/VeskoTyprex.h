#pragma once
// The game's text that can say how much room its text needs: the width on
// one line and the height, at the current font size (no auto-sizing, no
// wrapping), margins included.

#include "engine/ui/text/TextLabel.h"

namespace Vesko::UI {

class VeskoTyprex : public Engine::Cloneable<VeskoTyprex, Engine::UI::TextLabel> {
public:
  float CalculateWidthWithAutoSize() const;
  float CalculateHeightWithAutoSize() const;

  std::string_view className() const override { return "VeskoTyprex"; }
};

}  // namespace Vesko::UI
