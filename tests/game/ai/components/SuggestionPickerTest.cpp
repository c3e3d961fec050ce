// The rank-based and the weighted suggestion pickers, and key-question choices.

#include <set>

#include "ComponentTestSupport.h"
#include "game/ai/components/ScorePositionBasedSuggestionPicker.h"
#include "game/ai/components/WeightedRandomSuggestionPicker.h"
#include "game/logic/GameContext.h"

namespace {

using namespace ComponentTesting;
using Vesko::AI::SuggestionPicker::ScorePositionBasedSuggestionPicker;
using Vesko::AI::SuggestionPicker::WeightedRandomSuggestionPicker;
using Vesko::Logic::GameContext;

class SuggestionPickerTest : public ComponentTest {
protected:
  void SetUp() override {
    ComponentTest::SetUp();
    sheet = SheetOf(*game, 0);
    game->Players()[0]->ACTION_SetViriSheet(sheet);
    for (int seat = 1; seat < 4; ++seat) game->Players()[static_cast<std::size_t>(seat)]->ACTION_SetViriSheet(SheetOf(*game, seat));
    Prepare(*sheet);
  }
  Vesko::Data::PlayerData& Owner() { return *game->Players()[0]; }

  std::shared_ptr<GameData> game = FourSeats();
  std::shared_ptr<AIViriSheet> sheet;
  GameContext context{game, nullptr};
  ScorePositionBasedSuggestionPicker picker{0.2f, 0.6f, 0.5f};
};

TEST_F(SuggestionPickerTest, IndexLeansToTheBestEntriesAndRoundsHalfToEven) {
  struct Case {
    double r;
    int count;
    int index;
  };
  const Case cases[] = {
      {0.0, 25, 24},        // r = 0: v = 1, the last entry
      {0.999999, 25, 0},    // r near 1: the first
      {0.5, 25, 6},         // v = 0.25: 6.0
      {0.5, 3, 0},          // v x 2 = 0.5: half to even gives 0
      {0.0, 1, 0},
      {0.5, 11, 2},         // 2.5: half to even gives 2
      {0.5, 15, 4},         // 3.5: half to even gives 4
  };
  for (const Case& c : cases) {
    EXPECT_EQ(picker.ChooseIndex(c.r, c.count), c.index) << c.r << " of " << c.count;
  }
}

TEST_F(SuggestionPickerTest, PickConsidersOnlyTheTwentyFiveBestUnlocatedEntriesWithTheRoom) {
  // 36 entries hold room 20 (unlocated: the envelope's); 30 of them with an unlocated suspect and weapon.
  const GameCardId room = Card(20);
  float score = 100.0f;
  for (auto& entry : sheet->Suggestions()) entry.Score = entry.Suggestion.Contains(room) ? (score -= 1.0f) : 500.0f;
  // Locate suspect 0 and weapon 6: the owner holds them; entries with them are never chosen.
  std::set<std::int64_t> best;
  std::vector<std::pair<float, std::int64_t>> ranked;
  for (const auto& entry : sheet->Suggestions()) {
    if (entry.Suggestion.Contains(room) && entry.Suggestion.Intersection(Cards({0, 6})).Empty()) {
      ranked.emplace_back(entry.Score, entry.Suggestion.Value());
    }
  }
  ASSERT_EQ(ranked.size(), 25u);
  // Give the located ones the top scores: still never chosen.
  for (auto& entry : sheet->Suggestions()) {
    if (entry.Suggestion.Contains(room) && !entry.Suggestion.Intersection(Cards({0, 6})).Empty()) entry.Score = 1000.0f;
  }
  for (const auto& r : ranked) best.insert(r.second);
  std::set<std::int64_t> chosen;
  for (int seed = 1; seed <= 400; ++seed) {
    SeededRandom rng(seed);
    const GameCardSet pick = picker.Pick(rng, *sheet, room);
    EXPECT_TRUE(best.count(pick.Value())) << seed;
    chosen.insert(pick.Value());
  }
  EXPECT_GT(chosen.size(), 10u);
}

TEST_F(SuggestionPickerTest, PickLimitsFortyScoredEntriesToTheTwentyFiveBest) {
  // Without a room: entries with no located card, whatever their score. Locate
  // enough that exactly 40 remain: suspects 1-4 and weapons 7-10 left open with rooms 19-20... keep it simple:
  // give 40 chosen entries distinct scores and zero to the rest, then pin the draw.
  std::vector<AIViriSheet::SuggestionInfo*> open;
  const GameCardSet located = sheet->GetKnownCards(true);
  for (auto& entry : sheet->Suggestions()) {
    entry.Score = 0.0f;
    if (entry.Suggestion.Intersection(located).Empty()) open.push_back(&entry);
  }
  ASSERT_GE(open.size(), 40u);
  for (std::size_t i = 0; i < open.size(); ++i) open[i]->Score = i < 40 ? 1000.0f - static_cast<float>(i) : -1.0f;
  // With NONE every unlocated entry is a candidate, scored or not; the limiter keeps the first 25 by score.
  for (int seed = 1; seed <= 300; ++seed) {
    SeededRandom rng(seed);
    const GameCardSet pick = picker.Pick(rng, *sheet, GameCardId(GameCardId::NONE));
    const auto it = std::find_if(open.begin(), open.end(), [&](const auto* e) { return e->Suggestion == pick; });
    ASSERT_NE(it, open.end());
    EXPECT_GE((*it)->Score, 1000.0f - 24.0f) << seed;
  }
}

TEST_F(SuggestionPickerTest, PickFallsBackToTheZeroListThenToEverySuggestionWithTheRoom) {
  const GameCardId room = Card(20);
  for (auto& entry : sheet->Suggestions()) entry.Score = 0.0f;
  // Only zero scores: picks from the unlocated zero list.
  for (int seed = 1; seed <= 50; ++seed) {
    SeededRandom rng(seed);
    const GameCardSet pick = picker.Pick(rng, *sheet, room);
    EXPECT_TRUE(pick.Contains(room));
    EXPECT_TRUE(pick.Intersection(sheet->GetKnownCards(true)).Empty());
  }
  // Every suspect and weapon located: no list but the room list.
  for (int card : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11}) sheet->GetHand(1).AddHas(Card(card));
  SeededRandom rng(7);
  const GameCardSet pick = picker.Pick(rng, *sheet, room);
  EXPECT_TRUE(pick.Contains(room));
  EXPECT_EQ(pick.GetNumCards(), 3);
  // Any room and nothing unlocated: the whole list is the last resort, never an empty suggestion.
  const GameCardSet any = picker.Pick(rng, *sheet, GameCardId(GameCardId::NONE));
  EXPECT_EQ(any.GetNumCards(), 3);
}

TEST_F(SuggestionPickerTest, FollowUpWithoutCoinsAnswersFalseWithoutDrawing) {
  Owner().ACTION_TakeCoin();
  SeededRandom rng(5), reference(5);
  EXPECT_FALSE(picker.ShouldDoFollowUpQuestion(rng, context, Owner()));
  EXPECT_EQ(rng.NextDouble(), reference.NextDouble());
}

TEST_F(SuggestionPickerTest, EqualScoresKeepTheListOrder) {
  // Every entry with room 20 scores the same: the rank a draw picks is its position in the sheet's list.
  const GameCardId room = Card(20);
  const GameCardSet located = sheet->GetKnownCards(true);
  std::vector<GameCardSet> inOrder;
  for (auto& entry : sheet->Suggestions()) {
    entry.Score = 1.0f;
    if (entry.Suggestion.Contains(room) && entry.Suggestion.Intersection(located).Empty()) {
      inOrder.push_back(entry.Suggestion);
    }
  }
  ASSERT_EQ(inOrder.size(), 25u);
  for (int seed = 1; seed <= 50; ++seed) {
    SeededRandom rng(seed);
    EXPECT_EQ(picker.Pick(rng, *sheet, room), inOrder[static_cast<std::size_t>(picker.ChooseIndex(FirstDraw(seed), 25))])
        << seed;
  }
}

TEST_F(SuggestionPickerTest, WithoutAPreferredTargetEveryFurtherCoinRaisesTheChanceToAsk) {
  // Nothing narrowed yet: every foreign card is open at three seats, above the limit of 1.
  ASSERT_TRUE(sheet->GetValidInterrogationTargets(*game, 1).empty());
  struct Case {
    int coins;
    float chance;  // 1 - 0.6 x (1 + (coins - 1) x -0.333), in single precision
  };
  const Case cases[] = {{1, 1.0f - 0.6f}, {2, 1.0f - 0.6f * (1.0f - 0.333f)}, {3, 1.0f - 0.6f * (1.0f - 2 * 0.333f)}};
  int between = 0;
  for (const Case& c : cases) {
    while (Owner().NumCoins() < c.coins) Owner().ACTION_GiveCoin();
    for (int seed = 1; seed <= 200; ++seed) {
      Owner().GetPlayerAndCardCombos().clear();
      SeededRandom rng(seed);
      EXPECT_EQ(picker.ShouldDoFollowUpQuestion(rng, context, Owner()), FirstDraw(seed) < c.chance)
          << c.coins << " coins, seed " << seed;
      between += FirstDraw(seed) >= 0.4f && FirstDraw(seed) < c.chance;
    }
  }
  // Some draws fall where only the further coins make the seat ask.
  EXPECT_GT(between, 0);
  EXPECT_FLOAT_EQ(ScorePositionBasedSuggestionPicker::kCoinTerm, -0.333f);
}

TEST_F(SuggestionPickerTest, PreferredTargetsAreCardsNarrowedToFewHolders) {
  // Card 16 open at seats 1 and 2 only; card 17 open at seat 1 only; everything else open everywhere.
  for (int hand : {0, 3, 4}) sheet->GetHand(hand).AddLack(Card(16));
  for (int hand : {0, 2, 3, 4}) sheet->GetHand(hand).AddLack(Card(17));
  Prepare(*sheet);
  // Four players: limit 0.5 x 3 = 1.5, truncated to 1.
  const auto preferred = sheet->GetValidInterrogationTargets(*game, static_cast<int>(0.5f * 3.0f));
  ASSERT_EQ(preferred.Keys(), std::vector<std::string>{"p1"});
  ASSERT_EQ(preferred.Find("p1")->size(), 1u);
  // Every target has a coin, so each is kept below 0.8; a kept target gets a card of its list.
  int asked = 0;
  for (int seed = 1; seed <= 40; ++seed) {
    Owner().GetPlayerAndCardCombos().clear();
    SeededRandom rng(seed);
    if (!picker.ShouldDoFollowUpQuestion(rng, context, Owner())) continue;
    ++asked;
    if (picker.GetInterrogationPlayerId() == "p1" && Owner().GetPlayerAndCardCombos().at("p1").size() == 1) {
      EXPECT_NE(picker.GetInterrogationPlayerCard(), GameCardId(GameCardId::NONE));
    }
  }
  EXPECT_GT(asked, 20);
}

TEST_F(SuggestionPickerTest, LimitFollowsTheShareOfOtherPlayers) {
  // 0.5 x (players - 1), truncated: 2 with five players, 1 with four.
  EXPECT_EQ(static_cast<int>(0.5f * static_cast<float>(5 - 1)), 2);
  EXPECT_EQ(static_cast<int>(0.5f * static_cast<float>(4 - 1)), 1);
  auto five = Match({Cards({0, 6, 12}), Cards({1, 7, 13}), Cards({2, 8, 14}), Cards({3, 9, 15}), Cards({4, 10, 16})});
  auto s = SheetOf(*five, 0);
  // Card 17 open at seats 1 and 2; card 18 open at seats 1, 2 and 3.
  for (int hand : {0, 3, 4, 5}) s->GetHand(hand).AddLack(Card(17));
  for (int hand : {0, 4, 5}) s->GetHand(hand).AddLack(Card(18));
  Prepare(*s);
  const auto targets = s->GetValidInterrogationTargets(*five, 2);
  ASSERT_EQ(targets.Keys(), (std::vector<std::string>{"p1", "p2"}));
  EXPECT_EQ(targets.Find("p1")->size(), 1u);
  EXPECT_EQ(targets.Find("p1")->front().CardId, Card(17));
}

TEST_F(SuggestionPickerTest, ATargetWhoseCardsWereAllAskedIsPassedOver) {
  // Only p1 and p2 can be asked about anything: p3 is known completely.
  for (std::int64_t card : game->Players()[3]->CardHand().Unpack()) sheet->GetHand(3).AddHas(GameCardId(card));
  sheet->GetHand(3).AddLack(sheet->AllCards().Subtract(game->Players()[3]->CardHand()));
  Prepare(*sheet);
  const auto all = sheet->GetValidInterrogationTargets(*game, 3);
  ASSERT_TRUE(all.Contains("p1"));
  // Everything about p1 was asked already.
  for (const auto& card : *all.Find("p1")) Owner().GetPlayerAndCardCombos()["p1"].push_back(GameCardSet(card.CardId));
  int asked = 0;
  for (int seed = 1; seed <= 60; ++seed) {
    SeededRandom rng(seed);
    auto combos = Owner().GetPlayerAndCardCombos();
    if (picker.ShouldDoFollowUpQuestion(rng, context, Owner())) {
      ++asked;
      EXPECT_EQ(picker.GetInterrogationPlayerId(), "p2") << seed;
    }
    Owner().GetPlayerAndCardCombos() = combos;
  }
  EXPECT_GT(asked, 0);
}

TEST_F(SuggestionPickerTest, NoCardIsAskedTwiceOfTheSamePlayer) {
  std::set<std::pair<std::string, std::int64_t>> seen;
  SeededRandom rng(11);
  for (int round = 0; round < 200; ++round) {
    if (!picker.ShouldDoFollowUpQuestion(rng, context, Owner())) continue;
    const auto key = std::make_pair(picker.GetInterrogationPlayerId(), picker.GetInterrogationPlayerCard().Value());
    EXPECT_TRUE(seen.insert(key).second) << key.first << " " << key.second;
  }
  EXPECT_FALSE(seen.empty());
}

TEST_F(SuggestionPickerTest, WeightedPickerDrawsByScoreAmongEntriesWithTheRoom) {
  WeightedRandomSuggestionPicker weighted(0.2f, 0.6f);
  const GameCardId room = Card(20);
  for (auto& entry : sheet->Suggestions()) entry.Score = 0.0f;
  const GameCardSet onlyOne = Cards({1, 7, 20});
  for (auto& entry : sheet->Suggestions()) {
    if (entry.Suggestion == onlyOne) entry.Score = 3.0f;
    if (entry.Suggestion == Cards({1, 7, 19})) entry.Score = 9.0f;  // other room: not a candidate
  }
  SeededRandom rng(3);
  EXPECT_EQ(weighted.Pick(rng, *sheet, room), onlyOne);
  // The sheet's list is left sorted best first.
  EXPECT_EQ(sheet->Suggestions().front().Suggestion, Cards({1, 7, 19}));
  EXPECT_EQ(sheet->Suggestions()[1].Suggestion, onlyOne);
}

TEST_F(SuggestionPickerTest, WeightedFollowUpWithoutValidTargetAnswersFalse) {
  WeightedRandomSuggestionPicker weighted(0.2f, 0.6f);
  // Every seat's hand known: nobody can be asked about anything.
  for (int seat = 1; seat < 4; ++seat) {
    const GameCardSet hand = game->Players()[static_cast<std::size_t>(seat)]->CardHand();
    sheet->GetHand(seat).AddHas(hand);
    sheet->GetHand(seat).AddLack(sheet->AllCards().Subtract(hand));
  }
  Prepare(*sheet);
  for (int seed = 1; seed <= 20; ++seed) {
    SeededRandom rng(seed);
    EXPECT_FALSE(weighted.ShouldDoFollowUpQuestion(rng, context, Owner()));
  }
}

}  // namespace
