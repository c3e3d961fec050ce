// The QA commands of the start flows acting on the real set-up screens:
// each one presses what a player would, and the screen it leads to opens.

#include <gtest/gtest.h>

#include "diagnostics/qa/VQACommands.h"
#include "frontend/mainmenu/MainMenu.h"
#include "frontend/play/CreateJoinMenu.h"
#include "frontend/play/PlayMenu.h"
#include "frontend/popups/CrossplayPopup.h"
#include "support/TestSupport.h"
#include "tests/frontend/play/PlayTestSupport.h"

namespace {

using namespace PlayTesting;
using Vesko::VQACommands;
using Vesko::Data::EGameMode;
using Vesko::Data::EGameType;

// Fixture in which the main menu and the play menus are registered by name, so that a command can
// open the next screen as it would be opened in play.
class VQAPlayCommands : public PlayFixture {
protected:
  void SetUp() override {
    PlayFixture::SetUp();
    Vesko::MainMenu::Register(menus->factory);
    Vesko::RegisterPlayMenus(menus->factory);
    // Marks the crossplay popup as already shown, so the online choice is expected to lead
    // straight to OnlineMultiplayerMenu.
    Qzt::Storage::PersistentStorage::SetInt(Vesko::CrossplayPopup::KEY_CROSSPLAY_POPUP_SHOWN, 1);
  }
  // Settles the menus after the command, so that ActiveName() read next gives the screen it led
  // to. It takes only commands without arguments; PickTheme and the like are called directly and
  // settled by hand.
  void Run(void (*command)()) {
    command();
    menus->Settle();
  }
};

TEST_F(VQAPlayCommands, TheSinglePlayerPathFromTheMainMenuToTheMatch) {
  auto main = Open<Vesko::MainMenu>(Vesko::MainMenu::kMenuName);
  ASSERT_NE(main, nullptr);
  main->SetHubSource(nullptr);
  Run(&VQACommands::EnterPlayMenu);
  ASSERT_EQ(ActiveName(), "PlayMenu");
  Run(&VQACommands::EnterSinglePlayer);
  ASSERT_EQ(ActiveName(), "ThemeSelectionMenu");
  VQACommands::PickTheme("Saltmarsh");
  menus->Settle();
  ASSERT_EQ(ActiveName(), "GameModesMenu");
  VQACommands::PickGameMode(EGameMode::ViriCards);
  // Checked without a Settle: the start has to be recorded by the time PickGameMode returns.
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].type, EGameType::SinglePlayer);
  EXPECT_EQ(started[0].mode, EGameMode::ViriCards);
  EXPECT_EQ(started[0].theme, "Saltmarsh");
}

TEST_F(VQAPlayCommands, TheFriendsAndOnlineChoices) {
  auto play = Open<Vesko::Play::PlayMenu>("PlayMenu");
  ASSERT_NE(play, nullptr);
  Run(&VQACommands::EnterOwF);
  ASSERT_EQ(ActiveName(), "CreateJoinMenu");
  Run(&VQACommands::OwFCreateGame);
  EXPECT_EQ(ActiveName(), "ThemeSelectionMenu");
  EXPECT_EQ(Vesko::FrontendController::GameSettings().GameType, EGameType::PlayWithFriends);
  // Closing the theme screen has to bring back CreateJoinMenu, which the join command below looks
  // for.
  menus->manager.CloseMenu(Active(), false);
  menus->Settle();
  ASSERT_EQ(ActiveName(), "CreateJoinMenu");
  {
    // The command finds the screen; without an application it has no game
    // controller to join with.
    Testing::LogCapture log;
    VQACommands::OwFJoinGame("AB12");
    EXPECT_FALSE(log.Contains("no create-or-join menu is open"));
    EXPECT_TRUE(log.Contains("no game controller"));
  }
  menus->manager.CloseMenu(Active(), false);
  menus->Settle();
  ASSERT_EQ(ActiveName(), "PlayMenu");

  Run(&VQACommands::EnterOMP);
  ASSERT_EQ(ActiveName(), "OnlineMultiplayerMenu");
  Run(&VQACommands::StartQuickGame);
  // One press gives exactly one random join and one event, so a command that pressed twice would
  // fail here.
  EXPECT_EQ(randomJoins, 1);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].Name(), "JoinedMultiplayerLobby");
}

}  // namespace
