#include <gtest/gtest.h>

#include <vector>

#include "../MatchTestSupport.h"
#include "engine/input/Input.h"
#include "engine/runtime/Time.h"
#include "game/actions/ActionSetPlayerAITakeover.h"
#include "game/logic/InactivityLogic.h"
#include "game/players/EPlayerState.h"
#include "ui/input/VeskoInputManager.h"
#include "ui/menus/InactivityOverlays.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"

namespace {

using namespace Vesko;
using Players::EPlayerState;
using UI::MenuSystem::Menu;

struct FakeWarning : UI::MenuSystem::InactivityWarningOverlay {
  void SetCountdownValue(int seconds) override { values.push_back(seconds); }
  std::vector<int> values;
};
struct FakeReplaced : UI::MenuSystem::InactivityReplacedOverlay {};

struct FakeMenus : UI::MenuSystem::MenuFactory, UI::MenuSystem::MenuManager {
  void Show(const std::shared_ptr<Menu>& menu) override {
    menu->SetOpen(true);
    shown.push_back(menu);
  }
  void Close(const std::shared_ptr<Menu>& menu) override {
    menu->SetOpen(false);
    closed.push_back(menu);
  }
  std::shared_ptr<void> _Create(const std::string& name, const std::string& context) override {
    contexts.push_back(context);
    if (name == FakeWarning::kMenuName) return warnings.emplace_back(std::make_shared<FakeWarning>());
    return replaced.emplace_back(std::make_shared<FakeReplaced>());
  }
  std::vector<std::shared_ptr<Menu>> shown, closed;
  std::vector<std::shared_ptr<FakeWarning>> warnings;
  std::vector<std::shared_ptr<FakeReplaced>> replaced;
  std::vector<std::string> contexts;
};

struct FakeInput : UI::Input::VeskoInputManager {
  void EnableActionMap(UI::Input::EInputActionMap) override {}
  void DisableActionMap(UI::Input::EInputActionMap) override {}
};

// An online board phase in a room where this device's network player owns
// the human seat "me", waiting for its roll; frames of a chosen length drive
// the logic directly.
class InactivityTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Time::ResetForTests();
    Engine::Time::SetMaximumDeltaTime(100.0f);
    Engine::Input::ResetForTests();
    UI::MenuSystem::MenuFactory::Instance() = &menus;
    UI::MenuSystem::MenuManager::Instance() = &menus;
    UI::Input::VeskoInputManager::Instance() = &input;
    MatchTesting::InstallSaves();
    match.Start();
    SetState(EPlayerState::RollDice);
  }
  void TearDown() override {
    UI::MenuSystem::MenuFactory::Instance() = nullptr;
    UI::MenuSystem::MenuManager::Instance() = nullptr;
    UI::Input::VeskoInputManager::Instance() = nullptr;
    Engine::Input::ResetForTests();
    Engine::Time::ResetForTests();
  }

  void SetState(EPlayerState state) { match.Data().GetPlayerById("me")->ACTION_SetLogicState(static_cast<int>(state)); }
  void Frame(float seconds, bool inputAction = false) {
    Engine::Time::BeginFrame(seconds);
    input.m_PlayerInputActionPerformedThisFrame = inputAction;
    inactivity.Update(match.context);
    input.m_PlayerInputActionPerformedThisFrame = false;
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
  for (int i = 0; i < 10; ++i) Frame(1.0f);
  ASSERT_EQ(menus.warnings.size(), 1u);
  for (int i = 0; i < 9; ++i) Frame(1.0f);
  Frame(0.5f);  // 19.5 s
  EXPECT_EQ(menus.warnings[0]->values, (std::vector<int>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
  EXPECT_TRUE(Takeovers().empty());

  Frame(0.5f);  // 20 s
  EXPECT_EQ(Takeovers(), (std::vector<std::string>{"on"}));
  EXPECT_TRUE(TakenOver());
  ASSERT_EQ(menus.replaced.size(), 1u);
  EXPECT_TRUE(menus.replaced[0]->IsOpen());
  EXPECT_FALSE(menus.warnings[0]->IsOpen());
  EXPECT_EQ(menus.contexts, (std::vector<std::string>{"ingame", "ingame"}));

  // The seat now has a computer controller: the count stands still.
  for (int i = 0; i < 30; ++i) Frame(1.0f);
  EXPECT_EQ(Takeovers(), (std::vector<std::string>{"on"}));
  EXPECT_FLOAT_EQ(inactivity.InactivityTime(), 20.0f);
}

TEST_F(InactivityTest, InputAtFifteenSecondsClosesTheWarningAndRestarts) {
  for (int i = 0; i < 15; ++i) Frame(1.0f);
  ASSERT_EQ(menus.warnings.size(), 1u);
  Frame(0.0f, true);
  EXPECT_FALSE(menus.warnings[0]->IsOpen());
  EXPECT_FLOAT_EQ(inactivity.InactivityTime(), 0.0f);
  for (int i = 0; i < 9; ++i) Frame(1.0f);
  EXPECT_EQ(menus.warnings.size(), 1u);
  EXPECT_TRUE(Takeovers().empty());
}

TEST_F(InactivityTest, InputOrHeldKeyDuringTakeoverReleasesOnce) {
  for (int i = 0; i < 20; ++i) Frame(1.0f);
  ASSERT_TRUE(TakenOver());
  Engine::Input::InjectKey(Engine::KeyCode::Space, true);
  Engine::Input::BeginFrame();
  Frame(0.1f);
  Frame(0.1f);  // still held: the seat is human again, nothing more to release
  EXPECT_EQ(Takeovers(), (std::vector<std::string>{"on", "off"}));
  EXPECT_FALSE(TakenOver());
  EXPECT_FALSE(menus.replaced[0]->IsOpen());
  EXPECT_TRUE(match.logic.IsHuman("me"));
}

TEST_F(InactivityTest, LeavingThePhaseDuringTakeoverReleasesTheSeat) {
  for (int i = 0; i < 20; ++i) Frame(1.0f);
  ASSERT_TRUE(TakenOver());
  inactivity.Exit(match.context);
  EXPECT_EQ(Takeovers(), (std::vector<std::string>{"on", "off"}));
  EXPECT_FALSE(menus.replaced[0]->IsOpen());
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
  EXPECT_TRUE(menus.warnings.empty());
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
