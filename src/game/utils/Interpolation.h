#pragma once
// Easing curves for animations: each maps progress t (normally 0..1) to eased
// progress with f(0) = 0 and f(1) = 1. Single precision, no clamping, no
// state; values outside 0..1 are extrapolated by the same formulas.

namespace Vesko::Utils {

class Interpolation {
public:
  static float EaseIn(float t);
  static float EaseInCubic(float t);
  static float EaseInQuart(float t);
  static float EaseInQuint(float t);
  static float EaseInBack(float t);
  static float EaseOut(float t);
  static float EaseOutCubic(float t);
  static float EaseOutQuart(float t);
  static float EaseOutQuint(float t);
  static float EaseOutBack(float t);
  static float EaseOutElastic(float t);

  // The point at t on the quadratic Bezier curve p0, p1, p2, in de Casteljau
  // form. V is any 3D vector with component-wise + and scaling by a float.
  template <class V>
  static V QuadBezier(const V& p0, const V& p1, const V& p2, float t) {
    const float s = 1.0f - t;
    const V a = p1 * t + p0 * s;
    const V b = p2 * t + p1 * s;
    return a * s + b * t;
  }

private:
  static float _Flip(float t);
  // Tests reach the private helpers through InterpolationTestSeam, which
  // only they define.
  friend struct InterpolationTestSeam;
};

}  // namespace Vesko::Utils
