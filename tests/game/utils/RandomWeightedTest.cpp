/*
 * Checks the weighted pick, which scales one draw from [0, 1) to the total of the positive weights
 * and returns the index of the stretch it lands in. A fixed generator pins the edges exactly, and
 * a seeded one checks repeatability and proportions.
 */
#include "game/utils/RandomWeighted.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "game/utils/SeededRandom.h"

namespace Vesko::Utils {
namespace {

// A generator whose next double is fixed.
struct FixedDouble {
  double value;
  int calls = 0;
  double NextDouble() {
    ++calls;
    return value;
  }
};

// With weights {1, 3} the total is 4 and the first stretch ends at 1. A draw of 0.5 lands at 2, so
// index 1; 0.25 lands exactly on 1 and still belongs to index 0.
TEST(RandomWeighted, PicksTheStretchThatHoldsTheDraw) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    std::vector<float> weights;
    double draw;
    int want;
  };
  const std::vector<Case> cases = {
      {"middle of the second", {1, 3}, 0.5, 1},
      {"inside the first", {1, 3}, 0.2, 0},
      {"an end belongs to the stretch below", {1, 3}, 0.25, 0},
      {"draw of zero skips leading zero weights", {0, 0, 2, 1}, 0.0, 2},
      {"zero weight is never picked", {1, 0, 1}, 0.75, 2},
      {"negative weights own nothing", {-5, 2, 2}, 0.0, 1},
      {"nor do they shrink the others' range", {-5, 2, 2}, 0.75, 2},
      {"nor does not-a-number", {nan, 1, 3}, 0.5, 2},
      {"not-a-number owns nothing", {nan, 1}, 0.0, 1},
      {"single item", {4}, 0.999, 0},
  };
  for (const Case& c : cases) {
    FixedDouble rng{c.draw};
    EXPECT_EQ(RandomWeighted::Next(rng, c.weights), c.want) << c.name;
    // One draw per pick keeps generators that share a seed in step, whatever the weights are.
    EXPECT_EQ(rng.calls, 1) << c.name;
  }
}

TEST(RandomWeighted, NothingToPick) {
  // With the given sum of 10 the draw lands at 5, while the weights end at 2; index 1 is taken
  // because index 2 has zero weight.
  FixedDouble rng{0.5};
  // A sum beyond the weights leaves the draw past every stretch: the last
  // positive item takes it.
  EXPECT_EQ(RandomWeighted::Next(rng, std::vector<float>{1, 1, 0}, 10.0f), 1);
  EXPECT_EQ(RandomWeighted::Next(rng, std::vector<float>{0, 0}), -1);
  EXPECT_EQ(RandomWeighted::Next(rng, std::vector<float>{}), -1);
}

TEST(RandomWeighted, SeededGeneratorReproducesPicksInProportion) {
  const std::vector<float> weights{1, 0, 3, 6};
  SeededRandom a(2024), b(2024);
  std::vector<int> counts(weights.size());
  for (int i = 0; i < 10000; ++i) {
    const int pick = RandomWeighted::Next(a, weights);
    ASSERT_EQ(pick, RandomWeighted::Next(b, weights));
    ++counts[static_cast<std::size_t>(pick)];
  }
  EXPECT_EQ(counts[1], 0);
  // The weights total 10, so weight 1 should get about 10000 / 10 = 1000 picks. The seed is fixed,
  // so the counts repeat on every run.
  EXPECT_NEAR(counts[0], 1000, 150);
  EXPECT_NEAR(counts[2], 3000, 250);
  EXPECT_NEAR(counts[3], 6000, 250);
}

TEST(RandomWeighted, SumIsSinglePrecisionInOrder) {
  // Floats near 1e8 are 8 apart, so each added 1 is rounded away; a double total would be
  // 100000004.
  EXPECT_EQ(RandomWeighted::Sum(std::vector<float>{1e8f, 1, 1, 1, 1}), 1e8f);
  // Sum adds negative weights as they are, 1 + 3 - 1 = 3, whereas Next leaves them out of its
  // range.
  EXPECT_EQ(RandomWeighted::Sum(std::vector<float>{1, 3, -1}), 3.0f);
}

}  // namespace
}  // namespace Vesko::Utils
