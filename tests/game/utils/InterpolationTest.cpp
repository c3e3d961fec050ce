/*
 * Checks easing curves that map progress from 0 to 1 onto a value from 0 to 1, and a quadratic
 * Bezier helper. End points are compared exactly through a shared table of curves, while inner
 * points use worked values. The elastic curve is also sampled over whole periods, because its
 * shrinking swing cannot be seen at a single point.
 */
#include "game/utils/Interpolation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Vesko::Utils {

// Gives the value table access to _Flip, which computes 1 - t.
struct InterpolationTestSeam {
  static float Flip(float t) { return Interpolation::_Flip(t); }
};

namespace {

using Curve = float (*)(float);

struct Named {
  const char* name;
  Curve f;
};

// The table is built on the first call and then shared. A curve has to be added here by hand to
// get the end point check.
const std::vector<Named>& AllCurves() {
  static const std::vector<Named> curves = {
      {"EaseIn", &Interpolation::EaseIn},           {"EaseInCubic", &Interpolation::EaseInCubic},
      {"EaseInQuart", &Interpolation::EaseInQuart}, {"EaseInQuint", &Interpolation::EaseInQuint},
      {"EaseInBack", &Interpolation::EaseInBack},   {"EaseOut", &Interpolation::EaseOut},
      {"EaseOutCubic", &Interpolation::EaseOutCubic}, {"EaseOutQuart", &Interpolation::EaseOutQuart},
      {"EaseOutQuint", &Interpolation::EaseOutQuint}, {"EaseOutBack", &Interpolation::EaseOutBack},
      {"EaseOutElastic", &Interpolation::EaseOutElastic},
  };
  return curves;
}

TEST(Interpolation, EveryCurveRunsFromZeroToOne) {
  for (const Named& c : AllCurves()) {
    // Exactly: an animation that ends must land on its target.
    EXPECT_EQ(c.f(0.0f), 0.0f) << c.name;
    EXPECT_EQ(c.f(1.0f), 1.0f) << c.name;
  }
}

TEST(Interpolation, Values) {
  struct Case {
    const char* name;
    float got, want, tolerance;
  };
  // Tolerance 0 works where the results are exact in binary, such as 0.5^3 = 0.125 and 1 - 0.125 =
  // 0.875. For the back curve at 0.4, t^3 is 0.064 and t^2 is 0.16, giving about -0.0994; the
  // ease-out form at 0.6 mirrors it to 1.0994. The last two rows show that t is not clamped: 1 -
  // 2^2 = -3.
  const std::vector<Case> cases = {
      {"Flip", InterpolationTestSeam::Flip(0.25f), 0.75f, 0},
      {"EaseOut(0.5)", Interpolation::EaseOut(0.5f), 0.75f, 0},
      {"EaseIn(0.5)", Interpolation::EaseIn(0.5f), 0.25f, 0},
      {"EaseOutCubic(0.5)", Interpolation::EaseOutCubic(0.5f), 0.875f, 0},
      {"EaseInCubic(0.5)", Interpolation::EaseInCubic(0.5f), 0.125f, 0},
      {"EaseInQuart(0.5)", Interpolation::EaseInQuart(0.5f), 0.0625f, 0},
      {"EaseOutQuart(0.5)", Interpolation::EaseOutQuart(0.5f), 0.9375f, 0},
      {"EaseInQuint(0.5)", Interpolation::EaseInQuint(0.5f), 0.03125f, 0},
      {"EaseOutQuint(0.5)", Interpolation::EaseOutQuint(0.5f), 0.96875f, 0},
      {"EaseInBack(0.4) dips", Interpolation::EaseInBack(0.4f), 2.70158f * 0.064f - 1.70158f * 0.16f, 1e-6f},
      {"EaseOutBack(0.6) overshoots", Interpolation::EaseOutBack(0.6f), 1 - 2.70158f * 0.064f + 1.70158f * 0.16f,
       1e-6f},
      {"EaseOutElastic(0.1)", Interpolation::EaseOutElastic(0.1f), 1.25f, 1e-5f},
      {"extrapolated EaseIn(2)", Interpolation::EaseIn(2.0f), 4.0f, 0},
      {"extrapolated EaseOut(-1)", Interpolation::EaseOut(-1.0f), -3.0f, 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.got, c.want, c.tolerance) << c.name;
  EXPECT_LT(Interpolation::EaseInBack(0.4f), -0.09f);
  EXPECT_GT(Interpolation::EaseOutBack(0.6f), 1.09f);
}

TEST(Interpolation, ElasticSettlesWithShrinkingSwings) {
  // Starting at 1 also limits the first swing: it must stay below the full distance from 0 to 1.
  float previousSwing = 1.0f;
  // The windows start near 0.3, 0.6 and 0.9; the last one runs on past t = 1.
  for (float t = 0.3f; t < 1.0f; t += 0.3f) {
    // Sample one period (0.3) and take the largest distance from 1.
    float swing = 0.0f;
    for (int i = 0; i < 30; ++i) swing = std::fmax(swing, std::fabs(Interpolation::EaseOutElastic(t + i * 0.01f) - 1));
    EXPECT_LT(swing, previousSwing) << t;
    previousSwing = swing;
  }
}

// Offers just vector + vector and vector * float, so QuadBezier must compile with no other
// operators on its point type.
struct Vec3 {
  float x, y, z;
  friend Vec3 operator+(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator*(const Vec3& a, float f) { return {a.x * f, a.y * f, a.z * f}; }
};

TEST(Interpolation, QuadBezier) {
  const Vec3 p0{0, 0, 0}, p1{4, 8, -2}, p2{8, 0, 6};
  auto expectEq = [](const Vec3& a, const Vec3& b, const char* what) {
    EXPECT_FLOAT_EQ(a.x, b.x) << what;
    EXPECT_FLOAT_EQ(a.y, b.y) << what;
    EXPECT_FLOAT_EQ(a.z, b.z) << what;
  };
  expectEq(Interpolation::QuadBezier(p0, p1, p2, 0.0f), p0, "t = 0");
  expectEq(Interpolation::QuadBezier(p0, p1, p2, 1.0f), p2, "t = 1");
  // With weights 0.25, 0.5 and 0.25 the midpoint is (4, 4, 0.5).
  expectEq(Interpolation::QuadBezier(p0, p1, p2, 0.5f), p0 * 0.25f + p1 * 0.5f + p2 * 0.25f, "t = 0.5");
  const float t = 0.3f, s = 0.7f;
  // The weights are 0.49, 0.42 and 0.09. As the outer two differ, swapped end points would fail
  // here, which t = 0.5 could not reveal.
  expectEq(Interpolation::QuadBezier(p0, p1, p2, t), p0 * (s * s) + p1 * (2 * s * t) + p2 * (t * t), "t = 0.3");
}

}  // namespace
}  // namespace Vesko::Utils
