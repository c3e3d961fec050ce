// The QA commands as the scripts call them, by name through the registry:
// buttons of a test scene pressed by object name, the room code published on
// the log for the other devices, the privacy and menu screens answered only
// while they are open, the diagnostic files with at most one screenshot per
// process, and the log window switched off.

#include "diagnostics/qa/VQACommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/AppController.h"
#include "app/GameController.h"
#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "diagnostics/debug/DebugSystem.h"
#include "diagnostics/debug/FileLogHandler.h"
#include "diagnostics/debug/UILogHandler.h"
#include "core/filesystem/Application.h"
#include "diagnostics/qa/QACommandRegistry.h"
#include "diagnostics/qa/QARemoteCommands.h"
#include "engine/core/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/async/Routine.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "frontend/ThemeSelectionView.h"
#include "frontend/privacy/GDPRAgeGate.h"
#include "frontend/privacy/GDPRPrivacyPolicy.h"
#include "frontend/privacy/PrivacyMenus.h"
#include "game/host/room/IMultiplayerController.h"
#include "net/VeskoMultiplayer.h"
#include "support/TestSupport.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/CreateOrJoinGameMenu.h"
#include "ui/menus/GDPRFlow.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/MenuOptions.h"
#include "tests/ui/menus/MenuTestSupport.h"
#include "ui/menus/MenuFactory.h"
#include "ui/popups/CrossplayRequiredPopup.h"

namespace {

using Vesko::AppController;
using Vesko::VQACommands;
using Vesko::Diagnostics::QACommandRegistry;
namespace Menus = Vesko::UI::MenuSystem;

// Fills a registry with the real commands, calls them by name with text parameters and looks for
// the effect in the scene, the menus, the storage or the log. This fixture supplies buttons that
// count their clicks; VQAMenusTest adds a menu system and a storage on top of it. Commands that
// need the application reach it through AppController's static instance, so tests put their own
// controller, room or debug system into an AppController and set it as the instance. The instance
// and the number of screenshots taken outlive a test, so they are reset around each one.
class VQACommandsTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    // Sets the screenshot count back; otherwise a test that ran earlier would already have used up
    // the one allowed per process.
    VQACommands::ResetForTests();
    VQACommands::RegisterAll(registry);
  }
  void TearDown() override {
    // Tests point the instance at an AppController in their own body, which no longer exists here,
    // so the pointer must not stay behind.
    AppController::SetInstance(nullptr);
    Engine::FrameLoop::ResetForTests();
  }

  // A scene object of that name with a button that counts its clicks.
  void AddButton(const std::string& name) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name);
    object->AddComponent<Engine::UI::RectTransform>();
    auto* button = object->AddComponent<Vesko::UI::VeskoButton>();
    // The name is captured by value because the parameter is a reference that ends with this call.
    // The count starts at 0 on the first click, so a button that was not pressed has no entry in
    // clicks at all.
    button->onClick().Add([this, name] { ++clicks[name]; });
  }

  QACommandRegistry registry;
  std::map<std::string, int> clicks;
};

TEST_F(VQACommandsTest, EachMenuCommandPressesTheButtonOfItsObjectAndNoOther) {
  const std::vector<std::pair<std::string, std::string>> commands = {
      {"EnterPlayMenu", "PlayButton"}, {"EnterSinglePlayer", "SP"},           {"EnterOwF", "OWF"},
      {"EnterOMP", "OMP"},             {"StartQuickGame", "QuickGameButton"}, {"OwFCreateGame", "CreateGameButton"},
  };
  // The buttons of all the commands exist at the same time, so a command that pressed the wrong
  // one, or more than one, would show.
  for (const auto& [command, object] : commands) AddButton(object);
  AddButton("VariantModeButton");
  AddButton("ClassicModeButton");
  for (const auto& [command, object] : commands) {
    SCOPED_TRACE(command);
    // The whole map is compared with a copy raised by one click, which also proves that the other
    // counts did not move.
    const std::map<std::string, int> before = clicks;
    ASSERT_TRUE(registry.Call(command, {}).Ran());
    std::map<std::string, int> expected = before;
    ++expected[object];
    EXPECT_EQ(clicks, expected);
  }
}

TEST_F(VQACommandsTest, PickGameModePressesTheObjectNamedAfterTheModesMemberName) {
  AddButton("VariantModeButton");
  AddButton("ClassicModeButton");
  // The object name is the member name followed by "ModeButton", so "Variant" leads to
  // "VariantModeButton".
  ASSERT_TRUE(registry.Call("PickGameMode", {"Variant"}).Ran());
  EXPECT_EQ(clicks, (std::map<std::string, int>{{"VariantModeButton", 1}}));
  // The text is refused while it is converted to the enum, so the command itself does not start.
  EXPECT_FALSE(registry.Call("PickGameMode", {"Varient"}).Ran()) << "not a member name: nothing is pressed";
  EXPECT_EQ(clicks, (std::map<std::string, int>{{"VariantModeButton", 1}}));
}

TEST_F(VQACommandsTest, AMissingObjectOrAnObjectWithoutAButtonPressesNothing) {
  // Three ways to have nothing to press: PlayButton has no button component, SP has one but is
  // inactive, and OMP does not exist.
  Engine::SceneObject::Create("PlayButton");  // no button on it
  Engine::SceneObject::Create("SP")->AddComponent<Vesko::UI::VeskoButton>()->onClick().Add([this] { ++clicks["SP"]; });
  Engine::SceneObject::Find("SP")->SetActive(false);
  Testing::LogCapture log;
  // A missing button is not a failed call: the command counts as run and reports the missing
  // button in the log.
  for (const char* command : {"EnterPlayMenu", "EnterSinglePlayer", "EnterOMP"}) EXPECT_TRUE(registry.Call(command, {}).Ran());
  EXPECT_TRUE(clicks.empty());
  EXPECT_TRUE(log.Contains("no button named OMP"));
}

// A room whose name the test sets.
class NamedRoom : public Qzt::Network::MockMultiplayerController {
public:
  // Being in a room follows from having a name, so setting name is enough to enter the room.
  bool IsInRoom() const override { return name.has_value(); }
  std::optional<std::string> GetRoomName() const override { return name; }
  std::optional<std::string> name;
};

TEST_F(VQACommandsTest, SetLobbyCodeVQAVariableLogsTheMarkerWithTheRoomNameAsJson) {
  AppController app;
  AppController::SetInstance(&app);
  app.m_Multiplayer = std::make_shared<Vesko::VeskoMultiplayer>(nullptr);
  auto room = std::make_shared<NamedRoom>();
  room->name = "4821";
  app.m_Multiplayer->SetController(room);
  app.m_Multiplayer->SetLocal(false);

  Testing::LogCapture log;
  ASSERT_TRUE(registry.Call("SetLobbyCodeVQAVariable", {"RoomCode"}).Ran());
  // The JSON after the marker has the same two keys as the variable message that QARemoteCommands
  // accepts.
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info,
                           R"([VQA] ==VQASetVariable== {"VariableName":"RoomCode","VariableValue":"4821"})"));

  // Quotes in the name must be escaped, or a reader of the marker would see the JSON text end at
  // the first inner quote.
  room->name = "code \"with\" quotes";
  // Drops the first marker, so the next check can find only the second.
  log.Clear();
  registry.Call("SetLobbyCodeVQAVariable", {"Odd"});
  EXPECT_TRUE(log.Contains(R"({"VariableName":"Odd","VariableValue":"code \"with\" quotes"})")) << "escaped as JSON";
}

TEST_F(VQACommandsTest, SetLobbyPlayerReadyOnlyLogsTheIndex) {
  // No AppController is set in this test, so the command has to get by without one.
  Testing::LogCapture log;
  ASSERT_TRUE(registry.Call("SetLobbyPlayerReady", {"3"}).Ran());
  EXPECT_TRUE(log.Contains("[VQACommands] Setting player ready: 3"));
}

// The privacy popups, the create-or-join menu and the theme list are
// answered only while they are the open menu.
class VQAMenusTest : public VQACommandsTest {
protected:
  void SetUp() override {
    VQACommandsTest::SetUp();
    Engine::Prefs::DeleteAll();
    Qzt::Storage::PersistentStorage::Init(std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>());
    // The flow keeps its last answer in static state; an answer from an earlier test would break
    // the check that there is none yet.
    Menus::GDPRFlow::ResetForTests();
    // Built after the base has reset the frame loop, and taken down in TearDown before that loop
    // is reset again.
    menus.emplace();
    // The menus are given content by name, and a menu that a new test opens needs its name here as
    // well. GenericPopup is not in the list because the one test that shows it adds its content
    // itself.
    for (const char* name : {Menus::GDPRAgeGatePopup::kMenuName, Menus::GDPRPrivacyPolicyPopup::kMenuName,
                             Menus::CreateOrJoinGameMenu::kMenuName, Vesko::ThemeSelectionView::kMenuName,
                             Menus::CrossplayRequiredPopup::kMenuName})
      menus->AddContent(name);
  }
  void TearDown() override {
    // Opposite order to SetUp: the menus go first, while the storage and the frame loop are still
    // in place.
    menus.reset();
    Qzt::Storage::PersistentStorage::Init(nullptr);
    VQACommandsTest::TearDown();
  }
  template <class T>
  static std::shared_ptr<T> Make() {
    // The menu is created but not shown, which lets a test call a command on a menu that exists
    // and is still closed.
    return Menus::MenuFactory::CreateInstance<T>("frontend");
  }
  // Valid between SetUp and TearDown; outside that span menus is empty.
  Menus::MenuManager& manager() { return menus->manager; }

  std::optional<MenuTesting::MenuTestSystem> menus;
};

TEST_F(VQAMenusTest, TheAgeGateIsPassedAndThePrivacyPolicyAcceptedOnlyFromTheirOpenPopups) {
  using Qzt::Storage::PersistentStorage;
  // With no popup open the commands still count as run; that they answered nothing shows in the
  // storage and in the flow's last answer.
  ASSERT_TRUE(registry.Call("PassAgeGate", {}).Ran());
  ASSERT_TRUE(registry.Call("AcceptPrivacyPolicy", {}).Ran());
  EXPECT_FALSE(PersistentStorage::HasKey("gdpr_minor")) << "no age gate open: nothing answered";
  EXPECT_FALSE(Menus::GDPRFlow::LastAnswer().has_value());

  auto ageGate = Make<Menus::GDPRAgeGatePopup>();
  manager().Show(ageGate);
  registry.Call("PassAgeGate", {});
  // The default is 1 and the expected value 0, so a key that was not written fails the check.
  EXPECT_EQ(PersistentStorage::GetInt("gdpr_minor", 1), 0);
  EXPECT_FALSE(ageGate->IsOpen());
  // The age gate's answer opens the next popup within the command itself, so no frame has to pass
  // here.
  auto privacy = std::dynamic_pointer_cast<Menus::GDPRPrivacyPolicyPopup>(manager().GetActiveMenu());
  ASSERT_NE(privacy, nullptr) << "the flow moved on to the privacy popup";

  registry.Call("AcceptPrivacyPolicy", {});
  EXPECT_EQ(Menus::GDPRFlow::LastAnswer(), true);
  EXPECT_FALSE(privacy->IsOpen());
}

// The same commands on the front end's own popups, shown by the flow.
TEST_F(VQAMenusTest, TheCommandsAnswerTheFrontEndsRealPopups) {
  using Qzt::Storage::PersistentStorage;
  // Makes the factory build the front end's own GDPRAgeGate and GDPRPrivacyPolicy, the types that
  // the casts below ask for.
  Vesko::RegisterPrivacyMenus(menus->factory);
  int finished = 0;
  Menus::GDPRFlow::Start(Menus::GDPRFlow::EStep::AGE_GATE, [&finished] { ++finished; }, false);
  // The flow opens its popups itself in this test, so the active menu is read only after the menu
  // system has settled, here and after each command.
  menus->Settle();
  auto gate = std::dynamic_pointer_cast<Vesko::GDPRAgeGate>(manager().GetActiveMenu());
  ASSERT_NE(gate, nullptr);
  registry.Call("PassAgeGate", {});
  menus->Settle();
  EXPECT_FALSE(gate->IsOpen());
  EXPECT_EQ(PersistentStorage::GetInt("gdpr_gate_checked", 0), 1);
  EXPECT_EQ(PersistentStorage::GetInt("gdpr_minor", 1), 0);
  auto privacy = std::dynamic_pointer_cast<Vesko::GDPRPrivacyPolicy>(manager().GetActiveMenu());
  ASSERT_NE(privacy, nullptr);
  registry.Call("AcceptPrivacyPolicy", {});
  menus->Settle();
  EXPECT_FALSE(privacy->IsOpen());
  // Exactly one call: the flow must report its end, and must not do so twice.
  EXPECT_EQ(finished, 1) << "the flow went on";
  EXPECT_EQ(PersistentStorage::GetInt("gdpr_consent", 0), 1);
}

// Joins are recorded instead of made.
class RecordingGameController : public Vesko::GameController {
public:
  using GameController::GameController;
  void JoinGame(const std::string& roomId) override { joined.push_back(roomId); }
  bool IsPlaying() const override { return true; }
  // Both kinds of saving raise the same counter, so one full gathering adds 2.
  bool SaveGameToDisk() override { ++saved; return true; }
  bool SaveDebugDataToDisk() override { ++saved; return true; }
  std::vector<std::string> joined;
  int saved = 0;
};

// The dump lists the open menus bottom first, the active one marked, with
// the texts they show and their controls on the window; a remote caller
// reads it after "OK ".
TEST_F(VQAMenusTest, DumpMenusListsWhatTheOpenMenusShowWithTheirRectangles) {
  auto below = Make<Menus::CreateOrJoinGameMenu>();
  manager().Show(below);
  menus->AddContent(Menus::GenericPopup::kMenuName);
  // Shown as an overlay, so the menu below stays open and has to appear in the dump too.
  manager().Show(Menus::MenuFactory::CreateAlertPopup("Lost line", "The room went quiet.", "frontend"),
                 Menus::MenuOptions::Overlay());
  // The rectangles checked below come from the layout, so it has to have settled before the dump
  // is taken.
  ASSERT_TRUE(menus->Settle());
  Vesko::Diagnostics::QARemoteCommands remote(registry);
  const std::string answer = remote.Handle(R"({"FunctionName":"DumpMenus","Parameters":[]})");
  ASSERT_EQ(answer.rfind("OK {", 0), 0u) << answer;
  // Skips the three characters of "OK "; what follows must be JSON on its own.
  const auto dump = nlohmann::json::parse(answer.substr(3));
  EXPECT_EQ(dump["width"], Engine::Screen::width());
  ASSERT_EQ(dump["menus"].size(), 2u) << dump.dump(1);
  // Index 0 is the lower menu and index 1 the popup on top, which is the active one.
  EXPECT_FALSE(dump["menus"][0]["active"].get<bool>());
  EXPECT_EQ(dump["menus"][0]["name"], Menus::CreateOrJoinGameMenu::kMenuName);
  const auto& popup = dump["menus"][1];
  EXPECT_EQ(popup["name"], Menus::GenericPopup::kMenuName);
  EXPECT_TRUE(popup["active"].get<bool>());
  std::vector<std::string> texts;
  for (const auto& text : popup["texts"]) {
    texts.push_back(text["text"]);
    EXPECT_GT(text["w"].get<int>(), 0) << text.dump();
    EXPECT_GE(text["x"].get<int>(), 0) << text.dump();
    // The right edge must lie on the window too: on a window 1280 wide, a text at x 1200 with a
    // width of 100 would end at 1300 and fail.
    EXPECT_LE(text["x"].get<int>() + text["w"].get<int>(), Engine::Screen::width()) << text.dump();
  }
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Lost line"), texts.end()) << popup.dump(1);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "The room went quiet."), texts.end()) << popup.dump(1);
  bool closeButton = false;
  for (const auto& control : popup["controls"]) closeButton |= control["kind"] == "VeskoButton";
  EXPECT_TRUE(closeButton) << popup.dump(1);
}

TEST_F(VQAMenusTest, OwFJoinGameClosesTheOpenCreateOrJoinMenuAndJoinsTheRoom) {
  AppController app;
  AppController::SetInstance(&app);
  auto controller = std::make_shared<RecordingGameController>(app);
  app.m_GameController = controller;

  // No menu is open yet, so the command must not join, although the controller is there to take
  // the call.
  registry.Call("OwFJoinGame", {"4821"});
  EXPECT_TRUE(controller->joined.empty()) << "no create-or-join menu open";

  auto below = Make<Menus::CreateOrJoinGameMenu>();
  auto menu = Make<Menus::CreateOrJoinGameMenu>();
  // Both menus are of the same type, so the command has to close the active one and not every
  // create-or-join menu it can find.
  manager().Show(below);
  manager().Show(menu);
  registry.Call("OwFJoinGame", {"4821"});
  EXPECT_EQ(controller->joined, (std::vector<std::string>{"4821"}));
  EXPECT_FALSE(menu->IsOpen());
  EXPECT_TRUE(below->IsOpen()) << "the menu stack below stays";
}

TEST_F(VQAMenusTest, PickThemeReachesTheThemeListOnlyWhileItIsOpen) {
  auto themes = Make<Vesko::ThemeSelectionView>();
  // A different theme than in the second call, so the last check cannot pass on a pick left over
  // from this one.
  registry.Call("PickTheme", {"Harrowmere"});
  EXPECT_FALSE(themes->PickedThemeId().has_value());
  manager().Show(themes);
  registry.Call("PickTheme", {"Brackwater"});
  EXPECT_EQ(themes->PickedThemeId(), "Brackwater");
}

TEST_F(VQAMenusTest, TheCrossPlayPopupIsAnsweredYesOnlyWhileItIsOpen) {
  auto popup = Make<Menus::CrossplayRequiredPopup>();
  menus->Register("SettingsMenu", [] { return std::make_shared<Menus::Menu>(); });
  int asked = 0;
  // The co_return makes this lambda a coroutine although it does not wait for anything. onResult
  // is taken by value, so the coroutine keeps its own copy and does not depend on the caller's.
  popup->SetTryEnableCrossPlay([&asked](std::function<void(bool)> onResult) -> Engine::Routine {
    ++asked;
    onResult(true);
    co_return;
  });
  registry.Call("VQAAcceptCrossPlayPopup", {});
  EXPECT_EQ(asked, 0);
  manager().Show(popup, Menus::MenuOptions::Overlay());
  registry.Call("VQAAcceptCrossPlayPopup", {});
  // The popup may need a few frames to close, because its answer comes through a routine. Three
  // steps are allowed, and the loop ends as soon as it has closed.
  for (int frame = 0; frame < 3 && popup->IsOpen(); ++frame) Engine::FrameLoop::Step(1.0f / 60.0f);
  EXPECT_EQ(asked, 1) << "yes: the platform is asked to allow cross-play";
  EXPECT_FALSE(popup->IsOpen());
}

// Screenshots counted, or refused with a reason.
class FakeDebugSystem : public Vesko::Diagnostics::IDebugSystem {
public:
  std::string GetDeviceSpecificationText() const override { return "test rig"; }
  void Update() override {}
  void EnableLogHandler(const std::string&, bool) override {}
  void OnEnabled(const std::string&, bool) override {}
  void TakeScreenshot(bool useMainCamera) override {
    // Recorded before the throw, so a failed attempt is counted as well; the failing-screenshot
    // test relies on that.
    mainCamera.push_back(useMainCamera);
    if (failure) throw std::runtime_error(*failure);
  }
  std::string SessionId() const override { return "session"; }
  void WriteSessionFile(const std::string&, const std::string&, Vesko::Diagnostics::ESessionFileKind) override {}
  std::vector<bool> mainCamera;
  // When set, each screenshot throws with this text; when empty, it succeeds.
  std::optional<std::string> failure;
};

TEST_F(VQACommandsTest, GatherDiagnosticsFilesWritesTheFilesEveryTimeAndTakesOneScreenshotPerProcess) {
  AppController app;
  AppController::SetInstance(&app);
  auto controller = std::make_shared<RecordingGameController>(app);
  app.m_GameController = controller;
  FakeDebugSystem debug;
  app.SetDebugSystemForTests(&debug);

  Testing::LogCapture log;
  // "True" marks a batch run: the files are written, and the one screenshot is not used up, so the
  // next call can still take it.
  registry.Call("GatherDiagnosticsFiles", {"True"});
  EXPECT_EQ(controller->saved, 2) << "the saved game and the debug data";
  EXPECT_TRUE(debug.mainCamera.empty()) << "a batch run takes no screenshot";
  EXPECT_TRUE(log.Contains("[VQACommands] Gathering diagnostics files..."));

  registry.Call("GatherDiagnosticsFiles", {"False"});
  registry.Call("GatherDiagnosticsFiles", {"False"});
  // Three calls with two saves each make 6: the limit applies to the screenshot and not to the
  // files.
  EXPECT_EQ(controller->saved, 6);
  EXPECT_EQ(debug.mainCamera, (std::vector<bool>{true})) << "one screenshot, of the main camera";
  EXPECT_EQ(VQACommands::NumScreenshotsTaken(), 1);
}

TEST_F(VQACommandsTest, AFailingScreenshotIsLoggedAndTheCommandGoesOn) {
  AppController app;
  AppController::SetInstance(&app);
  FakeDebugSystem debug;
  debug.failure = "no window";
  app.SetDebugSystemForTests(&debug);
  Testing::LogCapture log;
  // The command catches the exception itself; had it reached the registry, the status would be
  // Failed and not Ran.
  EXPECT_TRUE(registry.Call("GatherDiagnosticsFiles", {"False"}).Ran());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                           "[VQACommands] TakeScreenshot exception: no window - ignore if running in batchmode"))
      << "a failed capture is an error";
  // The failure is still set, so another attempt would add a second entry to mainCamera.
  registry.Call("GatherDiagnosticsFiles", {"False"});
  EXPECT_EQ(debug.mainCamera.size(), 1u) << "a failed attempt still counts as the process's one";
}

TEST_F(VQACommandsTest, DisableUILoggingSwitchesOffOnlyTheOnScreenLogAndEmptiesIt) {
  Qzt::Storage::PersistentStorage::Init(std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>());
  Qzt::FileSystem::Application::SetPersistentDataPath(Testing::NewTempSubdir("ui-logging"));
  // The test keeps its own pointers to both handlers, so it can look at them after handing them to
  // the debug system.
  auto file = std::make_shared<Qzt::Debugging::FileLogHandler>();
  auto screen = std::make_shared<Qzt::Debugging::UILogHandler>();
  {
    Qzt::Debugging::DebugSystem debug;
    debug.Init("Vesko", {file, screen}, "");
    AppController app;
    AppController::SetInstance(&app);
    app.SetDebugSystemForTests(&debug);
    // Shows that the window log receives lines at all; without this the empty rows at the end
    // would prove nothing.
    QztLogger::M::Log("Test", "before");
    EXPECT_FALSE(screen->Rows().empty());

    ASSERT_TRUE(registry.Call("DisableUILogging", {}).Ran());
    EXPECT_FALSE(Qzt::Debugging::DebugSystem::IsEnabled(Qzt::Debugging::UILogHandler::kTypeName));
    EXPECT_TRUE(Qzt::Debugging::DebugSystem::IsEnabled(Qzt::Debugging::FileLogHandler::kTypeName));
    EXPECT_FALSE(screen->HasWindow());
    // Empty rows after this line show two things: the old row was removed and the new one was not
    // added.
    QztLogger::M::Log("Test", "after");
    EXPECT_TRUE(screen->Rows().empty());
    // Cleared while app still exists, so nothing can reach it through the instance when the block
    // ends and app and debug are destroyed.
    AppController::SetInstance(nullptr);
  }
  // Runs after the block, when the debug system is gone; the data path and the storage it ran with
  // are let go last.
  Qzt::Debugging::DebugSystem::ResetForTests();
  Qzt::FileSystem::Application::ResetPersistentDataPath();
  Qzt::Storage::PersistentStorage::Init(nullptr);
}

TEST_F(VQACommandsTest, EveryCommandOfTheTableIsRegisteredWithItsParameterCount) {
  // The full list of commands with their parameter counts. A command that is added, removed or
  // given another parameter has to be changed here as well.
  const std::map<std::string, std::size_t> table = {
      {"DisableUILogging", 0},  {"AcceptPrivacyPolicy", 0},     {"EnterPlayMenu", 0},
      {"AllowCrossPlay", 0},    {"EnterSinglePlayer", 0},       {"EnterOwF", 0},
      {"EnterOMP", 0},          {"StartQuickGame", 0},          {"OwFCreateGame", 0},
      {"OwFJoinGame", 1},       {"PickGameMode", 1},            {"PickTheme", 1},
      {"PassAgeGate", 0},       {"VQADisableFTUE", 0},          {"VQAClearStorage", 0},
      {"MuteAudio", 0},         {"DisableVibration", 0},        {"VQADismissTitle", 0},
      {"VQAAcceptCrossPlayPopup", 0}, {"SetLobbyCodeVQAVariable", 1}, {"EnableAITakeOver", 1},
      {"SetLobbyPlayerReady", 1}, {"FillLobbyWithCPUs", 0},     {"PressContinueOnLoadingScreen", 0},
      {"GatherDiagnosticsFiles", 1}, {"DumpMenus", 0},
  };
  // Equal sizes together with the check of each name below mean that no command is missing and
  // none is registered beyond the table. An unknown name has no count at all, so it differs even
  // from an expected 0.
  EXPECT_EQ(registry.Count(), table.size());
  for (const auto& [name, count] : table) EXPECT_EQ(registry.ParameterCount(name), count) << name;
}

}  // namespace
