// The companion's join screen over the real menu manager: join at four
// characters, the connection with the local-play version and its failure
// popup, the warning shown once per device with its locked countdown, and
// one leave-the-app popup however often the link is pressed.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/storage/PersistentStorage.h"
#include "frontend/localplay/CompanionAppJoinGameMenu.h"
#include "frontend/localplay/CompanionAppWarning.h"
#include "frontend/localplay/LocalPlayMenus.h"
#include "frontend/localplay/LocalPlayServices.h"
#include "tests/frontend/play/PlayTestSupport.h"
#include "ui/menus/GenericPopup.h"
#include "ui/popups/ConnectionErrorPopup.h"

namespace {

using Vesko::LocalPlay::CompanionAppJoinGameMenu;
using Vesko::LocalPlay::CompanionAppWarning;
using Vesko::LocalPlay::LocalPlayServices;
using Vesko::UI::MenuSystem::GenericPopup;

// Drives the join screen through real menus while the local-play join is replaced by a recorder
// that fills localJoins. Tests that are not about the warning open the screen with OpenSeen, which
// marks the warning as viewed; the warning test uses Open directly and meets the popup. Menu
// changes are read after Settle, and Shown writes an overlay in brackets behind the menu it
// covers. The countdown's clock is also tested alone, without the fixture.
class CompanionJoin : public PlayTesting::PlayFixture {
protected:
  void SetUp() override {
    PlayFixture::SetUp();
    for (const char* name : {CompanionAppJoinGameMenu::kMenuName, GenericPopup::kMenuName}) menus->AddContent(name);
    Vesko::RegisterLocalPlayMenus(menus->factory);
    auto local = std::make_unique<LocalPlayServices>();
    // The recorder captures this fixture, so the services must not stay installed longer than the
    // fixture lives.
    local->joinLocalGame = [this](const std::string& code) { localJoins.push_back(code); };
    LocalPlayServices::Install(std::move(local));
  }
  void TearDown() override {
    // Dropped before the base fixture is torn down; left in place, a later join would write into a
    // destroyed localJoins.
    LocalPlayServices::Install(nullptr);
    PlayFixture::TearDown();
  }
  // The screen on a device that has seen the warning already.
  std::shared_ptr<CompanionAppJoinGameMenu> OpenSeen() {
    // Stored before the screen opens, because the first focus decides on the warning; set
    // afterwards, the popup would already cover the screen.
    Qzt::Storage::PersistentStorage::SetInt(CompanionAppJoinGameMenu::VIEWED_CA_WARNING, 1);
    return Open<CompanionAppJoinGameMenu>(CompanionAppJoinGameMenu::kMenuName);
  }
  std::vector<std::string> localJoins;
};

TEST_F(CompanionJoin, JoinTakesFourCharactersAndJoinsTheLocalPlayRoomOnceConnected) {
  auto menu = OpenSeen();
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->JoinButton()->IsInteractable());
  // Three characters, then four, then none: the last entry proves that the button locks again and
  // does not merely unlock once.
  for (const auto& [code, interactable] :
       std::vector<std::pair<std::string, bool>>{{"AB1", false}, {"AB12", true}, {"", false}}) {
    menu->CodeField()->SetText(code);
    EXPECT_EQ(menu->JoinButton()->IsInteractable(), interactable) << code;
  }
  menu->CodeField()->SetText("4103");
  menu->JoinButton()->InvokeClick();
  // There is no Settle after the click, so connection and join must both have happened within it.
  // Comparing whole vectors also rules out a second connection or a second join.
  EXPECT_EQ(connections, std::vector<std::string>{"simple LocalPlay"});
  EXPECT_EQ(localJoins, std::vector<std::string>{"4103"});
  EXPECT_EQ(menu->CodeField()->text(), "4103");
}

TEST_F(CompanionJoin, AFailedConnectionShowsTheConnectionPopupOverTheScreenAndKeepsTheCode) {
  menus->AddContent("ConnectionErrorPopup");
  auto menu = OpenSeen();
  ASSERT_NE(menu, nullptr);
  // Changed only after the screen is open, so it is the join's connection that fails.
  connectionAnswer = false;
  menu->CodeField()->SetText("QX7Z");
  menu->_OnJoinPressed();
  menus->Settle();
  EXPECT_TRUE(localJoins.empty());
  auto popup = std::dynamic_pointer_cast<Vesko::UI::MenuSystem::ConnectionErrorPopup>(Active());
  ASSERT_NE(popup, nullptr) << menus->Shown();
  EXPECT_EQ(menus->Shown(), "CompanionAppJoinGameMenu[ConnectionErrorPopup]");
  popup->PressBack();
  menus->Settle();
  EXPECT_EQ(menus->Shown(), "CompanionAppJoinGameMenu");
  EXPECT_EQ(menu->CodeField()->text(), "QX7Z");
}

TEST_F(CompanionJoin, TheWarningShowsOnceADeviceOnTheFirstFocusWithItsDismissLocked) {
  auto menu = Open<CompanionAppJoinGameMenu>(CompanionAppJoinGameMenu::kMenuName);
  ASSERT_NE(menu, nullptr);
  auto popup = std::dynamic_pointer_cast<GenericPopup>(Active());
  ASSERT_NE(popup, nullptr) << menus->Shown();
  // The flag is already stored while the popup is still open: being shown counts as viewed, and
  // dismissing it is not required.
  EXPECT_EQ(Qzt::Storage::PersistentStorage::GetInt(CompanionAppJoinGameMenu::VIEWED_CA_WARNING, 0), 1);
  auto* countdown = popup->sceneObject()->GetComponent<CompanionAppWarning>();
  ASSERT_NE(countdown, nullptr);
  ASSERT_NE(countdown->ExitButton(), nullptr);
  // The front button is the locked dismiss; the back one leads to the web page and is pressed
  // further down.
  EXPECT_EQ(countdown->ExitButton(), popup->AvailableButtons().front().get());
  EXPECT_FALSE(countdown->ExitButton()->IsInteractable()) << "locked although the popup has focus " << countdown->SecondsLeft() << " " << countdown->ExitButton()->GetText();
  // Compares the last four characters: "OK (4)" has six, so substr(2) leaves " (4)". A label
  // shorter than four would wrap the unsigned subtraction and make substr throw.
  EXPECT_EQ(countdown->ExitButton()->GetText().substr(countdown->ExitButton()->GetText().size() - 4), " (4)");
  MenuTesting::MenuTestSystem::Frames(4 * 60);
  EXPECT_TRUE(countdown->Unlocked());
  EXPECT_TRUE(countdown->ExitButton()->IsInteractable());
  EXPECT_EQ(countdown->ExitButton()->GetText().find('('), std::string::npos);

  // Closed and opened again: no second warning.
  popup->AvailableButtons().back()->InvokeClick();  // visit the web page: the leave-the-app popup
  menus->Settle();
  // The warning and the leave-the-app popup are both GenericPopups, so this text reads the same
  // for either.
  EXPECT_EQ(menus->Shown(), "CompanionAppJoinGameMenu[GenericPopup]");
  menus->manager.CloseMenu(Active(), false);
  menus->Settle();
  // Focus is taken and given back by hand to run the focus step again; the stored flag has to keep
  // the warning away this time.
  menu->OnFocusLost();
  menu->OnFocusGained();
  menus->Settle();
  EXPECT_EQ(menus->Shown(), "CompanionAppJoinGameMenu");
}

TEST_F(CompanionJoin, LinkPressesOpenOneLeaveTheAppPopupUntilItIsAnswered) {
  auto menu = OpenSeen();
  ASSERT_NE(menu, nullptr);
  // A negative link index is refused and must not leave the screen believing that a popup is open.
  menu->_OnLinkPressed(-1);
  EXPECT_FALSE(menu->ShowingLinkPrePopup());
  // Both presses come before Settle, so a single popup must result even when the second press
  // arrives early.
  menu->_OnLinkPressed(0);
  menu->_OnLinkPressed(0);
  menus->Settle();
  EXPECT_EQ(menus->Shown(), "CompanionAppJoinGameMenu[GenericPopup]");
  auto popup = std::dynamic_pointer_cast<GenericPopup>(Active());
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->AvailableButtons().size(), 2u);
  // Yes with no web page configured opens nothing and answers the popup.
  popup->AvailableButtons().back()->InvokeClick();
  menus->Settle();
  EXPECT_FALSE(menu->ShowingLinkPrePopup());
  EXPECT_EQ(menus->Shown(), "CompanionAppJoinGameMenu");
  // Once answered, the link works again, and the state is already true within the press, before
  // any settling.
  menu->_OnLinkPressed(0);
  EXPECT_TRUE(menu->ShowingLinkPrePopup());
}

TEST(CompanionAppWarningTest, TheDismissCountsDownFourToOneAndUnlocksWithOneSecondLeft) {
  // The fraction is dropped, not rounded: 4.99 shows 4, where rounding would show 5.
  EXPECT_EQ(CompanionAppWarning::CountdownText("OK", 4.99f), "OK (4)");
  CompanionAppWarning warning;  // no button: the clock alone
  struct Step {
    float delta;
    bool unlocked;
  };
  // The deltas add up to 3.99 seconds before the last tick and 4.01 after it, so the button must
  // unlock in between. The 0.01 margin on either side keeps float rounding from deciding the
  // result.
  for (const Step& step : std::vector<Step>{{0.02f, false}, {1.0f, false}, {1.0f, false}, {1.0f, false},
                                            {0.97f, false}, {0.02f, true}}) {
    warning.Tick(step.delta);
    EXPECT_EQ(warning.Unlocked(), step.unlocked) << warning.SecondsLeft();
  }
  const float left = warning.SecondsLeft();
  // An exact float comparison is right here, since the value must be left untouched, not computed
  // again.
  warning.Tick(5.0f);
  EXPECT_EQ(warning.SecondsLeft(), left) << "an unlocked button counts no more";
}

}  // namespace
