#pragma once
// Shaping curves the estimators and evaluators use to turn a ratio into a
// factor. All single precision and allocation-free: they run for every hand
// and card at every analysis. The in-out shapes switch formulas at 0.5.

#include <functional>

namespace Vesko::AI {

// What a component keeps to hold one curve.
using UtilityConversionCurve = std::function<float(float)>;

class UtilityCurve {
public:
  static float Inverse(float t);
  // Rounds half to even (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
  static float Constant(float t);
  static float Linear(float t);
  static float QuadraticIn(float t);
  static float QuadraticOut(float t);
  static float QuadraticInOut(float t);
  static float CubicIn(float t);
  static float CubicOut(float t);
  static float CubicInOut(float t);
  static float QuarticIn(float t);
  static float QuarticOut(float t);
  static float QuarticInOut(float t);
  static float QuinticIn(float t);
  static float QuinticOut(float t);
  static float QuinticInOut(float t);
  static float ExponentialIn(float t);
  static float ExponentialOut(float t);
  static float ExponentialInOut(float t);

  // 1 minus the shape of the same name.
  static float InverseLinear(float t);
  static float InverseQuadraticIn(float t);
  static float InverseQuadraticOut(float t);
  static float InverseQuadraticInOut(float t);
  static float InverseCubicIn(float t);
  static float InverseCubicOut(float t);
  static float InverseCubicInOut(float t);
  static float InverseQuarticIn(float t);
  static float InverseQuarticOut(float t);
  static float InverseQuarticInOut(float t);
  static float InverseQuinticIn(float t);
  static float InverseQuinticOut(float t);
  static float InverseQuinticInOut(float t);
  static float InverseExponentialIn(float t);
  static float InverseExponentialOut(float t);
  static float InverseExponentialInOut(float t);
};

}  // namespace Vesko::AI
