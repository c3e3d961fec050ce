// The connection popups as the application shows them: the reconnecting
// and the connection error popup over the running screen at sort order 4000,
// each leading through its button (the error popup also through the back
// key) to the quit confirmation, whose confirm button closes both and leaves
// the match for the main menu.

#include "app/host/AppConnectionPopups.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../RecordingMenus.h"
#include "app/AppController.h"
#include "app/tasks/AppTaskController.h"
#include "app/tasks/CleanCurrentGameAndGoToMainMenuTask.h"
#include "core/logging/M.h"
#include "engine/ui/core/Canvas.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/utils/ULocalization.h"
#include "ui/controls/VeskoButton.h"
#include "ui/popups/ConnectionErrorPopup.h"
#include "ui/popups/ReconnectingPopup.h"

namespace {

using Vesko::AppConnectionPopups;
using Vesko::U::GetLocalization;
using Vesko::UI::MenuSystem::ConnectionErrorPopup;
using Vesko::UI::MenuSystem::Menu;
using Vesko::UI::MenuSystem::ReconnectingPopup;
using Strings = std::vector<std::string>;

class AppConnectionPopupsTest : public ::testing::Test {
protected:
  void SetUp() override {
    QztLogger::M::Init();
    menus.system.AddContent(ReconnectingPopup::kMenuName);
    menus.system.AddContent(ConnectionErrorPopup::kMenuName);
    app.m_AppTaskController = std::make_shared<Vesko::AppTaskController>();
  }
  Strings Buttons() const {
    Strings texts;
    for (const auto& button : menus.Popup()->Buttons()) texts.push_back(button.text);
    return texts;
  }

  AppTesting::RecordingMenus menus;
  Vesko::AppController app;
  AppConnectionPopups popups{app};
  Vesko::Logic::GameContext context{std::make_shared<Vesko::Data::GameData>(), nullptr,
                                    std::make_shared<Vesko::LocalGameData>()};
};

TEST_F(AppConnectionPopupsTest, EachPopupLeadsThroughTheQuitConfirmationToTheMainMenu) {
  struct Case {
    std::string name;
    std::string shown;  // the popup's class
    std::string text;
    bool backKeyAsks;
  };
  const std::vector<Case> cases = {
      {"reconnecting", "ReconnectingPopup", GetLocalization(ReconnectingPopup::kTextTerm), false},
      {"error", "ConnectionErrorPopup", GetLocalization("Popups/Popup/GameFull"), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app.m_AppTaskController->Reset();
    auto shown = c.name == "reconnecting" ? popups.ShowReconnectingPopup(context)
                                          : popups.ShowConnectionErrorPopup(context, "Popups/Popup/GameFull");
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->IsOpen());
    ASSERT_TRUE(menus.system.Settle());
    const std::shared_ptr<Menu> connection = menus.manager.GetActiveMenu();
    ASSERT_NE(connection, nullptr);
    EXPECT_EQ(menus.Shown(), "| " + c.shown) << "over whatever is on screen";
    // A canvas of its own above the match's canvases.
    ASSERT_NE(connection->canvas(), nullptr);
    EXPECT_TRUE(connection->canvas()->overrideSorting());
    EXPECT_EQ(connection->canvas()->sortingOrder(), Menu::LAYER_PRIO_2);
    auto* reconnecting = dynamic_cast<ReconnectingPopup*>(connection.get());
    auto* error = dynamic_cast<ConnectionErrorPopup*>(connection.get());
    ASSERT_TRUE(reconnecting || error);
    EXPECT_EQ(reconnecting ? reconnecting->Text() : error->Text(), c.text);
    Vesko::UI::VeskoButton* button = reconnecting ? reconnecting->MainMenuButton() : error->BackButton();
    ASSERT_NE(button, nullptr);

    // The back key asks only on the error popup.
    connection->OnBackPressed();
    EXPECT_EQ(menus.Shown(), "| " + c.shown + (c.backKeyAsks ? " popup" : ""));
    if (c.backKeyAsks) {
      menus.Popup()->ClickButton(1);
      ASSERT_TRUE(menus.system.Settle());
    }

    // Its button asks; the close button of the question keeps the popup up.
    button->InvokeClick();
    auto quit = menus.Popup();
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(menus.Shown(), "| " + c.shown + " popup");
    EXPECT_EQ(quit->canvas()->sortingOrder(), Menu::LAYER_PRIO_2);
    EXPECT_EQ(quit->ContentText(), GetLocalization(AppConnectionPopups::kQuitTerm));
    EXPECT_EQ(quit->TitleText(), GetLocalization(AppConnectionPopups::kQuitHeaderTerm));
    EXPECT_EQ(Buttons(), (Strings{GetLocalization(AppConnectionPopups::kQuitButtonTerm),
                                  GetLocalization(AppConnectionPopups::kCloseButtonTerm)}));
    quit->ClickButton(1);
    EXPECT_FALSE(quit->IsOpen());
    EXPECT_TRUE(shown->IsOpen());
    EXPECT_EQ(menus.Shown(), "| " + c.shown);
    EXPECT_TRUE(app.m_AppTaskController->QueuedTasks().empty());

    // Asked again and confirmed: both close and the match is left.
    ASSERT_TRUE(menus.system.Settle());
    button->InvokeClick();
    menus.Popup()->ClickButton(0);
    EXPECT_FALSE(shown->IsOpen());
    EXPECT_EQ(menus.Shown(), "");
    const auto tasks = app.m_AppTaskController->QueuedTasks();
    ASSERT_EQ(tasks.size(), 1u);
    const auto* leave = dynamic_cast<const Vesko::CleanCurrentGameAndGoToMainMenuTask*>(tasks[0].get());
    ASSERT_NE(leave, nullptr);
    EXPECT_EQ(leave->GameContext(), &context);
    ASSERT_TRUE(menus.system.Settle());
  }
  // Two popups and five questions (the error popup's back key asked once more).
  EXPECT_EQ(menus.Contexts(), Strings(7, "ingame")) << "each popup and question in the match's context";
}

TEST_F(AppConnectionPopupsTest, ClosingTheConnectionPopupTakesItsQuestionAlong) {
  auto shown = popups.ShowReconnectingPopup(context);
  ASSERT_NE(shown, nullptr);
  ASSERT_TRUE(menus.system.Settle());
  std::dynamic_pointer_cast<ReconnectingPopup>(menus.manager.GetActiveMenu())->MainMenuButton()->InvokeClick();
  auto quit = menus.Popup();
  ASSERT_NE(quit, nullptr);
  shown->Close();
  EXPECT_EQ(menus.Shown(), "");
  // A question left over from a forgotten popup does nothing.
  shown.reset();
  quit->ClickButton(0);
  EXPECT_TRUE(app.m_AppTaskController->QueuedTasks().empty());
}

TEST_F(AppConnectionPopupsTest, WithoutAMenuSystemNothingIsShown) {
  Vesko::UI::MenuSystem::MenuFactory::SetInstance(nullptr);
  EXPECT_EQ(popups.ShowReconnectingPopup(context), nullptr);
  EXPECT_EQ(popups.ShowConnectionErrorPopup(context, "Popups/Popup/GameFull"), nullptr);
}

}  // namespace
