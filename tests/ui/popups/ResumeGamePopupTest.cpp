// The resume popup over the play menu: filled from the save (the theme's
// name on the resume button, the mode, the seats with empty ones), resuming
// closes the popup and the whole stack before the load is asked for,
// starting anew keeps the play menu under the theme selection, and the close
// button and back key only close the popup.

#include "ui/popups/ResumeGamePopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../menus/MenuTestSupport.h"
#include "PopupTestSupport.h"
#include "game/state/EGameMode.h"
#include "game/state/GameData.h"
#include "game/state/LoadGameData.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UTexts.h"
#include "ui/controls/VeskoButton.h"

namespace {

using MenuTesting::MenuTestSystem;
using PopupTesting::FakePopupTasks;
using namespace Vesko;
using namespace Vesko::UI::MenuSystem;
using Strings = std::vector<std::string>;

// Registered by type alone, so the type carries its own menu name; ThemeSelection has no such
// constant and is registered under the name the popup uses for it.
struct PlayMenu : Menu {
  static constexpr const char* kMenuName = "PlayMenu";
};
struct ThemeSelection : Menu {};

class ResumeGamePopupTest : public ::testing::Test {
protected:
  // Uses EXPECT rather than ASSERT because a fatal assertion returns from the function, which a
  // constructor does not allow.
  ResumeGamePopupTest() {
    menus.Register<PlayMenu>();
    menus.Register(ResumeGamePopup::kThemeSelectionMenuName, [] { return std::make_shared<ThemeSelection>(); });
    menus.AddContent(ResumeGamePopup::kMenuName);
    auto game = std::make_shared<Data::GameData>();
    game->ACTION_SetThemeId(std::string("Harrowmere"));
    game->ACTION_SetGameMode(Data::EGameMode::ViriCards);
    game->ACTION_SetNumPlayers(4);
    save = std::make_shared<Data::LoadGameData>(game, nullptr);
    play = MenuFactory::CreateInstance<PlayMenu>("frontend");
    menus.manager.Show(play);
    EXPECT_TRUE(menus.Settle());
    popup = MenuFactory::CreateInstance<ResumeGamePopup>("frontend");
    // The save is handed over before the popup is shown, so the checks on its texts and buttons
    // run against a popup that is already filled.
    popup->Setup(save);
    // Overlaid on the play menu, which therefore stays open beneath; the tests tell "popup closed"
    // from "whole stack closed" by looking at both.
    menus.manager.Show(popup, MenuOptions::Overlay(play));
    EXPECT_TRUE(menus.Settle());
    EXPECT_TRUE(popup->IsFocused());
  }

  MenuTestSystem menus;
  FakePopupTasks tasks;
  std::shared_ptr<Data::LoadGameData> save;
  std::shared_ptr<PlayMenu> play;
  std::shared_ptr<ResumeGamePopup> popup;
};

TEST_F(ResumeGamePopupTest, ItShowsTheSavedThemeModeAndSeats) {
  // The theme id is the first part of the localization key, so the saved "Harrowmere" is looked up
  // as "Harrowmere/Text/CrimeSceneName".
  EXPECT_EQ(popup->ResumeButton()->GetText(), U::GetLocalization("Harrowmere/Text/CrimeSceneName"));
  EXPECT_EQ(popup->GameModeText(), U::GetLocalization(U::ToLocKey(Data::EGameMode::ViriCards)));
  EXPECT_EQ(popup->NumberOfPlayersText(), "4");
}

TEST_F(ResumeGamePopupTest, ResumingClosesThePopupAndTheWholeStackBeforeTheLoad) {
  popup->ResumeButton()->InvokeClick();
  // Checked before Settle: the click itself has to close both menus and queue the load, without
  // waiting for the menu system to catch up.
  EXPECT_EQ(tasks.queued, Strings{"load"});
  ASSERT_EQ(tasks.loaded.size(), 1u);
  // Compares pointers: the load must receive the very save object given to Setup, not an equal
  // one.
  EXPECT_EQ(tasks.loaded[0], save.get());
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_FALSE(play->IsOpen()) << "closed when the load was asked for";
  ASSERT_TRUE(menus.Settle());
  EXPECT_EQ(menus.Shown(), "") << "no front-end menu is left";
}

TEST_F(ResumeGamePopupTest, StartingAnewOpensTheThemeSelectionOverThePlayMenu) {
  popup->StartNewButton()->InvokeClick();
  ASSERT_TRUE(menus.Settle());
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_EQ(menus.Shown(), "PlayMenu ThemeSelection");
  EXPECT_TRUE(tasks.queued.empty());
}

TEST_F(ResumeGamePopupTest, TheCloseButtonAndTheBackKeyOnlyCloseThePopup) {
  popup->CloseButton()->InvokeClick();
  ASSERT_TRUE(menus.Settle());
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_EQ(menus.Shown(), "PlayMenu");

  // The first popup is closed by now, so the back key gets a new one, filled from the same save.
  auto again = MenuFactory::CreateInstance<ResumeGamePopup>("frontend");
  again->Setup(save);
  menus.manager.Show(again, MenuOptions::Overlay(play));
  ASSERT_TRUE(menus.Settle());
  again->OnBackPressed();
  ASSERT_TRUE(menus.Settle());
  EXPECT_FALSE(again->IsOpen());
  EXPECT_TRUE(play->IsOpen());
  EXPECT_TRUE(tasks.queued.empty());
}

}  // namespace
