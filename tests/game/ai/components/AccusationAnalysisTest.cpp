// When a seat accuses, and with which cards.

#include "ComponentTestSupport.h"
#include "game/ai/components/AccusationAnalysis.h"
#include "game/logic/GameContext.h"

namespace {

using namespace ComponentTesting;
using Vesko::AI::AccusationAnalysis::AccusationAnalysis;
using Vesko::Logic::GameContext;

// Runs one AccusationAnalysis against hand-built knowledge of a four-seat match. Tests raise the
// owner's turn, write cards into the sheet and call ShouldDoAccusation, which returns the decision
// and fills the solution set. Turn count, strategy, known envelope cards and the random draw each
// get a case of their own. Seeds are fixed, so a decision can be compared with the draw behind it.
class AccusationAnalysisTest : public ComponentTest {
protected:
  void SetUp() override {
    ComponentTest::SetUp();
    Owner().ACTION_SetViriSheet(sheet);
  }
  Vesko::Data::PlayerData& Owner() { return *game->Players()[0]; }
  // Only moves forward: a target at or below the current turn changes nothing, so a test cannot go
  // back to an earlier turn.
  void SetTurn(int turn) {
    while (Owner().Turn() < turn) Owner().ACTION_IncrementTurn();
  }

  // Must stay declared before sheet and context, because members initialise in declaration order
  // and both are built from it.
  std::shared_ptr<GameData> game = FourSeats();
  std::shared_ptr<AIViriSheet> sheet = SheetOf(*game, 0);
  GameContext context{game, nullptr};
  // Knows 1: at most 3 candidates risk 0.5, at most 6 risk 0.2. Knows 2: 1/0.9, 2/0.5, 4/0.1.
  AccusationAnalysis analysis{3, 6, 1, 2, 4, 0.5f, 0.2f, 0.9f, 0.5f, 0.1f, 0.7f};
};

TEST_F(AccusationAnalysisTest, TheWholeEnvelopeKnownAccusesWithoutADraw) {
  SetTurn(2);
  // Hand 4 is the envelope, since the four seats take hands 0 to 3.
  sheet->GetHand(4).AddHas(Cards({5, 11, 20}));
  // Twin generators with the same seed: if their next values still match after the call, the
  // analysis consumed no draw.
  SeededRandom rng(3), reference(3);
  GameCardSet solution;
  EXPECT_TRUE(analysis.ShouldDoAccusation(rng, Owner(), *game, context, solution));
  EXPECT_EQ(solution, Cards({5, 11, 20}));
  EXPECT_EQ(rng.NextDouble(), reference.NextDouble());
}

TEST_F(AccusationAnalysisTest, EasyAndMediumNeverAccuseBeforeTheirThirdTurn) {
  sheet->GetHand(4).AddHas(Cards({5, 11, 20}));
  using Vesko::DataStore::EAIStrategy;
  struct Case {
    EAIStrategy strategy;
    int turn;
    bool online;
    bool accuses;
  };
  const Case cases[] = {
      {EAIStrategy::Example_Easy, 0, false, false},   {EAIStrategy::Example_Easy, 1, false, false},
      {EAIStrategy::Example_Easy, 2, false, false},   {EAIStrategy::Example_Easy, 3, false, true},
      {EAIStrategy::Example_Medium, 2, false, false}, {EAIStrategy::Example_Medium, 3, false, true},
      {EAIStrategy::Default, 1, false, false},        {EAIStrategy::Default, 2, false, true},
      {EAIStrategy::Example_Hard, 2, false, true},    {EAIStrategy::Example_Easy, 0, true, true},
  };
  for (const Case& c : cases) {
    // Turns can only be incremented, so each case needs a new match. The sheet is shared, as the
    // knowledge is the same in every case.
    auto fresh = FourSeats();
    auto& seat = *fresh->Players()[0];
    seat.ACTION_SetViriSheet(sheet);
    seat.ACTION_SetAIStrategy(c.strategy);
    for (int t = 0; t < c.turn; ++t) seat.ACTION_IncrementTurn();
    fresh->SetHasOnlineBots(c.online);
    SeededRandom rng(1), reference(1);
    GameCardSet solution;
    EXPECT_EQ(analysis.ShouldDoAccusation(rng, seat, *fresh, context, solution), c.accuses)
        << static_cast<int>(c.strategy) << " turn " << c.turn << " online " << c.online;
    // The solution is filled even when the turn gate refuses, so callers must rely on the return
    // value and not on a full set.
    EXPECT_EQ(solution, Cards({5, 11, 20}));
    EXPECT_EQ(rng.NextDouble(), reference.NextDouble()) << "no draw before the turn gate or with a known envelope";
  }
}

TEST_F(AccusationAnalysisTest, KnowingOneCardWithFourCandidatesRisksItWithTheSecondPair) {
  SetTurn(2);
  // The envelope's weapon is known; of the suspects and rooms only 5, 4 (suspects) and 20, 19 (rooms) are unlocated.
  sheet->GetHand(4).AddHas(Card(11));
  sheet->GetHand(1).AddHas(Cards({1, 2, 3}));
  sheet->GetHand(2).AddHas(Cards({15, 16, 17, 18}));
  ASSERT_EQ(sheet->GetUnknownCards().Subtract(Cards({6, 7, 8, 9, 10})), Cards({4, 5, 19, 20}));
  int accused = 0;
  for (int seed = 1; seed <= 300; ++seed) {
    SeededRandom rng(seed);
    GameCardSet solution;
    const bool accuses = analysis.ShouldDoAccusation(rng, Owner(), *game, context, solution);
    // u = 4: the pair (3, 0.5) does not cover it, (6, 0.2) decides.
    EXPECT_EQ(accuses, FirstDraw(seed) < 0.2f) << seed;
    if (!accuses) {
      // A refusal still leaves the known weapon in the solution, without guessed cards.
      EXPECT_EQ(solution, Cards({11})) << seed;
      continue;
    }
    ++accused;
    EXPECT_TRUE(solution.Contains(Card(11)));
    EXPECT_EQ(solution.GetNumCards(), 3);
    EXPECT_EQ(solution.Intersection(Cards({4, 5})).GetNumCards(), 1);
    EXPECT_EQ(solution.Intersection(Cards({19, 20})).GetNumCards(), 1);
  }
  // About 60 of 300 seeds should fall below 0.2. The loose bound makes sure the checks on guessed
  // cards really ran.
  EXPECT_GT(accused, 20);
}

TEST_F(AccusationAnalysisTest, KnowingNothingNeverRisks) {
  SetTurn(5);
  for (int seed = 1; seed <= 100; ++seed) {
    SeededRandom rng(seed);
    // Starts with a stray card, so the empty result proves the call clears what it was given.
    GameCardSet solution = Cards({1});
    EXPECT_FALSE(analysis.ShouldDoAccusation(rng, Owner(), *game, context, solution));
    EXPECT_TRUE(solution.Empty());
  }
}

TEST_F(AccusationAnalysisTest, ASeatPastTheTurnLimitGuessesOneCardOfEachCategory) {
  // Knowing nothing never risks, until the seat has played too long to wait.
  for (const int known : {0, 1}) {
    auto fresh = FourSeats();
    auto seat = fresh->Players()[0];
    auto own = SheetOf(*fresh, 0);
    seat->ACTION_SetViriSheet(own);
    if (known) own->GetHand(4).AddHas(Card(11));
    // Stops exactly on the limit, where the seat must still wait; one more turn tips it. With the
    // weapon known, 5 suspects and 6 rooms remain open, and 11 exceeds the widest limit of 6, so
    // the first refusal does not depend on the seed.
    for (int t = 0; t < AccusationAnalysis::kGuessAfterTurns; ++t) seat->ACTION_IncrementTurn();
    SeededRandom rng(4);
    GameCardSet solution;
    EXPECT_FALSE(analysis.ShouldDoAccusation(rng, *seat, *fresh, context, solution)) << known;
    seat->ACTION_IncrementTurn();
    ASSERT_TRUE(analysis.ShouldDoAccusation(rng, *seat, *fresh, context, solution)) << known;
    EXPECT_EQ(solution.GetNumCards(), 3) << known;
    if (known) {
      EXPECT_TRUE(solution.Contains(Card(11)));
    }
    for (const auto& category : fresh->CardDeck()->Categories())
      EXPECT_EQ(solution.Intersection(category.CardSet).GetNumCards(), 1) << known;
  }
}

}  // namespace
