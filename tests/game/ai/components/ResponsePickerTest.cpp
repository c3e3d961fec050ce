// Which matching card a seat shows.

#include "ComponentTestSupport.h"
#include "game/ai/components/DefaultResponseSuggestionPicker.h"

namespace {

using namespace ComponentTesting;
using Vesko::AI::ResponsePicker::DefaultResponseSuggestionPicker;

// GoogleTest builds a new fixture for each test, so responses recorded on the sheet in one test
// never reach another.
class ResponsePickerTest : public ComponentTest {
protected:
  // Must stay declared above the sheet, whose initialiser dereferences it.
  std::shared_ptr<GameData> game = FourSeats();
  // Seat 1 answers p0; it holds 1, 7, 15, 16, 17.
  std::shared_ptr<AIViriSheet> sheet = SheetOf(*game, 1);
};

TEST_F(ResponsePickerTest, OneMatchingCardIsShownButBothDrawsAreMade) {
  SeededRandom rng(9), reference(9);
  EXPECT_EQ(DefaultResponseSuggestionPicker(0.5f).Pick(rng, "p0", Cards({7}), *sheet), Cards({7}));
  // The reference is moved on by hand past two draws, so the comparison below holds only if Pick
  // used two as well, even with a single candidate.
  reference.NextDouble();
  reference.NextDouble();
  EXPECT_EQ(rng.NextDouble(), reference.NextDouble());
}

TEST_F(ResponsePickerTest, NothingToShowForAnEmptyCrosscheck) {
  SeededRandom rng(9), reference(9);
  EXPECT_TRUE(DefaultResponseSuggestionPicker(0.5f).Pick(rng, "p0", GameCardSet(), *sheet).Empty());
  // The reference was not advanced: equality means the empty case made no draw.
  EXPECT_EQ(rng.NextDouble(), reference.NextDouble());
}

TEST_F(ResponsePickerTest, TheWeightDecidesBetweenTheSeenAndANewCard) {
  sheet->GiveResponse("p0", Cards({15}));
  sheet->GiveResponse("p2", Cards({7}));  // shown to someone else: new to p0
  struct Case {
    float weight;
    GameCardSet expected;
  };
  // At the extremes 0 and 1 chance has no say, so one expected card holds for all 50 seeds.
  for (const Case& c : {Case{0.0f, Cards({15})}, Case{1.0f, Cards({7})}}) {
    for (int seed = 1; seed <= 50; ++seed) {
      SeededRandom rng(seed);
      EXPECT_EQ(DefaultResponseSuggestionPicker(c.weight).Pick(rng, "p0", Cards({7, 15}), *sheet), c.expected)
          << "weight " << c.weight << " seed " << seed;
    }
  }
}

TEST_F(ResponsePickerTest, TwoFreshCardsAreEachShownAboutHalfTheTime) {
  int lower = 0;
  const int runs = 2000;
  for (int seed = 1; seed <= runs; ++seed) {
    SeededRandom rng(seed);
    const GameCardSet shown = DefaultResponseSuggestionPicker(0.3f).Pick(rng, "p0", Cards({7, 15}), *sheet);
    ASSERT_TRUE(shown == Cards({7}) || shown == Cards({15}));
    // floor(r2 x 2): the second draw picks the card.
    SeededRandom replay(seed);
    // The first draw is spent even though p0 has seen neither card; without this line the replay
    // would test the wrong draw.
    replay.NextDouble();
    EXPECT_EQ(shown, replay.NextDouble() < 0.5 ? Cards({7}) : Cards({15}));
    lower += shown == Cards({7});
  }
  // Allows roughly 900 to 1100 of the 2000 runs to show card 7.
  EXPECT_NEAR(lower / static_cast<double>(runs), 0.5, 0.05);
  // Three fresh cards: floor(r2 x 3) in double picks by card order.
  for (int seed = 1; seed <= 300; ++seed) {
    SeededRandom rng(seed), replay(seed);
    replay.NextDouble();
    // A second draw of 0.7 gives 2.1, cut to 2: card 16, although it is listed first in the call
    // below.
    const int index = static_cast<int>(replay.NextDouble() * 3.0);
    const GameCardSet expected = index == 0 ? Cards({7}) : index == 1 ? Cards({15}) : Cards({16});
    EXPECT_EQ(DefaultResponseSuggestionPicker(0.3f).Pick(rng, "p0", Cards({16, 7, 15}), *sheet), expected) << seed;
  }
}

}  // namespace
