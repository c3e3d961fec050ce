// The exact knowledge oracle on small views whose answers can be worked out
// by hand, then as the judge of the knowledge sheets over seeded matches.

#include <gtest/gtest.h>

#include <string>

#include "../../utils/UPlayersTestSupport.h"
#include "KnowledgeOracle.h"
#include "ObservedMatch.h"
#include "core/logging/M.h"
#include "engine/json/EnumInfo.h"
#include "support/TestSupport.h"

namespace {

using Oracle::Bit;
using Oracle::Cards;
using Oracle::SeatView;

// Categories of 2, 2 and 3 cards (0-1, 2-3, 4-6); three seats of one card
// each plus the three-card envelope: seven cards, every one dealt.
SeatView Tiny() { return SeatView({{0, 2}, {2, 2}, {4, 3}}, {1, 1, 2}); }

TEST(KnowledgeOracle, EnvelopeAndHandSizesForceFacts) {
  SeatView view = Tiny();
  view.OwnHand(0, Bit(0));  // seat 0 holds card 0: the envelope's first category is card 1
  const auto verdict = Oracle::Decide(view);
  ASSERT_TRUE(verdict.consistent);
  EXPECT_EQ(verdict.certainHas[0], Bit(0));
  EXPECT_EQ(verdict.certainHas[3] & Bit(1), Bit(1));
  for (int h = 1; h <= 2; ++h) EXPECT_TRUE(verdict.certainLacks[static_cast<std::size_t>(h)] & Bit(1)) << h;
  // Cards 2..6 may still be in seat 1, seat 2 or the envelope.
  EXPECT_EQ(verdict.certainHas[1], 0u);
  EXPECT_EQ(verdict.certainLacks[1] & Bit(4), 0u);
}

TEST(KnowledgeOracle, AnUnseenAnswerWithPassesPinsTheCard) {
  SeatView view = Tiny();
  view.OwnHand(0, Bit(0));
  // Seat 2 passed on {1, 3, 5}; seat 1 answered {1, 2, 5} unseen: 1 is the envelope's, so seat 1 holds 2 or 5.
  view.Passed(2, Bit(1) | Bit(3) | Bit(5));
  view.AnsweredUnseen(1, Bit(1) | Bit(2) | Bit(5));
  view.Answer(1, 5, false);  // key question: seat 1 lacks 5
  const auto verdict = Oracle::Decide(view);
  ASSERT_TRUE(verdict.consistent);
  EXPECT_TRUE(verdict.certainHas[1] & Bit(2));
  // Seat 1's single card is 2, so 3 is the envelope's, and seat 2 holds two of 4, 5, 6 (5 not excluded for it? it passed on 5).
  EXPECT_TRUE(verdict.certainHas[3] & Bit(3));
  EXPECT_EQ(verdict.certainHas[2], Bit(4) | Bit(6));
  EXPECT_TRUE(verdict.certainHas[3] & Bit(5));
}

TEST(KnowledgeOracle, FaceUpCardsAreInNoHandAndContradictionsAreReported) {
  SeatView faceUp({{0, 2}, {2, 2}, {4, 3}}, {1, 1, 1});
  faceUp.nobody = Bit(6);
  faceUp.OwnHand(0, Bit(0));
  auto verdict = Oracle::Decide(faceUp);
  ASSERT_TRUE(verdict.consistent);
  for (int h = 0; h < 4; ++h) EXPECT_TRUE(verdict.certainLacks[static_cast<std::size_t>(h)] & Bit(6));

  SeatView broken = Tiny();
  broken.OwnHand(0, Bit(0));
  broken.Holds(1, 1);
  broken.Holds(2, 3);
  broken.Passed(2, Bit(2) | Bit(4) | Bit(5) | Bit(6));  // seat 2 holds two cards, only one left for it
  EXPECT_FALSE(Oracle::Decide(broken).consistent);
}

// Six seats early in a match: a full enumeration would be millions of deals.
TEST(KnowledgeOracle, DecidesAnEarlySixSeatViewWithBoundedSearch) {
  AISheetTesting::LoadRuleVariantStrategies();
  for (int seed = 0; seed < 200; ++seed) {
    Oracle::ObservedMatch match(seed, Vesko::DataStore::EAIStrategy::Default);
    if (match.Seats() != 6) continue;
    match.PlayEvents(2);
    const auto verdict = Oracle::Decide(match.View());
    ASSERT_TRUE(verdict.consistent);
    EXPECT_LT(verdict.searches, 2 * 7 * 24 + 1);
    EXPECT_GE(verdict.CertainFacts(), 24);  // at least the own hand's column and the face-up cards
    return;
  }
  FAIL() << "no six-seat match among the seeds";
}

TEST(KnowledgeOracle, EverySheetFactIsCertainOverSeededMatchesOfEveryStrategy) {
  QztLogger::M::Init();
  AISheetTesting::LoadRuleVariantStrategies();
  int checks = 0;
  const int seeds = Testing::SweepSize(60);
  for (int seed = 1; seed <= seeds; ++seed) {
    for (int s = 0; s < 4; ++s) {
      const auto strategy = static_cast<Vesko::DataStore::EAIStrategy>(s);
      Oracle::ObservedMatch match(seed * 7 + s, strategy);
      for (int stage = 0; stage < 4; ++stage) {
        match.PlayEvents(stage == 0 ? 1 : 5);
        const auto verdict = Oracle::Decide(match.View());
        std::string why;
        ASSERT_TRUE(Oracle::SheetIsSound(match.Sheet(), verdict, why))
            << "seed " << seed * 7 + s << " strategy " << s << " stage " << stage << ": " << why;
        // The true deal is one of the consistent ones.
        for (int h = 0; h <= match.Seats(); ++h) {
          const auto truth = static_cast<Cards>(match.Truth(h).Value());
          EXPECT_EQ(verdict.certainHas[static_cast<std::size_t>(h)] & ~truth, 0u);
          EXPECT_EQ(verdict.certainLacks[static_cast<std::size_t>(h)] & truth, 0u);
        }
        ++checks;
      }
    }
  }
  EXPECT_EQ(checks, seeds * 4 * 4);
}

// The strategies the game ships, over a few seeded matches (the same events
// for each, as the observer's strategy does not steer them): sound, and Hard
// knows nearly all the oracle knows. Over these 12 matches Hard shares 0.991
// of the oracle's certain facts (12-match windows of seeds 1-120: 0.973 to
// 0.997; Medium 0.97 to 0.99, Easy, with three rules, 0.77 to 0.80).
TEST(KnowledgeOracle, TheShippedStrategiesAreSoundAndHardKnowsNearlyAllThatIsCertain) {
  QztLogger::M::Init();
  UPlayersTesting::UseBuiltContentStrategies(false);
  using Vesko::DataStore::EAIStrategy;
  constexpr int kMatches = 12;
  for (const EAIStrategy strategy : {EAIStrategy::Example_Easy, EAIStrategy::Example_Medium, EAIStrategy::Example_Hard}) {
    const std::string name(Engine::Json::EnumName(strategy).value_or("?"));
    SCOPED_TRACE(name);
    ASSERT_TRUE(Vesko::AI::AIStrategyManager::GetAIStrategy(strategy)) << "the built content has no " << name;
    long oracleFacts = 0, sharedFacts = 0;
    for (int seed = 1; seed <= kMatches; ++seed) {
      Oracle::ObservedMatch match(seed, strategy);
      for (int stage = 0; stage < 4; ++stage) {
        match.PlayEvents(6);
        const auto verdict = Oracle::Decide(match.View());
        std::string why;
        ASSERT_TRUE(Oracle::SheetIsSound(match.Sheet(), verdict, why)) << "seed " << seed << " stage " << stage << ": "
                                                                       << why;
        oracleFacts += verdict.CertainFacts();
        sharedFacts += Oracle::SharedCertainFacts(match.Sheet(), verdict);
      }
    }
    ASSERT_GT(oracleFacts, 0);
    const double share = static_cast<double>(sharedFacts) / static_cast<double>(oracleFacts);
    RecordProperty(name + "_share", std::to_string(share));
    if (strategy == EAIStrategy::Example_Hard) EXPECT_GE(share, 0.96);
  }
}

}  // namespace
