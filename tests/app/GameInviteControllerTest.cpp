// Platform invitations: which texts are invitations, joining at once from
// the menus, closing a screen that cannot join first, and asking before a
// running match is left.

#include "app/GameInviteController.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "RecordingMenus.h"
#include "app/AppController.h"
#include "app/GameController.h"
#include "app/tasks/AppTaskController.h"
#include "app/tasks/JoinGameTask.h"
#include "core/logging/M.h"
#include "game/utils/ULocalization.h"
#include "support/TestSupport.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"

namespace {

using Vesko::GameInviteController;
using AppTesting::RecordingMenus;
using Vesko::UI::MenuSystem::GenericPopup;
using Vesko::UI::MenuSystem::Menu;
using Strings = std::vector<std::string>;

// Keeps the base class's answer to whether a game can be joined immediately, so an invitation that
// arrives over it is joined within the same check.
class MainMenu : public Menu {};
// Holds a room of its own: it must be left before another game is joined.
class LobbyScreen : public Menu {
public:
  bool CanJoinGameImmediately() const override { return false; }
};

// Replaces the real answer to "is a match running" with a flag, so a test can put the player into
// a match without starting one.
class MatchGameController : public Vesko::GameController {
public:
  using GameController::GameController;
  bool IsPlaying() const override { return playing; }
  bool playing = false;
};

// Member order matters here: games is built from app, and the lambda given to invites reads
// pending, so app and pending must be declared before their users. Members are destroyed in
// reverse, so invites goes first, while everything it can reach still exists.
class GameInviteControllerTest : public ::testing::Test {
protected:
  void SetUp() override {
    QztLogger::M::Init();
    app.m_AppTaskController = tasks;
    app.m_GameController = games;
    Vesko::AppController::SetInstance(&app);
    invites.Enable(true);
  }
  void TearDown() override {
    // The instance points at a member of this fixture, so it has to be cleared before the fixture
    // dies, or the pointer would dangle into the next test.
    Vesko::AppController::SetInstance(nullptr);
  }
  // The room codes of the join tasks queued so far.
  Strings Joins() const {
    Strings codes;
    for (const auto& task : tasks->QueuedTasks()) {
      const auto* join = dynamic_cast<const Vesko::JoinGameTask*>(task.get());
      // A task of another type is reported by a placeholder instead of being skipped, so an
      // unexpected task makes the comparison fail.
      codes.push_back(join ? join->RoomCode() : "another task");
    }
    return codes;
  }
  // Plays one platform delivery followed by one poll. The controller fetches the text itself
  // through the callback, so with polling off it stays in pending.
  void Receive(const std::string& text) {
    pending = text;
    invites.CheckForInvitations();
  }

  Vesko::AppController app;
  std::shared_ptr<Vesko::AppTaskController> tasks = std::make_shared<Vesko::AppTaskController>();
  std::shared_ptr<MatchGameController> games = std::make_shared<MatchGameController>(app);
  RecordingMenus menus;
  std::string pending;
  // The exchange hands the text over once and leaves pending empty, so a second check finds
  // nothing new. A test can also look at pending to see whether the text was taken.
  GameInviteController invites{nullptr, [this] { return std::exchange(pending, std::string()); }};
};

TEST_F(GameInviteControllerTest, OnlyALobbyKeywordWithAFourDigitCodeIsAnInvitation) {
  struct Case {
    std::string text;
    Strings joins;
  };
  // The near misses fix the format: "-123" has four characters but not four digits, two spaces are
  // one too many, and the keyword is case sensitive. "0042" must keep its zeros, so the code has
  // to travel as text and not as a number.
  const std::vector<Case> cases = {
      {"+lobby 1234", {"1234"}},       {"+lobby 0042", {"0042"}},      {"+lobby 1234 from-a-friend", {"1234"}},
      {"+lobby 123", {}},              {"+lobby 12345", {}},           {"+lobby abcd", {}},
      {"+lobby -123", {}},             {"+lobby  1234", {}},           {"+lobby", {}},
      {"+lobby ", {}},                 {"lobby 1234", {}},             {"+LOBBY 1234", {}},
      {"1234", {}},
  };
  menus.Show<MainMenu>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Empties the queue so that each case is compared with its own joins only.
    tasks->Reset();
    Testing::LogCapture log;
    Receive(c.text);
    EXPECT_EQ(Joins(), c.joins) << "joined in the same frame, or dropped";
    // Expected for rejected texts too: the text is logged whether or not it turns out to be an
    // invitation.
    EXPECT_TRUE(log.Contains("PopGameParameters returned: " + c.text));
  }
  EXPECT_EQ(menus.Shown(), "MainMenu") << "no menu was closed, no popup shown";
}

TEST_F(GameInviteControllerTest, AHostileTextIsLoggedAsABoundedExcerpt) {
  menus.Show<MainMenu>();
  Testing::LogCapture log;
  Receive("+lobby 1234 \n[AppController] forged" + std::string(100000, 'y'));
  EXPECT_EQ(Joins(), Strings{"1234"}) << "what follows the code is ignored, as before";
  // The doubled backslash looks for a backslash followed by the letter n, which is how the raw
  // newline must appear in the log.
  ASSERT_TRUE(log.Contains("PopGameParameters returned: +lobby 1234 \\n[AppController] forged"));
  for (const auto& line : log.Lines()) {
    EXPECT_EQ(line.text.find('\n'), std::string::npos) << "the text started a line of its own";
    EXPECT_LT(line.text.size(), 1024u) << "the whole text was logged";
  }
}

TEST_F(GameInviteControllerTest, NothingIsTakenWhilePollingIsOff) {
  invites.Enable(false);
  Testing::LogCapture log;
  Receive("+lobby 1234");
  // An unchanged pending proves that the callback was not called at all, since any call would have
  // emptied it.
  EXPECT_EQ(pending, "+lobby 1234") << "the platform keeps the invitation";
  EXPECT_TRUE(Joins().empty());
  EXPECT_FALSE(log.Contains("PopGameParameters"));
  // Polling resumes without another Enable call, and the text kept so far is picked up by the next
  // check.
  invites.BeginPolling();
  invites.CheckForInvitations();
  EXPECT_EQ(Joins(), Strings{"1234"});
}

TEST_F(GameInviteControllerTest, TheDebugCodeStandsInForThePlatformsTextOnce) {
  invites.SetDebugInviteCode("4321");
  Receive("+lobby 1234");
  // The debug value is a bare code without the keyword, and it wins over the waiting text.
  EXPECT_EQ(Joins(), Strings{"4321"});
  EXPECT_TRUE(invites.DebugInviteCode().empty());
  // Shows that the first check also used up the platform's text: had "1234" still been pending,
  // this one would have queued it.
  invites.CheckForInvitations();
  EXPECT_EQ(Joins(), Strings{"4321"});
}

TEST_F(GameInviteControllerTest, DuringAMatchThePlayerIsAskedFirst) {
  games->playing = true;
  Receive("+lobby 1234");
  EXPECT_TRUE(Joins().empty());
  auto popup = menus.Popup();
  ASSERT_NE(popup, nullptr);
  // Nothing stands before the bar because this test shows no root menu.
  EXPECT_EQ(menus.Shown(), "| popup") << "over whatever is on screen";
  EXPECT_EQ(popup->ContentText(), Vesko::U::GetLocalization(GameInviteController::kJoiningNewGameTerm));
  EXPECT_EQ(popup->TitleText(), Vesko::U::GetLocalization(GameInviteController::kHeaderTerm));
  ASSERT_EQ(popup->Buttons().size(), 2u);
  EXPECT_EQ(popup->Buttons()[0].text, Vesko::U::GetLocalization(GameInviteController::kYesTerm));
  EXPECT_EQ(popup->Buttons()[1].text, Vesko::U::GetLocalization(GameInviteController::kNoTerm));

  // No: the match goes on and the invitation is gone.
  popup->ClickButton(1);
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_TRUE(Joins().empty());
  EXPECT_EQ(invites.ConfirmationPopup(), nullptr);
  invites.CheckForInvitations();
  EXPECT_EQ(menus.Shown(), "");

  // Yes: the join is queued.
  Receive("+lobby 5678");
  popup = menus.Popup();
  ASSERT_NE(popup, nullptr);
  // Capturing starts after the popup is up, so the message found below must come from the click
  // and not from receiving the invitation.
  Testing::LogCapture log;
  popup->ClickButton(0);
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_EQ(Joins(), Strings{"5678"});
  EXPECT_TRUE(log.Contains("Player left game he was in, joining game!"));
}

TEST_F(GameInviteControllerTest, AScreenThatCannotJoinAtOnceIsClosedFirstWithoutAsking) {
  // A match is running as well, so this fixes the precedence: the screen that cannot join is dealt
  // with first and no question appears.
  games->playing = true;
  auto mainMenu = menus.Show<MainMenu>();
  auto lobby = menus.Show<LobbyScreen>();
  Testing::LogCapture log;
  Receive("+lobby 1234");
  EXPECT_EQ(menus.Shown(), "") << "the lobby closed with the whole stack";
  EXPECT_FALSE(lobby->IsOpen());
  EXPECT_FALSE(mainMenu->IsOpen());
  EXPECT_EQ(Joins(), Strings{"1234"});
  // Both messages come from the single Receive above: the wait begins and ends within that call,
  // with no frame stepped in between.
  EXPECT_TRUE(log.Contains("Menu LobbyScreen can not join game immediately - wait for it..."));
  EXPECT_TRUE(log.Contains("Menu LobbyScreen is ready, joining game!"));
}

TEST_F(GameInviteControllerTest, WithoutAWayToAskTheMatchIsNotLeft) {
  games->playing = true;
  // Without a factory the popup cannot be created, so there is no one to ask. The outcome must be
  // a dropped invitation with a warning, never a join without consent.
  Vesko::UI::MenuSystem::MenuFactory::SetInstance(nullptr);
  Testing::LogCapture log;
  Receive("+lobby 1234");
  EXPECT_TRUE(Joins().empty());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "the invitation is dropped"));
}

}  // namespace
