/*
 * Checks a set of the integers 0 to 31 held as the bits of one 32-bit word, comparing results with
 * values worked out by hand. Most tests build their sets from member lists through a local helper,
 * so an expectation reads as members and not as hex. The random tests run two generators from the
 * same seed, which makes both the pick and the number of draws observable.
 */
#include "game/utils/BitSet32.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/json/Archive.h"
#include "game/utils/BitSet64.h"
#include "game/utils/SeededRandom.h"

namespace Vesko::Utils {

// Forwards to _NumBits for the StaticHelpers test. It stands outside the unnamed namespace below,
// where it would become a different type, local to this file.
struct BitSet32TestSeam {
  static constexpr int NumBits(std::uint32_t v) { return BitSet32::_NumBits(v); }
};

namespace {

// Members must lie in 0..31, because shifting a 32-bit word by more is undefined. {1, 2} gives
// 0b110, a repeated member changes nothing, and the word turns into a BitSet32 on return.
BitSet32 Of(std::initializer_list<int> members) {
  std::uint32_t v = 0;
  for (int m : members) v |= 1u << m;
  return v;
}

TEST(BitSet32, SetAlgebra) {
  const BitSet32 a = Of({1, 2}), b = Of({2, 3});
  struct Case {
    const char* name;
    BitSet32 got, want;
  };
  // Here a is 0b0110 and b is 0b1100. Raw words are masks, not members: 0b1000u adds member 3. The
  // shift fills with zeros, so 31 moves to 28 with no sign bits behind it, and a count of 33 acts
  // as 1.
  const std::vector<Case> cases = {
      {"Add", a.Add(b), Of({1, 2, 3})},
      {"Union", a.Union(b), Of({1, 2, 3})},
      {"+", a + b, Of({1, 2, 3})},
      {"|", a | b, Of({1, 2, 3})},
      {"Subtract", a.Subtract(b), Of({1})},
      {"-", a - b, Of({1})},
      {"Intersection", a.Intersection(b), Of({2})},
      {"&", a & b, Of({2})},
      {"Difference is symmetric", a.Difference(b), Of({1, 3})},
      {"Inverse", a.Inverse(), BitSet32(~0b110u)},
      {"~", ~a, BitSet32(~0b110u)},
      {"raw word on the right", a | 0b1000u, Of({1, 2, 3})},
      {"raw word on the left", 0b1000u | a, Of({1, 2, 3})},
      {"and raw word", 0b100u & a, Of({2})},
      {"xor raw word", a ^ 0b1100u, Of({1, 3})},
      {"shift", Of({4, 31}) >> 3, Of({1, 28})},
      {"shift counts mod 32", Of({4}) >> 33, Of({3})},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got.RawValue(), c.want.RawValue()) << c.name;
  // Operations never change the receiver.
  EXPECT_EQ(a, Of({1, 2}));
}

TEST(BitSet32, CountsAndQueries) {
  EXPECT_TRUE(BitSet32().Empty());
  EXPECT_FALSE(Of({0}).Empty());
  EXPECT_EQ(Of({0, 5, 31}).GetCount(), 3);
  EXPECT_EQ(BitSet32().Inverse().GetCount(), 32);
  // One shared bit is enough: the mask holds 3 and 6, the set 3 and 7. The next mask avoids both
  // members, and a zero mask never matches.
  EXPECT_TRUE(Of({3, 7}).HasBitSignalled(0b1001000u));
  EXPECT_FALSE(Of({3, 7}).HasBitSignalled(0b0110111u));
  EXPECT_FALSE(Of({3}).HasBitSignalled(0));
}

TEST(BitSet32, StaticHelpers) {
  EXPECT_EQ(BitSet32::CreateFullSet(0), BitSet32());
  EXPECT_EQ(BitSet32::CreateFullSet(3), Of({0, 1, 2}));
  EXPECT_EQ(BitSet32::CreateFullSet(31).GetCount(), 31);
  // Out of the 0..31 range the set clamps instead of wrapping to empty.
  EXPECT_EQ(BitSet32::CreateFullSet(32).RawValue(), 0xFFFFFFFFu);
  EXPECT_EQ(BitSet32::CreateFullSet(-1), BitSet32());

  struct IndexCase {
    std::uint32_t v;
    int index;
  };
  // The lowest set bit decides: 12 is 0b1100, so the index is 2. Zero has no bit and gives -1.
  for (const IndexCase& c : std::vector<IndexCase>{{0, -1}, {1, 0}, {12, 2}, {0x80000000u, 31}})
    EXPECT_EQ(BitSet32::BitIndex(c.v), c.index) << c.v;

  // Zero passes as well, so a true result does not prove that a bit is set.
  EXPECT_TRUE(BitSet32::HasSingleBit(0));
  EXPECT_TRUE(BitSet32::HasSingleBit(0x80000000u));
  EXPECT_FALSE(BitSet32::HasSingleBit(6));

  struct PowCase {
    std::uint32_t v, want;
  };
  // Exact powers stay as they are and other values round up. Above 0x80000000 the next power would
  // be 2^32, which does not fit, so the result is 0.
  for (const PowCase& c : std::vector<PowCase>{{0, 0}, {1, 1}, {5, 8}, {8, 8}, {9, 16}, {0x80000000u, 0x80000000u},
                                               {0x80000001u, 0}})
    EXPECT_EQ(BitSet32::NextPowerOfTwo(c.v), c.want) << c.v;

  EXPECT_EQ(BitSet32TestSeam::NumBits(0xF0F0F0F0u), 16);
}

TEST(BitSet32, UnpackInAscendingOrder) {
  const BitSet32 s = Of({31, 0, 9});
  // Unpack yields one-bit words, not positions: member 9 comes back as 1u << 9.
  EXPECT_EQ(s.Unpack(), (std::vector<std::uint32_t>{1u, 1u << 9, 1u << 31}));
  EXPECT_TRUE(BitSet32().Unpack().empty());

  // The two sevens show that UnpackIndicesInto appends and leaves earlier content alone.
  std::vector<std::int32_t> indices{7, 7};
  s.UnpackIndicesInto(indices);
  EXPECT_EQ(indices, (std::vector<std::int32_t>{7, 7, 0, 9, 31}));
}

TEST(BitSet32, Text) {
  EXPECT_EQ(BitSet32().ToString(), "empty");
  EXPECT_EQ(Of({0, 2}).ToString(), "0,2");
  EXPECT_EQ(Of({31}).ToString(), "31");
}

TEST(BitSet32, EqualityAndHash) {
  EXPECT_TRUE(Of({1, 4}).Equals(Of({4, 1})));
  EXPECT_FALSE(Of({1, 4}).Equals(Of({1})));
  // Equals also demands the same type, whereas operator== below accepts a raw word.
  EXPECT_FALSE(BitSet32(5).Equals(BitSet64(5)));
  EXPECT_FALSE(BitSet32(5).Equals(5u));
  EXPECT_TRUE(BitSet32(5) == 5u);
  EXPECT_TRUE(BitSet32(5) != BitSet32(4));
  // The hash is the word read as a signed int, so bit 31 alone gives the minimum.
  EXPECT_EQ(Of({31}).GetHashCode(), INT32_MIN);
  EXPECT_EQ(BitSet32(5).GetHashCode(), 5);
  std::unordered_set<BitSet32> seen{Of({1}), Of({1}), Of({2})};
  EXPECT_EQ(seen.size(), 2u);
}

TEST(BitSet32, PickRandomFollowsTheGenerator) {
  // The pick is the member with r members below it, r = Next(count).
  const BitSet32 s = Of({2, 5, 30});
  const std::vector<std::uint32_t> members = s.Unpack();
  SeededRandom rng(17), model(17);
  for (int i = 0; i < 50; ++i) ASSERT_EQ(s.PickRandom(rng), members[static_cast<std::size_t>(model.Next(3))]);
}

TEST(BitSet32, PickRandomOfEmptyAndSingleSets) {
  SeededRandom rng(4), untouched(4);
  EXPECT_EQ(BitSet32().PickRandom(rng), 0u);
  EXPECT_EQ(rng.Next(), untouched.Next()) << "an empty set must not draw";

  SeededRandom a(4), b(4);
  EXPECT_EQ(Of({31}).PickRandom(a), 1u << 31);
  // Stands for the draw made by PickRandom, so that both generators are level again.
  b.Next();
  EXPECT_EQ(a.Next(), b.Next()) << "a single member still takes one draw";
}

TEST(BitSet32, JsonRoundTripKeepsTheTopBit) {
  const BitSet32 s = Of({0, 2, 31});
  const std::string text = Engine::Json::Write(s, {.typeNames = true});
  // 1 + 4 + 2^31 = 2147483653, which a signed 32-bit field would have written as a negative
  // number.
  EXPECT_EQ(text, R"({"$type":"Vesko.Utils.BitSet32, Vesko","m_Value":2147483653})");
  BitSet32 back;
  Engine::Json::Read(text, back, {.typeNames = true});
  EXPECT_EQ(back, s);
  EXPECT_EQ(Engine::Json::Write(Of({0, 2})), R"({"m_Value":5})");
}

TEST(BitSet32, JsonOfTheWrongKindIsRefused) {
  // In order: below the range, a string, one above the 32-bit maximum, an array, and truncated
  // text.
  for (const char* text : {R"({"m_Value":-1})", R"({"m_Value":"5"})", R"({"m_Value":4294967296})", "[1]", "{"}) {
    BitSet32 s(9);
    EXPECT_THROW(Engine::Json::Read(text, s), Engine::Json::Error) << text;
  }
}

}  // namespace
}  // namespace Vesko::Utils
