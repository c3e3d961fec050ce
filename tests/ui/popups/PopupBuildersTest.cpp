// The menu factory's builders of the common popups: what each fills in, the
// order of the two-button popup's buttons and its default deny action, the
// options applied last (and the quit popup's title shown whatever they say),
// the connection popup closing itself on its back event, and the mode
// description text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../menus/MenuTestSupport.h"
#include "PopupTestSupport.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/TextLabel.h"
#include "game/state/EGameMode.h"
#include "game/utils/ULocalization.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/GenericPopup.h"
#include "ui/popups/ConnectionErrorPopup.h"
#include "ui/popups/QuitOptionPopup.h"
#include "support/UnlocalisedLabels.h"
#include "views/support/ShippedTexts.h"

namespace {

using MenuTesting::MenuTestSystem;
using PopupTesting::FakePopupTasks;
using namespace Vesko::UI::MenuSystem;
using EOptions = GenericPopup::EOptions;
using Strings = std::vector<std::string>;

// Reads the captions in the order AvailableButtons gives them, so comparing with a list checks
// both the texts and which button comes first.
Strings Labels(const GenericPopup& popup) {
  Strings labels;
  for (const auto& button : popup.AvailableButtons()) labels.push_back(button->GetText());
  return labels;
}

class PopupBuildersTest : public ::testing::Test {
protected:
  // The content of the three popups must be registered before a builder asks for it. gtest makes a
  // new fixture for each test, so every test starts from this same registration.
  PopupBuildersTest() {
    for (const char* name : {GenericPopup::kMenuName, QuitOptionPopup::kMenuName, ConnectionErrorPopup::kMenuName})
      menus.AddContent(name);
  }
  // The helper's assertions return only from the helper. A popup that fails to get focus is
  // reported as a failure, but the calling test still goes on to its next line.
  void ShowAndFocus(const std::shared_ptr<Menu>& popup) { PopupTesting::ShowAndFocus(menus, popup); }

  // Declared before the task runner and so destroyed after it: the runner takes itself out while
  // the menu system still exists.
  MenuTestSystem menus;
  FakePopupTasks tasks;
};

TEST_F(PopupBuildersTest, TheTwoButtonPopupPutsDenyFirstAndWithoutADenyActionClosesOnTheRunnersNextTurn) {
  Strings calls;
  // The null deny action is the case under test. The builder then has to supply its own, which
  // goes through the installed task runner instead of closing the popup directly.
  auto popup = MenuFactory::CreateTwoButtonPopup(
      "Leave?", "Quit", "Yes", [&](GenericPopup& self) { calls.push_back("confirm " + self.ContentText()); }, "No",
      nullptr, EOptions::ShowOrnament);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(menus.Made(), Strings{"GenericPopup frontend"});
  // The confirm text is passed first but its button comes second, so below index 0 is "No" and
  // index 1 is "Yes".
  EXPECT_EQ(Labels(*popup), (Strings{"No", "Yes"}));
  EXPECT_EQ(popup->TitleText(), "Quit");
  EXPECT_TRUE(popup->TitleTransform()->activeSelf());
  EXPECT_TRUE(popup->Ornament()->activeSelf());
  ShowAndFocus(popup);

  // The action is handed the popup it belongs to. Reading the content "Leave?" back through that
  // reference gives "confirm Leave?".
  popup->AvailableButtons()[1]->InvokeClick();
  EXPECT_EQ(calls, Strings{"confirm Leave?"});
  EXPECT_TRUE(popup->IsOpen()) << "a button does not close the popup by itself";
  popup->AvailableButtons()[0]->InvokeClick();
  // There is no " clear" at the end of the entry, so the default deny action asks to close this
  // popup without clearing the menu stack.
  EXPECT_EQ(tasks.queued, Strings{"close GenericPopup"});
  EXPECT_TRUE(popup->IsOpen());
  // Only now does the recorded close reach the menu manager. The popup counts as closed straight
  // away, without further frames being played.
  tasks.RunTurn();
  EXPECT_FALSE(popup->IsOpen());
}

// Passing only ShowCloseButton hides the title although "Quit" was given as its text. In the test
// above, ShowOrnament left the title visible, so the difference comes from the options.
TEST_F(PopupBuildersTest, TheTwoButtonOptionsComeLastSoWithoutShowTitleTheTitleIsHidden) {
  bool denied = false;
  auto popup = MenuFactory::CreateTwoButtonPopup(
      "Leave?", "Quit", "Yes", [](GenericPopup&) {}, "No", [&](GenericPopup&) { denied = true; },
      EOptions::ShowCloseButton);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->TitleTransform()->activeSelf());
  ShowAndFocus(popup);
  // Index 0 is the deny button here too. The empty queue afterwards proves that the given action
  // runs alone and that no close is added behind it, so such an action has to close the popup
  // itself if that is wanted.
  popup->AvailableButtons()[0]->InvokeClick();
  EXPECT_TRUE(denied);
  EXPECT_TRUE(tasks.queued.empty()) << "the given deny action replaces the close";
}

TEST_F(PopupBuildersTest, TheQuitPopupShowsAGivenTitleWhateverTheOptionsAndItsButtonCallsTheAction) {
  // Keeps the addresses of the popups passed to the action, so that the check below can tell that
  // it got this very popup, and got it once.
  std::vector<GenericPopup*> pressed;
  auto popup = MenuFactory::CreateQuitPopup(
      "Really quit?", "Quit", [&](GenericPopup& self) { pressed.push_back(&self); }, "Leaving", EOptions::None,
      "ingame");
  ASSERT_NE(popup, nullptr);
  // The last argument picks the variant: "ingame" here, where the two-button popup, given none,
  // was made as "frontend".
  EXPECT_EQ(menus.Made(), Strings{"QuitOptionPopup ingame"});
  EXPECT_EQ(popup->ContentText(), "Really quit?");
  // EOptions::None hides the close button, as the next check shows, yet the title stays visible
  // because a title text was given.
  EXPECT_TRUE(popup->TitleTransform()->activeSelf());
  EXPECT_FALSE(popup->CloseButton()->sceneObject()->activeSelf());
  ASSERT_NE(popup->QuitButton(), nullptr);
  EXPECT_EQ(popup->QuitButton()->GetText(), "Quit");
  ShowAndFocus(popup);
  popup->QuitButton()->InvokeClick();
  EXPECT_EQ(pressed, std::vector<GenericPopup*>{popup.get()});

  // An empty title is the other half of the rule: with no text to show, the title object is
  // inactive. The null action is accepted when the popup is built, and the button is not clicked
  // here.
  auto untitled = MenuFactory::CreateQuitPopup("Really quit?", "Quit", nullptr, "", EOptions::None, "ingame");
  ASSERT_NE(untitled, nullptr);
  EXPECT_FALSE(untitled->TitleTransform()->activeSelf());
}

// The alert builder takes no options, so the popup must still have exactly the defaults. It gets
// no buttons of its own either, which leaves the list empty.
TEST_F(PopupBuildersTest, TheAlertShowsItsTitleAndKeepsTheTemplatesOptions) {
  auto popup = MenuFactory::CreateAlertPopup("Error", "Something broke", "frontend");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->TitleText(), "Error");
  EXPECT_EQ(popup->ContentText(), "Something broke");
  EXPECT_TRUE(popup->TitleTransform()->activeSelf());
  EXPECT_EQ(popup->Options(), GenericPopup::DefaultOptions);
  EXPECT_TRUE(popup->AvailableButtons().empty());
}

TEST_F(PopupBuildersTest, TheConnectionRequiredPopupClosesOnItsBackEvent) {
  auto popup = MenuFactory::CreateShowConnectionErrorPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Text(), Vesko::U::GetLocalization("Popups/Popup/ConnectionRequired"));
  ShowAndFocus(popup);
  // Closes within the call itself: the task runner gets no turn here, unlike with the default deny
  // button of the two-button popup.
  popup->OnBackPressed();
  EXPECT_FALSE(popup->IsOpen());
}

TEST_F(PopupBuildersTest, TheModeInformationNamesTheModeAndShowsTheCloseButton) {
  // Two modes are tried so that a fixed text could not pass: the mode's name has to appear inside
  // the sentence.
  for (auto [mode, text] : {std::pair{Vesko::Data::EGameMode::Classic, "Description on Classic game mode..."},
                            std::pair{Vesko::Data::EGameMode::ViriCards, "Description on ViriCards game mode..."}}) {
    auto popup = MenuFactory::CreateGameModesInfoPopup(mode);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ContentText(), text);
    // Compares the whole option value, so a further flag set beside ShowCloseButton would fail the
    // test as well.
    EXPECT_EQ(popup->Options(), EOptions::ShowCloseButton);
  }
}

// Shown in the pseudo-language, the popups the front end opens with texts of
// their own carry no word that is not from the term tables.
TEST_F(PopupBuildersTest, TheirWordsComeFromTheTermTables) {
  // Comes before the popups are made, so that texts looked up while building them are
  // pseudo-language too. If the tables fail to load, the checks below would mean nothing, hence
  // the assertion.
  ASSERT_TRUE(Testing::UseShippedPseudo({"Popups", "Buttons", "GeneralFrontend"}));
  std::vector<std::shared_ptr<Menu>> popups{MenuFactory::CreateShowConnectionErrorPopup(),
                                            MenuFactory::CreateGameModesInfoPopup(Vesko::Data::EGameMode::Classic)};
  for (const auto& popup : popups) {
    ASSERT_NE(popup, nullptr);
    ShowAndFocus(popup);
    EXPECT_EQ(Testing::UnlocalisedLabels(*popup->sceneObject()), Strings{}) << MenuTypeName(popup.get());
    // Guards the check above, which a popup without any label would also pass: at least one label
    // must really show pseudo-language text.
    EXPECT_GT(Testing::PseudoLabelCount(*popup->sceneObject()), 0);
  }
  // The localizer's state is global, so it is reset to keep the pseudo-language out of the tests
  // that run afterwards.
  Engine::Localization::Localizer::Reset();
}

}  // namespace
