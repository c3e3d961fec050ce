// The lobby's presentation steps: every one is finished at once and calls
// its view only in its end (a table of the steps and the calls they make);
// closing the lobby and the unselected-player popup act only over an
// active lobby screen; the cutscene mark reaches the game controller.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../../game/utils/UPlayersTestSupport.h"
#include "../../../ui/menus/MenuTestSupport.h"
#include "app/AppController.h"
#include "app/GameController.h"
#include "core/logging/M.h"
#include "game/utils/ULocalization.h"
#include "presentation/steps/lobby/FeedbackLobbyMenuSteps.h"
#include "presentation/steps/lobby/FeedbackLobbyViewSteps.h"
#include "support/TestSupport.h"
#include "ui/controls/VeskoButton.h"
#include "ui/lobby/LobbyMenu.h"
#include "ui/lobby/LobbySetupViews.h"
#include "ui/lobby/LobbyView.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"
#include "ui/menus/MenuOptions.h"

namespace {

using namespace Vesko::Feedback::Lobby;
using Vesko::Data::EGameMode;
using Vesko::Data::EGameSetupStep;
using Vesko::Logic::GameContext;
using Vesko::UI::MenuSystem::GenericPopup;
using Vesko::UI::MenuSystem::Menu;
using Vesko::UI::MenuSystem::MenuFactory;
using Vesko::UI::MenuSystem::MenuOptions;
using Strings = std::vector<std::string>;

// Records every call as "name args", the context as "ctx" when it is the
// match's and the time provider as "clock" when it is the match's.
class RecordingLobbyView : public Vesko::UI::Lobby::LobbyView,
                           public Vesko::UI::Lobby::SelectUsernameCompanionAppView,
                           public Vesko::UI::Lobby::IChangeablePlayerName {
public:
  // The ready-state step raises this event instead of calling a method, so the view listens to
  // itself to get it into the same list. The handler holds this, so the view has to stay where it
  // was built.
  explicit RecordingLobbyView(const GameContext* context) : m_Context(context) {
    OnLobbyChangedReadyState.Add([this](bool state) { Record("OnLobbyChangedReadyState " + std::to_string(state)); });
  }
  void FEEDBACK_SetLobbyPlayerData(const Vesko::Data::PlayerData& player, int index) override {
    Record("SetLobbyPlayerData " + player.PlayerName() + " " + std::to_string(index));
  }
  void FEEDBACK_RefreshLobby() override { Record("RefreshLobby"); }
  void FEEDBACK_UpdateRoomCode(const std::string& code) override { Record("UpdateRoomCode " + code); }
  // The number of the enumerator is recorded, so renumbering the enum changes the text the table
  // expects.
  void FEEDBACK_GameSetupStepChanged(EGameSetupStep step) override {
    Record("GameSetupStepChanged " + std::to_string(static_cast<int>(step)));
  }
  void Init(Vesko::Network::NetworkHelper*) override { Record("Init"); }
  void FEEDBACK_Reload(GameContext& c) override { Record("Reload " + Ctx(c)); }
  void FEEDBACK_UpdateGameDifficulty(GameContext& c) override { Record("UpdateGameDifficulty " + Ctx(c)); }
  void FEEDBACK_UpdateLobbyPlayerViriSheetAssistantMode(GameContext& c, const std::string& id) override {
    Record("UpdateLobbyPlayerViriSheetAssistantMode " + Ctx(c) + " " + id);
  }
  // to_string writes a double with six decimals, so a start of 12.5 is recorded as 12.500000. A
  // view built without a context records the clock as other.
  void FEEDBACK_END_ShowLobbyCountdown(bool show, Vesko::Logic::ITimeProvider* clock, double start) override {
    Record("END_ShowLobbyCountdown " + std::to_string(show) + " " +
           (m_Context && clock == m_Context->GetTimeProvider() ? "clock" : "other") + " " + std::to_string(start));
  }
  void FEEDBACK_UpdateGameModeLabel(EGameMode mode) override {
    Record("UpdateGameModeLabel " + std::to_string(static_cast<int>(mode)));
  }
  void FEEDBACK_UpdateThemeLabel(const std::string& theme) override { Record("UpdateThemeLabel " + theme); }
  void FEEDBACK_ReloadSlotsState(GameContext& c) override { Record("ReloadSlotsState " + Ctx(c)); }
  void FEEDBACK_RefreshPlayerCustomization() override { Record("RefreshPlayerCustomization"); }
  void FEEDBACK_SetJoinAsPrimaryButtonState(bool selected) override {
    Record("SetJoinAsPrimaryButtonState " + std::to_string(selected));
  }
  void FEEDBACK_UpdateDisplayedPlayerName(const std::string& name) override {
    Record("UpdateDisplayedPlayerName " + name);
  }

  // In the order of arrival. The tests compare the whole list, so an extra, missing or swapped
  // call fails.
  Strings calls;

private:
  void Record(std::string call) { calls.push_back(std::move(call)); }
  // Compares addresses, not contents: a step that passed on a copy of the context would show up as
  // other.
  std::string Ctx(const GameContext& c) const { return &c == m_Context ? "ctx" : "other"; }
  const GameContext* m_Context;
};

class LobbyStepsTest : public ::testing::Test {
protected:
  void SetUp() override { QztLogger::M::Init(); }

  UPlayersTesting::Match match{{{"ada"}, {"bo"}}, "ada"};
};

TEST_F(LobbyStepsTest, EveryViewStepIsFinishedAtOnceAndCallsItsViewOnlyInItsEnd) {
  GameContext* ctx = &match.context;
  const Vesko::Data::PlayerData ada("ada", Vesko::Data::EPlayerType::Human, "Ada", "ada", std::nullopt, std::nullopt);
  struct Case {
    // Takes a pointer so that one row can build both the working step and, from nullptr, the step
    // without a view.
    std::function<std::shared_ptr<Vesko::Feedback::IFeedback>(RecordingLobbyView*)> make;
    Strings calls;
  };
  // The generic lambdas receive a RecordingLobbyView pointer, which converts to whichever of its
  // three base views the step's constructor takes. The rows with two calls fix their order: the
  // player's data is set before the lobby is refreshed.
  const std::vector<Case> cases = {
      {[&](auto* v) { return std::make_shared<FeedbackSetLobbyPlayerData>(v, ada, 2); },
       {"SetLobbyPlayerData Ada 2", "RefreshLobby"}},
      {[&](auto* v) { return std::make_shared<FeedbackUpdateLobbyPlayerData>(v, ada, 0); },
       {"SetLobbyPlayerData Ada 0", "RefreshLobby"}},
      {[&](auto* v) { return std::make_shared<FeedbackSetLobbyPlayerReady>(ctx, v, "ada", 0, true); },
       {"RefreshLobby"}},
      {[&](auto* v) { return std::make_shared<FeedbackUpdateLobbyData>(ctx, v); }, {"RefreshLobby"}},
      {[&](auto* v) { return std::make_shared<FeedbackUpdateLobbyGameDifficulty>(ctx, v); },
       {"UpdateGameDifficulty ctx"}},
      {[&](auto* v) { return std::make_shared<FeedbackUpdateLobbyPlayerViriSheetAssistantMode>(ctx, v, "bo"); },
       {"UpdateLobbyPlayerViriSheetAssistantMode ctx bo"}},
      {[&](auto* v) { return std::make_shared<FeedbackQuickLoadLobby>(ctx, v); }, {"Reload ctx"}},
      {[&](auto* v) { return std::make_shared<FeedbackShowLobbyCountdown>(ctx, v, true, 12.5); },
       {"END_ShowLobbyCountdown 1 clock 12.500000"}},
      {[&](auto* v) { return std::make_shared<FeedbackOnLobbyChangedReadyState>(v, true); },
       {"OnLobbyChangedReadyState 1"}},
      {[&](auto* v) { return std::make_shared<FeedbackGameModeChanged>(v, EGameMode::ViriCards); },
       {"UpdateGameModeLabel 2"}},
      {[&](auto* v) { return std::make_shared<FeedbackThemeChanged>(v, "Harrowmere"); },
       {"UpdateThemeLabel Harrowmere"}},
      {[&](auto* v) { return std::make_shared<FeedbackReloadLobbySlots>(v, ctx); }, {"ReloadSlotsState ctx"}},
      {[&](auto* v) { return std::make_shared<FeedbackUpdateCustomization>(v); }, {"RefreshPlayerCustomization"}},
      {[&](auto* v) { return std::make_shared<FeedbackLobbyCodeChanged>(v, "ROOM42"); }, {"UpdateRoomCode ROOM42"}},
      {[&](auto* v) { return std::make_shared<FeedbackLobbyStepChanged>(v, EGameSetupStep::Lobby); },
       {"GameSetupStepChanged 8"}},
      {[&](auto* v) { return std::make_shared<FeedbackPlatformUsernameChanged>(v, true); },
       {"SetJoinAsPrimaryButtonState 1"}},
      {[&](auto* v) { return std::make_shared<FeedbackLocalPlayUsernameChosen>(v, "Bo"); },
       {"UpdateDisplayedPlayerName Bo"}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // A fresh view for each row keeps the calls of one step out of the next. It is declared before
    // the step, so it also outlives it.
    RecordingLobbyView view(ctx);
    auto step = cases[i].make(&view);
    // The rows carry no name, so a failure is labelled with the step's type.
    SCOPED_TRACE(Vesko::Feedback::FeedbackTypeName(*step));
    step->OnStart();
    EXPECT_TRUE(step->IsFinished());
    step->OnUpdate();
    // Tested after both the start and an update, so a call made too early in either of them is
    // caught.
    EXPECT_TRUE(view.calls.empty()) << "nothing before the end";
    step->OnEnd();
    EXPECT_EQ(view.calls, cases[i].calls);

    // Without a view (or a context where it is passed on) the step logs and does nothing.
    Testing::LogCapture log;
    // The null still has the type RecordingLobbyView*, which the generic lambda needs to pick the
    // constructor.
    auto orphan = cases[i].make(nullptr);
    orphan->OnStart();
    orphan->OnEnd();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "has no view to update"));
  }
  RecordingLobbyView view(ctx);
  Testing::LogCapture log;
  // The other half of the check: here the view exists and the context is missing. The step must
  // stop before it calls Reload, which takes the context by reference and so cannot be handed a
  // null one.
  FeedbackQuickLoadLobby noContext(nullptr, &view);
  noContext.OnEnd();
  EXPECT_TRUE(view.calls.empty());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "FeedbackQuickLoadLobby has no match context"));
}

// [SECTION] The steps that act on the menus

class FakeLobbyMenu : public Vesko::UI::Lobby::LobbyMenu {
public:
  // No view is needed here, because the steps under test ask which menu is active and do not touch
  // what the lobby shows.
  Vesko::UI::Lobby::LobbyView* GetLobbyView() override { return nullptr; }
};

class LobbyMenuStepsTest : public LobbyStepsTest {
protected:
  // Runs before SetUp. The menus have to be registered by name before Open can create them.
  LobbyMenuStepsTest() {
    menus.Register<FakeLobbyMenu>();
    // A plain Menu under this name, which is why Shown prints it as Menu.
    menus.Register("MainMenu", [] { return std::make_shared<Menu>(); });
    menus.AddContent(GenericPopup::kMenuName);
    match.gameData->ACTION_SetGameType(Vesko::Data::EGameType::LocalPlay);
    // The popup's text is expected to carry this spectatorName, so the room needs a member that
    // has one.
    match.room->Add("screen", 1, "Spectator")->CustomProperties["spectatorName"] = std::string("Living room");
  }
  // Over parent as an overlay, when one is given.
  std::shared_ptr<Menu> Open(const std::string& name, const std::shared_ptr<Menu>& parent = nullptr) {
    auto menu = MenuFactory::CreateInstanceByName(name, "frontend");
    if (parent)
      menus.manager.Show(menu, MenuOptions::Overlay(parent));
    else
      menus.manager.Show(menu);
    // Waits until the menu is fully shown, so the next call starts from a stack at rest. EXPECT is
    // used because ASSERT cannot return from a function with a result.
    EXPECT_TRUE(menus.Settle());
    return menu;
  }
  // Lists the stack from the bottom up, with overlays in brackets after their parent: a lobby
  // above the main menu and covered by another menu reads Menu Lobby[Menu]. The fake is printed as
  // Lobby whatever its own type name is.
  std::string Shown() const {
    return menus.Shown([](const Menu& m) {
      return std::string(dynamic_cast<const FakeLobbyMenu*>(&m) ? "Lobby" : Vesko::UI::MenuSystem::MenuTypeName(&m));
    });
  }

  MenuTesting::MenuTestSystem menus;
};

TEST_F(LobbyMenuStepsTest, CloseLobbyClosesOnlyAnActiveLobbyWithTheStackCleared) {
  Open("MainMenu");
  auto lobby = Open(FakeLobbyMenu::kMenuName);
  // The overlay becomes the active menu while the lobby stays in the stack under it. That tells
  // apart a lobby that is merely present from one that is active.
  auto over = Open("MainMenu", lobby);
  ASSERT_EQ(Shown(), "Menu Lobby[Menu]");
  FeedbackCloseLobby whileCovered(&match.context);
  whileCovered.OnStart();
  EXPECT_TRUE(whileCovered.IsFinished());
  whileCovered.OnEnd();
  // Closing may take some frames. Without settling, the next line could pass just because a wrong
  // close had not finished yet.
  EXPECT_TRUE(menus.Settle());
  EXPECT_EQ(Shown(), "Menu Lobby[Menu]") << "another menu is active: nothing closes";

  // With false the overlay alone goes and the stack below it stays, which makes the lobby active
  // again.
  menus.manager.CloseMenu(over, false);
  EXPECT_TRUE(menus.Settle());
  FeedbackCloseLobby close(&match.context);
  close.OnStart();
  EXPECT_EQ(Shown(), "Menu Lobby") << "nothing in the start";
  close.OnEnd();
  EXPECT_TRUE(menus.Settle());
  // The main menu under the lobby is gone as well, unlike after the CloseMenu call above, which
  // left the rest in place.
  EXPECT_EQ(Shown(), "") << "the lobby closed and the stack below it cleared";
}

TEST_F(LobbyMenuStepsTest, TheUnselectedPopupShowsOnlyOverAnActiveLobbyAndItsButtonClosesIt) {
  Open("MainMenu");
  // The main menu alone is open, so this step has to find that the active menu is not a lobby and
  // do nothing.
  FeedbackShowLocalPlayPlayerUnselectedAutomaticallyPopup notInLobby(&match.context);
  notInLobby.OnStart();
  notInLobby.OnEnd();
  EXPECT_TRUE(menus.Settle());
  EXPECT_EQ(Shown(), "Menu") << "no lobby active: no popup";

  Open(FakeLobbyMenu::kMenuName);
  FeedbackShowLocalPlayPlayerUnselectedAutomaticallyPopup step(&match.context);
  step.OnStart();
  EXPECT_TRUE(step.IsFinished());
  EXPECT_EQ(Shown(), "Menu Lobby") << "nothing in the start";
  step.OnEnd();
  EXPECT_TRUE(menus.Settle());
  // An ASSERT, because everything below works on the popup and has no meaning without it. The
  // brackets show that it was opened as an overlay of the lobby.
  ASSERT_EQ(Shown(), "Menu Lobby[GenericPopup]");
  auto popup = std::dynamic_pointer_cast<GenericPopup>(menus.manager.GetActiveMenu());
  ASSERT_NE(popup, nullptr);
  // The expected text goes through the same localisation call with the same key, so the test does
  // not depend on the wording of a translation.
  EXPECT_EQ(popup->ContentText(),
            Vesko::U::GetLocalizationWithParams("Popups/PopUp/Error/MultipleHosts", {"Living room"}));
  EXPECT_EQ(popup->TitleText(), Vesko::U::GetLocalization("Popups/Popup/HeaderError"));
  // Exactly one button, and an ASSERT because the click below indexes it.
  ASSERT_EQ(popup->AvailableButtons().size(), 1u);
  MenuTesting::MenuTestSystem::Frames(3);
  popup->AvailableButtons()[0]->InvokeClick();
  EXPECT_TRUE(menus.Settle());
  // The button takes away the popup alone. The lobby and the main menu survive, so the players
  // stay where they were.
  EXPECT_EQ(Shown(), "Menu Lobby") << "closed without clearing the stack";
}

TEST_F(LobbyStepsTest, TheCutsceneMarkReachesTheApplicationsGameController) {
  Vesko::AppController app;
  app.m_GameController = std::make_shared<Vesko::GameController>(app);
  // The step takes no arguments and finds the game controller through this global instance, so the
  // controller must be in place before the step ends.
  Vesko::AppController::SetInstance(&app);
  FeedbackMarkCutscenePassed mark;
  mark.OnStart();
  EXPECT_FALSE(app.m_GameController->CutscenePassed()) << "nothing in the start";
  mark.OnEnd();
  EXPECT_TRUE(app.m_GameController->CutscenePassed());
  // app is a local, so the global pointer must be cleared before the test returns. Clearing it
  // also sets up the last case, in which there is no controller to reach.
  Vesko::AppController::SetInstance(nullptr);

  Testing::LogCapture log;
  FeedbackMarkCutscenePassed withoutController;
  withoutController.OnEnd();
  // Expected as a warning, where the view steps above log an error for a missing view.
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "No game controller to mark the cutscene passed in"));
}

}  // namespace
