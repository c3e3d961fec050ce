#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../MatchTestSupport.h"
#include "engine/runtime/Time.h"
#include "game/actions/ActionSetPlayerAITakeover.h"
#include "game/host/IInputActivity.h"
#include "game/host/IMenus.h"
#include "game/host/MatchServices.h"
#include "game/logic/InactivityLogic.h"
#include "game/players/EPlayerState.h"
#include "support/TestSupport.h"

namespace {

using namespace Vesko;
using Players::EPlayerState;

// The overlays as the match's menus show them: how often each was shown,
// whether it is still up, and every countdown value it was given.
struct FakeMenus : Host::IMenus {
  void ShowInactivityWarning(int secondsLeft) override {
    ++warnings;
    warningOpen = true;
    countdown.push_back(secondsLeft);
  }
  void SetInactivityCountdown(int secondsLeft) override { countdown.push_back(secondsLeft); }
  void ShowInactivityTakeover() override {
    ++takeovers;
    takeoverOpen = true;
  }
  void DismissInactivityOverlays() override { warningOpen = takeoverOpen = false; }
  bool OpenSuspectSelection(Logic::GameContext&, const std::string&) override { return false; }
  bool OpenProfile(Logic::GameContext&) override { return false; }

  int warnings = 0, takeovers = 0;
  bool warningOpen = false, takeoverOpen = false;
  std::vector<int> countdown;
};

struct FakeInput : Host::IInputActivity {
  void SetInGameControls(bool) override {}
  bool PlayerActedThisFrame() const override { return acted; }
  bool acted = false;
};

// An online board phase in a room where this device's network player owns
// the human seat "me", waiting for its roll; frames of a chosen length drive
// the logic directly.
class InactivityTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Time::ResetForTests();
    Engine::Time::SetMaximumDeltaTime(100.0f);
    Host::MatchServices services = match.context.Services();
    services.Menus = &menus;
    services.Input = &input;
    match.context.SetServices(services);
    MatchTesting::InstallSaves();
    match.Start();
    SetState(EPlayerState::RollDice);
  }
  void TearDown() override { Engine::Time::ResetForTests(); }

  void SetState(EPlayerState state) { match.Data().GetPlayerById("me")->ACTION_SetLogicState(static_cast<int>(state)); }
  void Frame(float seconds, bool acted = false) {
    Engine::Time::BeginFrame(seconds);
    input.acted = acted;
    inactivity.Update(match.context);
    input.acted = false;
  }
  // The takeover actions registered so far, as "on"/"off".
  std::vector<std::string> Takeovers() const {
    std::vector<std::string> out;
    for (const auto& root : match.Data().GameHistory().Actions())
      if (auto* t = dynamic_cast<const ActionSetPlayerAITakeover*>(root.get())) out.push_back(t->AITakeover() ? "on" : "off");
    return out;
  }
  bool TakenOver() const { return match.Data().GetPlayerById("me")->AITakeover(); }

  FakeMenus menus;
  FakeInput input;
  MatchTesting::RoomMatch match{Data::EGameType::Online};
  Logic::InactivityLogic inactivity;
};

TEST_F(InactivityTest, WarningCountsElevenToOneThenTakesOverOnce) {
  Testing::LogCapture log;
  for (int i = 0; i < 10; ++i) Frame(1.0f);
  ASSERT_EQ(menus.warnings, 1);
  for (int i = 0; i < 9; ++i) Frame(1.0f);
  Frame(0.5f);  // 19.5 s
  EXPECT_EQ(menus.warnings, 1);
  EXPECT_EQ(menus.countdown, (std::vector<int>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
  EXPECT_TRUE(Takeovers().empty());
  // Logged once, when the warning shows.
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Showing inactivity warning for player me"));

  Frame(0.5f);  // 20 s
  EXPECT_EQ(Takeovers(), (std::vector<std::string>{"on"}));
  EXPECT_TRUE(TakenOver());
  EXPECT_EQ(menus.takeovers, 1);
  EXPECT_TRUE(menus.takeoverOpen);
  EXPECT_FALSE(menus.warningOpen);

  // The seat now has a computer controller: the count stands still.
  for (int i = 0; i < 30; ++i) Frame(1.0f);
  EXPECT_EQ(Takeovers(), (std::vector<std::string>{"on"}));
  EXPECT_EQ(menus.takeovers, 1);
  EXPECT_FLOAT_EQ(inactivity.InactivityTime(), 20.0f);
}

TEST_F(InactivityTest, InputAtFifteenSecondsClosesTheWarningAndRestarts) {
  for (int i = 0; i < 15; ++i) Frame(1.0f);
  ASSERT_EQ(menus.warnings, 1);
  Frame(0.0f, true);
  EXPECT_FALSE(menus.warningOpen);
  EXPECT_FLOAT_EQ(inactivity.InactivityTime(), 0.0f);
  for (int i = 0; i < 9; ++i) Frame(1.0f);
  EXPECT_EQ(menus.warnings, 1);
  EXPECT_TRUE(Takeovers().empty());
  // Past the warning time again: a new warning, counting from eleven.
  Frame(1.0f);
  EXPECT_EQ(menus.warnings, 2);
  EXPECT_EQ(menus.countdown.back(), 11);
}

// The input reports a held key or button as acting in every frame it is
// held (tests/ui/host): two such frames release the seat once.
TEST_F(InactivityTest, InputDuringTakeoverReleasesOnce) {
  for (int i = 0; i < 20; ++i) Frame(1.0f);
  ASSERT_TRUE(TakenOver());
  Frame(0.1f, true);
  Frame(0.1f, true);  // still held: the seat is human again, nothing more to release
  EXPECT_EQ(Takeovers(), (std::vector<std::string>{"on", "off"}));
  EXPECT_FALSE(TakenOver());
  EXPECT_FALSE(menus.takeoverOpen);
  EXPECT_TRUE(match.logic.IsHuman("me"));
}

TEST_F(InactivityTest, LeavingThePhaseDuringTakeoverReleasesTheSeat) {
  for (int i = 0; i < 20; ++i) Frame(1.0f);
  ASSERT_TRUE(TakenOver());
  inactivity.Exit(match.context);
  EXPECT_EQ(Takeovers(), (std::vector<std::string>{"on", "off"}));
  EXPECT_FALSE(menus.takeoverOpen);
  inactivity.Exit(match.context);  // nothing left to release
  EXPECT_EQ(Takeovers().size(), 2u);
}

TEST_F(InactivityTest, NoCountWhilePresenting) {
  match.feedback.Add(std::make_shared<MatchTesting::FramesFeedback>(1000));
  match.feedback.OnUpdate();
  for (int i = 0; i < 30; ++i) Frame(1.0f);
  EXPECT_FLOAT_EQ(inactivity.InactivityTime(), 0.0f);
  EXPECT_TRUE(Takeovers().empty());
}

TEST_F(InactivityTest, NoCountOutsideInputStates) {
  for (EPlayerState state :
       {EPlayerState::Idle, EPlayerState::Ready, EPlayerState::WaitForAllPlayersToPickLocationOrCardForViriCard,
        EPlayerState::WaitForAllPlayersToViewViriCardsConsequences, EPlayerState::EnterBoardFromLobby,
        EPlayerState::SendViriSheetNotes, EPlayerState::EnterPostGameAnalysis}) {
    SCOPED_TRACE(static_cast<int>(state));
    SetState(state);
    for (int i = 0; i < 30; ++i) Frame(1.0f);
    EXPECT_FLOAT_EQ(inactivity.InactivityTime(), 0.0f);
  }
  EXPECT_EQ(menus.warnings, 0);
  EXPECT_TRUE(Takeovers().empty());
}

TEST_F(InactivityTest, OnlyOnlineBoardPhasesMakeOne) {
  ASSERT_NE(match.logic.GetCurrentPhaseLogic(), nullptr);
  EXPECT_NE(match.logic.GetCurrentPhaseLogic()->GetInactivityLogic(), nullptr);
  MatchTesting::Match offline;
  offline.Start();
  EXPECT_EQ(offline.logic.GetCurrentPhaseLogic()->GetInactivityLogic(), nullptr);
}

}  // namespace
