/*
 * Checks that margin arithmetic works side by side on left, top, right and bottom, that division
 * by zero follows floating-point rules, and that the JSON form survives a round trip.
 */
#include "game/utils/RectOffsetF.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/json/Archive.h"

namespace Vesko::Utils {
namespace {

// The operands give results that floats hold exactly, so plain equality is enough. The uneven
// values in b expose mixed-up sides: 3 / -1 = -3 on the right, 4 / 0.5 = 8 at the bottom.
TEST(RectOffsetF, ComponentWiseOperators) {
  const RectOffsetF a(1, 2, 3, 4), b(2, 4, -1, 0.5f);
  struct Case {
    const char* name;
    RectOffsetF got, want;
  };
  const std::vector<Case> cases = {
      {"negate", -a, {-1, -2, -3, -4}},
      {"+", a + b, {3, 6, 2, 4.5f}},
      {"-", a - b, {-1, -2, 4, 3.5f}},
      {"*", a * b, {2, 8, -3, 2}},
      {"/", a / b, {0.5f, 0.5f, -3, 8}},
      {"times float", a * 2.0f, {2, 4, 6, 8}},
      {"float times", 2.0f * a, {2, 4, 6, 8}},
      {"divide by float", a / 2.0f, {0.5f, 1, 1.5f, 2}},
      {"float divided by", 12.0f / a, {12, 6, 4, 3}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.got, c.want) << c.name << ": " << c.got.left() << " " << c.got.top() << " " << c.got.right() << " "
                             << c.got.bottom();
  }
}

TEST(RectOffsetF, ZeroMarginsFollowFloatRules) {
  const RectOffsetF zero(0, 0, 0, 0), a(1, -1, 0, 2);
  const RectOffsetF q = a / zero;
  EXPECT_TRUE(std::isinf(q.left()) && q.left() > 0);
  EXPECT_TRUE(std::isinf(q.top()) && q.top() < 0);
  // 0 / 0 is not-a-number, which equals nothing, itself included, so it needs isnan rather than a
  // comparison.
  EXPECT_TRUE(std::isnan(q.right()));
  EXPECT_TRUE(std::isinf((1.0f / zero).bottom()));
}

TEST(RectOffsetF, JsonUsesTheFieldNames) {
  const RectOffsetF a(1.5f, 2, 3, 4);
  const std::string text = Engine::Json::Write(a);
  // Pins the field order as well as the names, and that whole numbers keep their ".0".
  EXPECT_EQ(text, R"({"m_Left":1.5,"m_Top":2.0,"m_Right":3.0,"m_Bottom":4.0})");
  RectOffsetF back;
  Engine::Json::Read(text, back);
  EXPECT_EQ(back, a);
}

}  // namespace
}  // namespace Vesko::Utils
