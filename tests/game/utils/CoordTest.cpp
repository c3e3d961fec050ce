/*
 * Checks a two-integer grid position whose order, equality and hash rest on one packed key. The
 * tests cover arithmetic, quarter turns, spreadsheet-like text and JSON, with extra attention to
 * the edges of the range from -8096 to 8095. Expected values are written out by hand, so a change
 * to the key layout or the text format shows up here.
 */
#include "game/utils/Coord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/json/Archive.h"

namespace Vesko::Utils {
namespace {

// Checked at compile time: adding a virtual method to Coord would break the build here.
static_assert(!std::is_polymorphic_v<Coord>, "a plain value");
static_assert(std::is_trivially_copyable_v<Coord>);

TEST(Coord, OrderIsRowMajor) {
  // y is compared before x, so (3, 0) comes before (0, 1) despite its larger x.
  EXPECT_LT(Coord(3, 0), Coord(0, 1));
  EXPECT_EQ(Coord(3, 0).CompareTo(Coord(0, 1)), -1);
  EXPECT_EQ(Coord(0, 1).CompareTo(Coord(3, 0)), 1);
  EXPECT_EQ(Coord(4, 4).CompareTo(Coord(4, 4)), 0);

  std::vector<Coord> squares{{2, 1}, {0, 2}, {-1, 1}, {5, 0}, {0, -3}, {1, 1}};
  std::sort(squares.begin(), squares.end());
  EXPECT_EQ(squares, (std::vector<Coord>{{0, -3}, {5, 0}, {-1, 1}, {1, 1}, {2, 1}, {0, 2}}));

  // std::map and std::set order by the same key.
  std::set<Coord> set(squares.begin(), squares.end());
  EXPECT_EQ(std::vector<Coord>(set.begin(), set.end()), squares);
}

TEST(Coord, EqualityAndHashGoThroughTheKey) {
  EXPECT_TRUE(Coord(2, 5) == Coord(2, 5));
  EXPECT_EQ(Coord(2, 5).GetHashCode(), Coord(2, 5).GetHashCode());
  EXPECT_TRUE(Coord(2, 5) != Coord(5, 2));
  // Both parts are shifted by 8096 to make them non-negative, with one of them in the upper 16
  // bits. That is why (-8096, -8096) lands on 0.
  EXPECT_EQ(Coord(0, 0).GetHashCode(), (8096 << 16) | 8096);
  EXPECT_EQ(Coord(-8096, -8096).GetHashCode(), 0);
  EXPECT_TRUE(Coord(2, 5).Equals(Coord(2, 5)));
  EXPECT_FALSE(Coord(2, 5).Equals(std::string("B6")));
  EXPECT_FALSE(Coord(0, 0).Equals(0));

  std::unordered_map<Coord, int> squares;
  squares[{1, 2}] = 1;
  squares[{2, 1}] = 2;
  // Finds the existing entry, so its value becomes 1 + 10 = 11 and the map stays at two entries.
  squares[{1, 2}] += 10;
  EXPECT_EQ(squares.size(), 2u);
  EXPECT_EQ(squares.at(Coord(1, 2)), 11);
}

TEST(Coord, KeyIsUniqueAcrossThePrintableRangeEdges) {
  // The largest shifted part is 8095 + 8096 = 16191, which fits in 16 bits, so the two halves
  // cannot overlap. Seven edges for x and y give 49 distinct keys.
  const std::vector<int> edges{-8096, -8095, -1, 0, 1, 8094, 8095};
  std::set<std::int32_t> keys;
  for (int x : edges)
    for (int y : edges) keys.insert(Coord(x, y).GetHashCode());
  EXPECT_EQ(keys.size(), edges.size() * edges.size());
}

TEST(Coord, Constants) {
  EXPECT_EQ(Coord::LIMIT, 8096);
  // 8096 is one past the largest coordinate with a letter form, so this marker prints in brackets.
  EXPECT_EQ(Coord::UNINITIALISED, Coord(8096, 8096));
  EXPECT_EQ(Coord::UNINITIALISED.ToString(), "(8096,8097)");
  // The directions follow successive R90 turns: (1, 0), (0, 1), (-1, 0), (0, -1).
  EXPECT_EQ(Coord::DIRECTIONS[0], Coord(1, 0));
  EXPECT_EQ(Coord::DIRECTIONS[1], Coord(0, 1));
  EXPECT_EQ(Coord::DIRECTIONS[2], Coord(-1, 0));
  EXPECT_EQ(Coord::DIRECTIONS[3], Coord(0, -1));
}

TEST(Coord, Accessors) {
  Coord c(3, 9);
  EXPECT_EQ(c.col(), 3);
  EXPECT_EQ(c.row(), 9);
  // On a non-const Coord, col and row return references, so these assignments change c itself.
  c.col() = 4;
  c.row() = -2;
  EXPECT_EQ(c, Coord(4, -2));
  EXPECT_EQ(c[0], 4);
  EXPECT_EQ(c[1], -2);
  EXPECT_THROW(c[2], std::out_of_range);
  EXPECT_THROW(c[-1], std::out_of_range);
  EXPECT_EQ(Coord(3, -4).MagnitudeSquared(), 25);
}

TEST(Coord, Arithmetic) {
  struct Case {
    const char* name;
    Coord got, want;
  };
  // Division works in floating point and then drops the fraction: -7 / 2 = -3.5 becomes -3, not
  // -4. Infinite results clamp to the int limits and 0 / 0 becomes 0, since converting such values
  // to int directly is undefined.
  const std::vector<Case> cases = {
      {"+", Coord(1, 2) + Coord(3, -5), Coord(4, -3)},
      {"-", Coord(1, 2) - Coord(3, -5), Coord(-2, 7)},
      {"negate", -Coord(1, -2), Coord(-1, 2)},
      {"times int", Coord(2, -3) * 4, Coord(8, -12)},
      {"divide", Coord(7, 2) / 2.0f, Coord(3, 1)},
      {"divide truncates toward zero", Coord(-7, 2) / 2.0f, Coord(-3, 1)},
      {"divide by a fraction", Coord(3, -3) / 0.5f, Coord(6, -6)},
      {"divide by zero saturates", Coord(1, -1) / 0.0f,
       Coord(std::numeric_limits<int>::max(), std::numeric_limits<int>::min())},
      {"zero over zero", Coord(0, 5) / 0.0f, Coord(0, std::numeric_limits<int>::max())},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.name << ": " << c.got.x << "," << c.got.y;
}

TEST(Coord, Rotation) {
  struct Case {
    Rotation r;
    Coord want;
  };
  const Coord p(1, 2);
  // R90 maps (x, y) to (-y, x), so (1, 2) becomes (-2, 1). NUM and values outside the enum leave
  // the point unchanged.
  const std::vector<Case> cases = {{Rotation::R0, {1, 2}},    {Rotation::R90, {-2, 1}},
                                   {Rotation::R180, {-1, -2}}, {Rotation::R270, {2, -1}},
                                   {Rotation::NUM, {1, 2}},    {static_cast<Rotation>(9), {1, 2}}};
  for (const Case& c : cases) {
    EXPECT_EQ(p * c.r, c.want) << static_cast<int>(c.r);
    EXPECT_EQ(c.r * p, c.want) << static_cast<int>(c.r);
  }
  EXPECT_EQ(Coord(1, 0) * Rotation::R90, Coord(0, 1));
  EXPECT_EQ(p * Rotation::R180 * Rotation::R180, p);
  EXPECT_EQ(p * Rotation::R90 * Rotation::R90 * Rotation::R90 * Rotation::R90, p);
}

TEST(Coord, Text) {
  struct Case {
    Coord c;
    const char* text;
  };
  // Columns count A to Z, then AA: 25 is Z, 26 is AA, and 26 + 676 = 702 is the first with three
  // letters. Rows print as y + 1. If either part is outside 0..8095 the bracketed form appears,
  // still with y + 1, so (3, -1) reads (3,0).
  const std::vector<Case> cases = {
      {{0, 0}, "A1"},      {{2, 4}, "C5"},      {{25, 0}, "Z1"},        {{26, 0}, "AA1"},
      {{701, 9}, "ZZ10"},  {{702, 0}, "AAA1"},  {{8095, 8095}, "KYJ8096"}, {{-1, 3}, "(-1,4)"},
      {{3, -1}, "(3,0)"},  {{8096, 0}, "(8096,1)"}, {{0, 8096}, "(0,8097)"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.c.ToString(), c.text);
}

TEST(Coord, JsonRoundTrip) {
  const Coord c(-3, 17);
  const std::string text = Engine::Json::Write(c, {.typeNames = true});
  EXPECT_EQ(text, R"({"$type":"Vesko.Utils.Coord, Vesko","x":-3,"y":17})");
  Coord back;
  Engine::Json::Read(text, back, {.typeNames = true});
  EXPECT_EQ(back, c);

  // A member that is absent keeps its value.
  Coord partial = Coord::UNINITIALISED;
  // x is missing from the text and stays 8096.
  Engine::Json::Read(R"({"y":4})", partial);
  EXPECT_EQ(partial, Coord(8096, 4));

  Coord bad(1, 1);
  EXPECT_THROW(Engine::Json::Read(R"({"x":"A","y":2})", bad), Engine::Json::Error);
}

}  // namespace
}  // namespace Vesko::Utils
