// Opening the lobby as the application does it for the lobby-opening step:
// an active lobby screen is reused, otherwise one is made in "frontend" and
// shown; its view is then initialised with the game controller's room
// helper and reloaded. The step itself acts in its end.

#include "app/host/AppPresentationServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../ui/menus/MenuTestSupport.h"
#include "app/AppController.h"
#include "app/GameController.h"
#include "core/logging/M.h"
#include "game/feedback/ServiceSteps.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "support/TestSupport.h"
#include "ui/lobby/LobbyMenu.h"
#include "ui/lobby/LobbyView.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"

namespace {

using Vesko::Logic::GameContext;
using Vesko::UI::MenuSystem::Menu;
using Strings = std::vector<std::string>;

// Only Init and the reload are recorded, because their order is what opening a lobby has to keep.
// The other feedback calls are stubbed out and leave no trace in the list.
class RecordingLobbyView : public Vesko::UI::Lobby::LobbyView {
public:
  void Init(Vesko::Network::NetworkHelper* helper) override { calls.push_back(helper ? "Init helper" : "Init none"); }
  void FEEDBACK_Reload(GameContext&) override { calls.push_back("Reload"); }
  void FEEDBACK_UpdateGameDifficulty(GameContext&) override {}
  void FEEDBACK_UpdateLobbyPlayerViriSheetAssistantMode(GameContext&, const std::string&) override {}
  void FEEDBACK_END_ShowLobbyCountdown(bool, Vesko::Logic::ITimeProvider*, double) override {}
  void FEEDBACK_UpdateGameModeLabel(Vesko::Data::EGameMode) override {}
  void FEEDBACK_UpdateThemeLabel(const std::string&) override {}
  void FEEDBACK_ReloadSlotsState(GameContext&) override {}
  void FEEDBACK_RefreshPlayerCustomization() override {}
  Strings calls;
};

// Owns its view, so the recorded calls live as long as the menu does. With withView off it plays a
// lobby screen whose view is missing.
class FakeLobbyMenu : public Vesko::UI::Lobby::LobbyMenu {
public:
  Vesko::UI::Lobby::LobbyView* GetLobbyView() override { return withView ? &view : nullptr; }
  RecordingLobbyView view;
  bool withView = true;
};

class OpenLobbyTest : public ::testing::Test {
protected:
  // The presentation services are created without arguments, so they have to find the application
  // through its static instance. That instance, with its game controller, must be in place before
  // a lobby is opened.
  void SetUp() override {
    QztLogger::M::Init();
    menus.Register<FakeLobbyMenu>();
    menus.Register("MainMenu", [] { return std::make_shared<Menu>(); });
    app.m_GameController = std::make_shared<Vesko::GameController>(app);
    Vesko::AppController::SetInstance(&app);
    Vesko::Feedback::IPresentationServices::Install(std::make_shared<Vesko::AppPresentationServices>());
  }
  // The static instance is a plain pointer to the fixture's app, so it is cleared here, before the
  // members are destroyed.
  void TearDown() override {
    Vesko::Feedback::IPresentationServices::Install(nullptr);
    Vesko::AppController::SetInstance(nullptr);
  }
  // Names every menu that is not the fake lobby "Main", which is enough because only these two
  // kinds are registered.
  std::string Shown() const {
    return menus.Shown([](const Menu& m) { return std::string(dynamic_cast<const FakeLobbyMenu*>(&m) ? "Lobby" : "Main"); });
  }
  // Gives null when the active menu is something other than the lobby.
  std::shared_ptr<FakeLobbyMenu> ActiveLobby() const {
    return std::dynamic_pointer_cast<FakeLobbyMenu>(menus.manager.GetActiveMenu());
  }

  MenuTesting::MenuTestSystem menus;
  Vesko::AppController app;
  GameContext context{std::make_shared<Vesko::Data::GameData>(), nullptr,
                      std::make_shared<Vesko::LocalGameData>()};
};

TEST_F(OpenLobbyTest, TheStepOpensALobbyInItsEndAndASecondOneReusesIt) {
  // Something else must be on screen first, so that the step finds an active menu that is not a
  // lobby and has to make one.
  menus.manager.Show(Vesko::UI::MenuSystem::MenuFactory::CreateInstanceByName("MainMenu", "frontend"));
  ASSERT_TRUE(menus.Settle());
  Vesko::Feedback::FeedbackCreateLobby open(context);
  open.OnStart();
  // The step is finished right after its start although no lobby exists yet, since the opening
  // happens in OnEnd.
  EXPECT_TRUE(open.IsFinished());
  EXPECT_EQ(Shown(), "Main") << "nothing in the start";
  open.OnEnd();
  ASSERT_TRUE(menus.Settle());
  EXPECT_EQ(Shown(), "Main Lobby");
  const auto lobby = ActiveLobby();
  ASSERT_NE(lobby, nullptr);
  // The game controller was just created and has no room helper, so the view is initialised with
  // null. Init comes before the reload in each opening.
  EXPECT_EQ(lobby->view.calls, (Strings{"Init none", "Reload"})) << "no room helper before a networked match";
  EXPECT_EQ(menus.Made(), (Strings{"MainMenu frontend", "LobbyMenu frontend"}));

  Vesko::Feedback::FeedbackCreateLobby again(context);
  again.OnStart();
  again.OnEnd();
  ASSERT_TRUE(menus.Settle());
  EXPECT_EQ(Shown(), "Main Lobby") << "the active lobby is reused, not shown twice";
  EXPECT_EQ(menus.Made().size(), 2u);
  // The reused lobby goes through the whole pair again: it is not made or shown a second time, but
  // its view is still initialised and reloaded. The pointer kept from the first opening sees all
  // four calls, which proves it is the same menu.
  EXPECT_EQ(lobby->view.calls, (Strings{"Init none", "Reload", "Init none", "Reload"}));
}

TEST_F(OpenLobbyTest, ALobbyScreenWithoutItsViewIsLoggedAndNothingMore) {
  // Registered under the name SetUp already used, so this maker takes the place of the first one
  // and the lobby comes up without a view.
  menus.Register(FakeLobbyMenu::kMenuName, [] {
    auto menu = std::make_shared<FakeLobbyMenu>();
    menu->withView = false;
    return menu;
  });
  Testing::LogCapture log;
  Vesko::AppPresentationServices().OpenLobby(context);
  ASSERT_TRUE(menus.Settle());
  // The screen stays up even though its view is missing; only the initialising and the reload are
  // left out.
  EXPECT_EQ(Shown(), "Lobby");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "The lobby screen has no lobby view to open"));
}

}  // namespace
