/*
 * Checks the shuffle and the random pick from a collection. The shuffle is run with a scripted
 * generator that exposes each requested range, with seeded ones for repeatability, and with the
 * engine's, whose draws are replayed by hand after seeding it again.
 */
#include "game/utils/UCollections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "game/utils/SeededRandom.h"
#include "support/TestSupport.h"

namespace Vesko {
namespace {

// Records the draws asked of it and answers from a script.
struct ScriptedGenerator {
  std::vector<std::int32_t> answers;
  std::vector<std::pair<std::int32_t, std::int32_t>> asked;
  std::int32_t Next(std::int32_t min, std::int32_t max) {
    asked.emplace_back(min, max);
    // The request has just been recorded, so size() - 1 is its own index; a script must hold at
    // least one answer per expected draw.
    return answers[asked.size() - 1];
  }
};

TEST(UShuffle, DrawsOncePerPositionAndSwaps) {
  std::vector<char> list{'a', 'b', 'c', 'd'};
  ScriptedGenerator rng{{2, 3, 2, 3}, {}};
  U::Shuffle(list, rng);
  // Each range starts at the current position, so an element may stay where it is. The last draw,
  // {3, 4}, can only give 3 but is still made; skipping it would shift all later draws of a shared
  // generator.
  EXPECT_EQ(rng.asked, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 4}, {1, 4}, {2, 4}, {3, 4}}));
  // i=0 swaps with 2: c b a d; i=1 with 3: c d a b; i=2 stays; i=3 stays.
  EXPECT_EQ(list, (std::vector<char>{'c', 'd', 'a', 'b'}));
}

TEST(UShuffle, SingleAndEmptyLists) {
  std::vector<int> one{7};
  ScriptedGenerator rng{{0}, {}};
  U::Shuffle(one, rng);
  EXPECT_EQ(one, std::vector<int>{7});
  // A single element still costs one draw, while an empty list below costs none.
  EXPECT_EQ(rng.asked.size(), 1u);

  std::vector<int> none;
  ScriptedGenerator idle{{}, {}};
  U::Shuffle(none, idle);
  EXPECT_TRUE(idle.asked.empty());
}

TEST(UShuffle, SeededShuffleIsReproducibleAndAPermutation) {
  std::vector<int> a(20), b(20);
  for (int i = 0; i < 20; ++i) a[i] = b[i] = i;
  Utils::SeededRandom ra(555), rb(555);
  U::Shuffle(a, ra);
  U::Shuffle(b, rb);
  EXPECT_EQ(a, b);
  std::vector<int> sorted = a;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 20; ++i) EXPECT_EQ(sorted[i], i);
  // Equal next values show that both shuffles used up the same number of samples.
  EXPECT_EQ(ra.Next(), rb.Next());
}

TEST(UShuffle, EngineGeneratorAndOtherContainers) {
  std::array<std::string, 5> names{"a", "b", "c", "d", "e"};
  Engine::Random::InitState(9);
  // The generator passed is a temporary, yet InitState governs its draws because the engine's
  // state is static.
  U::Shuffle(names, Engine::Random{});
  // Replays the engine draws by hand.
  std::array<std::string, 5> model{"a", "b", "c", "d", "e"};
  Engine::Random::InitState(9);
  for (int i = 0; i < 5; ++i) std::swap(model[i], model[Engine::Random::Range(i, 5)]);
  EXPECT_EQ(names, model);

  // The elements of vector<bool> are reached through proxy objects, not bool references, so the
  // swap has to cope with those; a count of one shows that no value was lost or doubled.
  std::vector<bool> flags{true, false, false};
  Utils::SeededRandom rng(1);
  U::Shuffle(flags, rng);
  EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 1);
}

TEST(USelectRandom, UsesTheEngineDraw) {
  const std::vector<int> items{5, 6, 7, 8};
  Engine::Random::InitState(21);
  std::vector<int> picks;
  for (int i = 0; i < 10; ++i) picks.push_back(U::SelectRandom(items));
  Engine::Random::InitState(21);
  // The upper bound is exclusive: Range(0, 4) covers the indices 0 to 3 of the four items.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(picks[i], items[Engine::Random::Range(0, 4)]);

  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(U::SelectRandom(items));
  EXPECT_EQ(seen.size(), 4u);
}

TEST(USelectRandom, EmptyIsLoggedNotACrash) {
  Testing::LogCapture log;
  // With nothing to pick, the result is a default-constructed element, here an empty string.
  EXPECT_EQ(U::SelectRandom(std::vector<std::string>{}), "");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "empty collection"));
}

}  // namespace
}  // namespace Vesko
