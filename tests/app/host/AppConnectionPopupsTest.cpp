// The connection popups as the application shows them: over the running
// screen, each leading to the quit confirmation, whose confirm button closes
// both and leaves the match for the main menu.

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

namespace {

using Vesko::AppConnectionPopups;
using Vesko::U::GetLocalization;
using Strings = std::vector<std::string>;

class AppConnectionPopupsTest : public ::testing::Test {
protected:
  void SetUp() override {
    QztLogger::M::Init();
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
    std::string text;
    std::string button;
  };
  const std::vector<Case> cases = {
      {"reconnecting", AppConnectionPopups::kReconnectingTerm, AppConnectionPopups::kMainMenuButtonTerm},
      {"error", "Popups/Popup/GameFull", AppConnectionPopups::kBackButtonTerm},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app.m_AppTaskController->Reset();
    auto shown = c.name == "reconnecting" ? popups.ShowReconnectingPopup(context)
                                          : popups.ShowConnectionErrorPopup(context, c.text);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->IsOpen());
    auto connection = menus.Popup();
    ASSERT_NE(connection, nullptr);
    EXPECT_EQ(menus.Shown(), "| popup") << "over whatever is on screen";
    // A canvas of its own above the match's canvases.
    ASSERT_NE(connection->canvas(), nullptr);
    EXPECT_TRUE(connection->canvas()->overrideSorting());
    EXPECT_EQ(connection->canvas()->sortingOrder(), Vesko::UI::MenuSystem::Menu::LAYER_PRIO_2);
    EXPECT_EQ(connection->ContentText(), GetLocalization(c.text));
    EXPECT_EQ(Buttons(), Strings{GetLocalization(c.button)});

    // Its button asks; the close button of the question keeps the popup up.
    connection->ClickButton(0);
    auto quit = menus.Popup();
    ASSERT_NE(quit, nullptr);
    ASSERT_NE(quit, connection);
    EXPECT_EQ(menus.Shown(), "| popup popup");
    EXPECT_EQ(quit->canvas()->sortingOrder(), Vesko::UI::MenuSystem::Menu::LAYER_PRIO_2);
    EXPECT_EQ(quit->ContentText(), GetLocalization(AppConnectionPopups::kQuitTerm));
    EXPECT_EQ(quit->TitleText(), GetLocalization(AppConnectionPopups::kQuitHeaderTerm));
    EXPECT_EQ(Buttons(), (Strings{GetLocalization(AppConnectionPopups::kQuitButtonTerm),
                                  GetLocalization(AppConnectionPopups::kCloseButtonTerm)}));
    quit->ClickButton(1);
    EXPECT_FALSE(quit->IsOpen());
    EXPECT_TRUE(shown->IsOpen());
    EXPECT_EQ(menus.Shown(), "| popup");
    EXPECT_TRUE(app.m_AppTaskController->QueuedTasks().empty());

    // Asked again and confirmed: both close and the match is left.
    connection->ClickButton(0);
    menus.Popup()->ClickButton(0);
    EXPECT_FALSE(shown->IsOpen());
    EXPECT_EQ(menus.Shown(), "");
    const auto tasks = app.m_AppTaskController->QueuedTasks();
    ASSERT_EQ(tasks.size(), 1u);
    const auto* leave = dynamic_cast<const Vesko::CleanCurrentGameAndGoToMainMenuTask*>(tasks[0].get());
    ASSERT_NE(leave, nullptr);
    EXPECT_EQ(leave->GameContext(), &context);
    EXPECT_EQ(menus.Contexts(), Strings(3 * (&c - cases.data() + 1), "ingame"));
  }
}

TEST_F(AppConnectionPopupsTest, ClosingTheConnectionPopupTakesItsQuestionAlong) {
  auto shown = popups.ShowReconnectingPopup(context);
  ASSERT_NE(shown, nullptr);
  menus.Popup()->ClickButton(0);
  auto quit = menus.Popup();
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
