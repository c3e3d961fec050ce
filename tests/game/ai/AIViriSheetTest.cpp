// The knowledge sheet: what it knows at creation, the update operations,
// the fixed-point evaluation with its pass cap, the analysis made when read,
// the queries and its JSON.

#include <gtest/gtest.h>

#include <map>

#include "../board/BoardTestSupport.h"
#include "AISheetTestSupport.h"
#include "AIViriSheetTestSeam.h"
#include "core/logging/M.h"
#include "game/content/EVeskoDataType.h"
#include "engine/json/Archive.h"
#include "game/ai/ViriSheetChange.h"
#include "game/logic/GameContext.h"
#include "game/utils/SeededRandom.h"
#include "support/TestSupport.h"

namespace {

using namespace AISheetTesting;
using Vesko::AI::AIViriSheetTestSeam;
using Vesko::AI::ViriSheetChangeList;

// 4 seats of a 6 + 6 + 9 deck; two room cards lie face up.
std::shared_ptr<GameData> FourSeats() {
  // With the default deck, indices 0 to 5 are suspects, 6 to 11 weapons and 12 to 20 rooms. The
  // expected sets in the tests below are written against these exact hands, so a changed card here
  // breaks them.
  return Match({Cards({0, 6, 12, 13}), Cards({1, 7, 14, 15}), Cards({2, 8, 16, 17}), Cards({3, 9, 10, 18})}, Deck(),
               Cards({19, 20}));
}

// GoogleTest builds a new fixture object for each test, so a test may change the match, its seats
// or its mode without affecting the next one.
class AIViriSheetTest : public ::testing::Test {
protected:
  void SetUp() override {
    QztLogger::M::Init();
    game = FourSeats();
  }
  // Runs even when an ASSERT ended the test early, so strategies loaded by a failing test do not
  // reach the next one through the static manager.
  void TearDown() override { AIStrategyManager::ResetForTests(); }
  std::shared_ptr<GameData> game;
};

TEST_F(AIViriSheetTest, ANewSheetKnowsItsOwnHandAndTheFaceUpCardsOnly) {
  auto sheet = SheetOf(*game, 2);
  EXPECT_EQ(sheet->PlayerId(), "p2");
  EXPECT_EQ(sheet->PlayerIndex(), 2);
  EXPECT_EQ(sheet->PlayerOrderIndex(), 2);
  // Four seats plus the envelope, which takes the index after the last seat.
  ASSERT_EQ(sheet->HandCount(), 5);
  EXPECT_EQ(sheet->EnvelopeHandIndex(), 4);
  EXPECT_EQ(sheet->GetHand(2).GetHas(), Cards({2, 8, 16, 17}));
  // The loop includes the envelope at index 4: face-up cards are lacked by it as well as by the
  // seats.
  for (int h = 0; h < sheet->HandCount(); ++h) {
    // The owner does not lack the rest yet: that is the first evaluation's work.
    EXPECT_EQ(sheet->GetHand(h).GetLacks(), Cards({19, 20})) << h;
    if (h != 2) EXPECT_TRUE(sheet->GetHand(h).GetHas().Empty()) << h;
    EXPECT_EQ(sheet->GetHand(h).m_Analysis.size(), 21u);
  }
  EXPECT_EQ(sheet->GetHand(1).NumCards, 4);
  EXPECT_EQ(sheet->GetHand(1).PlayerId, "p1");
  // The counts passed in cover seats alone, so the envelope's hand size stays 0.
  EXPECT_EQ(sheet->Envelope().NumCards, 0);
  // Every index from the seat count up is the envelope.
  EXPECT_EQ(&sheet->GetHand(4), &sheet->Envelope());
  EXPECT_EQ(&sheet->GetHand(11), &sheet->Envelope());
  {
    // A seat id that named no seat (index -1) must not teach the envelope anything.
    Testing::LogCapture log;
    // The write must land in a hand that is not part of the sheet and must not be kept there: the
    // second GetHand(-1) below is empty again.
    sheet->GetHand(-1).AddHas(Card(5));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Hand index -1 names no hand of the sheet of p2"));
    EXPECT_FALSE(sheet->Envelope().Has(Card(5)));
    EXPECT_TRUE(sheet->GetHand(-1).GetHas().Empty());
  }
  ASSERT_NE(sheet->GetCard(20), nullptr);
  EXPECT_EQ(sheet->GetCard(20)->CardId, Card(20));
  EXPECT_EQ(sheet->GetCard(21), nullptr);

  // Suspects change fastest, rooms slowest.
  ASSERT_EQ(sheet->Suggestions().size(), 6u * 6u * 9u);
  EXPECT_EQ(sheet->Suggestions()[0].Suggestion, Cards({0, 6, 12}));
  EXPECT_EQ(sheet->Suggestions()[1].Suggestion, Cards({1, 6, 12}));
  // The position is suspect + 6 * (weapon + 6 * room). Here 3 + 6 * (2 + 24) = 159, which is
  // suspect 3, weapon 2 (card 6 + 2 = 8) and room 4 (card 12 + 4 = 16).
  EXPECT_EQ(sheet->Suggestions()[3 + 6 * (2 + 6 * 4)].Suggestion, Cards({3, 8, 16}));
  for (const auto& s : sheet->Suggestions()) EXPECT_EQ(s.Score, 0.0f);
}

TEST_F(AIViriSheetTest, ASheetWithoutADeckIsLoggedAndKnowsNothing) {
  auto bare = Match({Cards({0}), Cards({1}), Cards({2})}, nullptr);
  Testing::LogCapture log;
  auto sheet = SheetOf(*bare, 0);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "without a card deck"));
  EXPECT_EQ(sheet->NumCards(), 0);
  EXPECT_TRUE(sheet->Suggestions().empty());
  // A loaded strategy lets Evaluate get past its missing-strategy exit, so the rules themselves
  // meet a sheet of zero cards.
  LoadReferenceStrategy();
  AIViriSheet::Evaluate(*bare, *sheet, EAIStrategy::Default);
  EXPECT_TRUE(sheet->GetHand(1).GetLacks().Empty());
}

TEST_F(AIViriSheetTest, UpdatesOnlyAdd) {
  auto sheet = SheetOf(*game, 0);
  auto& hand = sheet->GetHand(1);
  hand.AddResponse(Cards({0, 6, 12}));
  hand.AddResponse(Cards({1, 7, 13}));
  hand.AddResponse(Cards({0, 6, 12}));
  // The list is ordered by the latest time an answer was added: repeating {0, 6, 12} moves it
  // behind {1, 7, 13} instead of storing it twice.
  EXPECT_EQ(hand.Responses, (std::vector<GameCardSet>{Cards({1, 7, 13}), Cards({0, 6, 12})}));

  // A set of two cards leaves just one on record, 6, the lower index; the empty set that follows
  // neither adds to the record nor clears it.
  sheet->GiveResponse("p3", Cards({12, 6}));
  sheet->GiveResponse("p3", GameCardSet());
  sheet->AddResponse("p1", Card(13));
  EXPECT_EQ(sheet->ResponsesInfo().GetGivenResponses("p3"), Cards({6}));
  EXPECT_TRUE(sheet->ResponsesInfo().HasPreviouslyRespondedWithCard("p1", Card(13)));
  EXPECT_FALSE(sheet->ResponsesInfo().HasPreviouslyRespondedWithCard("p2", Card(13)));
  EXPECT_TRUE(sheet->ResponsesInfo().GetGivenResponses("p2").Empty());
}

// [SECTION] Evaluation

class CountingRule : public Vesko::AI::IDeductionStrategy {
public:
  // Reports a change for its first trueCalls runs without touching the sheet, which lets a test
  // fix the number of passes exactly. With 2, runs one and two return true and run three returns
  // false.
  explicit CountingRule(int trueCalls) : m_TrueCalls(trueCalls) {}
  bool Run(AIViriSheet&, ViriSheetChangeList*) const override { return ++runs <= m_TrueCalls; }
  const char* StrategyId() const override { return "CountingRule"; }
  // Run is const in the interface, so the counter has to be mutable.
  mutable int runs = 0;

private:
  int m_TrueCalls;
};

class CountingEstimator : public Vesko::AI::IReachabilityEstimator {
public:
  // Leaves one factor of 0.5 on card 3 of hand 0 and copies what card 0 shows at that moment, so a
  // test can tell how often the analysis ran and what was ready before it.
  void Estimate(AIViriSheet& sheet) const override {
    ++runs;
    sheet.GetHand(0).AddReachability(3, this, 0.5f);
    seenContaining = sheet.GetCard(0)->ContainingHands;
  }
  mutable int runs = 0;
  mutable Vesko::Utils::BitSet32 seenContaining;
};

TEST_F(AIViriSheetTest, APassStopsAtTheFirstRuleThatChangedAndTheLoopStopsWhenAPassChangesNothing) {
  auto sheet = SheetOf(*game, 0);
  AIStrategy strategy;
  auto before = std::make_shared<CountingRule>(0);
  auto twice = std::make_shared<CountingRule>(2);
  auto after = std::make_shared<CountingRule>(0);
  auto estimator = std::make_shared<CountingEstimator>();
  strategy.DeductionStrategies = {before, twice, after};
  strategy.ReachabilityEstimators = {estimator};
  Testing::LogCapture log;
  // The seam takes the strategy object directly, so these hand-made rules need no record in the
  // manager.
  AIViriSheetTestSeam::Evaluate(*game, *sheet, strategy);
  // Passes one and two end at the second rule, before the third is reached. In pass three no rule
  // reports a change, so the third runs once and the loop ends: 3, 3 and 1 runs.
  EXPECT_EQ(before->runs, 3);
  EXPECT_EQ(twice->runs, 3);
  EXPECT_EQ(after->runs, 1);
  EXPECT_EQ(estimator->runs, 1);
  // Bit 0 stands for p0, who holds card 0 from the start.
  EXPECT_EQ(estimator->seenContaining, Vesko::Utils::BitSet32(1u));  // the card entries came first
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
  EXPECT_FLOAT_EQ(sheet->GetHand(0).GetReachability(3), 0.5f);

  // Factors are listed only on a sheet asked to list them.
  EXPECT_TRUE(sheet->GetHand(0).GetCardInfo(3).ReachabilityBreakdown.empty());
  // The two checks around this line show that recording is off by default and takes effect at the
  // next evaluation, not for factors already applied.
  sheet->SetBreakdownsRecorded(true);
  AIViriSheetTestSeam::Evaluate(*game, *sheet, strategy);
  EXPECT_EQ(sheet->GetHand(0).GetCardInfo(3).ReachabilityBreakdown.size(), 1u);

  // The next evaluation starts the analysis from 1 again.
  AIViriSheetTestSeam::Evaluate(*game, *sheet, strategy);
  // This is the third evaluation. If the factors piled up, the value would be 0.5 * 0.5 * 0.5 =
  // 0.125, and the breakdown would hold more than one entry.
  EXPECT_FLOAT_EQ(sheet->GetHand(0).GetReachability(3), 0.5f);
  EXPECT_EQ(sheet->GetHand(0).GetCardInfo(3).ReachabilityBreakdown.size(), 1u);
}

TEST_F(AIViriSheetTest, ThePassCapRunsAHundredPassesLogsOnceAndStillAnalyses) {
  struct Case {
    int trueCalls;
    int passes;
    bool logged;
  };
  // Always changing; changing until the hundredth pass finds nothing; done in 99.
  for (const Case c : {Case{1000, 100, true}, Case{99, 100, true}, Case{98, 99, false}}) {
    SCOPED_TRACE(c.trueCalls);
    auto sheet = SheetOf(*game, 0);
    AIStrategy strategy;
    // The middle case is the edge: with 99, the hundredth run returns false, yet the error is
    // still expected, because using up the passes is what counts. With 98, run 99 finds nothing
    // and the loop ends one pass below the cap.
    auto rule = std::make_shared<CountingRule>(c.trueCalls);
    auto estimator = std::make_shared<CountingEstimator>();
    strategy.DeductionStrategies = {rule};
    strategy.ReachabilityEstimators = {estimator};
    Testing::LogCapture log;
    AIViriSheetTestSeam::Evaluate(*game, *sheet, strategy);
    EXPECT_EQ(rule->runs, c.passes);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), c.logged ? 1 : 0);
    EXPECT_EQ(log.Contains(Engine::LogLevel::Error, "Evaluate max updates reached"), c.logged);
    // Hitting the cap ends the deduction but not the evaluation: the estimators still run, once.
    EXPECT_EQ(estimator->runs, 1);
  }
}

TEST_F(AIViriSheetTest, EvaluateUsesTheSeatsStrategyFromTheManager) {
  LoadReferenceStrategy();
  auto sheet = SheetOf(*game, 1);
  AIViriSheet::Evaluate(*game, *sheet, EAIStrategy::Default);
  const GameCardSet own = Cards({1, 7, 14, 15});
  // After the rules the owner lacks the whole deck except its own four cards, the face-up 19 and
  // 20 included.
  EXPECT_EQ(sheet->GetHand(1).GetLacks(), Range(0, 20).Subtract(own));
  for (int h : {0, 2, 3, 4}) EXPECT_EQ(sheet->GetHand(h).GetLacks().Intersection(own), own) << h;
  EXPECT_EQ(sheet->GetCard(1)->ContainingHands, Vesko::Utils::BitSet32(1u << 1));

  // A strategy no content defined leaves the sheet as it was, with a log line.
  auto other = SheetOf(*game, 2);
  // Comparing the full JSON text catches a change in whichever written field it happens, not just
  // in the hands.
  const std::string before = Engine::Json::Write(*other);
  Testing::LogCapture log;
  AIViriSheet::Evaluate(*game, *other, EAIStrategy::Example_Hard);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No strategy Example_Hard is loaded: the sheet of p2"));
  EXPECT_EQ(Engine::Json::Write(*other), before);
}

TEST_F(AIViriSheetTest, TheManagerBuildsEachRecordsRulesInContentOrder) {
  AIStrategyManager::ResetForTests();
  AIStrategyManager::LoadStrategies(
      {Config("Example_Easy", {EAIDeductionStrategy::PlayerLacksNotRespondedToCards,
                               EAIDeductionStrategy::CardInOneHandIsNotInAnotherHand,
                               EAIDeductionStrategy::PlayerLacksNotRespondedToCards}),
       Config("Example_Easy", {EAIDeductionStrategy::CardInLastPossibleHand})},
      {}, {});
  const auto strategy = AIStrategyManager::GetAIStrategy(EAIStrategy::Example_Easy);
  ASSERT_NE(strategy, nullptr);
  EXPECT_EQ(strategy->Name, "Example_Easy");
  ASSERT_EQ(strategy->DeductionStrategies.size(), 3u);
  EXPECT_STREQ(strategy->DeductionStrategies[0]->StrategyId(), "PlayerLacksNotRespondedToCards");
  EXPECT_STREQ(strategy->DeductionStrategies[1]->StrategyId(), "CardInOneHandIsNotInAnotherHand");
  // The repeated rule keeps both its places in the list, and each place gets an object of its own.
  EXPECT_NE(strategy->DeductionStrategies[0], strategy->DeductionStrategies[2]);
  EXPECT_TRUE(strategy->UtilityEvaluators.empty());
  // There is no fallback to another strategy: a value without a record gives null, and callers
  // have to handle that.
  EXPECT_EQ(AIStrategyManager::GetAIStrategy(EAIStrategy::Default), nullptr);

  game->Players()[1]->ACTION_SetAIStrategy(EAIStrategy::Example_Easy);
  EXPECT_EQ(AIStrategyManager::GetAIStrategyOfPlayer(*game, "p1"), strategy);
  // p0 was given no strategy here and the one it starts with is not loaded, so it ends in null
  // just like an id that names no seat.
  EXPECT_EQ(AIStrategyManager::GetAIStrategyOfPlayer(*game, "p0"), nullptr);
  EXPECT_EQ(AIStrategyManager::GetAIStrategyOfPlayer(*game, "nobody"), nullptr);
}

// [SECTION] Queries

// The content's computer strategies, as a loaded content database registers them.
void LoadContentStrategies() {
  // Reset first, because a strategy left from an earlier load would win over the content's record
  // of the same value.
  AIStrategyManager::ResetForTests();
  // A failed ASSERT leaves this helper only, so the calling test would go on with whatever was
  // loaded.
  ASSERT_TRUE(AIStrategyManager::LoadStrategies(
      BoardTesting::BuiltContent().GetMetadataCollectionArray<Vesko::DataStore::AIConfig>(
          Vesko::DataStore::EVeskoDataType::AIConfig),
      {}, {}));
}

// Reading through Suggestions() carries out an analysis that is still pending, so calling this can
// change the state of the sheet passed in, const or not.
std::vector<float> ScoresOf(const AIViriSheet& sheet) {
  std::vector<float> scores;
  for (const auto& entry : sheet.Suggestions()) scores.push_back(entry.Score);
  return scores;
}

// The analysis Evaluate asks for is made when first read, and again only
// after the facts, the strategy or the mode changed; what is read is what
// the analysis right after Evaluate gives.
TEST_F(AIViriSheetTest, TheAnalysisIsMadeWhenReadOncePerChangeOfFactsStrategyOrMode) {
  LoadContentStrategies();
  auto sheet = SheetOf(*game, 0);
  // Works on a copy, so the reference scores come from an analysis made at once, while the pending
  // one of the real sheet stays pending.
  const auto eager = [&](EAIStrategy strategy) {
    AIViriSheet copy = *sheet;
    AIViriSheetTestSeam::Evaluate(*game, copy, *AIStrategyManager::GetAIStrategy(strategy));
    return ScoresOf(copy);
  };
  // A score no analysis gives: still there when read means no analysis ran.
  const auto mark = [&] { sheet->m_SuggestionInfo.front().Score = -7.0f; };
  // Goes through Suggestions(), which triggers a pending analysis, whereas mark writes the member
  // directly and triggers nothing. Swapping the two ways of access would make the checks
  // meaningless.
  const auto reanalysed = [&] { return sheet->Suggestions().front().Score != -7.0f; };
  // The counter is static and may already have moved in earlier tests, so later checks compare
  // against this starting value.
  const std::uint64_t late = AIViriSheet::LateAnalyses();

  AIViriSheet::Evaluate(*game, *sheet, EAIStrategy::Example_Medium);
  // Reads the member directly on purpose; GetCard(0), used two lines below, would itself bring the
  // analysis about.
  EXPECT_EQ(sheet->m_Cards[0].ContainingHands, Vesko::Utils::BitSet32(0u)) << "analysed before anything read it";
  EXPECT_EQ(ScoresOf(*sheet), eager(EAIStrategy::Example_Medium));
  EXPECT_EQ(sheet->GetCard(0)->ContainingHands, Vesko::Utils::BitSet32(1u));

  mark();
  AIViriSheet::Evaluate(*game, *sheet, EAIStrategy::Example_Medium);
  EXPECT_FALSE(reanalysed()) << "nothing changed";
  sheet->GetHand(1).AddLack(Card(0));  // known already: no change
  // The first empty answer is a new fact and the second is not, so the reanalysis expected below
  // comes from the first alone.
  sheet->GetHand(2).AddResponse(GameCardSet());
  sheet->GetHand(2).AddResponse(GameCardSet());  // the latest answer already
  AIViriSheet::Evaluate(*game, *sheet, EAIStrategy::Example_Medium);
  EXPECT_TRUE(reanalysed()) << "an answer was added";

  struct Change {
    const char* what;
    std::function<void()> change;
    EAIStrategy strategy;
  };
  // The entries build on each other and their order matters. The moved answer needs the two
  // answers before it, and the mode entry keeps Example_Hard from the entry above it, so that the
  // mode is the one thing that differs.
  const std::vector<Change> changes = {
      {"a lack", [&] { sheet->GetHand(1).AddLack(Card(3)); }, EAIStrategy::Example_Medium},
      {"a card held", [&] { sheet->GetHand(2).AddHas(Card(16)); }, EAIStrategy::Example_Medium},
      {"an answer", [&] { sheet->GetHand(3).AddResponse(Cards({3, 9, 18})); }, EAIStrategy::Example_Medium},
      {"another answer", [&] { sheet->GetHand(3).AddResponse(Cards({4, 10, 19})); }, EAIStrategy::Example_Medium},
      {"an answer moved to the end", [&] { sheet->GetHand(3).AddResponse(Cards({3, 9, 18})); }, EAIStrategy::Example_Medium},
      {"the envelope", [&] { sheet->GetHand(4).AddLack(Card(4)); }, EAIStrategy::Example_Medium},
      {"the strategy", [] {}, EAIStrategy::Example_Hard},
      {"the mode", [&] { game->ACTION_SetGameMode(Vesko::Data::EGameMode::Variant); }, EAIStrategy::Example_Hard},
  };
  for (const Change& c : changes) {
    // The previous round ended with a fresh analysis, so the mark has to be set again or a skipped
    // analysis would go unnoticed.
    mark();
    c.change();
    AIViriSheet::Evaluate(*game, *sheet, c.strategy);
    EXPECT_TRUE(reanalysed()) << c.what;
    EXPECT_EQ(ScoresOf(*sheet), eager(c.strategy)) << c.what;
  }
  // In the loop each change is followed by Evaluate before anything is read, so none of those
  // analyses counts as late.
  EXPECT_EQ(AIViriSheet::LateAnalyses(), late);

  // Read after a change without an Evaluate: the analysis of the last one.
  mark();
  // No Evaluate follows, so nothing is pending: the read returns the old scores, mark included,
  // although the facts have moved on.
  sheet->GetHand(1).AddResponse(Cards({5, 11, 20}));
  EXPECT_FALSE(reanalysed());
  // Asked for, then changed before it is read: analysed as the sheet is, logged.
  Testing::LogCapture log;
  AIViriSheet::Evaluate(*game, *sheet, EAIStrategy::Example_Hard);
  // The change falls between the request and the read. The analysis then uses the sheet with this
  // answer in it, and the counter and the log record the broken order of calls.
  sheet->GetHand(2).AddResponse(Cards({5, 11, 19}));
  EXPECT_TRUE(reanalysed());
  EXPECT_EQ(AIViriSheet::LateAnalyses(), late + 1);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "The sheet of p0 changed after its last evaluation"));
  EXPECT_EQ(ScoresOf(*sheet), eager(EAIStrategy::Example_Hard));
}

// Every change of what a hand knows gives the sheet a version it never had,
// whatever hands change in what order; a copy has the original's version.
TEST_F(AIViriSheetTest, TheFactsVersionNamesWhatTheSheetKnows) {
  auto sheet = SheetOf(*game, 0);
  std::map<std::uint64_t, std::string> seen;
  // Writes down held cards, lacked cards and answers in their order, so an answer that moves to
  // the end counts as a change of facts too.
  const auto facts = [&] {
    std::string text;
    for (int h = 0; h < sheet->HandCount(); ++h) {
      const auto& hand = sheet->GetHand(h);
      text += std::to_string(hand.m_Has.Value()) + "/" + std::to_string(hand.m_Lacks.Value());
      for (const GameCardSet response : hand.Responses) text += "," + std::to_string(response.Value());
      text += ";";
    }
    return text;
  };
  seen[sheet->FactsVersion()] = facts();
  Vesko::Utils::SeededRandom rng(11);
  for (int step = 0; step < 3000; ++step) {
    auto& hand = sheet->GetHand(rng.Next(sheet->HandCount()));
    // The three draws may coincide, so a step passes one to three different cards.
    const GameCardSet cards = Cards({rng.Next(21), rng.Next(21), rng.Next(21)});
    const std::uint64_t before = sheet->FactsVersion();
    const std::string known = facts();
    switch (rng.Next(3)) {
      case 0: hand.AddLack(cards); break;
      case 1: hand.AddHas(cards); break;
      default: hand.AddResponse(cards); break;
    }
    // A call that teaches nothing new must keep the version, or a sheet would be analysed again
    // for no reason.
    if (facts() == known) {
      EXPECT_EQ(sheet->FactsVersion(), before) << step;
      continue;
    }
    // emplace refuses a key that is already there, so fresh is false as soon as a version comes up
    // twice, even if it belonged to a sheet thrown away many steps ago.
    const auto [it, fresh] = seen.emplace(sheet->FactsVersion(), facts());
    ASSERT_TRUE(fresh) << "step " << step << " repeats an earlier version";
    // Forget now and then, so that the hands fill up slowly.
    if (rng.Next(8) == 0) sheet = SheetOf(*game, 0), seen[sheet->FactsVersion()] = facts();
  }
  const AIViriSheet copy = *sheet;
  EXPECT_EQ(copy.FactsVersion(), sheet->FactsVersion());
}

TEST_F(AIViriSheetTest, HandSetTexts) {
  auto sheet = SheetOf(*game, 0);
  EXPECT_EQ(sheet->FormatHandBitSet(0), "empty");
  // Bits are hand indices. With four seats, bit 4 is the envelope and is written by name rather
  // than as p[4].
  EXPECT_EQ(sheet->FormatHandBitSet((1u << 0) | (1u << 2) | (1u << 4)), "p[0], p[2], envelope");
  EXPECT_EQ(sheet->FormatHandBitSet(1u << 3), "p[3]");
}

TEST_F(AIViriSheetTest, DesireIsTheBestScoreOfASuggestionAndZeroOnceTheEnvelopeIsSettled) {
  auto sheet = SheetOf(*game, 0);
  // A suggestion has one suspect, so at most one of the four conditions applies to it. Card 2 gets
  // 5 together with room 12 and 1 otherwise, which shows that its desire is the best score and not
  // a sum or an average.
  for (auto& s : sheet->Suggestions()) {
    if (s.Suggestion.Contains(Card(2))) s.Score = std::max(s.Score, s.Suggestion.Contains(Card(12)) ? 5.0f : 1.0f);
    if (s.Suggestion.Contains(Card(4))) s.Score = 3.0f;
    if (s.Suggestion.Contains(Card(5))) s.Score = 9.0f;
    if (s.Suggestion.Contains(Card(1))) s.Score = 8.0f;
  }
  // Suspects 5 and 1 carry the highest scores, 9 and 8, but one is known to be in the envelope and
  // the other known not to be, so both drop to 0.
  sheet->GetHand(4).AddHas(Card(5));
  sheet->GetHand(4).AddLack(Card(1));
  const auto desires = sheet->GetCategorySortedBySuggestionDesire(0);
  ASSERT_EQ(desires.size(), 6u);
  EXPECT_EQ(desires[0], (std::pair<GameCardId, float>(Card(2), 5.0f)));
  EXPECT_EQ(desires[1], (std::pair<GameCardId, float>(Card(4), 3.0f)));
  // Equal desires keep deck order: 0, 1 (settled), 3, 5 (settled).
  EXPECT_EQ(desires[2].first, Card(0));
  EXPECT_EQ(desires[3], (std::pair<GameCardId, float>(Card(1), 0.0f)));
  EXPECT_EQ(desires[4].first, Card(3));
  EXPECT_EQ(desires[5], (std::pair<GameCardId, float>(Card(5), 0.0f)));
  // The deck has categories 0 to 2; an index past them gives an empty list.
  EXPECT_TRUE(sheet->GetCategorySortedBySuggestionDesire(3).empty());

  // The weapon is deduced; the suspect and room are the most desired ones.
  EXPECT_EQ(sheet->SuggestMissingAccusationCards(Cards({9})), Cards({2, 9, 12}));
}

TEST_F(AIViriSheetTest, InterrogationTargetsAreCardsNarrowedToFewOtherSeats) {
  auto sheet = SheetOf(*game, 0);
  // Card 1: only p1 or p2 could hold it. Card 2: only p3. Card 3: p2 or the
  // envelope, and the envelope is never a target. Card 7: only the owner.
  auto lackAll = [&](int card, std::initializer_list<int> except) {
    // Marks the card as lacking in each hand not listed, the envelope included, so the exceptions
    // are the only places left for it.
    for (int h = 0; h < sheet->HandCount(); ++h) {
      if (std::find(except.begin(), except.end(), h) == except.end()) sheet->GetHand(h).AddLack(Card(card));
    }
  };
  lackAll(1, {1, 2});
  lackAll(2, {3});
  lackAll(3, {2, 4});
  lackAll(7, {0});
  // No Evaluate runs here, so the per-card entries have to be brought up to date with the new
  // lacks before the query.
  AIViriSheet::UpdateCardInfo(*sheet);
  // With a limit of one seat, card 1 drops out because p1 and p2 both remain. Card 3 stays, since
  // the envelope is not counted and leaves p2 alone. The keys follow card order: card 2 gives p3,
  // then card 3 gives p2.
  const auto one = sheet->GetValidInterrogationTargets(*game, 1);
  ASSERT_EQ(one.Keys(), (std::vector<std::string>{"p3", "p2"}));
  ASSERT_EQ(one.Find("p3")->size(), 1u);
  EXPECT_EQ(one.Find("p3")->front().CardId, Card(2));
  EXPECT_EQ(one.Find("p2")->front().CardId, Card(3));
  // With a limit of two, card 1 comes in first and adds p1 and p2, then card 2 adds p3. p2 ends
  // with two cards, 1 and 3.
  const auto two = sheet->GetValidInterrogationTargets(*game, 2);
  EXPECT_EQ(two.Keys(), (std::vector<std::string>{"p1", "p2", "p3"}));
  EXPECT_EQ(two.Find("p2")->size(), 2u);
}

TEST_F(AIViriSheetTest, TheKeyQuestionCardIsTheOneTheOwnersPickerChose) {
  auto config = Config("Default", AIViriSheet::ReferenceDeductionStrategies());
  config->SuggestionPicker = {Vesko::DataStore::EAISuggestionPicker::ScorePositionBasedSuggestionPicker};
  config->SuggestionPickerParameters = {{"0.2", "0.6", "0.5"}};
  AIStrategyManager::ResetForTests();
  ASSERT_TRUE(AIStrategyManager::LoadStrategies({config}, {}, {}));
  auto& owner = *game->Players()[0];
  auto sheet = SheetOf(*game, 0);
  // The picker is handed the owner and not the sheet, so the sheet is attached to the seat before
  // the picker is asked.
  owner.ACTION_SetViriSheet(sheet);
  AIViriSheet::Evaluate(*game, *sheet, EAIStrategy::Default);
  Vesko::Logic::GameContext context(game, nullptr);
  const auto picker = AIStrategyManager::GetAIStrategy(EAIStrategy::Default)->SuggestionPicker;
  // Whether the picker asks depends on the draw, so the loop looks for a seed with which it does;
  // the limit turns a picker that does not ask into a failure instead of an endless loop.
  int seed = 1;
  for (;; ++seed) {
    ASSERT_LT(seed, 100) << "the picker never asks";
    Vesko::Utils::SeededRandom rng(seed);
    if (picker->ShouldDoFollowUpQuestion(rng, context, owner)) break;
  }
  // A new generator with the seed just found repeats the same draws, so the call below meets a
  // picker that asks.
  Vesko::Utils::SeededRandom rng(seed);
  const GameCardId card = sheet->GetInterrogateCardFromPlayer(rng, context, "anyone");
  // The picker keeps its last choice, and the call returns that card; the seat name passed in does
  // not decide it.
  EXPECT_EQ(card, picker->GetInterrogationPlayerCard());
  EXPECT_NE(card, GameCardId(GameCardId::NONE));
  // The seat answered about is one that may hold the card.
  EXPECT_FALSE(sheet->GetHandInfo(picker->GetInterrogationPlayerId())->Lacks(card));

  // An owner whose strategy is not loaded has no card to ask about.
  owner.ACTION_SetAIStrategy(EAIStrategy::Example_Hard);
  Testing::LogCapture log;
  EXPECT_EQ(sheet->GetInterrogateCardFromPlayer(rng, context, "anyone"), GameCardId(GameCardId::NONE));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "p0 has no strategy with a suggestion picker"));
}

TEST_F(AIViriSheetTest, RevealsPreferACardAlreadyShownElseTheOwnHand) {
  auto sheet = SheetOf(*game, 0);
  Vesko::Utils::SeededRandom rng(7);
  // Nothing has been shown yet, so the random choice falls on one of the owner's four cards.
  for (int i = 0; i < 20; ++i) {
    EXPECT_TRUE(Cards({0, 6, 12, 13}).Contains(sheet->ResponsesInfo().GetPonderedRandomCardToReveal(rng, *sheet)));
  }
  // From now on card 13 has been shown to p2, and revealing it again gives away less than a new
  // card, so the draw no longer matters.
  sheet->GiveResponse("p2", Cards({13}));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(sheet->ResponsesInfo().GetPonderedRandomCardToReveal(rng, *sheet), Card(13));
  EXPECT_EQ(sheet->GetPlayerWithMostUnknowns(), "p1");
  // The face-up cards 19 and 20 still count as unknown here, since no hand has them.
  EXPECT_EQ(sheet->GetUnknownCards(), Range(0, 20).Subtract(Cards({0, 6, 12, 13})));
  EXPECT_EQ(sheet->GetKnownCards(false), GameCardSet());
}

// A viri card asks another seat to show a card; the sheet's own seat, first
// on a tie once every hand is known, is never the one named.
TEST_F(AIViriSheetTest, ThePlayerToAskIsNeverTheSheetsOwnSeat) {
  auto sheet = SheetOf(*game, 0);
  EXPECT_EQ(sheet->GetPlayerWithMostUnknowns(), "p1");
  sheet->GetHand(1).AddHas(Cards({1, 7, 14, 15}));
  sheet->GetHand(2).AddHas(Cards({2, 8, 16, 17}));
  EXPECT_EQ(sheet->GetPlayerWithMostUnknowns(), "p3");
  sheet->GetHand(3).AddHas(Cards({3, 9, 10, 18}));
  // All four seats are now fully known and tie. p0 would come first in seat order but owns the
  // sheet, so the next seat, p1, is named.
  EXPECT_EQ(sheet->GetPlayerWithMostUnknowns(), "p1");
}

TEST_F(AIViriSheetTest, JsonWrittenReadAndWrittenAgainIsTheSame) {
  LoadReferenceStrategy();
  auto sheet = SheetOf(*game, 3);
  // These calls fill fields that a new sheet leaves empty, so the round trip has answers, a
  // hypothesis and cards to reveal to carry.
  sheet->GetHand(1).AddResponse(Cards({0, 6, 12}));
  sheet->GiveResponse("p1", Cards({9}));
  sheet->SetAccusationHypothesis(Cards({4, 11, 19}));
  sheet->AddCardToReveals(Card(10));
  sheet->Suggestions()[5].Score = 0.25f;
  AIViriSheet::Evaluate(*game, *sheet, EAIStrategy::Default);
  const std::string text = Engine::Json::Write(*sheet);
  AIViriSheet back;
  Engine::Json::Read(text, back);
  EXPECT_EQ(Engine::Json::Write(back), text);
  // Equal texts alone would not show a field that both writing passes leave out, so two values are
  // also checked on the sheet read back.
  EXPECT_EQ(back.GetHand(1).Responses.size(), 1u);
  EXPECT_EQ(back.ResponsesInfo().GetGivenResponses("p1"), Cards({9}));
  EXPECT_NE(text.find("\"m_AccusationHypothesis\""), std::string::npos);
  EXPECT_NE(text.find("\"Outcomes\":{\"HandLacksCard\":{\"Probability\""), std::string::npos);
  // A damaged dump is a clear error, not a half-read sheet.
  for (const char* bad : {"{\"m_Players\":7}", "{\"m_PlayerIndex\":\"two\"}", "{\"m_Cards\":[", "[]"}) {
    AIViriSheet damaged;
    // The four texts are a number in place of a list, a word in place of a number, text that
    // breaks off, and an array in place of the object. Each one is read into a new sheet.
    EXPECT_THROW(Engine::Json::Read(bad, damaged), Engine::Json::Error) << bad;
  }
  // With type names, as the failure dump writes it.
  Engine::Json::Options typed;
  typed.typeNames = true;
  // rfind with start position 0 can match only at the front, so a result of 0 means the text
  // begins with the type name.
  EXPECT_EQ(Engine::Json::Write(*sheet, typed).rfind("{\"$type\":\"Vesko.AI.AIViriSheet, Vesko\"", 0), 0u);
}

}  // namespace
