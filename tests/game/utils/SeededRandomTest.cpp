#include "game/utils/SeededRandom.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <iterator>
#include <vector>

#include "support/TestSupport.h"

namespace Vesko::Utils {
namespace {

// The generator written out again from its definition, step by step, with
// 64-bit arithmetic wrapped to 32 bits where the definition's 32-bit
// integers wrap: the judge of the long sequences below.
class Model {
public:
  explicit Model(std::int32_t seed) {
    const std::int64_t a = seed == INT_MIN ? kMbig : (seed < 0 ? -std::int64_t{seed} : seed);
    std::int32_t mj = Wrap(kMseed - a);
    m_Array[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i <= 54; ++i) {
      const int ii = (21 * i) % 55;
      m_Array[ii] = mk;
      mk = Wrap(std::int64_t{mj} - mk);
      if (mk < 0) mk = Wrap(std::int64_t{mk} + kMbig);
      mj = m_Array[ii];
    }
    for (int round = 0; round < 4; ++round) {
      for (int i = 1; i <= 55; ++i) {
        m_Array[i] = Wrap(std::int64_t{m_Array[i]} - m_Array[1 + (i + 30) % 55]);
        if (m_Array[i] < 0) m_Array[i] = Wrap(std::int64_t{m_Array[i]} + kMbig);
      }
    }
  }

  std::int32_t Sample() {
    if (++m_Next == 56) m_Next = 1;
    if (++m_NextP == 56) m_NextP = 1;
    std::int32_t r = Wrap(std::int64_t{m_Array[m_Next]} - m_Array[m_NextP]);
    if (r == kMbig) r = kMbig - 1;
    if (r < 0) r = Wrap(std::int64_t{r} + kMbig);
    m_Array[m_Next] = r;
    return r;
  }
  double NextDouble() { return Sample() * (1.0 / kMbig); }
  std::int32_t Next(std::int32_t n) { return static_cast<std::int32_t>(NextDouble() * n); }
  // A range up to the largest sample scales one sample. A wider one takes two:
  // the first is the magnitude, an even second makes it negative, and the
  // signed value is mapped onto [0, 1) over the 2 x MBIG - 1 values it can take.
  std::int32_t Next(std::int32_t min, std::int32_t max) {
    const std::int64_t range = std::int64_t{max} - min;
    if (range <= kMbig) return static_cast<std::int32_t>(NextDouble() * static_cast<double>(range)) + min;
    std::int64_t r = Sample();
    if (Sample() % 2 == 0) r = -r;
    const double unit = (static_cast<double>(r) + (kMbig - 1)) / (2.0 * kMbig - 1);
    return static_cast<std::int32_t>(static_cast<std::int64_t>(unit * static_cast<double>(range)) + min);
  }

private:
  static constexpr std::int64_t kMbig = 2147483647;
  static constexpr std::int64_t kMseed = 161803398;
  static std::int32_t Wrap(std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }

  std::int32_t m_Array[56] = {};
  int m_Next = 0;
  int m_NextP = 21;
};

const std::int32_t kSeeds[] = {0, 1, -1, 42, 161803398, -161803398, 161803399, 1234567, INT_MAX, INT_MIN};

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

// Both indices wrap within the first 55 draws; a sequence must hold long after.
TEST(SeededRandom, LongSequencesFollowTheDefinition) {
  // Draws 55 to 62 of seed 0, worked by a separate implementation of the definition.
  SeededRandom zero(0);
  std::vector<std::int32_t> late;
  for (int i = 1; i <= 62; ++i) {
    const std::int32_t v = zero.Next();
    if (i >= 55) late.push_back(v);
  }
  EXPECT_EQ(late, (std::vector<std::int32_t>{418573418, 1885901857, 1772582790, 1579254086, 1843011714, 1459749886,
                                             1341889808, 469024996}));
  for (const std::int32_t seed : kSeeds) {
    SeededRandom rng(seed);
    Model model(seed);
    for (int i = 0; i < 1000; ++i) {
      // Raw samples, bounded draws and doubles interleaved.
      switch (i % 3) {
        case 0: ASSERT_EQ(rng.Next(), model.Sample()) << "seed " << seed << " draw " << i; break;
        case 1: ASSERT_EQ(rng.Next(1 + i * 4099), model.Next(1 + i * 4099)) << "seed " << seed << " draw " << i; break;
        default: ASSERT_EQ(rng.NextDouble(), model.NextDouble()) << "seed " << seed << " draw " << i;
      }
    }
  }
}

TEST(SeededRandom, RangesWiderThanTheLargestSampleFollowTheDefinition) {
  // Seed 0's first samples are 1559595546, 1755192844 (even), 1649316166 and
  // 1198642031 (odd). Over [INT_MIN, INT_MAX) the first draw is
  // -1559595546 mapped: (-1559595546 + 2147483646) / 4294967293 x 4294967295
  // = 587888100.27, so 587888100 + INT_MIN = -1559595548; the second,
  // (1649316166 + 2147483646) / 4294967293 x 4294967295 = 3796799813.77, so
  // 3796799813 + INT_MIN = 1649316165.
  SeededRandom full(0);
  EXPECT_EQ(full.Next(INT_MIN, INT_MAX), -1559595548);
  EXPECT_EQ(full.Next(INT_MIN, INT_MAX), 1649316165);
  // [-1, INT_MAX) is one wider than the largest sample: 587888100 / 4294967293
  // x 2147483648 = 293944050.0, minus 1.
  SeededRandom justWide(0);
  EXPECT_EQ(justWide.Next(-1, INT_MAX), 293944049);
  // A range of exactly the largest sample still scales a single sample.
  SeededRandom edge(0), single(0);
  EXPECT_EQ(edge.Next(0, INT_MAX), static_cast<std::int32_t>(single.NextDouble() * 2147483647.0));
  EXPECT_EQ(edge.Next(), single.Next());

  struct Range {
    std::int32_t min, max;
  };
  const Range ranges[] = {{INT_MIN, INT_MAX}, {-1, INT_MAX}, {INT_MIN, 0}, {INT_MIN, 1}, {-1000, INT_MAX},
                          {0, INT_MAX},       {-1, INT_MAX - 1}, {-7, 7}};
  for (const std::int32_t seed : kSeeds) {
    SeededRandom rng(seed);
    Model model(seed);
    for (int i = 0; i < 400; ++i) {
      const Range& r = ranges[i % std::size(ranges)];
      ASSERT_EQ(rng.Next(r.min, r.max), model.Next(r.min, r.max))
          << "seed " << seed << " draw " << i << " over [" << r.min << ", " << r.max << ")";
    }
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
