/*
 * Evaluates the curves as plain polynomials, plus a decaying sine for the elastic one; the
 * polynomial Out forms run their In shape backwards from the end.
 */
#include "game/utils/Interpolation.h"

#include <cmath>

namespace Vesko::Utils {

namespace {
// The usual overshoot of the Back curves and its successor.
constexpr float kBack = 1.70158f;
// Must stay kBack + 1: at t = 1 EaseInBack is the difference of the two, which has to be 1.
constexpr float kBackPlusOne = 2.70158f;
// 2 pi / 3: the phase of the elastic swing.
constexpr float kElasticPhase = 2.0943952f;
}  // namespace

float Interpolation::_Flip(float t) { return 1.0f - t; }

float Interpolation::EaseIn(float t) { return t * t; }
float Interpolation::EaseInCubic(float t) { return t * t * t; }
float Interpolation::EaseInQuart(float t) { return t * t * t * t; }
float Interpolation::EaseInQuint(float t) { return t * t * t * t * t; }

// Dips below 0 before rising: t = 0.5 gives 0.338 - 0.425, about -0.088.
float Interpolation::EaseInBack(float t) { return kBackPlusOne * t * t * t - kBack * t * t; }

float Interpolation::EaseOut(float t) {
  const float u = 1.0f - t;
  return 1.0f - u * u;
}
float Interpolation::EaseOutCubic(float t) {
  const float u = 1.0f - t;
  return 1.0f - u * u * u;
}
float Interpolation::EaseOutQuart(float t) {
  const float u = 1.0f - t;
  return 1.0f - u * u * u * u;
}
float Interpolation::EaseOutQuint(float t) {
  const float u = 1.0f - t;
  return 1.0f - u * u * u * u * u;
}

float Interpolation::EaseOutBack(float t) {
  const float u = t - 1.0f;
  return 1.0f + kBackPlusOne * u * u * u + kBack * u * u;
}

float Interpolation::EaseOutElastic(float t) {
  // Keeps the ends exact: at t = 1 the formula leaves 2^-10 times a sine of 0.5, so it would end
  // near 1.0005.
  if (t == 0.0f) return 0.0f;
  if (t == 1.0f) return 1.0f;
  return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * kElasticPhase) + 1.0f;
}

}  // namespace Vesko::Utils
