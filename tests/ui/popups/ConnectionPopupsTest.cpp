// The connection popups: the back button and back key of the connection
// error raising its event (and nothing without a listener), the reconnecting
// and reconnect-controller buttons, buttons that take clicks only while the
// popup has focus; the local-play popup's message by application and host
// platform, its quit option at once or after the waiting time, and the two
// tasks its quit button queues; and the popup after a wrong accusation,
// whose leave button goes to the main menu on a phone and to the case-file
// progress on the main application.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../menus/MenuTestSupport.h"
#include "PopupTestSupport.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "game/host/IMatchShell.h"
#include "game/host/MatchServices.h"
#include "game/host/OfflineMatchNetwork.h"
#include "game/logic/GameContext.h"
#include "game/utils/ULocalization.h"
#include "support/TestSupport.h"
#include "ui/controls/VeskoButton.h"
#include "ui/popups/ConnectionErrorPopup.h"
#include "ui/popups/LocalPlayConnectionIssuesPopup.h"
#include "ui/popups/PostWrongAccusationPopup.h"
#include "ui/popups/ReconnectControllerPopup.h"
#include "ui/popups/ReconnectingPopup.h"
#include "ui/menus/settings/SettingsMenu.h"

namespace {

using MenuTesting::MenuTestSystem;
using PopupTesting::FakePopupTasks;
using namespace Vesko;
using namespace Vesko::UI::MenuSystem;
using Strings = std::vector<std::string>;

// Each test gets a new fixture, so the popups' names are registered again before it. The fake
// tasks record what a popup asks for as strings, which lets a test check both which tasks were
// queued and in what order.
class ConnectionPopupsTest : public ::testing::Test {
protected:
  ConnectionPopupsTest() {
    for (const char* name :
         {ConnectionErrorPopup::kMenuName, ReconnectingPopup::kMenuName, ReconnectControllerPopup::kMenuName,
          LocalPlayConnectionIssuesPopup::kMenuName, PostWrongAccusationPopup::kMenuName})
      menus.AddContent(name);
  }
  void ShowAndFocus(const std::shared_ptr<Menu>& popup) { PopupTesting::ShowAndFocus(menus, popup); }

  // Declared before the tasks, so it is built first and destroyed last.
  MenuTestSystem menus;
  FakePopupTasks tasks;
};

TEST_F(ConnectionPopupsTest, TheConnectionErrorsBackButtonAndBackKeyRaiseItsEventAndItStaysOpen) {
  auto popup = MenuFactory::CreateInstance<ConnectionErrorPopup>("ingame");
  ASSERT_NE(popup, nullptr);
  popup->SetText("The game could not be joined.");
  ASSERT_NE(popup->BackButton(), nullptr);
  EXPECT_EQ(popup->BackButton()->GetText(), U::GetLocalization("Buttons/Button/Back"));
  int raised = 0;
  popup->OnBackButtonPressed.Add([&] { ++raised; });
  menus.manager.Show(popup, MenuOptions::Overlay());
  // No frame has run since Show, so the popup does not have focus yet and this click must be
  // swallowed.
  popup->BackButton()->InvokeClick();
  EXPECT_EQ(raised, 0) << "not interactable before focus";
  MenuTestSystem::Frames(3);
  popup->BackButton()->InvokeClick();
  popup->OnBackPressed();
  // One from the click after focus and one from the back key; the early click added nothing.
  EXPECT_EQ(raised, 2);
  EXPECT_TRUE(popup->IsOpen());
  menus.manager.Show(MenuFactory::CreateInstance<ReconnectingPopup>("ingame"), MenuOptions::Overlay());
  // No frame runs between Show and this check, so the button has to stop taking clicks as soon as
  // the other popup is shown, not when a transition ends.
  EXPECT_FALSE(popup->BackButton()->IsInteractable()) << "focus lost";
}

TEST_F(ConnectionPopupsTest, WithoutAListenerTheConnectionErrorsBackDoesNothing) {
  auto popup = MenuFactory::CreateInstance<ConnectionErrorPopup>("ingame");
  // Focus comes first so that the click really reaches the button. Without it the test would pass
  // merely because the button is not interactable.
  ShowAndFocus(popup);
  popup->BackButton()->InvokeClick();
  popup->OnBackPressed();
  EXPECT_TRUE(popup->IsOpen());
  EXPECT_TRUE(tasks.queued.empty());
}

TEST_F(ConnectionPopupsTest, TheReconnectingAndControllerButtonsRaiseTheirEventsAndTheBackKeyDoesNothing) {
  auto reconnecting = MenuFactory::CreateInstance<ReconnectingPopup>("ingame");
  ASSERT_NE(reconnecting, nullptr);
  EXPECT_EQ(reconnecting->Text(), U::GetLocalization("Popups/Popup/Reconnect"));
  int mainMenu = 0;
  reconnecting->OnMainMenuPressed.Add([&] { ++mainMenu; });
  ShowAndFocus(reconnecting);
  // The back key is tried before the button, while the count is still 0, so an event raised by the
  // key could not be mistaken for the click's.
  reconnecting->OnBackPressed();
  EXPECT_EQ(mainMenu, 0);
  reconnecting->MainMenuButton()->InvokeClick();
  EXPECT_EQ(mainMenu, 1);
  EXPECT_TRUE(reconnecting->IsOpen());

  auto controller = MenuFactory::CreateInstance<ReconnectControllerPopup>("ingame");
  ASSERT_NE(controller, nullptr);
  int dismissed = 0;
  controller->OnReconnectControllerDismissed.Add([&] { ++dismissed; });
  // The reconnecting popup is still open underneath; its button stops taking clicks because focus
  // moves to this one.
  ShowAndFocus(controller);
  EXPECT_FALSE(reconnecting->MainMenuButton()->IsInteractable());
  controller->DismissButton()->InvokeClick();
  EXPECT_EQ(dismissed, 1);
}

// A room whose properties a test sets (none: not in a room).
class RoomWithProperties final : public Qzt::Network::MockMultiplayerController {
public:
  // Returned by value from the field at each call, so a test can change the properties between two
  // calls and the next reader sees the change.
  std::optional<Qzt::Network::PropertyMap> GetRoomProperties() const override { return properties; }
  // Starts as an empty map, meaning in a room that has no properties. That is a different case
  // from an empty optional.
  std::optional<Qzt::Network::PropertyMap> properties = Qzt::Network::PropertyMap{};
};

class RoomNetwork final : public Host::OfflineMatchNetwork {
public:
  // The pointer's constness does not reach the room, so a const method can hand out a mutable
  // reference. The pointer is dereferenced here and must not be null.
  Qzt::Network::IMultiplayerController& Controller() const override { return *room; }
  std::shared_ptr<RoomWithProperties> room = std::make_shared<RoomWithProperties>();
};

class Shell final : public Host::IMatchShell {
public:
  Host::EAppType AppType() const override { return appType; }
  void SetSceneLoading(bool) override {}
  bool ReloadReceivedGame(Logic::GameContext&, std::shared_ptr<Data::GameData>) override { return false; }
  bool LeaveMatchToCaseFileProgress(Logic::GameContext&) override { return false; }
  // Tests that do not set it run as the main application; those about a phone set CompanionApp
  // before they make the popup.
  Host::EAppType appType = Host::EAppType::MainBinary;
};

// Gives the context a shell and a network that the test controls, so a popup's view of the
// application type and the room can be changed by setting a field.
class LocalPlayPopupTest : public ConnectionPopupsTest {
protected:
  LocalPlayPopupTest() {
    Host::MatchServices services = Host::HeadlessServices();
    // Set before the services are handed to the context, so the context does not receive them
    // without the fake shell. The pointer is to a member, so it outlives this constructor's local
    // services.
    services.Shell = &shell;
    context.SetServices(services);
    context.SetMultiplayer(&network);
  }
  // Uses EXPECT because ASSERT returns without a value, which a function with a result cannot do.
  // A failed creation is therefore recorded as a failure and null is returned.
  std::shared_ptr<LocalPlayConnectionIssuesPopup> Make(bool intentionalLeave) {
    auto popup = MenuFactory::CreateInstance<LocalPlayConnectionIssuesPopup>("ingame");
    EXPECT_NE(popup, nullptr);
    if (popup) popup->Init(context, intentionalLeave);
    return popup;
  }

  // The shell and the network are declared before the context, which is given their addresses, so
  // they are destroyed after it.
  Shell shell;
  RoomNetwork network;
  Logic::GameContext context;
};

TEST_F(LocalPlayPopupTest, AfterAnIntentionalLeaveQuitIsOfferedAtOnceAndQueuesTheCloseThenTheMainMenu) {
  auto popup = Make(true);
  EXPECT_TRUE(popup->QuitOffered());
  EXPECT_FALSE(popup->LoadingShown());
  EXPECT_FALSE(popup->TimerRunning());
  EXPECT_EQ(popup->Message(), U::GetLocalization("Popups/Popup/Reconnect"));
  ShowAndFocus(popup);
  // A second overlay takes the focus away, so the click below tests the quit button on an
  // unfocused popup, where the connection error's back button would refuse it.
  menus.manager.Show(MenuFactory::CreateInstance<ReconnectingPopup>("ingame"), MenuOptions::Overlay());
  ASSERT_FALSE(popup->IsFocused());
  popup->QuitButton()->InvokeClick();
  EXPECT_EQ(tasks.queued, (Strings{"close LocalPlayConnectionIssuesPopup", "main menu"}))
      << "the quit button stays interactable without focus";
  // Two tasks are queued but one context is recorded: it comes with the main menu task, and the
  // close adds none.
  EXPECT_EQ(tasks.contexts, std::vector<Logic::GameContext*>{&context});
}

TEST_F(LocalPlayPopupTest, AfterAnUnintentionalLeaveQuitWaitsTheWaitingTimeOfFrameTimeWithTheLoadingShown) {
  // The second wait shows that the countdown follows the time that was set and not just the
  // default.
  for (float wait : {LocalPlayConnectionIssuesPopup::kDefaultTimeToWait, 2.0f}) {
    SCOPED_TRACE(wait);
    // Made by hand because Make calls Init at once, which would leave no chance to set the waiting
    // time before it.
    auto popup = MenuFactory::CreateInstance<LocalPlayConnectionIssuesPopup>("ingame");
    popup->SetTimeToWait(wait);
    popup->Init(context, false);
    ShowAndFocus(popup);
    EXPECT_FALSE(popup->QuitOffered());
    EXPECT_TRUE(popup->LoadingShown());
    EXPECT_TRUE(popup->TimerRunning());
    // Frames of a quarter second, while more than one is left.
    int steps = 0;
    // Stops with at most one frame's time left, so the check inside cannot run on the frame that
    // ends the wait. The step limit keeps a timer that stands still from hanging the test.
    while (popup->TimeLeft() > 0.25f && steps < 1000) {
      Engine::FrameLoop::Step(0.25f);
      ++steps;
      ASSERT_FALSE(popup->QuitOffered()) << popup->TimeLeft();
    }
    // With all of a 2.0 wait left at the start, seven steps leave 0.25 and end the loop: 7 * 0.25
    // = 1.75, within 0.3 of 2.0. The tolerance also has to cover time used up while the popup was
    // getting focus.
    EXPECT_NEAR(static_cast<float>(steps) * 0.25f, wait, 0.3f) << "the frames' time counts down";
    // At most 0.25 is left, so the first frame uses it up and the second is margin.
    Engine::FrameLoop::Step(0.25f);
    Engine::FrameLoop::Step(0.25f);
    EXPECT_TRUE(popup->QuitOffered());
    EXPECT_FALSE(popup->LoadingShown());
    EXPECT_FALSE(popup->TimerRunning());
    // An exact comparison: the frame that passes the end must not leave a negative rest.
    EXPECT_EQ(popup->TimeLeft(), 0.0f) << "the timer stops at 0";
    Engine::FrameLoop::Step(0.25f);
    EXPECT_EQ(popup->TimeLeft(), 0.0f);
    // The popup is closed and its transition given three frames, so the next wait does not start
    // with this popup still on screen.
    menus.manager.CloseMenu(popup, false);
    MenuTestSystem::Frames(3);
  }
}

struct FakeSettingsMenu : SettingsMenu {
  void SetupFrontEndMenu() override {}
  void SetupInGameMenu(Logic::GameContext* gameContext) override { context = gameContext; }
  // Only the in-game form is opened here.
  void SetupFrontEndMenu() override { ADD_FAILURE() << "the front-end form was asked for"; }
  Logic::GameContext* context = nullptr;
};

TEST_F(LocalPlayPopupTest, TheSettingsButtonOpensOneInGameSettingsMenuOverThePopup) {
  auto popup = Make(false);
  ShowAndFocus(popup);
  ASSERT_NE(popup->SettingsButton(), nullptr);
  EXPECT_TRUE(popup->SettingsButton()->sceneObject()->activeInHierarchy());
  EXPECT_TRUE(popup->SettingsButton()->IsInteractable());
  {
    // No settings menu is registered yet, so the click has to log an error and leave the popup as
    // it was. The capture ends with this block.
    Testing::LogCapture log;
    popup->SettingsButton()->InvokeClick();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No settings menu to open")) << "none in this build";
    ASSERT_TRUE(menus.Settle());
    EXPECT_EQ(menus.Shown(), "| LocalPlayConnectionIssuesPopup");
  }
  int made = 0;
  menus.Register(SettingsMenu::kMenuName, [&made] {
    ++made;
    return std::make_shared<FakeSettingsMenu>();
  });
  popup->SettingsButton()->InvokeClick();
  // Pressed again with no frame in between, while the first settings menu is still on its way; the
  // factory must not be called a second time.
  popup->SettingsButton()->InvokeClick();
  ASSERT_TRUE(menus.Settle());
  EXPECT_EQ(made, 1) << "one at a time";
  EXPECT_EQ(menus.Shown(), "| LocalPlayConnectionIssuesPopup FakeSettingsMenu");
  auto settings = std::dynamic_pointer_cast<FakeSettingsMenu>(menus.manager.GetActiveMenu());
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->context, &context);
  menus.manager.CloseMenu(settings, false);
  ASSERT_TRUE(menus.Settle());
  // The test's own reference would keep the closed menu alive, and the next click is about what
  // happens once it is gone.
  settings.reset();
  popup->SettingsButton()->InvokeClick();
  // No frame has run since the click, so the factory is called within the click itself.
  EXPECT_EQ(made, 2) << "another once the first is gone";
}

TEST_F(LocalPlayPopupTest, OnAPhoneTheHostIsNamedByTheRoomsPlatformType) {
  shell.appType = Host::EAppType::CompanionApp;
  using Qzt::Network::PropertyValue;
  struct Case {
    // Empty means that the property is left out of the room's map.
    std::optional<PropertyValue> type;
    const char* host;
  };
  // The value 2 gives PC in either integer width, and so does the name "Steam". Other numbers, an
  // unknown name, a value of the wrong type and a missing property all fall back to Console.
  for (const Case& c : {Case{PropertyValue(std::int32_t{2}), "PC"}, Case{PropertyValue(std::string("Steam")), "PC"},
                        Case{PropertyValue(std::int64_t{2}), "PC"}, Case{PropertyValue(std::int32_t{3}), "Console"},
                        Case{PropertyValue(std::int32_t{1}), "Console"},
                        Case{PropertyValue(std::string("Toaster")), "Console"}, Case{PropertyValue(true), "Console"},
                        Case{PropertyValue(std::int32_t{99}), "Console"}, Case{std::nullopt, "Console"}}) {
    SCOPED_TRACE(c.host);
    // A new map for each case, so the last one, which sets no property, does not see the 99 of the
    // case before it. It also makes the dereference on the next line valid.
    network.room->properties = Qzt::Network::PropertyMap{};
    if (c.type) (*network.room->properties)[LocalPlayConnectionIssuesPopup::kPlatformTypeProperty] = *c.type;
    EXPECT_EQ(LocalPlayConnectionIssuesPopup::HostKind(context), c.host);
  }
  network.room->properties.reset();
  EXPECT_EQ(LocalPlayConnectionIssuesPopup::HostKind(context), "Console") << "outside a room";

  // The key is spelled out here and not taken from the constant, so a change of the constant's
  // text would turn the host into Console and fail the checks below.
  network.room->properties = Qzt::Network::PropertyMap{{"PlatformType", std::int32_t{2}}};
  const std::string pc = U::GetLocalization("Popups/PopUp/Companion/WaitingFor/PC");
  EXPECT_EQ(Make(false)->Message(), U::GetLocalizationWithParams("Popups/PopUp/Companion/WaitingFor/Text", {pc}));
  // The equality above would also hold if neither side had put the host's name into the text; this
  // check shows that it is there.
  EXPECT_NE(Make(false)->Message().find(pc), std::string::npos) << Make(false)->Message();
  EXPECT_EQ(Make(true)->Message(), U::GetLocalizationWithParams("Popups/PopUp/Companion/PlatformDisconnect", {pc}));
}

using WrongAccusationPopupTest = LocalPlayPopupTest;

TEST_F(WrongAccusationPopupTest, LeavingClosesThePopupThenGoesToTheMainMenuOnAPhoneElseToCaseFileProgress) {
  struct Case {
    Host::EAppType app;
    const char* task;
  };
  for (const Case& c :
       {Case{Host::EAppType::CompanionApp, "main menu"}, Case{Host::EAppType::MainBinary, "case-file progress"}}) {
    SCOPED_TRACE(c.task);
    shell.appType = c.app;
    // Both passes share one fake, so it is emptied to make the comparisons below see this pass
    // alone.
    tasks.queued.clear();
    tasks.contexts.clear();
    auto popup = MenuFactory::CreateInstance<PostWrongAccusationPopup>("ingame");
    ASSERT_NE(popup, nullptr);
    popup->Setup(context);
    menus.manager.Show(popup, MenuOptions::Overlay());
    popup->LeaveButton()->InvokeClick();
    EXPECT_TRUE(tasks.queued.empty()) << "not interactable before focus";
    ASSERT_TRUE(menus.Settle());
    popup->LeaveButton()->InvokeClick();
    // Closed within the click, with no frame run. The close is not a queued task here, unlike the
    // local-play popup's quit, so one task is expected below.
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(tasks.queued, Strings{c.task});
    EXPECT_EQ(tasks.contexts, std::vector<Logic::GameContext*>{&context});
    // Lets the close play out before the next pass shows its own popup.
    ASSERT_TRUE(menus.Settle());
  }
}

TEST_F(WrongAccusationPopupTest, SpectatingOnlyClosesThePopupAndALeaveWithoutAMatchIsLogged) {
  auto popup = MenuFactory::CreateInstance<PostWrongAccusationPopup>("ingame");
  popup->Setup(context);
  ShowAndFocus(popup);
  popup->SpectateButton()->InvokeClick();
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_TRUE(tasks.queued.empty());
  ASSERT_TRUE(menus.Settle());

  // Setup is left out on purpose, so this popup has no context to leave with: the click still
  // closes it, but queues nothing and logs one error.
  auto orphan = MenuFactory::CreateInstance<PostWrongAccusationPopup>("ingame");
  ShowAndFocus(orphan);
  // Started after the popup has focus, so the count covers the click and not the showing.
  Testing::LogCapture log;
  orphan->LeaveButton()->InvokeClick();
  EXPECT_FALSE(orphan->IsOpen());
  EXPECT_TRUE(tasks.queued.empty());
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
}

}  // namespace
