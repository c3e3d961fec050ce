/*
 * Checks the easing curves, plain functions from float to float, in three ways. A table compares
 * single points with values worked out by hand, including the rounding cases of Constant. A second
 * table pairs each shape with its inverse and samples both inside and outside the unit interval,
 * where the two must add up exactly, and also checks the end points and the middle of the in-out
 * shapes. The last test calls a curve through the type that components store.
 */
#include "game/ai/UtilityCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Vesko::AI::UtilityCurve;
using Curve = float (*)(float);

struct Value {
  // Printed on failure, since a function pointer would not tell which curve was wrong.
  const char* name;
  Curve curve;
  float t;
  float expected;
};

TEST(UtilityCurveTest, ValuesAtChosenPoints) {
  // Constant rounds to the nearest integer with ties going to the even one: 0.5 gives 0, while 1.5
  // and 2.5 both give 2. The Out shapes mirror the In shapes, so QuadraticOut(0.5) is 1 - 0.5 *
  // 0.5 = 0.75. ExponentialIn(0.9) is 2^(10 * (0.9 - 1)) = 2^-1 = 0.5.
  const std::vector<Value> cases{
      {"Constant", UtilityCurve::Constant, 0.5f, 0.0f},
      {"Constant", UtilityCurve::Constant, 1.5f, 2.0f},
      {"Constant", UtilityCurve::Constant, 2.5f, 2.0f},
      {"Constant", UtilityCurve::Constant, 0.7f, 1.0f},
      {"Constant", UtilityCurve::Constant, 0.49f, 0.0f},
      {"Constant", UtilityCurve::Constant, -0.5f, 0.0f},
      {"Constant", UtilityCurve::Constant, -1.5f, -2.0f},
      {"Constant", UtilityCurve::Constant, -2.5f, -2.0f},
      {"Constant", UtilityCurve::Constant, -0.7f, -1.0f},
      // Where t + 0.5 itself rounds in single precision: just below one half,
      // and an odd integer beyond 2^23.
      {"Constant", UtilityCurve::Constant, 0.49999997f, 0.0f},
      {"Constant", UtilityCurve::Constant, -0.49999997f, 0.0f},
      {"Constant", UtilityCurve::Constant, 8388609.0f, 8388609.0f},
      {"Inverse", UtilityCurve::Inverse, 0.25f, 0.75f},
      {"Linear", UtilityCurve::Linear, 0.3f, 0.3f},
      {"QuadraticIn", UtilityCurve::QuadraticIn, 0.5f, 0.25f},
      {"QuadraticOut", UtilityCurve::QuadraticOut, 0.5f, 0.75f},
      {"QuadraticInOut", UtilityCurve::QuadraticInOut, 0.25f, 0.125f},
      {"QuadraticInOut", UtilityCurve::QuadraticInOut, 0.75f, 0.875f},
      {"CubicIn", UtilityCurve::CubicIn, 0.5f, 0.125f},
      {"CubicOut", UtilityCurve::CubicOut, 0.5f, 0.875f},
      {"CubicInOut", UtilityCurve::CubicInOut, 0.25f, 0.0625f},
      {"QuarticInOut", UtilityCurve::QuarticInOut, 0.25f, 8.0f * 0.25f * 0.25f * 0.25f * 0.25f},
      {"QuinticIn", UtilityCurve::QuinticIn, 0.5f, 0.03125f},
      {"QuinticOut", UtilityCurve::QuinticOut, 0.5f, 0.96875f},
      {"ExponentialIn", UtilityCurve::ExponentialIn, 0.0f, 0.0f},
      {"ExponentialIn", UtilityCurve::ExponentialIn, 1.0f, 1.0f},
      {"ExponentialIn", UtilityCurve::ExponentialIn, 0.9f, 0.5f},
      {"ExponentialOut", UtilityCurve::ExponentialOut, 1.0f, 1.0f},
      {"ExponentialOut", UtilityCurve::ExponentialOut, 0.1f, 0.5f},
      {"ExponentialInOut", UtilityCurve::ExponentialInOut, 0.0f, 0.0f},
      {"ExponentialInOut", UtilityCurve::ExponentialInOut, 1.0f, 1.0f},
      {"InverseQuadraticOut", UtilityCurve::InverseQuadraticOut, 0.0f, 1.0f},
      {"InverseQuadraticOut", UtilityCurve::InverseQuadraticOut, 1.0f, 0.0f},
      {"InverseQuarticInOut", UtilityCurve::InverseQuarticInOut, 0.25f, 1.0f - 8.0f * 0.25f * 0.25f * 0.25f * 0.25f},
  };
  for (const Value& c : cases) {
    // Allows a difference of a few units in the last place, as the powers may round differently
    // from the literals.
    EXPECT_FLOAT_EQ(c.curve(c.t), c.expected) << c.name << "(" << c.t << ")";
  }
  // Exactness where the formula alone would not give it.
  EXPECT_EQ(UtilityCurve::ExponentialIn(0.0f), 0.0f);
  // The bare formula would give 1 - 2^-10, about 0.99902, so the end point needs its own case in
  // the curve. The comparison is exact to prove that it is there.
  EXPECT_EQ(UtilityCurve::ExponentialOut(1.0f), 1.0f);
}

struct Pair {
  const char* name;
  Curve shape;
  Curve inverse;
  // Marks the shapes built from two formulas that switch at one half, which get the extra checks
  // for the middle.
  bool inOut;
};

TEST(UtilityCurveTest, EveryShapeHasItsInverseAndTheInOutShapesMeetAtOneHalf) {
  const std::vector<Pair> pairs{
      {"Linear", UtilityCurve::Linear, UtilityCurve::InverseLinear, false},
      {"QuadraticIn", UtilityCurve::QuadraticIn, UtilityCurve::InverseQuadraticIn, false},
      {"QuadraticOut", UtilityCurve::QuadraticOut, UtilityCurve::InverseQuadraticOut, false},
      {"QuadraticInOut", UtilityCurve::QuadraticInOut, UtilityCurve::InverseQuadraticInOut, true},
      {"CubicIn", UtilityCurve::CubicIn, UtilityCurve::InverseCubicIn, false},
      {"CubicOut", UtilityCurve::CubicOut, UtilityCurve::InverseCubicOut, false},
      {"CubicInOut", UtilityCurve::CubicInOut, UtilityCurve::InverseCubicInOut, true},
      {"QuarticIn", UtilityCurve::QuarticIn, UtilityCurve::InverseQuarticIn, false},
      {"QuarticOut", UtilityCurve::QuarticOut, UtilityCurve::InverseQuarticOut, false},
      {"QuarticInOut", UtilityCurve::QuarticInOut, UtilityCurve::InverseQuarticInOut, true},
      {"QuinticIn", UtilityCurve::QuinticIn, UtilityCurve::InverseQuinticIn, false},
      {"QuinticOut", UtilityCurve::QuinticOut, UtilityCurve::InverseQuinticOut, false},
      {"QuinticInOut", UtilityCurve::QuinticInOut, UtilityCurve::InverseQuinticInOut, true},
      {"ExponentialIn", UtilityCurve::ExponentialIn, UtilityCurve::InverseExponentialIn, false},
      {"ExponentialOut", UtilityCurve::ExponentialOut, UtilityCurve::InverseExponentialOut, false},
      {"ExponentialInOut", UtilityCurve::ExponentialInOut, UtilityCurve::InverseExponentialInOut, true},
  };
  for (const Pair& p : pairs) {
    // The step is a power of two, so t is exact at each of the 25 samples and really hits 0, 0.5,
    // 1 and 1.25. The range goes a quarter beyond both ends, so the relation must hold for inputs
    // outside the unit interval as well.
    for (float t = -0.25f; t <= 1.25f; t += 0.0625f) {
      // Compared exactly, so an inverse has to give the same float as 1 minus the shape; an
      // algebraically equal but rearranged formula could differ in the last bit.
      EXPECT_EQ(p.inverse(t), 1.0f - p.shape(t)) << p.name << "(" << t << ")";
    }
    if (p.inOut) {
      // For the quadratic, the lower formula gives 2 * 0.5 * 0.5 = 0.5 and the upper one 1 - 2 *
      // 0.5 * 0.5 = 0.5, so either side of the switch may own the middle.
      EXPECT_FLOAT_EQ(p.shape(0.5f), 0.5f) << p.name;
      // No jump where the formulas switch.
      EXPECT_NEAR(p.shape(0.4999f), p.shape(0.5f), 1e-3f) << p.name;
    }
    // Every shape runs from 0 to 1 over the unit interval (up to the exponential's 2^-10 tail).
    EXPECT_NEAR(p.shape(0.0f), 0.0f, 1e-3f) << p.name;
    // The tolerance of 0.001 is just wide enough for 2^-10, about 0.00098.
    EXPECT_NEAR(p.shape(1.0f), 1.0f, 1e-3f) << p.name;
  }
  // Inverse and InverseLinear are two names for the same result and must not drift apart.
  EXPECT_EQ(UtilityCurve::Inverse(0.3f), UtilityCurve::InverseLinear(0.3f));
}

TEST(UtilityCurveTest, AComponentHoldsACurveAsAValue) {
  // The stored curve is called like a function; CubicOut(0.5) is 1 - 0.5^3 = 0.875.
  Vesko::AI::UtilityConversionCurve curve = UtilityCurve::CubicOut;
  EXPECT_FLOAT_EQ(curve(0.5f), 0.875f);
}

}  // namespace
