#pragma once
// How well coloured text reads: the relative luminance and contrast ratio
// of two colours (sRGB, as screens show them; 4.5 : 1 is the usual floor
// for text), and the halo that makes a coloured word legible on any plate:
// ivory round dark colours, ink round light ones.

#include <string>

#include "engine/math/Color.h"

namespace Vesko::Utils {

class TextContrast {
public:
  static constexpr float kLegibleRatio = 4.5f;
  static constexpr Engine::Color kIvoryHalo{1.0f, 0.98f, 0.94f, 1.0f};
  static constexpr Engine::Color kInkHalo{0.07f, 0.04f, 0.045f, 1.0f};

  // 0 (black) to 1 (white); alpha is ignored.
  static float RelativeLuminance(const Engine::Color& colour);
  // 1 (the same) to 21 (black on white), whichever is the lighter.
  static float ContrastRatio(const Engine::Color& a, const Engine::Color& b);
  // The halo of the two that stands further from the text's colour.
  static Engine::Color HaloFor(const Engine::Color& text);
  // The rich text with each <color=#RRGGBB[AA]> span ringed by the halo for
  // its colour (an outline tag round the span); the rest as it was.
  static std::string OutlineColourSpans(const std::string& richText);
};

}  // namespace Vesko::Utils
