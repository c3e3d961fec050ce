// Suggestion scores from hand-set reachability and expected utilities.

#include <algorithm>

#include "ComponentTestSupport.h"
#include "game/ai/components/DefaultSuggestionEvaluator.h"
#include "game/ai/components/ReduceAlreadyMadeSuggestionEvaluator.h"
#include "game/ai/components/SimpleSuggestionEvaluator.h"
#include "game/state/EGameMode.h"

namespace {

using namespace ComponentTesting;
using Vesko::AI::SuggestionEvaluation::DefaultSuggestionEvaluator;
using Vesko::AI::SuggestionEvaluation::ReduceAlreadyMadeSuggestionEvaluator;
using Vesko::AI::SuggestionEvaluation::SimpleSuggestionEvaluator;
using Vesko::Data::EGameMode;

class SuggestionEvaluatorsTest : public ComponentTest {
protected:
  void SetUp() override {
    ComponentTest::SetUp();
    Prepare(*sheet);
  }

  // The entry for suspect k1, weapon k2, room k3 (6 suspects, 6 weapons).
  AIViriSheet::SuggestionInfo& Entry(int k1, int k2, int k3) {
    return sheet->Suggestions()[static_cast<std::size_t>(k1 + 6 * (k2 + 6 * k3))];
  }
  void SetReach(int hand, GameCardSet cards, float r) {
    std::vector<int> indices;
    cards.UnpackIndicesInto(indices);
    for (int card : indices) sheet->GetHand(hand).AddReachability(card, nullptr, r);
  }
  void SetUtility(int hand, int card, float u) {
    auto& h = sheet->GetHand(hand);
    h.AddOutcomeUtility(card, EOutcome::HandHasCard, nullptr, u);
    h.AddOutcomeUtility(card, EOutcome::HandLacksCard, nullptr, u);
  }

  std::shared_ptr<GameData> game = FourSeats();
  std::shared_ptr<AIViriSheet> sheet = SheetOf(*game, 0);
};

TEST_F(SuggestionEvaluatorsTest, SuggestionListIndexIsK1PlusS1TimesK2PlusS2K3) {
  // Suspect 2, weapon 3 (card 9), room 4 (card 16).
  EXPECT_EQ(Entry(2, 3, 4).Suggestion, Cards({2, 9, 16}));
}

TEST_F(SuggestionEvaluatorsTest, DefaultWeighsHandsByTheLowestReachabilitySoFarInClassic) {
  const GameCardSet s = Cards({2, 9, 16});
  // Every hand's expected utility per card is 2 (utility 1 x probability 1, both outcomes).
  SetReach(3, s, 0.0f);
  SetReach(4, s, 0.5f);
  DefaultSuggestionEvaluator().Evaluate(game->GameMode(), *sheet);
  // Weights 1 (seat 1), 1 (seat 2), 0 (seat 3) and 0 for the envelope: only seats 1 and 2 count.
  EXPECT_FLOAT_EQ(Entry(2, 3, 4).Score, 2 * 3 * 2.0f);

  game->ACTION_SetGameMode(EGameMode::Variant);
  DefaultSuggestionEvaluator().Evaluate(game->GameMode(), *sheet);
  // Every other seat and the envelope with weight 1.
  EXPECT_FLOAT_EQ(Entry(2, 3, 4).Score, 4 * 3 * 2.0f);
}

TEST_F(SuggestionEvaluatorsTest, DefaultWeightOfTheNextSeatIsItsOwnLowestReachability) {
  sheet->GetHand(1).AddReachability(9, nullptr, 0.5f);
  sheet->GetHand(1).AddReachability(16, nullptr, 0.25f);
  sheet->GetHand(2).AddReachability(2, nullptr, 0.8f);  // above the running minimum: no effect
  DefaultSuggestionEvaluator().Evaluate(game->GameMode(), *sheet);
  EXPECT_FLOAT_EQ(Entry(2, 3, 4).Score, 4 * 0.25f * 3 * 2.0f);
}

TEST_F(SuggestionEvaluatorsTest, SimpleTakesEachCardsBestHandAndNeverBelowZero) {
  // Card 2: best hand seat 2 with utility 3 (expected 6) at reachability 0.5 -> 3.
  SetUtility(2, 2, 3.0f);
  SetReach(2, Cards({2}), 0.5f);
  // Card 9 and 16: every hand negative -> 0.
  for (int hand = 0; hand < 5; ++hand) {
    SetUtility(hand, 9, -1.0f);
    SetUtility(hand, 16, -1.0f);
  }
  SimpleSuggestionEvaluator().Evaluate(game->GameMode(), *sheet);
  // Card 2's other hands give 2 at reachability 1: max(2, 3) = 3.
  EXPECT_FLOAT_EQ(Entry(2, 3, 4).Score, 3.0f);
}

// The answered suggestions are looked up where the sheet's list keeps them,
// and searched for in a list a picker has reordered: the same scores.
TEST_F(SuggestionEvaluatorsTest, ReduceHalvesAnsweredByOthersAndZeroesAnsweredByTheOwner) {
  const GameCardSet byTwo = Entry(1, 1, 1).Suggestion, byThree = Entry(4, 0, 2).Suggestion;
  const GameCardSet byOwner = Entry(2, 2, 2).Suggestion, open = Entry(3, 3, 3).Suggestion;
  sheet->GetHand(2).AddResponse(byTwo);
  sheet->GetHand(3).AddResponse(byTwo);
  sheet->GetHand(3).AddResponse(byThree);
  sheet->GetHand(0).AddResponse(byOwner);
  sheet->GetHand(1).AddResponse(byOwner);
  const auto scoreOf = [&](GameCardSet suggestion) {
    for (const auto& entry : sheet->Suggestions())
      if (entry.Suggestion == suggestion) return entry.Score;
    return -1.0f;
  };
  const auto expectScores = [&](const char* list) {
    SCOPED_TRACE(list);
    for (auto& entry : sheet->Suggestions()) entry.Score = 4.0f;
    ReduceAlreadyMadeSuggestionEvaluator().Evaluate(game->GameMode(), *sheet);
    EXPECT_FLOAT_EQ(scoreOf(byTwo), 2.0f);
    EXPECT_FLOAT_EQ(scoreOf(byThree), 2.0f);
    EXPECT_FLOAT_EQ(scoreOf(byOwner), 0.0f);
    EXPECT_FLOAT_EQ(scoreOf(open), 4.0f);
    int reduced = 0;
    for (const auto& entry : sheet->Suggestions()) reduced += entry.Score != 4.0f;
    EXPECT_EQ(reduced, 3);
  };
  expectScores("as built");
  std::reverse(sheet->Suggestions().begin(), sheet->Suggestions().end());
  expectScores("reordered");
}

}  // namespace
