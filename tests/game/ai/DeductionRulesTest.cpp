// The nine deduction rules, one table of situations each rule must settle
// (or leave alone), run through the same registry the strategies use.

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "AISheetTestSupport.h"
#include "engine/json/Archive.h"
#include "game/ai/ViriSheetChange.h"
#include "game/ai/components/AIComponentFactory.h"
#include "support/TestSupport.h"

namespace {

using namespace AISheetTesting;
using R = EAIDeductionStrategy;
using Vesko::AI::AIComponentFactory;
using Hand = AIViriSheet::HandInfo;

// Card indices of the 6 + 6 + 9 deck; record texts name card i as i + 1.
constexpr int S(int i) { return i; }
// W(1) is index 7 and a record prints it as 8; Rm(8) is index 20, the deck's last card, printed as
// 21.
constexpr int W(int i) { return 6 + i; }
constexpr int Rm(int i) { return 12 + i; }

// Seats with the given dealt counts (the hands themselves stay unknown).
std::shared_ptr<GameData> MatchOfCounts(const std::vector<int>& counts) {
  // Hands are cut from the deck as consecutive runs, so the counts may add up to at most 21. For
  // {3, 9, 6} the seats get 0 to 2, 3 to 11 and 12 to 17, and cards 18 to 20 go to no seat. The
  // rules under test care about the hand sizes, not about which cards were dealt.
  std::vector<GameCardSet> hands;
  int next = 0;
  for (int count : counts) {
    // A count of 0 needs its own branch, because Range takes inclusive ends and would be called
    // with an end below its start.
    hands.push_back(count ? Range(next, next + count - 1) : GameCardSet());
    next += count;
  }
  return Match(hands);
}

// One row: setup writes facts into a blank sheet, the rule runs, and the return value, the sheet
// and the change texts are compared. Hands are numbered by seat with the envelope last, so it is
// hand 3 in the three-seat rows and hand 4 in the four-seat rows.
struct RuleCase {
  const char* name;
  std::vector<int> counts;
  R rule;
  std::function<void(AIViriSheet&)> setup;
  bool returns;
  // May be null where the return value and the records already say enough.
  std::function<void(const AIViriSheet&)> check;
  // Checked when given, in order.
  std::optional<std::vector<std::string>> records;
};

// Records of this rule carry a digit right after the name: 2 where two seats share two cards, 3
// where three seats share three. Each row appends its own digit.
const std::string kAll9 = "PlayerOverlappingResponsesWithOtherPlayers";

std::vector<RuleCase> Cases() {
  // The lambdas capture this by value, since they are called after Cases has returned.
  const GameCardSet all = Range(0, 20);
  return {
      {"one holder: the others that do not lack it yet get the lack", {6, 6, 6}, R::CardInOneHandIsNotInAnotherHand,
       [](AIViriSheet& s) {
         // Seat 2 is given the lack beforehand, so the record may name only seat 1 and the
         // envelope, the two hands that really changed.
         s.GetHand(0).AddHas(Card(4));
         s.GetHand(2).AddLack(Card(4));
       },
       true,
       [](const AIViriSheet& s) {
         EXPECT_TRUE(s.GetHand(1).Lacks(Card(4)));
         EXPECT_TRUE(s.GetHand(3).Lacks(Card(4)));
         // The holder itself must be skipped, or its sheet entry would both have and lack the
         // card.
         EXPECT_FALSE(s.GetHand(0).Lacks(Card(4)));
       },
       std::vector<std::string>{"observer - strategy:CardInOneHandIsNotInAnotherHand - p[1], envelope lack 5"}},
      {"the deck's first card counts as much as its last", {6, 6, 6}, R::CardInOneHandIsNotInAnotherHand,
       [](AIViriSheet& s) { s.GetHand(1).AddHas(Card(0)); }, true,
       [](const AIViriSheet& s) {
         for (int h : {0, 2, 3}) EXPECT_TRUE(s.GetHand(h).Lacks(Card(0))) << h;
       },
       std::vector<std::string>{"observer - strategy:CardInOneHandIsNotInAnotherHand - p[0], p[2], envelope lack 1"}},
      {"two holders are a contradiction left alone", {6, 6, 6}, R::CardInOneHandIsNotInAnotherHand,
       [](AIViriSheet& s) {
         // Seat 0 and the envelope both claim card 3. Neither claim can be preferred, so the rule
         // must not spread lacks from either one.
         s.GetHand(0).AddHas(Card(3));
         s.GetHand(3).AddHas(Card(3));
       },
       false, [](const AIViriSheet& s) { EXPECT_FALSE(s.GetHand(1).Lacks(Card(3))); }, std::vector<std::string>{}},
      {"lacked by every seat: the envelope holds it", {6, 6, 6}, R::CardInLastPossibleHand,
       [](AIViriSheet& s) {
         for (int h : {0, 1, 2}) s.GetHand(h).AddLack(Card(W(1)));
       },
       true, [](const AIViriSheet& s) { EXPECT_TRUE(s.Envelope().Has(Card(W(1)))); },
       std::vector<std::string>{"observer - strategy:CardInLastPossibleHand - envelope has 8"}},
      {"lacked by all but seat 1: seat 1 holds it", {6, 6, 6}, R::CardInLastPossibleHand,
       [](AIViriSheet& s) {
         // Hand 3 is the envelope here, so seat 1 is the one hand left of four.
         for (int h : {0, 2, 3}) s.GetHand(h).AddLack(Card(W(1)));
       },
       true, [](const AIViriSheet& s) { EXPECT_TRUE(s.GetHand(1).Has(Card(W(1)))); },
       std::vector<std::string>{"observer - strategy:CardInLastPossibleHand - p[1] has 8"}},
      {"two hands still open for it (seat 1 and the envelope): nothing", {6, 6, 6}, R::CardInLastPossibleHand,
       [](AIViriSheet& s) {
         for (int h : {0, 2}) s.GetHand(h).AddLack(Card(W(1)));
       },
       false,
       [](const AIViriSheet& s) {
         for (int h = 0; h < 4; ++h) EXPECT_FALSE(s.GetHand(h).Has(Card(W(1)))) << h;
       },
       std::vector<std::string>{}},
      {"two seats still open for it, the envelope lacks it: nothing", {6, 6, 6}, R::CardInLastPossibleHand,
       [](AIViriSheet& s) {
         // Lacks for seat 1 and the envelope leave seats 0 and 2 open, and one of two is not yet a
         // conclusion.
         for (int h : {1, 3}) s.GetHand(h).AddLack(Card(S(5)));
       },
       false,
       [](const AIViriSheet& s) {
         for (int h = 0; h < 4; ++h) EXPECT_FALSE(s.GetHand(h).Has(Card(S(5)))) << h;
       },
       std::vector<std::string>{}},
      {"the last hand already holds it", {6, 6, 6}, R::CardInLastPossibleHand,
       [](AIViriSheet& s) {
         // The three lacks do point to seat 1, but it has the card already. A rule returns true
         // only when it adds something, so this must be false with no record.
         for (int h : {0, 2, 3}) s.GetHand(h).AddLack(Card(W(1)));
         s.GetHand(1).AddHas(Card(W(1)));
       },
       false, nullptr, std::vector<std::string>{}},
      {"3 cards, 18 of 21 lacked: it holds the other 3", {3, 9, 6}, R::PlayerHasCardsHeDoesNotLack,
       [](AIViriSheet& s) { s.GetHand(0).AddLack(Range(3, 20)); }, true,
       [](const AIViriSheet& s) { EXPECT_EQ(s.GetHand(0).GetHas(), Range(0, 2)); },
       std::vector<std::string>{"observer - strategy:PlayerHasCardsHeDoesNotLack - p[0] has 1,2,3"}},
      {"3 cards, 17 lacked: nothing", {3, 9, 6}, R::PlayerHasCardsHeDoesNotLack,
       [](AIViriSheet& s) { s.GetHand(0).AddLack(Range(4, 20)); }, false,
       [](const AIViriSheet& s) { EXPECT_TRUE(s.GetHand(0).GetHas().Empty()); }, std::vector<std::string>{}},
      {"a whole hand known: it lacks every other card", {6, 6, 6}, R::PlayerLacksCardsNotInKnownHand,
       [](AIViriSheet& s) { s.GetHand(2).AddHas(Cards({S(1), W(0), Rm(1), Rm(2), Rm(3), Rm(8)})); }, true,
       [all](const AIViriSheet& s) {
         // Six cards are known in a hand of six, so the other 21 - 6 = 15 must all be lacked. The
         // whole set is compared, which also catches a lack wrongly given to a held card.
         EXPECT_EQ(s.GetHand(2).GetLacks(), all.Subtract(Cards({S(1), W(0), Rm(1), Rm(2), Rm(3), Rm(8)})));
       },
       std::nullopt},
      {"a hand one card short of known: nothing", {6, 6, 6}, R::PlayerLacksCardsNotInKnownHand,
       [](AIViriSheet& s) { s.GetHand(2).AddHas(Cards({S(1), W(0), Rm(1), Rm(2), Rm(3)})); }, false, nullptr,
       std::vector<std::string>{}},
      {"the envelope's weapon known: it lacks the other weapons", {6, 6, 6},
       R::CardInEnvelopeMustBeOnlyOneInCategory, [](AIViriSheet& s) { s.GetHand(3).AddHas(Card(W(0))); }, true,
       [](const AIViriSheet& s) {
         // The envelope holds one card of each category. With weapon 6 known, indices 7 to 11 are
         // lacked, printed as 8 to 12; equality on the full set also proves that no suspect or
         // room was touched.
         EXPECT_EQ(s.Envelope().GetLacks(), Range(W(1), W(5)));
       },
       std::vector<std::string>{
           "observer - strategy:CardInEnvelopeMustBeOnlyOneInCategory - envelope lacks 8,9,10,11,12"}},
      {"the envelope lacks all rooms but one: it holds that one", {6, 6, 6}, R::EnvelopeMustHaveOneCardInCategory,
       [](AIViriSheet& s) { s.GetHand(3).AddLack(Range(Rm(0), Rm(7))); }, true,
       [](const AIViriSheet& s) { EXPECT_EQ(s.Envelope().GetHas(), Cards({Rm(8)})); },
       std::vector<std::string>{"observer - strategy:EnvelopeMustHaveOneCardInCategory - envelope has 21"}},
      {"two rooms still possible: nothing", {6, 6, 6}, R::EnvelopeMustHaveOneCardInCategory,
       [](AIViriSheet& s) { s.GetHand(3).AddLack(Range(Rm(0), Rm(6))); }, false, nullptr,
       std::vector<std::string>{}},
      {"answered {A, B, C} lacking A and B: holds C", {6, 6, 6}, R::PlayerHasOnlyCardNotLackingFromResponse,
       [](AIViriSheet& s) {
         // A response says that the hand holds at least one of these cards, not which. Taking away
         // the lacked 0 and 6 leaves index 12, printed as 13.
         s.GetHand(1).AddResponse(Cards({S(0), W(0), Rm(0)}));
         s.GetHand(1).AddLack(Cards({S(0), W(0)}));
       },
       true, [](const AIViriSheet& s) { EXPECT_TRUE(s.GetHand(1).Has(Card(Rm(0)))); },
       std::vector<std::string>{"observer - strategy:PlayerHasOnlyCardNotLackingFromResponse - p[1] has 13"}},
      {"an answer a known card explains: nothing", {6, 6, 6}, R::PlayerHasOnlyCardNotLackingFromResponse,
       [](AIViriSheet& s) {
         s.GetHand(1).AddResponse(Cards({S(0), W(0), Rm(0)}));
         s.GetHand(1).AddLack(Cards({S(0)}));
         // The known weapon accounts for the answer by itself, so the room may or may not be in
         // the hand and nothing follows about it.
         s.GetHand(1).AddHas(Card(W(0)));
       },
       false, [](const AIViriSheet& s) { EXPECT_FALSE(s.GetHand(1).Has(Card(Rm(0)))); }, std::vector<std::string>{}},
      {"2 unidentified, disjoint open answers {A, B} {C, D}: lacks the rest", {6, 6, 6},
       R::PlayerLacksNotRespondedToCards,
       [](AIViriSheet& s) {
         Hand& h = s.GetHand(0);
         // Four of six cards are known, which leaves two unidentified.
         h.AddHas(Cards({Rm(1), Rm(2), Rm(3), Rm(4)}));
         h.AddResponse(Cards({S(0), W(0), Rm(5)}));
         h.AddResponse(Cards({S(1), W(1), Rm(6)}));
         // These lacks shrink the two answers to {0, 6} and {1, 7}. They share no card, so each
         // uses up one of the two unidentified places and no place is left for a card outside
         // them.
         h.AddLack(Cards({Rm(5), Rm(6)}));
       },
       true,
       [all](const AIViriSheet& s) {
         // Eight cards stay possible, the four known and the four in the open answers; the other
         // 13 become lacks.
         EXPECT_EQ(s.GetHand(0).GetLacks(),
                   all.Subtract(Cards({S(0), W(0), S(1), W(1), Rm(1), Rm(2), Rm(3), Rm(4)})));
       },
       std::nullopt},
      {"2 unidentified, overlapping open answers {A, B} {B, C}: nothing", {6, 6, 6},
       R::PlayerLacksNotRespondedToCards,
       [](AIViriSheet& s) {
         Hand& h = s.GetHand(0);
         h.AddHas(Cards({Rm(1), Rm(2), Rm(3), Rm(4)}));
         h.AddResponse(Cards({S(0), W(0), Rm(5)}));
         // Weapon 6 is in both answers and could explain both alone. The second unidentified card
         // could then be anything, so no lack may be drawn.
         h.AddResponse(Cards({S(1), W(0), Rm(6)}));
         h.AddLack(Cards({Rm(5), Rm(6)}));
       },
       false, nullptr, std::vector<std::string>{}},
      {"1 unidentified card: nothing", {6, 6, 6}, R::PlayerLacksNotRespondedToCards,
       [](AIViriSheet& s) {
         Hand& h = s.GetHand(0);
         // Five of six are known, so only one place is open while two disjoint answers ask for
         // two. The rule's condition is not met and it must add nothing.
         h.AddHas(Cards({Rm(1), Rm(2), Rm(3), Rm(4), Rm(7)}));
         h.AddResponse(Cards({S(0), W(0), Rm(5)}));
         h.AddResponse(Cards({S(1), W(1), Rm(6)}));
         h.AddLack(Cards({Rm(5), Rm(6)}));
       },
       false, nullptr, std::vector<std::string>{}},
      {"two seats both open on {A, B}: everyone else lacks A and B", {5, 5, 4, 4},
       R::PlayerOverlappingResponsesWithOtherPlayers,
       [](AIViriSheet& s) {
         // Once room 12 is lacked, both seats are open on just {0, 6}. Two hands that each need
         // one of the same two cards use up both, so no other hand can have either.
         for (int seat : {0, 2}) {
           s.GetHand(seat).AddResponse(Cards({S(0), W(0), Rm(0)}));
           s.GetHand(seat).AddLack(Card(Rm(0)));
         }
       },
       true,
       [](const AIViriSheet& s) {
         // Hand 4 is the envelope in this four-seat match.
         for (int h : {1, 3, 4}) EXPECT_EQ(s.GetHand(h).GetLacks().Intersection(Cards({S(0), W(0)})), Cards({S(0), W(0)}));
         // Which of the two seats has which card stays unknown, so the seats of the group must not
         // receive lacks from it.
         EXPECT_FALSE(s.GetHand(0).Lacks(Card(S(0))));
       },
       std::vector<std::string>{"observer - strategy:" + kAll9 + "2 - p[1] lacks 1,7",
                                "observer - strategy:" + kAll9 + "2 - p[3] lacks 1,7",
                                "observer - strategy:" + kAll9 + "2 - envelope lacks 1,7"}},
      {"seats 0, 1, 2 open on {A, B} {B, C} {A, B, C}: seat 2 first, so all three are placed", {5, 5, 4, 4},
       R::PlayerOverlappingResponsesWithOtherPlayers,
       [](AIViriSheet& s) {
         // After the lacks, seat 0 is open on {0, 6}, seat 1 on {6, 12} and seat 2 on {0, 6, 12}.
         // Together that is three cards for three hands, so seat 3 and the envelope can have none
         // of them.
         s.GetHand(0).AddResponse(Cards({S(0), W(0), Rm(1)}));
         s.GetHand(0).AddLack(Card(Rm(1)));
         s.GetHand(1).AddResponse(Cards({S(1), W(0), Rm(0)}));
         s.GetHand(1).AddLack(Card(S(1)));
         s.GetHand(2).AddResponse(Cards({S(0), W(0), Rm(0)}));
       },
       true,
       [](const AIViriSheet& s) {
         // Both hands started without lacks, so equality shows that they gain these three cards
         // and nothing else.
         EXPECT_EQ(s.GetHand(3).GetLacks(), Cards({S(0), W(0), Rm(0)}));
         EXPECT_EQ(s.Envelope().GetLacks(), Cards({S(0), W(0), Rm(0)}));
       },
       std::vector<std::string>{"observer - strategy:" + kAll9 + "3 - p[3] lacks 1,7,13",
                                "observer - strategy:" + kAll9 + "3 - envelope lacks 1,7,13"}},
      {"the same answers with {A, B} first in the search: {B, C} is never tried", {5, 5, 4, 4},
       R::PlayerOverlappingResponsesWithOtherPlayers,
       [](AIViriSheet& s) {
         // Seats 0 and 2 have swapped answers compared with the row above, and the expected result
         // turns into no change. The row pins how the result depends on the order in which seats
         // are searched, so a change to that order shows up here.
         s.GetHand(2).AddResponse(Cards({S(0), W(0), Rm(1)}));
         s.GetHand(2).AddLack(Card(Rm(1)));
         s.GetHand(1).AddResponse(Cards({S(1), W(0), Rm(0)}));
         s.GetHand(1).AddLack(Card(S(1)));
         s.GetHand(0).AddResponse(Cards({S(0), W(0), Rm(0)}));
       },
       false, nullptr, std::vector<std::string>{}},
  };
}

TEST(DeductionRules, EachSituationOfTheTable) {
  for (const RuleCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    auto game = MatchOfCounts(c.counts);
    auto sheet = BlankSheet(*game);
    c.setup(*sheet);
    // Copied after setup and before the first run, so the run without a change list starts from
    // the same facts.
    AIViriSheet silent = *sheet;
    const auto rule = AIComponentFactory::CreateDeductionStrategy(c.rule);
    // A null rule would be dereferenced below, so this ends the whole test and not just the
    // current row.
    ASSERT_NE(rule, nullptr);
    // The id has to match the enum's JSON name, which is also the name that appears in the record
    // texts.
    EXPECT_EQ(rule->StrategyId(), Engine::Json::EnumToString(c.rule));

    Vesko::AI::ViriSheetChangeList changes;
    EXPECT_EQ(rule->Run(*sheet, &changes), c.returns);
    if (c.check) c.check(*sheet);
    if (c.records) {
      std::vector<std::string> texts;
      // The texts are built after the run, against the sheet the changes were applied to.
      for (const auto& change : changes) texts.push_back(change->ToString(*sheet, nullptr));
      EXPECT_EQ(texts, *c.records);
    }
    // The return value and the list must agree: true comes with at least one change, false with
    // none.
    EXPECT_EQ(changes.empty(), !c.returns);

    // Without a list the rule deduces the same.
    EXPECT_EQ(rule->Run(silent, nullptr), c.returns);
    // Comparing the JSON texts covers everything the sheet writes out, not just the hands a row
    // checks.
    EXPECT_EQ(Engine::Json::Write(silent), Engine::Json::Write(*sheet));
    // What a call deduced is complete: running it again adds nothing.
    Vesko::AI::ViriSheetChangeList again;
    // This holds for rows that return true as well: the first call must reach a state in which the
    // rule finds nothing more.
    EXPECT_FALSE(rule->Run(*sheet, &again));
    EXPECT_TRUE(again.empty());
  }
}

TEST(DeductionRules, EveryMemberBuildsTheRuleOfItsName) {
  for (R rule : AIViriSheet::ReferenceDeductionStrategies()) {
    const auto made = AIComponentFactory::CreateDeductionStrategy(rule);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->StrategyId(), Engine::Json::EnumToString(rule));
  }
  // Guards the loop above, which would pass without checking anything if the list were empty.
  EXPECT_EQ(AIViriSheet::ReferenceDeductionStrategies().size(), 9u);
  // Must exist before the failing call, so that the error it logs is captured.
  Testing::LogCapture log;
  // The nine rules leave 9 without a class; the factory must answer with null and an error in the
  // log.
  EXPECT_EQ(AIComponentFactory::CreateDeductionStrategy(static_cast<R>(9)), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "names no class"));
}

}  // namespace
