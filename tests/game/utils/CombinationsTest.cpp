/*
 * Checks lazy sequences of index rows in two forms: choosing k of n elements, and taking one index
 * from each of several sets. Small inputs are compared with full lists, larger ones by count and
 * order. The sequence refills one array as it advances, so a row must be copied if it is to
 * outlive the next step.
 */
#include "game/utils/Combinations.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Vesko::Utils {
namespace {

using Rows = std::vector<std::vector<std::int32_t>>;

Rows Collect(Combinations::Sequence sequence) {
  Rows rows;
  // push_back copies the row; kept pointers would all show the latest content.
  for (const std::vector<std::int32_t>& c : sequence) rows.push_back(c);
  return rows;
}

std::int64_t Binomial(int n, int k) {
  std::int64_t r = 1;
  // Multiplying before dividing keeps each step whole. For 4 choose 2, r goes 1, 3, then 3 * 4 / 2
  // = 6.
  for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
  return r;
}

TEST(Combinations, ChooseFromElements) {
  struct Case {
    int n, choose;
    Rows want;
  };
  // Choosing 0 gives one empty row, while an impossible choice, such as 3 of 2 or a negative
  // count, gives no rows.
  const std::vector<Case> cases = {
      {4, 2, {{1, 0}, {2, 0}, {3, 0}, {2, 1}, {3, 1}, {3, 2}}},
      {3, 3, {{2, 1, 0}}},
      {3, 1, {{0}, {1}, {2}}},
      {4, 3, {{2, 1, 0}, {3, 1, 0}, {3, 2, 0}, {3, 2, 1}}},
      {5, 0, {{}}},
      {0, 0, {{}}},
      {2, 3, {}},
      {0, 1, {}},
      {4, -1, {}},
      {-2, 1, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Collect(Combinations::GetCombinations(c.n, c.choose)), c.want) << c.n << " choose " << c.choose;
  }
}

TEST(Combinations, ChooseCountsAndOrder) {
  for (int n = 0; n <= 9; ++n) {
    for (int k = 0; k <= n; ++k) {
      const Rows rows = Collect(Combinations::GetCombinations(n, k));
      ASSERT_EQ(static_cast<std::int64_t>(rows.size()), Binomial(n, k)) << n << " choose " << k;
      for (std::size_t i = 0; i < rows.size(); ++i) {
        // Descending within a row, and rows ascending in their reversed form.
        for (int p = 0; p + 1 < k; ++p) ASSERT_GT(rows[i][p], rows[i][p + 1]);
        if (i > 0) {
          // Reversed, {2, 0} and {3, 0} become {0, 2} and {0, 3}, which compare in order. The
          // strict comparison also rules out repeated rows.
          const std::vector<std::int32_t> prev(rows[i - 1].rbegin(), rows[i - 1].rend());
          const std::vector<std::int32_t> cur(rows[i].rbegin(), rows[i].rend());
          ASSERT_LT(prev, cur);
        }
      }
    }
  }
}

TEST(Combinations, OnePerSet) {
  struct Case {
    std::vector<std::int32_t> sizes;
    Rows want;
  };
  // The first index changes fastest. No sets at all still give one empty row, but a single set of
  // size zero or less leaves nothing to choose.
  const std::vector<Case> cases = {
      {{2, 3}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}}},
      {{1, 1, 2}, {{0, 0, 0}, {0, 0, 1}}},
      {{3}, {{0}, {1}, {2}}},
      {{}, {{}}},
      {{2, 0, 3}, {}},
      {{2, -1}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Collect(Combinations::GetCombinations(c.sizes)), c.want) << c.sizes.size();
}

TEST(Combinations, OneSharedArrayIsRefilled) {
  Combinations::Sequence seq = Combinations::GetCombinations(5, 3);
  auto it = seq.begin();
  const std::vector<std::int32_t>* first = &*it;
  // Has to be a copy, because the increment overwrites the array that first points to.
  const std::vector<std::int32_t> firstValue = *it;
  ++it;
  ASSERT_NE(it, seq.end());
  EXPECT_EQ(&*it, first);
  EXPECT_NE(*it, firstValue);
}

TEST(Combinations, ChangingTheCallersSizesLaterHasNoEffect) {
  std::vector<std::int32_t> sizes{2, 2};
  Combinations::Sequence seq = Combinations::GetCombinations(sizes);
  // Had the sequence looked at the caller's vector, one row would come out and not 2 * 2 = 4.
  sizes = {1};
  EXPECT_EQ(Collect(std::move(seq)).size(), 4u);
}

TEST(Combinations, BeginStartsAgain) {
  Combinations::Sequence seq = Combinations::GetCombinations(4, 2);
  int count = 0;
  // Stops part way, so the full six rows below prove that begin resets the position.
  for (auto it = seq.begin(); it != seq.end() && count < 2; ++it) ++count;
  EXPECT_EQ(Collect(std::move(seq)).size(), 6u);
}

}  // namespace
}  // namespace Vesko::Utils
