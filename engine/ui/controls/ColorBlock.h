#pragma once
// The tint of a selectable in each state, for the colour-tint transition.

#include "engine/math/Color.h"

namespace Engine::UI {

struct ColorBlock {
  Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
  Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
  Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
  Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
  // Every state colour is multiplied by this (1 to 5).
  float colorMultiplier = 1.0f;
  // Seconds of the cross-fade between states.
  float fadeDuration = 0.1f;

  static ColorBlock defaultColorBlock() { return ColorBlock{}; }

  friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

}  // namespace Engine::UI
