/*
 * Maps a tween's ratio to the eased ratio with closed formulas and no state. The polynomial curves
 * share In, Out and InOut, which differ only in their power, while the sine, circle and back
 * curves are written out in the switch.
 */
#include "engine/tween/GlidexEase.h"

#include <cmath>
#include <numbers>

namespace Engine::Tween {

namespace {

constexpr float kBack = 1.70158f;
constexpr float kHalfPi = std::numbers::pi_v<float> / 2.0f;

float Power(float t, int n) {
  float r = 1.0f;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

float In(float t, int n) { return Power(t, n); }
float Out(float t, int n) { return 1.0f - Power(1.0f - t, n); }
// The halves meet at 0.5. With n = 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t = 0.75 gives 1 -
// 0.25 / 2 = 0.875.
float InOut(float t, int n) {
  return t < 0.5f ? Power(2.0f, n - 1) * Power(t, n) : 1.0f - Power(-2.0f * t + 2.0f, n) / 2.0f;
}

}  // namespace

float EvaluateEase(EGlidexEase ease, float t) {
  // The ends are exact whatever the rounding inside a curve, so a tween
  // always lands on its target.
  if (t == 0.0f) return 0.0f;
  if (t == 1.0f) return 1.0f;
  switch (ease) {
    case EGlidexEase::Linear: return t;
    case EGlidexEase::EaseInQuad: return In(t, 2);
    case EGlidexEase::EaseOutQuad: return Out(t, 2);
    case EGlidexEase::EaseInOutQuad: return InOut(t, 2);
    case EGlidexEase::EaseInCubic: return In(t, 3);
    case EGlidexEase::EaseOutCubic: return Out(t, 3);
    case EGlidexEase::EaseInOutCubic: return InOut(t, 3);
    case EGlidexEase::EaseInQuart: return In(t, 4);
    case EGlidexEase::EaseOutQuart: return Out(t, 4);
    case EGlidexEase::EaseInQuint: return In(t, 5);
    case EGlidexEase::EaseOutQuint: return Out(t, 5);
    case EGlidexEase::EaseInSine: return 1.0f - std::cos(t * kHalfPi);
    case EGlidexEase::EaseOutSine: return std::sin(t * kHalfPi);
    case EGlidexEase::EaseInOutSine: return -(std::cos(std::numbers::pi_v<float> * t) - 1.0f) / 2.0f;
    // The fmax keeps the root's argument from going negative when t lies outside 0..1.
    case EGlidexEase::EaseInCirc: return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t));
    case EGlidexEase::EaseOutCirc: return std::sqrt(std::fmax(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
    // Dips below zero on the way: t = 0.5 gives about -0.088.
    case EGlidexEase::EaseInBack: return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case EGlidexEase::EaseOutBack: {
      // With u = t - 1 this is the ease-in-back curve mirrored, 1 - EaseInBack(1 - t).
      const float u = t - 1.0f;
      return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
  }
  return t;
}

}  // namespace Engine::Tween
