// The application's task flows as the runner plays them, against an
// application, front end, menu system, platform and resource system that
// note every call they get.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/AppController.h"
#include "app/FrontendController.h"
#include "app/GameController.h"
#include "app/tasks/AppTaskController.h"
#include "app/tasks/AppTaskQueue.h"
#include "app/tasks/BootTasks.h"
#include "app/tasks/CleanCurrentGameAndGoToCaseFileProgressTask.h"
#include "app/tasks/CleanCurrentGameAndGoToMainMenuTask.h"
#include "app/tasks/CleanCurrentGameForJoinGameTask.h"
#include "app/tasks/CleanCurrentGameTask.h"
#include "app/tasks/CloseMenuTask.h"
#include "app/tasks/InviteFriendTask.h"
#include "app/tasks/JoinGameTask.h"
#include "app/tasks/MultiplayerConnectionHelper.h"
#include "app/tasks/LoadGameTask.h"
#include "app/tasks/SaveGameTask.h"
#include "app/tasks/SetFrontendBackgroundStateTask.h"
#include "app/AppTestSupport.h"
#include "core/resources/CollectionMockResourceLoadHandler.h"
#include "core/resources/ResourceSystem.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "ui/menus/GDPRFlow.h"
#include "engine/core/Prefs.h"
#include "engine/runtime/Time.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/LoadGameOptions.h"
#include "game/state/LocalGameData.h"
#include "game/host/room/IMultiplayerController.h"
#include "net/VeskoMultiplayer.h"
#include "support/TestSupport.h"
#include "ui/menus/BootScreenMenu.h"
#include "ui/menus/CaseFileProgressMenu.h"
#include "ui/menus/GenericPopup.h"
#include "ui/popups/ConnectionErrorPopup.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/ui/core/Canvas.h"
#include "tests/ui/menus/MenuTestSupport.h"

namespace {

using namespace Vesko;
using UI::MenuSystem::Menu;
using UI::MenuSystem::MenuFactory;
using UI::MenuSystem::MenuManager;
using Calls = std::vector<std::string>;

// Spells a flag as a word so that a call's argument becomes part of its entry, as in "EndGame
// true"; the expected lists then check the argument together with the call.
std::string OnOff(bool value) { return value ? "true" : "false"; }

// Stands in for the application controller. It does no loading or ending itself, it appends an
// entry to a list it holds by reference, so that list has to outlive it.
class RecordingApp : public AppController {
public:
  explicit RecordingApp(Calls& calls) : m_Calls(calls) {}
  void LoadGame(std::shared_ptr<Data::GameData> gameData, std::shared_ptr<LocalGameData> localGameData,
                std::shared_ptr<Data::LoadGameOptions> options) override {
    // Keeps plain addresses for an identity check, in the order game data, local data, options.
    // They are compared and never dereferenced, so nothing here keeps the three objects alive.
    loaded = {gameData.get(), localGameData.get(), options.get()};
    m_Calls.push_back("LoadGame");
  }
  void EndGame(bool isReconnect) override { m_Calls.push_back("EndGame " + OnOff(isReconnect)); }
  std::vector<const void*> loaded;

private:
  Calls& m_Calls;
};

// Writes to the same list as the application and the menus. That shared list is what lets a test
// check the order of calls across different objects, not just within one.
class RecordingFrontend : public FrontendController {
public:
  explicit RecordingFrontend(Calls& calls) : m_Calls(calls) {}
  void SetBackgroundCanvasState(bool enabled) override { m_Calls.push_back("Background " + OnOff(enabled)); }
  void ShowMainThemeBackground(const std::string& themeId) override { m_Calls.push_back("Theme " + themeId); }
  void SetLoadingScreenViewState(bool active) override { m_Calls.push_back("LoadingScreen " + OnOff(active)); }
  void ChangeBackgroundCameraForCompanionApp(bool ingame) override {
    m_Calls.push_back("CompanionCamera " + OnOff(ingame));
  }

private:
  Calls& m_Calls;
};

// Screens and the common popup that note the requests they get among the
// other calls: "Show <name>" when shown (loaded); a popup's close request
// takes its focus at once: "Close GenericPopup".
struct NamedMenu : Menu {
  NamedMenu(Calls& calls, std::string n) : m_Calls(calls), name(std::move(n)) {}
  // The base class loads first and the entry follows, so "Show" stands in the list only once the
  // base part of loading has returned.
  void OnLoad() override {
    Menu::OnLoad();
    m_Calls.push_back("Show " + name);
  }
  Calls& m_Calls;
  std::string name;
};
struct NamedCaseFileProgressMenu : UI::MenuSystem::CaseFileProgressMenu {
  explicit NamedCaseFileProgressMenu(Calls& calls) : m_Calls(calls) {}
  void OnLoad() override {
    CaseFileProgressMenu::OnLoad();
    m_Calls.push_back("Show CaseFileProgressMenu");
  }
  Calls& m_Calls;
};
struct RecordingPopup : UI::MenuSystem::GenericPopup {
  explicit RecordingPopup(Calls& calls) : m_Calls(calls) {}
  void OnLoad() override {
    GenericPopup::OnLoad();
    m_Calls.push_back("Show GenericPopup");
  }
  // The entry is tied to the loss of focus, not to the close itself. A menu shown on top of the
  // popup that took its focus through this method would be noted as "Close GenericPopup" too.
  void OnFocusLost() override {
    GenericPopup::OnFocusLost();
    m_Calls.push_back("Close GenericPopup");
  }
  Calls& m_Calls;
};

struct RecordingConnectionErrorPopup : UI::MenuSystem::ConnectionErrorPopup {
  explicit RecordingConnectionErrorPopup(Calls& calls) : m_Calls(calls) {}
  void OnLoad() override {
    ConnectionErrorPopup::OnLoad();
    m_Calls.push_back("Show ConnectionErrorPopup");
  }
  Calls& m_Calls;
};

// Whether the fixture's menus have the case-file progress screen.
bool s_CaseFileProgress = true;

// The real menu system over test content, with the unloads noted among the calls.
class RecordingMenus {
public:
  // Without the case-file progress screen, as the menus are until the
  // front end registers one.
  explicit RecordingMenus(Calls& calls, bool caseFileProgress = true) : m_Calls(calls) {
    // The capture refers to the caller's vector, not to the constructor's parameter, so it stays
    // valid after the constructor returns, for as long as that vector lives.
    system.content->onUnloadAllWithTag = [&calls](const std::string& tag) { calls.push_back("Unload " + tag); };
    // The factory copies the pointer `name` because the loop variable is gone by the time a menu
    // is made. What it points to is a string literal, which lives as long as the program.
    for (const char* name : {"MainMenu", "Popup"})
      system.Register(name, [&calls, name] { return std::make_shared<NamedMenu>(calls, name); });
    // Without the screen its name is simply not registered, and the task under test has to cope
    // with that. The flag is read here once, so changing it later does not affect menus already
    // set up.
    if (caseFileProgress)
      system.Register(UI::MenuSystem::CaseFileProgressMenu::kMenuName,
                      [&calls] { return std::make_shared<NamedCaseFileProgressMenu>(calls); });
    // This factory and the next one capture `this` to remember what they made, so an object of
    // this class must stay at its address: a copy or a move would leave the factories writing to
    // the old one.
    system.Register(UI::MenuSystem::ConnectionErrorPopup::kMenuName, [this]() -> std::shared_ptr<Menu> {
      return lastError = std::make_shared<RecordingConnectionErrorPopup>(m_Calls);
    });
    system.Register(UI::MenuSystem::GenericPopup::kMenuName, [this]() -> std::shared_ptr<Menu> {
      // Read at each request, so a test can switch popups off between cases. The null return plays
      // a popup that could not be created.
      if (!popups) return nullptr;
      return lastPopup = std::make_shared<RecordingPopup>(m_Calls);
    });
  }
  // Makes a menu by its registered name but does not show it; a test passes the result to the
  // manager's Show itself.
  std::shared_ptr<Menu> Make(const std::string& name) { return MenuFactory::CreateInstanceByName(name, "frontend"); }

  MenuTesting::MenuTestSystem system;
  // Bound to a member of `system`, so `system` has to stay declared above it.
  MenuManager& manager = system.manager;
  bool popups = true;
  // Shares ownership of the latest popup, so a test can still press its buttons or look at it
  // after the menu system has let it go. It holds the old popup until a new one is made or a test
  // resets it.
  std::shared_ptr<UI::MenuSystem::GenericPopup> lastPopup;
  std::shared_ptr<UI::MenuSystem::ConnectionErrorPopup> lastError;

private:
  Calls& m_Calls;
};

// Ends a join at the call: the room code is noted and no room is entered, so "Join 4821" in the
// list means that the task got as far as asking for the room.
class RecordingGameController : public GameController {
public:
  RecordingGameController(AppController& app, Calls& calls) : GameController(app), m_Calls(calls) {}
  void JoinGame(const std::string& roomId) override { m_Calls.push_back("Join " + roomId); }

private:
  Calls& m_Calls;
};

class Room : public Qzt::Network::MockMultiplayerController {
public:
  // Set directly by the tests while a join is waiting. The fixture and the multiplayer facade
  // share this object, so the change is there at the next query.
  bool ready = false;
  bool IsConnectedAndReady() const override { return ready; }
};

// Keeps friend and text in one string, so a single comparison covers both arguments and the number
// of invitations sent.
class InvitingPlatform : public AppTesting::ScriptedPlatform {
public:
  void InviteFriend(const std::string& friendId, const std::string& extraText) override {
    invites.push_back(friendId + ": " + extraText);
  }
  std::vector<std::string> invites;
};

class AppTasksTest : public ::testing::Test {
protected:
  // Clears the stored preferences before the storage over them is set up, so no value from an
  // earlier test is read. The application becomes the global instance only after its front end,
  // game controller, multiplayer facade and task runner are in place, because tasks reach those
  // through it.
  void SetUp() override {
    Engine::Prefs::DeleteAll();
    Qzt::Storage::PersistentStorage::Init(std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>());
    app.m_FrontendController = &frontend;
    app.m_GameController = std::make_shared<RecordingGameController>(app, calls);
    // The facade is built with no argument object and then handed the scripted room, which puts
    // the connection state in the test's hands.
    app.m_Multiplayer = std::make_shared<VeskoMultiplayer>(nullptr);
    app.m_Multiplayer->SetController(room);
    app.m_AppTaskController = std::make_shared<AppTaskController>();
    AppController::SetInstance(&app);
    // The scene-loading flag is static and outlives a test. Left set, it would make the next
    // test's clean-up tasks wait for a scene that never finishes.
    GameController::SetSceneLoading(false);
  }
  // Takes back what SetUp made global. The instance pointer has to go before the fixture does,
  // since it points at the member `app`.
  void TearDown() override {
    GameController::SetSceneLoading(false);
    AppController::SetInstance(nullptr);
    Qzt::Platforms::Platform::ResetForTests();
    Qzt::Storage::PersistentStorage::Init(nullptr);
  }
  AppTaskController& Tasks() { return *app.m_AppTaskController; }
  // Frames until the runner is idle (at most `limit`); the frames it took.
  int RunUntilIdle(int limit = 20) {
    // Updates first and tests afterwards, so the smallest result is 1, even for a runner that was
    // idle already. A runner still busy after `limit` frames gives -1, which is why callers that
    // don't care about the exact count check for a result above 0.
    for (int frame = 1; frame <= limit; ++frame) {
      Tasks().Update();
      if (Tasks().IsFinished()) return frame;
    }
    return -1;
  }

  // Declared first because the menus, the application and the front end below keep references to
  // it; members are destroyed in reverse order, so the list outlives them.
  Calls calls;
  RecordingMenus menus{calls, s_CaseFileProgress};
  RecordingApp app{calls};
  RecordingFrontend frontend{calls};
  std::shared_ptr<Room> room = std::make_shared<Room>();
  std::shared_ptr<LocalGameData> local = std::make_shared<LocalGameData>();
  // The null in the middle is the game logic, so this context describes a match that has data but
  // is not running. It copies `local`, which therefore has to be declared above.
  Logic::GameContext context{std::make_shared<Data::GameData>(), nullptr, local};
};

// Each way out of a match waits for the board scene, ends the game, unloads
// the in-game assets, then puts the destination up; only the main-menu way
// hides the loading screen, and last.
TEST_F(AppTasksTest, LeavingAMatchWaitsForTheSceneThenCleansUpInOrder) {
  // One row for each way out. `make` builds a fresh task per row from the fixture's context, and
  // `expected` is the complete list, so an extra call fails the test as well as a missing or
  // misplaced one.
  struct Case {
    const char* name;
    std::function<std::shared_ptr<IAppTask>(Logic::GameContext&)> make;
    Calls expected;
  };
  // The rows share the first two steps, ending the game and unloading "ingame". The flag differs:
  // the received game passes true, and OnOff puts it in the entry as "EndGame true".
  const Case cases[] = {
      {"to the main menu",
       [](Logic::GameContext& c) { return std::make_shared<CleanCurrentGameAndGoToMainMenuTask>(c); },
       {"EndGame false", "Unload ingame", "Background true", "Unload splash", "Background true", "Theme Harrowmere",
        "Show MainMenu", "LoadingScreen false"}},
      {"to the case-file progress",
       [](Logic::GameContext& c) { return std::make_shared<CleanCurrentGameAndGoToCaseFileProgressTask>(c); },
       {"EndGame false", "Unload ingame", "Background true", "Theme Harrowmere", "Show CaseFileProgressMenu"}},
      {"for a received game",
       [](Logic::GameContext& c) { return std::make_shared<CleanCurrentGameTask>(c, true); },
       {"EndGame true", "Unload ingame"}},
  };
  for (const Case& c : cases) {
    calls.clear();
    // Raised before the task is queued, so the task meets a loading scene on its very first
    // update.
    GameController::SetSceneLoading(true);  // the lobby has just closed
    Tasks().Append(c.make(context));
    // Three updates show that the task keeps waiting, rather than being merely one frame late.
    for (int frame = 0; frame < 3; ++frame) Tasks().Update();
    EXPECT_TRUE(calls.empty()) << c.name << ": nothing happens while the board scene loads";
    GameController::SetSceneLoading(false);
    EXPECT_GT(RunUntilIdle(), 0) << c.name;
    // Checked after the runner is idle, so calls made late by the last task are in the list too.
    EXPECT_EQ(calls, c.expected) << c.name;
  }
}

// Until the menus have a case-file progress screen, the way out of a
// finished match ends on the main menu, not on an empty front end.
struct WithoutCaseFileProgress {
  // Base classes are constructed in order and destroyed in reverse. The flag is therefore down
  // before the fixture builds its menus and goes back up only after they are gone, so later tests
  // get the screen again.
  WithoutCaseFileProgress() { s_CaseFileProgress = false; }
  ~WithoutCaseFileProgress() { s_CaseFileProgress = true; }
};
// The switch is a base constructed before the fixture's menus.
class AppTasksWithoutCaseFileProgressTest : private WithoutCaseFileProgress, public AppTasksTest {};

TEST_F(AppTasksWithoutCaseFileProgressTest, TheWayToTheCaseFileProgressEndsOnTheMainMenu) {
  Tasks().Append(std::make_shared<CleanCurrentGameAndGoToCaseFileProgressTask>(context));
  EXPECT_GT(RunUntilIdle(), 0);
  // The first four entries are the same as on the normal way to the progress screen. Where "Show
  // CaseFileProgressMenu" would follow, four entries of the main-menu way come instead, which is
  // why background and theme appear twice. "LoadingScreen false" is not among them.
  EXPECT_EQ(calls, (Calls{"EndGame false", "Unload ingame", "Background true", "Theme Harrowmere", "Unload splash",
                          "Background true", "Theme Harrowmere", "Show MainMenu"}));
}

TEST_F(AppTasksTest, AReceivedGameIsLoadedAfterTheCleanUp) {
  auto received = std::make_shared<Data::GameData>();
  auto options = std::make_shared<Data::LoadGameOptions>();
  // Queued ahead of the load on purpose: the runner plays tasks in the order they were appended,
  // and loading before the clean-up would let "Unload ingame" hit the new game.
  Tasks().Append(std::make_shared<CleanCurrentGameTask>(context, true));
  Tasks().Append(std::make_shared<LoadGameTask>(received, local, options));
  EXPECT_GT(RunUntilIdle(), 0);
  EXPECT_EQ(calls, (Calls{"EndGame true", "Unload ingame", "LoadGame"}));
  // Compares addresses, so it shows that the very objects given to the task arrive, each in its
  // own position, and not equal copies.
  EXPECT_EQ(app.loaded, (std::vector<const void*>{received.get(), local.get(), options.get()}));
}

TEST_F(AppTasksTest, TheBackgroundSwitchResetsTheCompanionsCanvasFirst) {
  const struct {
    AppController::EAppType type;
    Calls expected;
    int sortingOrder;
  } cases[] = {
      {AppController::EAppType::MainBinary, {"Background false"}, 7},
      {AppController::EAppType::CompanionApp, {"CompanionCamera false", "Background false"}, 0},
  };
  for (const auto& c : cases) {
    calls.clear();
    app.m_AppType = c.type;
    // Set to 7 anew for each row, so the second row doesn't inherit the first one's result. The
    // main binary leaves the 7 alone; the companion application brings it down to 0.
    menus.manager.MenuManagerCanvas()->SetSortingOrder(7);
    Tasks().Append(std::make_shared<SetFrontendBackgroundStateTask>(false));
    RunUntilIdle();
    EXPECT_EQ(calls, c.expected);
    EXPECT_EQ(menus.manager.MenuManagerCanvas()->sortingOrder(), c.sortingOrder) << "the menus' canvas";
  }
}

TEST_F(AppTasksTest, CloseMenuForwardsOrLogsAMissingMenu) {
  Testing::LogCapture log;
  auto below = menus.Make("MainMenu");
  auto popup = menus.Make("Popup");
  menus.manager.Show(below);
  menus.manager.Show(popup);
  // A null target must not stop the runner: the task logs its errors and ends, and the next one
  // still gets its turn.
  Tasks().Append(std::make_shared<CloseMenuTask>(nullptr, false));
  Tasks().Append(std::make_shared<CloseMenuTask>(popup, true));
  // Two tasks, two frames: each of them ends in the update that runs it.
  EXPECT_EQ(RunUntilIdle(), 2);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Close Menu Task had a null menu target"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "CloseMenuTask"));
  // The popup was shown above the main menu, and with the task's flag set to true the menu below
  // closes along with it. Nothing remains shown.
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_FALSE(below->IsOpen()) << "the stack went with it";
  EXPECT_EQ(menus.system.Shown(), "");
}

TEST_F(AppTasksTest, TheInvitationCarriesTheRoomCode) {
  auto platform = std::make_unique<InvitingPlatform>();
  // Ownership moves to the platform holder on the next line. This plain pointer stays usable until
  // the holder is reset, which TearDown does.
  InvitingPlatform* binding = platform.get();
  Qzt::Platforms::Platform::ResetForTests(std::move(platform));
  auto invite = std::make_shared<InviteFriendTask>("friend-7", "4821");
  IAppTask* endedBy = nullptr;
  // The end event hands over its sender, so the later check can tell that the event came from this
  // task.
  invite->EndResults.Add([&](IAppTask* sender, const AppTaskEndArgs*) { endedBy = sender; });
  EXPECT_FALSE(invite->IsFinished()) << "finished only once it has sent the invitation";
  Tasks().Append(invite);
  Tasks().Update();
  // The text is "+lobby " followed by the room code, here 4821. One update is enough to send it.
  EXPECT_EQ(binding->invites, (std::vector<std::string>{"friend-7: +lobby 4821"}));
  EXPECT_EQ(endedBy, invite.get());
  EXPECT_TRUE(Tasks().IsFinished());
}

TEST_F(AppTasksTest, SavingWithoutARunningMatchIsLoggedAndTheRunnerGoesOn) {
  Testing::LogCapture log;
  Tasks().Append(std::make_shared<SaveGameTask>(context));  // the context has no game logic
  // Exactly one frame: the failed save logs its error and ends at once instead of holding up the
  // tasks behind it.
  EXPECT_EQ(RunUntilIdle(), 1);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No running match to save"));
}

// The join popup stays up while the room service connects; Cancel or a
// missing popup means no join, a ready connection means the join.
TEST_F(AppTasksTest, JoiningWaitsForTheConnectionUnlessCancelled) {
  // `popups` says whether the join popup can be made, and `during` is what happens while the task
  // waits, after the first three frames.
  struct Case {
    const char* name;
    bool popups;
    std::function<void(RecordingMenus&, Room&)> during;
    Calls expected;
  };
  const Case cases[] = {
      {"connected", true, [](RecordingMenus&, Room& r) { r.ready = true; }, {"Show GenericPopup", "Close GenericPopup", "Join 4821"}},
      {"cancelled", true, [](RecordingMenus& m, Room&) { m.lastPopup->ClickButton(0); },
       {"Show GenericPopup", "Close GenericPopup"}},
      {"no popup", false, [](RecordingMenus&, Room&) {}, {}},
  };
  for (const Case& c : cases) {
    calls.clear();
    room->ready = false;
    menus.popups = c.popups;
    // Drops the popup of the row before, so the null check further down speaks about this row's
    // popup.
    menus.lastPopup.reset();
    auto join = std::make_shared<JoinGameTask>("4821");
    Tasks().Append(join);
    for (int frame = 0; frame < 3; ++frame) Tasks().Update();
    // Only a row with a popup has something to wait on. Without one the task may already have
    // ended within the three frames, so nothing is asserted about it here.
    if (c.popups) {
      EXPECT_FALSE(Tasks().IsFinished()) << c.name << ": waits for the connection";
      ASSERT_NE(menus.lastPopup, nullptr) << c.name;
      // The single button is Cancel, the one that the "cancelled" row presses by its index 0.
      EXPECT_EQ(menus.lastPopup->Buttons().size(), 1u) << c.name;
    }
    c.during(menus, *room);
    EXPECT_GT(RunUntilIdle(), 0) << c.name;
    EXPECT_EQ(calls, c.expected) << c.name;
  }
}

// A room service that never answers: the join popup gives way to the
// connection-required popup once the connection helper's time-out has
// passed, not before, and nothing is joined.
TEST_F(AppTasksTest, JoiningGivesUpWithTheConnectionErrorAfterTheTimeOut) {
  Testing::LogCapture log;
  Engine::Time::ResetForTests();
  // The frame loop is not stepped in this test, so 0.25 s stays the frame time for every update
  // below.
  Engine::Time::BeginFrame(0.25f);
  Tasks().Append(std::make_shared<JoinGameTask>("4821"));
  // The number of whole frames in the time-out, less one. With a time-out of 5 s, for example, it
  // would be 20 - 1 = 19 updates, which ends just short of it.
  const int before = static_cast<int>(MultiplayerConnectionHelper::kConnectionTimeout / 0.25f) - 1;
  for (int frame = 0; frame < before; ++frame) Tasks().Update();
  EXPECT_FALSE(Tasks().IsFinished()) << "still waiting just before the time-out";
  EXPECT_EQ(calls, (Calls{"Show GenericPopup"}));
  EXPECT_GT(RunUntilIdle(), 0);
  // The join popup closes before the error popup shows, so the two are not stacked, and no "Join"
  // entry appears at all.
  EXPECT_EQ(calls, (Calls{"Show GenericPopup", "Close GenericPopup", "Show ConnectionErrorPopup"}));
  ASSERT_NE(menus.lastError, nullptr);
  EXPECT_TRUE(menus.lastError->IsOpen());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "not joining 4821"));
  menus.lastError->PressBack();
  EXPECT_FALSE(menus.lastError->IsOpen()) << "its back button closes it";
  Engine::Time::ResetForTests();
}

TEST_F(AppTasksTest, AnInvitationDuringAMatchLeavesItThenJoins) {
  // Ready from the start, so the join popup opens and closes again without any help from the test.
  room->ready = true;
  Tasks().Append(std::make_shared<CleanCurrentGameForJoinGameTask>(context, "77"));
  EXPECT_GT(RunUntilIdle(), 0);
  // The clean-up comes first, then the join. The loading screen goes away last, once the join has
  // been asked for, and the main menu is not shown in between.
  EXPECT_EQ(calls, (Calls{"EndGame false", "Unload ingame", "Background true", "Show GenericPopup",
                          "Close GenericPopup", "Join 77", "LoadingScreen false"}));
}

// The boot as the application runs it: the runner and then the frame (with
// the menu manager's queue) each frame, on the real menu system, with no window.
TEST(BootTasks, SplashForItsTimeThenTitleThenTheMainMenu) {
  Testing::LogCapture log;
  // As a headless boot: the privacy flow finishes at once and stores nothing.
  UI::MenuSystem::GDPRFlow::SetSkipped(true);
  // A destructor resets the flag because a failing ASSERT returns from the test early; a plain
  // call at the end would be skipped and later tests would run without the privacy flow.
  struct Unskip {
    ~Unskip() { UI::MenuSystem::GDPRFlow::SetSkipped(false); }
  } unskip;
  MenuTesting::MenuTestSystem menus;
  Calls calls;
  std::shared_ptr<NamedMenu> mainMenu;
  // Keeps the menu that the boot creates, so the loop can recognise it by identity.
  menus.Register("MainMenu", [&] { return mainMenu = std::make_shared<NamedMenu>(calls, "MainMenu"); });
  menus.AddContent(UI::MenuSystem::SplashScreen::kMenuName);
  menus.AddContent(UI::MenuSystem::TitleScreen::kMenuName);
  AppTaskController tasks;
  tasks.Append(CreateBootTaskQueue());

  std::vector<std::string> active;  // the menu with the input after each frame
  // The limit of 40 frames, 20 s of game time, ends the test if the boot hangs; the checks below
  // then report it.
  for (int frame = 0; frame < 40; ++frame) {
    // The runner goes before the frame, so a menu that a task asks for can come up in the same
    // round and be seen in `active`.
    tasks.Update();
    Engine::FrameLoop::Step(0.5f);
    std::shared_ptr<Menu> top = menus.manager.GetActiveMenu();
    active.push_back(!top                                                        ? "none"
                     : std::dynamic_pointer_cast<UI::MenuSystem::SplashScreen>(top) ? "splash"
                     : std::dynamic_pointer_cast<UI::MenuSystem::TitleScreen>(top)  ? "title"
                     : top == mainMenu                                              ? "main"
                                                                                    : "other");
    // The main menu can be on top while the runner or the menu manager's queue still has work,
    // such as closing the title. Stopping then would make the checks on finished tasks and shown
    // menus too early.
    if (active.back() == "main" && tasks.IsFinished() && menus.manager.IsIdle()) break;
  }
  // 2.5 s of splash at 0.5 s a frame once it is up; the title's wait ends at
  // once without a window.
  ASSERT_GE(active.size(), 8u);
  // 2.5 s at 0.5 s a frame make 5 frames, entries 0 to 4. The size check above keeps begin() + 5
  // inside the list.
  EXPECT_EQ(std::vector<std::string>(active.begin(), active.begin() + 5),
            (std::vector<std::string>(5, "splash")));
  EXPECT_EQ(active.back(), "main");
  EXPECT_NE(std::find(active.begin(), active.end(), "title"), active.end());
  EXPECT_TRUE(tasks.IsFinished());
  // The name here is the menu's class, while the list of made menus below uses the name it was
  // registered under, "MainMenu".
  EXPECT_EQ(menus.Shown(), "NamedMenu") << "splash and title closed behind the boot";
  ASSERT_NE(mainMenu, nullptr);
  EXPECT_TRUE(mainMenu->IsFocused());
  EXPECT_TRUE(log.Contains("[VQA: SPLASH SCREENS SHOWING]"));
  // The list gives the order of creation and also shows that each of the three menus was made just
  // once.
  EXPECT_EQ(menus.Made(), (std::vector<std::string>{"SplashScreen splash", "TitleScreen splash", "MainMenu frontend"}));
}

}  // namespace
