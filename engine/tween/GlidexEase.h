#pragma once
// The curves a tween can follow: each maps the tween's ratio t (0..1) to the
// ratio it applies, exactly 0 at 0 and exactly 1 at 1. The back curves
// overshoot (ease-in-back dips below 0 first, ease-out-back passes 1 before
// settling), so the value they drive leaves its range for a moment.

#include <functional>

namespace Engine::Tween {

enum class EGlidexEase {
  Linear,
  EaseInQuad,
  EaseOutQuad,
  EaseInOutQuad,
  EaseInCubic,
  EaseOutCubic,
  EaseInOutCubic,
  EaseInQuart,
  EaseOutQuart,
  EaseInQuint,
  EaseOutQuint,
  EaseInSine,
  EaseOutSine,
  EaseInOutSine,
  EaseInCirc,
  EaseOutCirc,
  EaseInBack,
  EaseOutBack,
};

// A curve given by the caller (the game's own easing kinds).
using GlidexEaseFunction = std::function<float(float)>;

float EvaluateEase(EGlidexEase ease, float t);

}  // namespace Engine::Tween
