/*
 * Checks a pile of items with optional weights that is drawn from at random and can be purged by
 * weight. Draws come from the engine's global generator, so tests that depend on the outcome seed
 * it first and may replay the same draws on a plain vector. Log capture is used where a misuse
 * should be reported without stopping the program.
 */
#include "game/utils/Deck.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "support/TestSupport.h"

namespace Vesko::Utils {
namespace {

TEST(Deck, BasicsKeepTheGivenOrder) {
  Deck<std::string> deck({"a", "b", "c"});
  EXPECT_EQ(deck.Size(), 3);
  EXPECT_EQ(deck.GetItems(), (std::vector<std::string>{"a", "b", "c"}));
  // GetItems hands out a copy.
  deck.GetItems().clear();
  EXPECT_EQ(deck.Size(), 3);
}

TEST(Deck, DrawTakesTheItemAtTheEngineDraw) {
  const std::vector<int> items{10, 11, 12, 13, 14};
  Engine::Random::InitState(77);
  Deck<int> deck(items);
  // The second argument asks for drawn items to leave the deck.
  const std::vector<int> drawn = deck.Draw(3, true);

  // The same engine draws over a model of the pile.
  Engine::Random::InitState(77);
  std::vector<int> model = items, expected;
  for (int i = 0; i < 3; ++i) {
    // The upper bound is the current size, which shrinks with each removal; the index must stay
    // below it.
    const int index = Engine::Random::Range(0, static_cast<int>(model.size()));
    expected.push_back(model[static_cast<std::size_t>(index)]);
    // erase keeps the remaining order, so the GetItems comparison below would catch a deck that
    // fills the gap with its last item.
    model.erase(model.begin() + index);
  }
  EXPECT_EQ(drawn, expected);
  EXPECT_EQ(deck.GetItems(), model);
  EXPECT_EQ(deck.Size(), 2);
  EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 3u);
}

TEST(Deck, DrawWithoutRemovalCanRepeat) {
  Engine::Random::InitState(3);
  Deck<char> one({'x'});
  EXPECT_EQ(one.Draw(2, false), (std::vector<char>{'x', 'x'}));
  EXPECT_EQ(one.Size(), 1);
  // A single item is taken without asking the generator.
  const std::int32_t next = Engine::Random::NextInt();
  // Reseeding brings back the first value of seed 3. It equals next only if the two draws above
  // left the generator alone.
  Engine::Random::InitState(3);
  EXPECT_EQ(Engine::Random::NextInt(), next);

  Deck<int> four({0, 1, 2, 3});
  // The generator state follows from the seed set above, so this result repeats from run to run.
  const std::vector<int> drawn = four.Draw(200, false);
  EXPECT_EQ(drawn.size(), 200u);
  EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()), (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(four.Size(), 4);
}

TEST(Deck, DrawEdgeCases) {
  // Must exist before the decks are used, so that their messages are captured.
  Testing::LogCapture log;
  Deck<int> empty(std::vector<int>{});
  EXPECT_TRUE(empty.Draw(3, true).empty());
  EXPECT_TRUE(empty.Draw(3, false).empty());
  EXPECT_EQ(log.Lines().size(), 0u);

  Deck<int> deck({1, 2});
  // Neither a zero nor a negative count removes anything, but the negative one logs an error.
  EXPECT_TRUE(deck.Draw(0, true).empty());
  EXPECT_TRUE(deck.Draw(-1, true).empty());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "negative count"));
  EXPECT_EQ(deck.Size(), 2);

  // Asking for more than the deck holds stops when it runs dry.
  const std::vector<int> drawn = deck.Draw(5, true);
  // Compared as a set because the order depends on the generator.
  EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()), (std::set<int>{1, 2}));
  EXPECT_EQ(deck.Size(), 0);
  // Three of the five requested draws could not be served, yet there is a single warning.
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
}

TEST(Deck, SanitizeDropsByWeight) {
  struct Case {
    const char* name;
    std::vector<char> items;
    std::vector<float> weights;
    bool negativeOnly;
    std::vector<char> keptItems;
    std::vector<float> keptWeights;
  };
  // With negativeOnly a weight of 0 survives; without it, 0 goes too. In the case with copies, the
  // -1 on the first 'a' also removes the second 'a' and its weight 3, while 'c' stays with 0.
  // Without weights nothing is dropped.
  const std::vector<Case> cases = {
      {"negative only", {'a', 'b', 'c'}, {1, 0, -1}, true, {'a', 'b'}, {1, 0}},
      {"zero too", {'a', 'b', 'c'}, {1, 0, -1}, false, {'a'}, {1}},
      {"nothing to drop", {'a', 'b'}, {2, 3}, false, {'a', 'b'}, {2, 3}},
      {"copies of a dropped item go with their weights", {'a', 'b', 'a', 'c'}, {-1, 2, 3, 0}, true, {'b', 'c'}, {2, 0}},
      {"no weights", {'a', 'b'}, {}, false, {'a', 'b'}, {}},
  };
  for (const Case& c : cases) {
    Deck<char> deck(c.items, c.weights);
    deck.Sanitize(c.negativeOnly);
    EXPECT_EQ(deck.GetItems(), c.keptItems) << c.name;
    EXPECT_EQ(deck.GetWeights(), c.keptWeights) << c.name;
  }
}

TEST(Deck, WeightsStayPairedAfterDraws) {
  Testing::LogCapture log;
  Engine::Random::InitState(11);
  // Each item's weight is the item plus one; removal must keep that pairing.
  Deck<int> deck({0, 1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6});
  deck.Draw(3, true);
  const std::vector<int> items = deck.GetItems();
  const std::vector<float>& weights = deck.GetWeights();
  ASSERT_EQ(items.size(), weights.size());
  // The relation holds whichever three items were drawn: if item 4 remains, its weight must be 5.
  for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(weights[i], static_cast<float>(items[i] + 1));
}

TEST(Deck, MismatchedWeightsAreReportedAndHarmless) {
  Testing::LogCapture log;
  // The lone -1 belongs to 'a'. Sanitize drops that pair, and 'b' and 'c' stay because they have
  // no weight to judge them by.
  Deck<char> deck({'a', 'b', 'c'}, {-1});
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "1 weights for 3 items"));
  deck.Sanitize(false);
  EXPECT_EQ(deck.GetItems(), (std::vector<char>{'b', 'c'}));
  EXPECT_TRUE(deck.GetWeights().empty());
}

}  // namespace
}  // namespace Vesko::Utils
