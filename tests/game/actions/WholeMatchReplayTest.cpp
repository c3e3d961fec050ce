// Whole matches played through actions alone on an origin device, with a
// mirror device that only ever sees each root action's JSON, compared after
// every action (ReplayHarness).

#include <gtest/gtest.h>

#include <numeric>

#include "MatchDriver.h"
#include "ReplayHarness.h"
#include "game/actions/ActionAccuse.h"
#include "game/ai/AIViriSheet.h"
#include "game/state/CoinLedgerSupport.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/state/ViriSheetNotes.h"

namespace {

using namespace ReplayTesting;
using Vesko::Data::EGameMode;
using Vesko::Data::EViriSheetNote;
using Vesko::Data::GameCardSet;
using Vesko::Data::GameData;

// What every seat's knowledge and assisted sheet claims agrees with the
// true deal: nothing known held is absent, nothing known lacking is held,
// no tick or cross on the sheets is false. Empty when sound.
std::string Unsound(const GameData& g) {
  std::string problems;
  for (const auto& owner : g.Players()) {
    const auto& sheet = *owner->AIViriSheet();
    for (int i = 0; i <= static_cast<int>(g.Players().size()); ++i) {
      const bool envelope = i == static_cast<int>(g.Players().size());
      const GameCardSet truth = envelope ? g.Solution() : g.GetPlayerByIndex(i)->CardHand();
      const auto& hand = sheet.GetHand(i);
      if (!hand.m_Has.Subtract(truth).Empty() || !hand.m_Lacks.Intersection(truth).Empty())
        problems += owner->PlayerId() + " is wrong about hand " + std::to_string(i) + "; ";
      if (envelope) continue;
      const auto* column = owner->AssistedViriSheetNotes()->GetPlayerHandInfo(g.GetPlayerByIndex(i)->PlayerId());
      for (int card = 0; card < column->NumCells(); ++card) {
        const bool held = truth.Contains(std::int64_t(1) << card);
        if ((column->CellHas(card, EViriSheetNote::Tick) && !held) || (column->CellHas(card, EViriSheetNote::Cross) && held))
          problems += owner->PlayerId() + "'s sheet is wrong at column " + std::to_string(i) + " card " +
                      std::to_string(card) + "; ";
      }
    }
  }
  return problems;
}

// Each case's cap is about a third above the actions its match takes, so a
// rule that keeps the match going fails within seconds.
struct MatchCase {
  EGameMode mode;
  int seats;
  unsigned seed;
  int maxActions;
};

class WholeMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(WholeMatch, EndsWithARightAccusationAndTheMirrorMatchesAfterEveryAction) {
  const MatchCase c = GetParam();
  ReplayHarness harness(NewMatch(c.seats, c.mode));
  MatchDriver driver(harness, c.seed);
  driver.accuseRightAfterTurns = 5;
  // One computer seat guesses wrongly at the end of its second turn.
  driver.accuseWrongly = [](const Vesko::Data::PlayerData& seat) {
    return seat.PlayerId() == "player_1" && seat.Turn() == 2;
  };
  ASSERT_TRUE(driver.PlayToEnd(c.maxActions));

  const GameData& g = harness.Origin();
  EXPECT_TRUE(g.Ended());
  EXPECT_EQ(g.CurrentPhase(), Vesko::Data::EPhase::PostGameAnalysis);
  ASSERT_TRUE(g.WinnerPlayerId().has_value());
  EXPECT_EQ(harness.Mirror().WinnerPlayerId(), g.WinnerPlayerId());
  EXPECT_EQ(driver.Counts().rightAccusations, 1);
  EXPECT_EQ(driver.Counts().wrongAccusations, 1);
  EXPECT_TRUE(g.GetPlayerById("player_1")->Out());
  EXPECT_GT(driver.Counts().suggestions, 0);
  EXPECT_EQ(CoinTesting::CoinsUnbalanced(g), "") << "coins only change hands";
  EXPECT_EQ(CoinTesting::KeyQuestionsPaid(g), driver.Counts().keyQuestions);
  EXPECT_EQ(Unsound(g), "");
  if (c.mode == EGameMode::Variant) {
    EXPECT_GT(driver.Counts().keyQuestions, 0);
    EXPECT_EQ(driver.Counts().replies, 0) << "Variant has no reply step";
  } else {
    EXPECT_EQ(driver.Counts().keyQuestions, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(ClassicAndVariant, WholeMatch,
                         ::testing::Values(MatchCase{EGameMode::Classic, 3, 1, 160}, MatchCase{EGameMode::Classic, 6, 3, 390},
                                           MatchCase{EGameMode::Variant, 4, 4, 300},
                                           MatchCase{EGameMode::Variant, 6, 6, 450}),
                         [](const auto& info) {
                           return std::string(info.param.mode == EGameMode::Classic ? "Classic" : "Variant") +
                                  std::to_string(info.param.seats) + "Seats";
                         });

TEST(WholeMatchReplay, TheWrongAccuserIsKnownOnlyOnTheOriginatingDevice) {
  ReplayHarness harness(NewMatch(4, EGameMode::Classic));
  MatchDriver driver(harness, 11);
  driver.accuseWrongly = [](const Vesko::Data::PlayerData& seat) { return seat.Turn() == 1; };
  Vesko::Action::BaseAction::Ptr accusation;
  for (int i = 0; i < 120; ++i) {
    auto next = driver.Next();
    ASSERT_NE(next, nullptr);
    if (dynamic_cast<Vesko::Action::ActionAccuse*>(next.get())) {
      accusation = next;
      break;
    }
    ASSERT_TRUE(harness.Run(next));
  }
  ASSERT_NE(accusation, nullptr);
  ASSERT_EQ(driver.Counts().wrongAccusations, 1);
  const std::string accuser = dynamic_cast<Vesko::Action::PlayerAction&>(*accusation).PlayerId();
  ASSERT_TRUE(harness.Run(accusation));
  EXPECT_EQ(harness.Origin().LatestWrongAccuser(), accuser);
  EXPECT_FALSE(harness.Mirror().LatestWrongAccuser().has_value());
  EXPECT_TRUE(harness.Mirror().GetPlayerById(accuser)->Out());
  // The match goes on past the accuser, the mirror in step (it takes about 60).
  ASSERT_TRUE(driver.PlayToEnd(120));
  EXPECT_NE(harness.Origin().WinnerPlayerId(), accuser);
}

TEST(WholeMatchReplay, EverySeatAccusingWronglyEndsTheMatchWithoutAWinner) {
  ReplayHarness harness(NewMatch(3, EGameMode::Classic));
  MatchDriver driver(harness, 21);
  driver.accuseWrongly = [](const Vesko::Data::PlayerData&) { return true; };
  ASSERT_TRUE(driver.PlayToEnd(80));
  const GameData& g = harness.Origin();
  EXPECT_TRUE(g.Ended());
  EXPECT_FALSE(g.WinnerPlayerId().has_value());
  EXPECT_EQ(driver.Counts().wrongAccusations, 3);
  EXPECT_EQ(driver.Counts().turns, 3) << "each seat plays one turn, then guesses";
  for (const auto& seat : g.Players()) EXPECT_TRUE(seat->Out());
}

}  // namespace
