/*
 * Checks the 64-bit counterpart of the 32-bit set, with members placed on both sides of bit 32 so
 * that arithmetic cut to 32 bits would show. It also pins the places where the two types differ,
 * such as one-based text, a folded hash and a signed power-of-two helper.
 */
#include "game/utils/BitSet64.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/json/Archive.h"
#include "game/utils/BitSet32.h"
#include "game/utils/SeededRandom.h"

namespace Vesko::Utils {

// Gives the StaticHelpers test a way to call _NumBits.
struct BitSet64TestSeam {
  static constexpr int NumBits(std::uint64_t v) { return BitSet64::_NumBits(v); }
};

namespace {

BitSet64 Of(std::initializer_list<int> members) {
  std::uint64_t v = 0;
  // The one must be 64 bits wide before the shift, since shifting a 32-bit one by 40 is undefined.
  // Members must lie in 0..63.
  for (int m : members) v |= std::uint64_t{1} << m;
  return BitSet64(v);
}

TEST(BitSet64, SetAlgebra) {
  const BitSet64 a = Of({1, 40}), b = Of({40, 63});
  EXPECT_EQ(a.Add(b), Of({1, 40, 63}));
  EXPECT_EQ(a.Union(b), Of({1, 40, 63}));
  EXPECT_EQ(a + b, Of({1, 40, 63}));
  EXPECT_EQ(a | b, Of({1, 40, 63}));
  EXPECT_EQ(a.Subtract(b), Of({1}));
  EXPECT_EQ(a - b, Of({1}));
  EXPECT_EQ(a.Intersection(b), Of({40}));
  EXPECT_EQ(a & b, Of({40}));
  EXPECT_EQ(a.Difference(b), Of({1, 63}));
  EXPECT_EQ(BitSet64().Inverse().GetCount(), 64);
  EXPECT_EQ((~a).GetCount(), 62);
  EXPECT_TRUE(BitSet64().Empty());
  EXPECT_EQ(static_cast<std::uint64_t>(Of({63})), std::uint64_t{1} << 63);
}

TEST(BitSet64, StaticHelpers) {
  EXPECT_EQ(BitSet64::BitIndex(0), -1);
  EXPECT_EQ(BitSet64::BitIndex(12), 2);
  EXPECT_EQ(BitSet64::BitIndex(std::uint64_t{1} << 63), 63);
  struct PowCase {
    std::int32_t v, want;
  };
  // This helper takes and returns a signed 32-bit value. Negative input gives 0, and anything just
  // above 2^30 rounds up to 2^31, which reads as INT32_MIN.
  for (const PowCase& c : std::vector<PowCase>{{0, 0}, {1, 1}, {5, 8}, {8, 8}, {-5, 0}, {1 << 30, 1 << 30},
                                               {(1 << 30) + 1, INT32_MIN}})
    EXPECT_EQ(BitSet64::NextPowerOfTwo(c.v), c.want) << c.v;
  EXPECT_EQ(BitSet64TestSeam::NumBits(~std::uint64_t{0}), 64);
}

TEST(BitSet64, UnpackAndText) {
  const BitSet64 s = Of({63, 0, 33});
  EXPECT_EQ(s.Unpack(), (std::vector<std::uint64_t>{1, std::uint64_t{1} << 33, std::uint64_t{1} << 63}));
  std::vector<std::int32_t> indices{5};
  s.UnpackIndicesInto(indices);
  EXPECT_EQ(indices, (std::vector<std::int32_t>{5, 0, 33, 63}));
  // Positions are counted from 1 here, unlike BitSet32.
  EXPECT_EQ(Of({0, 2}).ToString(), "1,3");
  EXPECT_EQ(Of({63}).ToString(), "64");
  EXPECT_EQ(BitSet64().ToString(), "empty");
}

TEST(BitSet64, EqualityAndHash) {
  EXPECT_TRUE(Of({3}).Equals(Of({3})));
  EXPECT_FALSE(BitSet64(5).Equals(BitSet32(5)));
  EXPECT_FALSE(BitSet64(5).Equals(std::uint64_t{5}));
  // The upper and lower halves are folded together: 1 XOR 3 = 2. In the next line the upper half
  // is 0x80000000 and the lower 0, which leaves INT32_MIN.
  EXPECT_EQ(BitSet64(0x0000000100000003ull).GetHashCode(), 2);
  EXPECT_EQ(BitSet64(0x8000000000000000ull).GetHashCode(), INT32_MIN);
}

TEST(BitSet64, PickRandom) {
  const BitSet64 s = Of({0, 35, 63});
  const std::vector<std::uint64_t> members = s.Unpack();
  // Both generators share a seed, so the model predicts the index into the ascending members.
  SeededRandom rng(2), model(2);
  for (int i = 0; i < 50; ++i) ASSERT_EQ(s.PickRandom(rng), members[static_cast<std::size_t>(model.Next(3))]);

  SeededRandom a(9), b(9);
  EXPECT_EQ(BitSet64().PickRandom(a), 0u);
  // Equal next values show that picking from an empty set took no draw.
  EXPECT_EQ(a.Next(), b.Next());
}

TEST(BitSet64, JsonRoundTripKeepsTheTopBit) {
  const BitSet64 s = Of({0, 63});
  const std::string text = Engine::Json::Write(s, {.typeNames = true});
  // 2^63 + 1 is too large for a signed 64-bit integer and a double would lose the final 1, so the
  // text must carry the full unsigned value.
  EXPECT_EQ(text, R"({"$type":"Vesko.Utils.BitSet64, Vesko","m_Value":9223372036854775809})");
  BitSet64 back;
  Engine::Json::Read(text, back, {.typeNames = true});
  EXPECT_EQ(back, s);
}

}  // namespace
}  // namespace Vesko::Utils
