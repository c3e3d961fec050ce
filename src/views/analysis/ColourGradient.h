#pragma once
// A colour ramp of keys over 0..1, read at a position: the analysis views
// colour numbers and response indicators by where they fall on one.

#include <algorithm>
#include <vector>

#include "engine/math/Color.h"

namespace Vesko::View::Analysis {

struct ColourGradient {
  struct Key {
    float Time = 0.0f;
    Engine::Color Colour;
  };
  // In rising time order.
  std::vector<Key> Keys;

  // Clamped to the first and last key; white with no keys.
  Engine::Color Evaluate(float time) const {
    if (Keys.empty()) return Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    if (time <= Keys.front().Time) return Keys.front().Colour;
    for (std::size_t i = 1; i < Keys.size(); ++i) {
      const Key& a = Keys[i - 1];
      const Key& b = Keys[i];
      if (time <= b.Time) {
        const float span = b.Time - a.Time;
        return span <= 0.0f ? b.Colour : Engine::Color::Lerp(a.Colour, b.Colour, (time - a.Time) / span);
      }
    }
    return Keys.back().Colour;
  }
};

}  // namespace Vesko::View::Analysis
