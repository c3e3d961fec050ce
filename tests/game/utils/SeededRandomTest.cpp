#include "game/utils/SeededRandom.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "support/TestSupport.h"

namespace Vesko::Utils {
namespace {

std::vector<std::int32_t> Draw100(SeededRandom& rng, int n) {
  std::vector<std::int32_t> out;
  for (int i = 0; i < n; ++i) out.push_back(rng.Next(100));
  return out;
}

// The sequence every device rebuilds a deal from: it must never change.
TEST(SeededRandom, SeedZeroGivesTheReferenceSequence) {
  SeededRandom rng(0);
  EXPECT_EQ(Draw100(rng, 8), (std::vector<std::int32_t>{72, 81, 76, 55, 20, 55, 90, 44}));
}

TEST(SeededRandom, RawSamplesOfFixedSeedsNeverChange) {
  struct Case {
    std::int32_t seed;
    std::vector<std::int32_t> samples;
  };
  // Pinned values, checked against a separate model of the generator; they
  // guard the seeding and the wrapping arithmetic of large and negative seeds.
  const std::vector<Case> cases = {
      {0, {1559595546, 1755192844, 1649316166, 1198642031, 442452829}},
      {1, {534011718, 237820880, 1002897798, 1657007234, 1412011072}},
      {-1, {534011718, 237820880, 1002897798, 1657007234, 1412011072}},
      {42, {1434747710, 302596119, 269548474, 1122627734, 361709742}},
      {INT_MAX, {1559595546, 1755192844, 1649316172, 1198642031, 442452829}},
  };
  for (const Case& c : cases) {
    SeededRandom rng(c.seed);
    std::vector<std::int32_t> got;
    for (std::size_t i = 0; i < c.samples.size(); ++i) got.push_back(rng.Next());
    EXPECT_EQ(got, c.samples) << "seed " << c.seed;
  }
}

TEST(SeededRandom, LowestSeedSeedsLikeHighest) {
  SeededRandom lowest(INT_MIN), highest(INT_MAX);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(lowest.Next(), highest.Next()) << "draw " << i;
}

TEST(SeededRandom, NextOfOneIsZeroButAdvances) {
  SeededRandom a(7), b(7);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(a.Next(1), 0);
  for (int i = 0; i < 5; ++i) b.Next();
  EXPECT_EQ(a.Next(), b.Next());
}

TEST(SeededRandom, BoundedDrawsAreTheScaledSample) {
  SeededRandom a(123), b(123);
  for (int i = 0; i < 200; ++i) {
    const std::int32_t n = 1 + i * 37;
    const double sample = b.NextDouble();
    ASSERT_GE(sample, 0.0);
    ASSERT_LT(sample, 1.0);
    ASSERT_EQ(a.Next(n), static_cast<std::int32_t>(sample * n));
  }
}

TEST(SeededRandom, RangeDraws) {
  struct Case {
    std::int32_t min, max;
  };
  const std::vector<Case> cases = {{0, 1}, {-5, 5}, {10, 11}, {-100, -90}, {INT_MIN, INT_MAX}, {-1, INT_MAX},
                                   {INT_MIN, 0}};
  for (const Case& c : cases) {
    SeededRandom rng(99);
    for (int i = 0; i < 500; ++i) {
      const std::int32_t v = rng.Next(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
    }
  }
  // An empty range gives its minimum and still draws.
  SeededRandom a(5), b(5);
  EXPECT_EQ(a.Next(3, 3), 3);
  b.Next();
  EXPECT_EQ(a.Next(), b.Next());
}

TEST(SeededRandom, NarrowRangeMatchesTheScaledSample) {
  SeededRandom a(31), b(31);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Next(-20, 20), static_cast<std::int32_t>(b.NextDouble() * 40) - 20);
}

TEST(SeededRandom, WideRangeTakesTwoSamples) {
  SeededRandom a(8), b(8);
  a.Next(INT_MIN, INT_MAX);
  b.Next();
  b.Next();
  EXPECT_EQ(a.Next(), b.Next());
}

TEST(SeededRandom, BadBoundsAreLoggedWithoutDrawing) {
  Testing::LogCapture log;
  SeededRandom a(3), b(3);
  EXPECT_EQ(a.Next(-4), 0);
  EXPECT_EQ(a.Next(9, 2), 9);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2);
  EXPECT_EQ(a.Next(), b.Next());
}

}  // namespace
}  // namespace Vesko::Utils
