/*
 * Checks the engine's maths helpers against known values: colour parsing, rectangles, scalar
 * functions, noise and rotations. The tests share no state. Much of the attention goes to the
 * edges: malformed text, inverted rectangles, zero-length ranges and frames, and directions that
 * have no unique rotation.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Rect.h"
#include "engine/math/Vectors.h"

namespace {

using namespace Engine;

TEST(ColorTest, ParsesHtmlColours) {
  struct Case {
    const char* text;
    bool ok;
    Color32 expected;
  };
  // In the short forms each digit is doubled: #F80 becomes FF, 88, 00, that is 255, 136, 0. A
  // fourth digit is alpha, so #FF80 gives 255, 255, 136 with alpha 0. Five or ten digits are
  // refused, the hash is required for hex, and names ignore case.
  const Case cases[] = {
      {"#FF8000", true, {255, 128, 0, 255}}, {"#ff800080", true, {255, 128, 0, 128}},
      {"#F80", true, {255, 136, 0, 255}},    {"#F808", true, {255, 136, 0, 136}},
      {"red", true, {255, 0, 0, 255}},       {"Teal", true, {0, 128, 128, 255}},
      {"FF8000", false, {}},                 {"#FF80", true, {255, 255, 136, 0}},
      {"#FF800", false, {}},                 {"#GG0000", false, {}},
      {"", false, {}},                       {"#", false, {}},
      {"#FF8000FF00", false, {}},            {"redd", false, {}},
  };
  for (const Case& c : cases) {
    // Starts white, which is none of the colours expected here, so a failed parse that wrote to it
    // would show.
    Color out = Color::white();
    const bool ok = Color::TryParseHtml(c.text, out);
    EXPECT_EQ(ok, c.ok) << c.text;
    if (ok && c.ok) {
      EXPECT_EQ(out.ToColor32(), c.expected) << c.text;
    }
    if (!ok) {
      EXPECT_EQ(out, Color::white()) << c.text;  // left untouched
    }
  }
  // 0.5 scales to 127.5 and rounds up to 128, hex 80; 0.25 gives 63.75, which rounds to 64, hex
  // 40.
  EXPECT_EQ(Color(1.0f, 0.5f, 0.0f, 0.25f).ToHtmlRGBA(), "FF800040");
}

TEST(RectTest, ContainsAndOverlaps) {
  const Rect r(0.0f, 0.0f, 10.0f, 5.0f);
  EXPECT_TRUE(r.Contains(Vector2(0.0f, 0.0f)));
  EXPECT_FALSE(r.Contains(Vector2(10.0f, 2.0f)));  // max edges excluded
  EXPECT_TRUE(r.Contains(Vector2(9.99f, 4.99f)));
  EXPECT_TRUE(r.Overlaps(Rect(9.0f, 4.0f, 5.0f, 5.0f)));
  EXPECT_FALSE(r.Overlaps(Rect(10.0f, 0.0f, 5.0f, 5.0f)));  // touching is not overlapping
  // Covers the same area as r, but with negative width and height its minimum lies beyond its
  // maximum. Only calls that pass true accept that.
  const Rect inverted(10.0f, 5.0f, -10.0f, -5.0f);
  EXPECT_FALSE(inverted.Contains(Vector2(5.0f, 2.0f)));
  EXPECT_TRUE(inverted.Contains(Vector2(5.0f, 2.0f), true));
  EXPECT_TRUE(inverted.Overlaps(r, true));
  Rect m = r;
  // Moves the left edge and keeps the right one at 10, so the width shrinks from 10 to 8.
  m.SetXMin(2.0f);
  EXPECT_EQ(m, Rect::MinMaxRect(2.0f, 0.0f, 10.0f, 5.0f));
  EXPECT_EQ(r.center(), Vector2(5.0f, 2.5f));
}

TEST(MathfTest, ScalarHelpers) {
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
  // Both ends are equal, so the plain formula would divide by zero; the result is 0 instead.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f);
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 0.3f), 0.3f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.9f, 1.0f, 0.3f), 1.0f);
  // Takes the short way across zero: +20, not -340.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
  // Halves go to the even neighbour: 2.5 gives 2, but 3.5 gives 4.
  EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
  EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);

  // SmoothDamp reaches the target without overshooting, and a zero-length
  // frame changes nothing (and never produces NaN).
  float velocity = 0.0f, x = 0.0f;
  // The velocity is carried from call to call through the reference. 200 frames of a sixtieth are
  // about 3.3 seconds, some eleven times the smoothing time of 0.3, which is ample to settle.
  for (int i = 0; i < 200; ++i) {
    x = Mathf::SmoothDamp(x, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
    ASSERT_LE(x, 10.0f);
  }
  EXPECT_NEAR(x, 10.0f, 1e-3f);
  velocity = 0.0f;
  EXPECT_EQ(Mathf::SmoothDamp(10.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 10.0f);
  EXPECT_FALSE(std::isnan(velocity));
}

TEST(MathfTest, PerlinNoiseIsSmoothBoundedAndRepeatable) {
  float previous = Mathf::PerlinNoise(0.0f, 0.3f);
  // Walks x from 0 to 4.99 in steps of 0.01, passing several whole numbers, and allows no jump of
  // 0.05 between neighbours.
  for (int i = 1; i < 500; ++i) {
    const float x = static_cast<float>(i) * 0.01f;
    const float n = Mathf::PerlinNoise(x, 0.3f);
    ASSERT_GE(n, 0.0f);
    ASSERT_LE(n, 1.0f);
    ASSERT_LT(std::fabs(n - previous), 0.05f) << x;
    previous = n;
  }
  EXPECT_EQ(Mathf::PerlinNoise(12.34f, -5.6f), Mathf::PerlinNoise(12.34f, -5.6f));
  EXPECT_NE(Mathf::PerlinNoise(0.5f, 0.5f), Mathf::PerlinNoise(3.7f, 1.2f));
  // Huge or NaN coordinates give the middle value instead of spreading NaN.
  EXPECT_FLOAT_EQ(Mathf::PerlinNoise(1e30f, NAN), 0.5f);
}

TEST(QuatTest, RotationHelpers) {
  const Vector3 from(0.0f, 0.0f, 1.0f);
  // {0, 0, -1} is exactly opposite to the start direction, where the cross product is zero and
  // gives no axis, so one has to be chosen. The last direction is not of unit length, hence the
  // comparison with its normalised form.
  const Vector3 cases[] = {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}, {0.3f, -0.5f, 0.8f}};
  for (const Vector3& to : cases) {
    const Vector3 r = Quat::FromToRotation(from, to) * from;
    EXPECT_TRUE(Vectors::Approximately(r, Vectors::Normalized(to))) << to.x << "," << to.y << "," << to.z;
  }
  const Quaternion a = Quat::Identity();
  const Quaternion b = Quat::AngleAxis(90.0f, {0.0f, 1.0f, 0.0f});
  EXPECT_NEAR(Quat::Angle(a, Quat::Slerp(a, b, 0.5f)), 45.0f, 1e-3f);
  EXPECT_NEAR(Quat::Angle(a, Quat::Slerp(a, b, 2.0f)), 90.0f, 1e-3f);  // clamped
  // Both take the short way round even when the target is given negated.
  const Quaternion negated(-b.w, -b.x, -b.y, -b.z);
  EXPECT_NEAR(Quat::Angle(a, Quat::Slerp(a, negated, 0.5f)), 45.0f, 1e-3f);
  EXPECT_NEAR(Quat::Angle(a, Quat::Lerp(a, negated, 0.5f)), 45.0f, 1e-3f);
  EXPECT_NEAR(Quat::Angle(Quat::Inverse(b) * b, a), 0.0f, 1e-3f);
  // A zero vector has no direction, so no rotation is applied.
  EXPECT_EQ(Quat::LookRotation(Vector3(0.0f)), Quat::Identity());
  // Looking straight up runs along the vertical axis, which then cannot serve as the up reference;
  // the forward direction must still come out right.
  EXPECT_TRUE(Vectors::Approximately(Quat::LookRotation({0.0f, 1.0f, 0.0f}) * from, {0.0f, 1.0f, 0.0f}));
  EXPECT_NEAR(Quat::Angle(Quat::RotateTowards(a, b, 30.0f), a), 30.0f, 1e-3f);
}

}  // namespace
