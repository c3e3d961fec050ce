/*
 * Maps a ratio to a factor through stateless easing formulas. Over 0 to 1 the In shapes start
 * slowly, the Out shapes are the same curves turned around as 1 - In(1 - t), and the InOut shapes
 * join a half-size copy of each at 0.5. The Inverse shapes subtract these results from 1. Nothing
 * is clamped, so a ratio outside 0 to 1 goes through the same formulas.
 */
#include "game/ai/UtilityCurve.h"

#include <math.h>

#include <cmath>

namespace Vesko::AI {

namespace {
// The single-precision power, never promoted to double.
float PowF(float base, float exponent) { return ::powf(base, exponent); }
}  // namespace

float UtilityCurve::Inverse(float t) { return 1.0f - t; }

// Not constant over its input: from 0 to 1 it is a step, 0 up to and including 0.5 and 1 above it.
float UtilityCurve::Constant(float t) {
  // Halves to the even integer. nearbyint rounds exactly under the default
  // rounding mode; floor(t + 0.5f) would not: the sum itself rounds, so just
  // below one half it gives 1.
  return std::nearbyint(t);
}

float UtilityCurve::Linear(float t) { return t; }
float UtilityCurve::QuadraticIn(float t) { return t * t; }
float UtilityCurve::QuadraticOut(float t) { return 1.0f - PowF(1.0f - t, 2.0f); }
float UtilityCurve::QuadraticInOut(float t) {
  // The halves meet at 0.5: 0.25 gives 0.125 and 0.75 gives 0.875.
  return t < 0.5f ? 2.0f * t * t : 1.0f - PowF(2.0f - 2.0f * t, 2.0f) / 2.0f;
}
float UtilityCurve::CubicIn(float t) { return t * t * t; }
float UtilityCurve::CubicOut(float t) { return 1.0f - PowF(1.0f - t, 3.0f); }
float UtilityCurve::CubicInOut(float t) {
  // The leading factor doubles with each higher power so that the first half still ends at 0.5: 4
  // * 0.125 here, 8 * 0.0625 for the quartic, 16 * 0.03125 for the quintic.
  return t < 0.5f ? 4.0f * t * t * t : 1.0f - PowF(2.0f - 2.0f * t, 3.0f) / 2.0f;
}
float UtilityCurve::QuarticIn(float t) { return t * t * t * t; }
float UtilityCurve::QuarticOut(float t) { return 1.0f - PowF(1.0f - t, 4.0f); }
float UtilityCurve::QuarticInOut(float t) {
  return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - PowF(2.0f - 2.0f * t, 4.0f) / 2.0f;
}
float UtilityCurve::QuinticIn(float t) { return t * t * t * t * t; }
float UtilityCurve::QuinticOut(float t) { return 1.0f - PowF(1.0f - t, 5.0f); }
float UtilityCurve::QuinticInOut(float t) {
  return t < 0.5f ? 16.0f * t * t * t * t * t : 1.0f - PowF(2.0f - 2.0f * t, 5.0f) / 2.0f;
}
// The power alone would give 2^-10, about 0.001, at 0, so that end is set exactly; ExponentialOut
// does the same at 1.
float UtilityCurve::ExponentialIn(float t) { return t == 0.0f ? 0.0f : PowF(2.0f, 10.0f * t - 10.0f); }
float UtilityCurve::ExponentialOut(float t) { return t == 1.0f ? 1.0f : 1.0f - PowF(2.0f, -10.0f * t); }
float UtilityCurve::ExponentialInOut(float t) {
  if (t == 0.0f) return 0.0f;
  if (t == 1.0f) return 1.0f;
  return t < 0.5f ? PowF(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - PowF(2.0f, 10.0f - 20.0f * t)) / 2.0f;
}

// Each of these calls its forward shape, so a change there, exact end values included, carries
// over.
float UtilityCurve::InverseLinear(float t) { return 1.0f - Linear(t); }
float UtilityCurve::InverseQuadraticIn(float t) { return 1.0f - QuadraticIn(t); }
float UtilityCurve::InverseQuadraticOut(float t) { return 1.0f - QuadraticOut(t); }
float UtilityCurve::InverseQuadraticInOut(float t) { return 1.0f - QuadraticInOut(t); }
float UtilityCurve::InverseCubicIn(float t) { return 1.0f - CubicIn(t); }
float UtilityCurve::InverseCubicOut(float t) { return 1.0f - CubicOut(t); }
float UtilityCurve::InverseCubicInOut(float t) { return 1.0f - CubicInOut(t); }
float UtilityCurve::InverseQuarticIn(float t) { return 1.0f - QuarticIn(t); }
float UtilityCurve::InverseQuarticOut(float t) { return 1.0f - QuarticOut(t); }
float UtilityCurve::InverseQuarticInOut(float t) { return 1.0f - QuarticInOut(t); }
float UtilityCurve::InverseQuinticIn(float t) { return 1.0f - QuinticIn(t); }
float UtilityCurve::InverseQuinticOut(float t) { return 1.0f - QuinticOut(t); }
float UtilityCurve::InverseQuinticInOut(float t) { return 1.0f - QuinticInOut(t); }
float UtilityCurve::InverseExponentialIn(float t) { return 1.0f - ExponentialIn(t); }
float UtilityCurve::InverseExponentialOut(float t) { return 1.0f - ExponentialOut(t); }
float UtilityCurve::InverseExponentialInOut(float t) { return 1.0f - ExponentialInOut(t); }

}  // namespace Vesko::AI
