// Reachability, outcome estimators and utility evaluators on hand-set knowledge.

#include <array>
#include <functional>

#include "ComponentTestSupport.h"
#include "game/ai/components/BasicOutcomeEstimator.h"
#include "game/ai/components/BasicUtilityEvaluation.h"
#include "game/ai/components/CardNumUnknownHandsOutcomeEstimator.h"
#include "game/ai/components/PlayerResponsesOutcomeEstimator.h"
#include "game/ai/components/PrioritiseCategory.h"
#include "game/ai/components/PrioritiseEnvelope.h"
#include "game/ai/components/PrioritiseLeastUnknownCard.h"
#include "game/ai/components/PrioritiseMostUnknownCard.h"
#include "game/ai/components/RelativeHandDistanceReachabilityEstimator.h"

namespace {

using namespace ComponentTesting;
using Vesko::AI::OutcomeEstimation::BasicOutcomeEstimator;
using Vesko::AI::OutcomeEstimation::CardNumUnknownHandsOutcomeEstimator;
using Vesko::AI::OutcomeEstimation::PlayerResponsesOutcomeEstimator;
using Vesko::AI::ReachabilityEstimation::RelativeHandDistanceReachabilityEstimator;
using namespace Vesko::AI::UtilityEvaluation;

class EstimatorsTest : public ComponentTest {
protected:
  std::shared_ptr<GameData> game = FourSeats();
  // Owner seat 0; nothing known beyond its own hand, so seats 1-3 are open for foreign cards.
  std::shared_ptr<AIViriSheet> sheet = SheetOf(*game, 0);
  static constexpr int kCard = 16;  // seat 1's room, unknown to the owner
};

// [SECTION] Reachability

TEST_F(EstimatorsTest, ReachabilityFallsWithEveryOpenSeatAndStopsBehindAHolder) {
  struct Case {
    const char* name;
    bool naive;
    int lackingSeat;  // -1: none
    std::array<float, 4> seats;  // seats 1, 2, 3, envelope
  };
  const Case cases[] = {
      // Held by seat 3, open at 1 and 2.
      {"held by seat 3", false, -1, {1.0f, 0.64f, 0.36f, 0.0f}},
      // A seat known to lack the card passes the question on without costing a step.
      {"seat 1 lacks", false, 1, {1.0f, 1.0f, 0.64f, 0.0f}},
      // Naive: every seat counts as open and nothing blocks.
      {"naive", true, -1, {1.0f, 0.64f, 0.36f, 0.16f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = SheetOf(*game, 0);
    s->SetBreakdownsRecorded(true);
    s->GetHand(3).AddHas(Card(kCard));
    if (c.lackingSeat >= 0) s->GetHand(c.lackingSeat).AddLack(Card(kCard));
    Prepare(*s);
    RelativeHandDistanceReachabilityEstimator estimator;
    estimator.Naive = c.naive;
    estimator.Estimate(*s);
    for (int hand = 1; hand <= 4; ++hand) {
      EXPECT_NEAR(s->GetHand(hand).GetReachability(kCard), c.seats[static_cast<std::size_t>(hand - 1)], 1e-6f)
          << "hand " << hand;
    }
    EXPECT_EQ(s->GetHand(0).GetReachability(kCard), 1.0f);
    EXPECT_TRUE(s->GetHand(0).GetCardInfo(kCard).ReachabilityBreakdown.empty());
    EXPECT_EQ(s->GetHand(1).GetCardInfo(kCard).ReachabilityBreakdown.size(), 1u);
  }
}

TEST_F(EstimatorsTest, ReachabilityWalksFromTheSeatAfterTheOwner) {
  auto s = SheetOf(*game, 2);
  Prepare(*s);
  RelativeHandDistanceReachabilityEstimator().Estimate(*s);
  // Seat 3 is asked first, then 0, then 1.
  EXPECT_NEAR(s->GetHand(3).GetReachability(kCard), 1.0f, 1e-6f);
  EXPECT_NEAR(s->GetHand(0).GetReachability(kCard), 0.64f, 1e-6f);
  EXPECT_NEAR(s->GetHand(1).GetReachability(kCard), 0.36f, 1e-6f);
  EXPECT_EQ(s->GetHand(2).GetReachability(kCard), 1.0f);
}

// [SECTION] Outcome estimators

TEST_F(EstimatorsTest, BasicOutcomeTurnsKnowledgeIntoCertainties) {
  sheet->GetHand(1).AddHas(Card(kCard));
  sheet->GetHand(2).AddLack(Card(kCard));
  Prepare(*sheet);
  BasicOutcomeEstimator().Estimate(*sheet);
  EXPECT_EQ(HasProbability(*sheet, 1, kCard), 1.0f);
  EXPECT_EQ(LacksProbability(*sheet, 1, kCard), 0.0f);
  EXPECT_EQ(HasProbability(*sheet, 2, kCard), 0.0f);
  EXPECT_EQ(LacksProbability(*sheet, 2, kCard), 1.0f);
  // An open pair keeps both outcomes at 1.
  EXPECT_EQ(HasProbability(*sheet, 3, kCard), 1.0f);
  EXPECT_EQ(LacksProbability(*sheet, 3, kCard), 1.0f);
}

TEST_F(EstimatorsTest, CardNumUnknownHandsSpreadsAnUnlocatedCardOverItsPossibleHands) {
  // Possible in seats 1 and 3 and the envelope: 3 of 5 hands.
  for (int hand : {0, 2}) sheet->GetHand(hand).AddLack(Card(kCard));
  // Card 17 is located: no factor anywhere.
  sheet->SetBreakdownsRecorded(true);
  sheet->GetHand(1).AddHas(Card(17));
  Prepare(*sheet);
  CardNumUnknownHandsOutcomeEstimator(1.0f).Estimate(*sheet);
  for (int hand : {1, 3, 4}) {
    EXPECT_NEAR(HasProbability(*sheet, hand, kCard), 0.4f, 1e-6f) << hand;
    EXPECT_NEAR(LacksProbability(*sheet, hand, kCard), 0.6f, 1e-6f) << hand;
  }
  for (int hand : {0, 2}) EXPECT_EQ(HasProbability(*sheet, hand, kCard), 1.0f) << hand;
  for (int hand = 0; hand < 5; ++hand) {
    EXPECT_TRUE(sheet->GetHand(hand).GetCardInfo(17).Outcomes[1].ProbabilityBreakdown.empty()) << hand;
  }
}

TEST_F(EstimatorsTest, PlayerResponsesBoostTheAnsweringSeatAndCutEveryOtherHand) {
  // Seat 2 answered {S1, W7, R15} unseen and is known to lack W7.
  const GameCardSet suggestion = Cards({1, 7, 15});
  sheet->GetHand(2).AddResponse(suggestion);
  sheet->GetHand(2).AddLack(Card(7));
  // Seat 3 answered a suggestion explained by a card it is known to hold: ignored.
  sheet->GetHand(3).AddResponse(Cards({4, 6, 12}));
  sheet->GetHand(3).AddHas(Card(4));
  Prepare(*sheet);
  PlayerResponsesOutcomeEstimator(0.5f).Estimate(*sheet);
  for (int card : {1, 15}) {
    EXPECT_NEAR(HasProbability(*sheet, 2, card), 1.5f, 1e-6f);
    for (int hand : {0, 1, 3, 4}) EXPECT_NEAR(HasProbability(*sheet, hand, card), 0.875f, 1e-6f) << hand;
  }
  EXPECT_EQ(HasProbability(*sheet, 2, 7), 1.0f);
  EXPECT_EQ(HasProbability(*sheet, 3, 6), 1.0f);
  // The lack outcome is not touched.
  EXPECT_EQ(LacksProbability(*sheet, 2, 1), 1.0f);
}

TEST_F(EstimatorsTest, PlayerResponsesCountACardOncePerOpenAnswer) {
  sheet->GetHand(2).AddResponse(Cards({1, 7, 15}));
  sheet->GetHand(2).AddResponse(Cards({1, 8, 16}));
  Prepare(*sheet);
  PlayerResponsesOutcomeEstimator(0.5f).Estimate(*sheet);
  EXPECT_NEAR(HasProbability(*sheet, 2, 1), 1.5f * 1.5f, 1e-6f);
  EXPECT_NEAR(HasProbability(*sheet, 4, 1), 0.875f * 0.875f, 1e-6f);
}

// [SECTION] Utility evaluators

TEST_F(EstimatorsTest, BasicUtilityIsZeroForWhatIsKnown) {
  sheet->GetHand(1).AddHas(Card(kCard));
  sheet->GetHand(2).AddLack(Card(kCard));
  Prepare(*sheet);
  BasicUtilityEvaluation().Evaluate(*sheet);
  for (int hand : {1, 2}) {
    EXPECT_EQ(HasUtility(*sheet, hand, kCard), 0.0f);
    EXPECT_EQ(LacksUtility(*sheet, hand, kCard), 0.0f);
  }
  EXPECT_EQ(HasUtility(*sheet, 3, kCard), 1.0f);
  EXPECT_EQ(LacksUtility(*sheet, 3, kCard), 1.0f);
}

TEST_F(EstimatorsTest, PrioritiseEnvelopeWeighsOnlyTheEnvelope) {
  Prepare(*sheet);
  PrioritiseEnvelope(2.0f, 1.5f).Evaluate(*sheet);
  for (int card = 0; card < 21; ++card) {
    EXPECT_EQ(HasUtility(*sheet, 4, card), 2.0f);
    EXPECT_EQ(LacksUtility(*sheet, 4, card), 1.5f);
    EXPECT_EQ(HasUtility(*sheet, 1, card), 1.0f);
  }
}

TEST_F(EstimatorsTest, UnknownCardEvaluatorsWeighTheOpenHandsByHowManyAreOpen) {
  // Room card 16: open only at seats 1 and 3 (2 of 5 hands).
  for (int hand : {0, 2, 4}) sheet->GetHand(hand).AddLack(Card(kCard));
  struct Case {
    const char* name;
    std::function<void(AIViriSheet&)> run;
    float factor;       // on the open hands of card 16
    bool touchesSuspect;  // whether card 1 (a suspect) is weighed too
  };
  const Case cases[] = {
      {"least, default weight kept", [](AIViriSheet& s) { PrioritiseLeastUnknownCard(-1, -3.0f).Evaluate(s); },
       2.0f * 0.6f, true},
      {"most, rooms only", [](AIViriSheet& s) { PrioritiseMostUnknownCard(2, 1.1f).Evaluate(s); }, 1.1f * 0.4f,
       false},
      {"category rooms", [](AIViriSheet& s) { PrioritiseCategory(2).Evaluate(s); }, 10.75f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prepare(*sheet);
    c.run(*sheet);
    for (int hand : {1, 3}) {
      EXPECT_NEAR(HasUtility(*sheet, hand, kCard), c.factor, 1e-6f);
      EXPECT_NEAR(LacksUtility(*sheet, hand, kCard), c.factor, 1e-6f);
    }
    for (int hand : {0, 2, 4}) EXPECT_EQ(HasUtility(*sheet, hand, kCard), 1.0f);
    EXPECT_EQ(HasUtility(*sheet, 1, 1) != 1.0f, c.touchesSuspect);
  }
}

}  // namespace
