/*
 * Checks a seeded random generator whose state is shared by its static calls: InitState sets the
 * state, and the draws after it move the state on. The order and number of draws therefore decide
 * the values, so where exact numbers are expected the test seeds first and then draws in a fixed
 * order. The other tests check bounds over many draws, and a fixed seed makes those runs
 * repeatable too.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

using Engine::Random;

namespace {

// The sequence of a seed is part of recorded matches: these values are fixed
// forever (checked against an independent implementation of the algorithm).
TEST(RandomTest, SeedsGiveTheirFixedSequences) {
  struct Case {
    std::int32_t seed;
    std::vector<std::int32_t> values;
  };
  const Case cases[] = {
      {0, {-557251491, -1710711435, -1418210462, -1008638971}},
      {12345, {-1980449027, -1796646280, 2055377852, -252457736}},
      {-1, {331202089, -1991422163, -1562881497, 1755962312}},
  };
  for (const Case& c : cases) {
    Random::InitState(c.seed);
    for (std::int32_t expected : c.values) EXPECT_EQ(Random::NextInt(), expected) << "seed " << c.seed;
  }

  Random::InitState(42);
  std::vector<std::int32_t> ranged;
  for (int i = 0; i < 8; ++i) ranged.push_back(Random::Range(-10, 10));
  EXPECT_EQ(ranged, (std::vector<std::int32_t>{-2, 9, -10, 0, 3, 1, 3, 0}));

  Random::InitState(42);
  std::vector<std::int32_t> full;
  for (int i = 0; i < 4; ++i) full.push_back(Random::Range(INT_MIN, INT_MAX));
  EXPECT_EQ(full, (std::vector<std::int32_t>{-370648535, 2017721039, -2130372514, 169811621}));

  Random::InitState(7);
  // Compared without a tolerance: a change in the last bit of the conversion to float already
  // breaks the sequence.
  EXPECT_EQ(Random::Value(), 0.4193505346775055f);
  EXPECT_EQ(Random::Value(), 0.3618946969509125f);
  EXPECT_EQ(Random::Value(), 0.6968157887458801f);
}

TEST(RandomTest, ReseedingRepeatsTheSequence) {
  Random::InitState(99);
  std::vector<std::int32_t> first;
  for (int i = 0; i < 16; ++i) first.push_back(Random::Range(0, 1000));
  first.push_back(Random::NextSeed());
  Random::InitState(99);
  std::vector<std::int32_t> second;
  for (int i = 0; i < 16; ++i) second.push_back(Random::Range(0, 1000));
  second.push_back(Random::NextSeed());
  EXPECT_EQ(first, second);
}

TEST(RandomTest, IntRangeExcludesTheUpperBound) {
  Random::InitState(1);
  std::set<std::int32_t> seen;
  for (int i = 0; i < 2000; ++i) {
    std::int32_t v = Random::Range(-3, 3);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  // The range holds -3, -2, -1, 0, 1 and 2, so six distinct values show that both the minimum and
  // the last value below the bound turn up.
  EXPECT_EQ(seen.size(), 6u);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(Random::Range(5, 6), 5);
}

TEST(RandomTest, EmptyOrReversedIntRangeGivesTheMinimum) {
  // The result is the first argument, not the smaller one: (INT_MAX, INT_MIN) gives INT_MAX. No
  // seed is needed, as the answer does not depend on the state.
  const std::pair<std::int32_t, std::int32_t> cases[] = {{4, 4}, {4, 3}, {INT_MAX, INT_MIN}, {0, -1}};
  for (auto [lo, hi] : cases) EXPECT_EQ(Random::Range(lo, hi), lo);
}

TEST(RandomTest, FullIntRangeReachesBothSigns) {
  Random::InitState(3);
  bool negative = false, positive = false;
  for (int i = 0; i < 200; ++i) {
    // The span here is 4294967295, which overflows a signed 32-bit subtraction of the bounds.
    std::int32_t v = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
    negative |= v < 0;
    positive |= v > 0;
  }
  EXPECT_TRUE(negative && positive);
  // The widest spans just below the limit work as well.
  for (int i = 0; i < 200; ++i) {
    ASSERT_GE(Random::Range(INT_MIN + 1, INT_MAX), INT_MIN + 1);
    ASSERT_LT(Random::Range(INT_MIN, INT_MAX - 1), INT_MAX - 1);
  }
}

TEST(RandomTest, FloatRangeStaysInsideItsInclusiveBounds) {
  Random::InitState(5);
  struct Case {
    float lo, hi;
  };
  // Unlike the int version, reversed bounds such as 2 and -2 still give values between them. The
  // span of the fifth case, 6.8e38, is above the largest float, and the last case has two
  // neighbouring floats with nothing between them.
  const Case cases[] = {{0.0f, 1.0f}, {-1.0f, 1.0f}, {10.0f, 10.0f}, {2.0f, -2.0f}, {-3.4e38f, 3.4e38f},
                        {1.0f, 1.0000001f}};
  for (const Case& c : cases) {
    const float lo = std::min(c.lo, c.hi), hi = std::max(c.lo, c.hi);
    for (int i = 0; i < 1000; ++i) {
      float v = Random::Range(c.lo, c.hi);
      ASSERT_GE(v, lo) << c.lo << ".." << c.hi;
      ASSERT_LE(v, hi) << c.lo << ".." << c.hi;
    }
  }
  for (int i = 0; i < 10000; ++i) {
    float v = Random::Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
  }
}

}  // namespace
