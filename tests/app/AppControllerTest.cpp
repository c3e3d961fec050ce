/*
 * Creates the application root on services that write their calls to a list of strings, then
 * compares that list with the expected order for creation, frames and the public entry points. The
 * fixture installs a static factory that hands the root a FakeServices; it and the controllers it
 * makes append to the fixture's one m_Calls list. Answers that creation needs are fixed in a Setup
 * beforehand, while the music level and the cross-play answer can be changed afterwards. Tests
 * clear the list after creation when only later calls matter. The frame loop, factory and instance
 * are static, so they are reset between tests, and some loops over cases also reset the frame loop
 * between roots.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/AppController.h"
#include "app/AppRoot.h"
#include "engine/scene/LayerMask.h"
#include "game/host/IDiceController.h"
#include "app/BuildMetadata.h"
#include "app/FrontendController.h"
#include "app/GameController.h"
#include "app/IAppServices.h"
#include "app/IInviteControllers.h"
#include "app/tasks/AppTaskController.h"
#include "app/tasks/IAppTask.h"
#include "core/errors/MissingReferenceException.h"
#include "core/logging/M.h"
#include "app/debug/IDebugSystem.h"
#include "engine/async/Task.h"
#include "engine/render/Camera.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "game/state/GameData.h"
#include "game/state/LoadGameData.h"
#include "game/state/LoadGameOptions.h"
#include "net/VeskoMultiplayer.h"
#include "progression/CaseFiles.h"
#include "progression/VanityController.h"
#include "support/TestSupport.h"

namespace {

using Vesko::AppController;
using Vesko::IAppServices;
using Calls = std::vector<std::string>;

// Turns the list into one text so that a failed comparison prints both whole sequences: the calls
// A and B become "A | B", and an empty list becomes an empty text.
std::string Joined(const Calls& calls) {
  std::string text;
  for (const std::string& c : calls) text += (text.empty() ? "" : " | ") + c;
  return text;
}

// Does nothing and never reports itself finished; it only has to be an object that the root can
// queue as its boot task.
class FakeTask : public Vesko::IAppTask {
public:
  void OnStart() override {}
  void OnUpdate(float) override {}
  void OnEnd() override {}
  void Cancel() override {}
  bool IsFinished() override { return false; }
};

class FakeTasks : public Vesko::AppTaskController {
public:
  explicit FakeTasks(Calls& calls) : m_Calls(calls) {}
  // Records the call without running the base update, so the queued tasks are not advanced by a
  // frame in these tests.
  void Update() override { m_Calls.push_back("AppTaskController.Update"); }

private:
  // Refers to the fixture's list, which must outlive this object. The other fakes hold the same
  // kind of reference, and sharing one list is what makes the order between different services
  // visible.
  Calls& m_Calls;
};

class FakeDebugSystem : public Vesko::Diagnostics::IDebugSystem {
public:
  explicit FakeDebugSystem(Calls& calls) : m_Calls(calls) {}
  std::string GetDeviceSpecificationText() const override { return "device: test rig"; }
  void Update() override { m_Calls.push_back("DebugSystem.Update"); }
  void EnableLogHandler(const std::string&, bool) override {}
  void OnEnabled(const std::string&, bool) override {}
  void TakeScreenshot(bool) override {}
  std::string SessionId() const override { return "test-session"; }
  void WriteSessionFile(const std::string&, const std::string&, Vesko::Diagnostics::ESessionFileKind) override {}

private:
  Calls& m_Calls;
};

class FakeInvites : public Vesko::IGameInviteController {
public:
  explicit FakeInvites(Calls& calls) : m_Calls(calls) {}
  void BeginPolling() override { m_Calls.push_back("Invites.BeginPolling"); }
  bool IsPolling() const override { return false; }
  void SetDebugInviteCode(const std::string& code) override { m_Calls.push_back("Invites.DebugCode " + code); }
  void CheckForInvitations() override { m_Calls.push_back("Invites.CheckForInvitations"); }

private:
  Calls& m_Calls;
};

class FakeDeepLinks : public Vesko::IDeepLinkController {
public:
  explicit FakeDeepLinks(Calls& calls) : m_Calls(calls) {}
  // The flag is part of the text, so an expected sequence tells Enable(true), "DeepLinks.Enable
  // 1", from Enable(false).
  void Enable(bool poll) override { m_Calls.push_back(std::string("DeepLinks.Enable ") + (poll ? "1" : "0")); }
  void SetPendingDeepLink(const std::string& link) override {
    // Stored as well as recorded, because the creation test reads the link back through
    // PendingDeepLink after a second link has arrived.
    m_Pending = link;
    m_Calls.push_back("DeepLinks.Pending " + link);
  }
  const std::string& PendingDeepLink() const override { return m_Pending; }
  void CheckForDeepLinks() override { m_Calls.push_back("DeepLinks.CheckForDeepLinks"); }

private:
  Calls& m_Calls;
  std::string m_Pending;
};

// Logs every call by name; answers from the settings below.
class FakeServices : public IAppServices {
public:
  // Answers that the root may ask for during its creation, so they must be chosen before Create is
  // called. The defaults describe a French user who has consented, with no stored settings or
  // integers.
  struct Setup {
    std::string culture = "fr-FR";
    std::map<std::string, std::string> settings;
    std::map<std::string, int> storageInts;
    std::vector<std::string> languages = {"English", "French"};
    bool consent = true;
    bool withDebugSystem = true;
    std::function<void(bool)>* crossPlayCallback = nullptr;
    // Frames whose privacy-flow update asks for a menu the registry lacks.
    int missingMenuFrames = 0;
  };

  FakeServices(Calls& calls, Setup setup) : m_Calls(calls), m_Setup(std::move(setup)), m_Debug(calls) {}

  // The creating methods record their name through Made and return a real object, so the root
  // works with its usual controllers where no fake is needed.
  std::shared_ptr<Vesko::VanityController> CreateVanityController() override {
    return Made("CreateVanityController", std::make_shared<Vesko::VanityController>());
  }
  std::shared_ptr<Vesko::CaseFiles> CreateCaseFiles() override {
    return Made("CreateCaseFiles", std::make_shared<Vesko::CaseFiles>());
  }
  std::unique_ptr<Vesko::IGameInviteController> CreateGameInviteController() override {
    Call("CreateGameInviteController");
    return std::make_unique<FakeInvites>(m_Calls);
  }
  std::unique_ptr<Vesko::IDeepLinkController> CreateDeepLinkController(const std::string& scheme) override {
    Call("CreateDeepLinkController " + scheme);
    return std::make_unique<FakeDeepLinks>(m_Calls);
  }
  void InitLogger(bool) override { Call("InitLogger"); }
  std::string LaunchDeepLink() override {
    Call("LaunchDeepLink");
    return "qzt-vesko2://launch";
  }
  // The callback is kept rather than called, so a test can deliver a link later, as if it arrived
  // while the program runs. SubscribeLowMemory does the same for its callback.
  void SubscribeDeepLinkActivated(std::function<void(const std::string&)> onLink) override {
    Call("SubscribeDeepLinkActivated");
    m_OnLink = std::move(onLink);
  }
  // Only the presence of a parent is recorded, which is enough to show that the platform is
  // attached under the root.
  void InitPlatform(Engine::Transform* parent) override {
    Call(std::string("InitPlatform ") + (parent ? "under the root" : "without parent"));
  }
  Vesko::Diagnostics::IDebugSystem* TakeDebugSystem() override {
    Call("TakeDebugSystem");
    // The pointer is to a member, so it stays valid only as long as this object lives. Null lets a
    // test run the root without a debug system.
    return m_Setup.withDebugSystem ? &m_Debug : nullptr;
  }
  std::string AppIdentifier() override {
    Call("AppIdentifier");
    return "com.example.test";
  }
  void SubscribeLowMemory(std::function<void()> onLowMemory) override {
    Call("SubscribeLowMemory");
    m_OnLowMemory = std::move(onLowMemory);
  }
  void SetSleepTimeout(int timeout) override { Call("SetSleepTimeout " + std::to_string(timeout)); }
  std::shared_ptr<Vesko::VeskoMultiplayer> CreateMultiplayer() override {
    return Made("CreateMultiplayer", std::make_shared<Vesko::VeskoMultiplayer>(nullptr));
  }
  void InitNetworking(Vesko::VeskoMultiplayer&) override { Call("InitNetworking"); }
  void SetLocalPlayerProperty(Vesko::VeskoMultiplayer&, const std::string& key, const std::string& value) override {
    Call("SetLocalPlayerProperty " + key + "=" + value);
  }
  void InstallResourceLoader() override { Call("InstallResourceLoader"); }
  void InitSettings() override { Call("SettingsController.Init"); }
  void InitLocalization() override { Call("InitLocalization"); }
  // Plain queries such as this one are answered without a record, so the expected sequences hold
  // actions and do not change when the root reads a value once more.
  std::string CurrentCultureName() override { return m_Setup.culture; }
  std::string CultureEnglishName(const std::string& culture) override {
    static const std::map<std::string, std::string> names = {
        {"en-US", "English (United States)"}, {"en-CA", "English (Canada)"}, {"fr-FR", "French (France)"},
        {"de-DE", "German (Germany)"}};
    auto it = names.find(culture);
    // A culture that is missing from the table gives "?" instead of failing; a new culture in a
    // test case needs its English name added above.
    return it == names.end() ? "?" : it->second;
  }
  std::string GetSettingString(const std::string& key, const std::string& defaultValue) override {
    // A missing key returns the caller's default, so a test that leaves a key out exercises the
    // default chosen by the root.
    auto it = m_Setup.settings.find(key);
    return it == m_Setup.settings.end() ? defaultValue : it->second;
  }
  // As the package matches: the name, or the name without its region.
  bool HasLanguage(const std::string& language) override { return !GetLanguageCode(language).empty(); }
  std::string GetLanguageCode(const std::string& language) override {
    // Cuts the region off: "French (France)" becomes "French" and gives "fr-FR". A name without "
    // (" is kept whole, because find returns npos and substr then takes everything. "German
    // (Germany)" becomes "German", which matches neither name, so the code is empty and
    // HasLanguage answers false.
    const std::string bare = language.substr(0, language.find(" ("));
    if (bare == "English") return "en-US";
    if (bare == "French") return "fr-FR";
    return {};
  }
  void SetLanguageAndCode(const std::string& language, const std::string& code) override {
    Call("SetLanguageAndCode " + language + "/" + code);
  }
  void InstallLocalizationStorage() override { Call("InstallLocalizationStorage"); }
  std::shared_ptr<Vesko::DataStore::VeskoDataStore> CreateDataStore() override {
    Call("CreateDataStore");
    // A null store is enough here, since the fakes that receive it never use it.
    return nullptr;
  }
  void InitAudio(Vesko::Audio::AudioSystem* audio, std::shared_ptr<Vesko::DataStore::VeskoDataStore>,
                 VolumeProvider music, VolumeProvider sfx) override {
    Call(std::string("AudioSystem.Init ") + (audio ? "on the root" : "without a system"));
    // The providers are stored without being called, so a test can call them after changing the
    // level and see whether they read the current value.
    m_Music = std::move(music);
    m_Sfx = std::move(sfx);
  }
  float GetMusicVolume() override { return m_MusicLevel; }
  float GetSfxVolume() override { return 0.25f; }
  bool HasGDPRConsent() override { return m_Setup.consent; }
  int GetPersistentInt(const std::string& key, int defaultValue) override {
    // An absent key and a stored 0 stay distinct: the first returns the caller's default, the
    // second returns 0. The analytics tests depend on this difference.
    auto it = m_Setup.storageInts.find(key);
    return it == m_Setup.storageInts.end() ? defaultValue : it->second;
  }
  // The two entries hold null handlers because only the size of the table is used; it appears as
  // the 2 in "VeskoAnalytics.Init 2".
  AnalyticsHandlerTable CreateAnalyticsHandlers() override { return {{nullptr, {}}, {nullptr, {}}}; }
  void InitAnalytics(const AnalyticsHandlerTable& handlers) override {
    Call("VeskoAnalytics.Init " + std::to_string(handlers.size()));
  }
  void AnalyticsConsentGiven() override { Call("ConsentGiven"); }
  std::shared_ptr<Vesko::AppTaskController> CreateAppTaskController() override {
    return Made("CreateAppTaskController", std::make_shared<FakeTasks>(m_Calls));
  }
  void InitMenuManager() override { Call("MenuManager.Init"); }
  void InitFrontendController(Vesko::FrontendController* frontend) override {
    Call(std::string("FrontendController.Init ") + (frontend ? "on the root's child" : "without a controller"));
  }
  void SetInputManagerActive(bool a) override { Call(std::string("InputManager ") + (a ? "on" : "off")); }
  void InitVanity(Vesko::VanityController&, std::shared_ptr<Vesko::DataStore::VeskoDataStore>) override {
    Call("Vanity.DataStore");
  }
  void InitCaseFiles(Vesko::CaseFiles&, std::shared_ptr<Vesko::DataStore::VeskoDataStore>) override {
    Call("CaseFiles.Init");
  }
  void InitAchievements(std::shared_ptr<Vesko::DataStore::VeskoDataStore>) override { Call("Achievements.Init"); }
  void InstantiateTemplate(const std::string& path, const std::string& collection,
                           const std::string& tag) override {
    Call("Instantiate " + path + " " + collection + " " + tag);
  }
  bool InitFTUEController() override {
    Call("FTUEController");
    return false;
  }
  void InitRateTheApp() override { Call("RTA.Init"); }
  std::shared_ptr<Vesko::IAppTask> CreateBootQueue() override {
    return Made("CreateBootQueue", std::make_shared<FakeTask>());
  }
  Engine::Routine IsCrossPlayEnabled(Qzt::Platforms::CrossPlayConfigProvider&, const std::string& url,
                                     std::function<void(bool)> onComplete) override {
    Call("IsCrossPlayEnabled " + url);
    // Suspends the routine until a test fills m_CrossPlayAnswer, which imitates a fetch that takes
    // several frames. The condition reads this object, so the services must stay alive while the
    // routine waits. The callback is taken by value and therefore survives the suspension.
    co_await Engine::WaitUntil{[this] { return m_CrossPlayAnswer.has_value(); }};
    onComplete(*m_CrossPlayAnswer);
  }
  // Recorded in whole milliseconds to keep fractions out of the compared text: a step of 0.016 is
  // written as 16.
  void TickPlatform(float dt) override { Call("Platform.Tick " + std::to_string(static_cast<int>(dt * 1000))); }
  void TickMultiplayer(Vesko::VeskoMultiplayer&) override { Call("VeskoMultiplayer.Tick"); }
  void UpdateGDPRFlow() override {
    Call("GDPRFlow.Update");
    // Counts down before throwing. With a value of 1 the first update throws and leaves 0, and the
    // next one passes; the test for zero keeps the count from going negative.
    if (m_Setup.missingMenuFrames > 0 && m_Setup.missingMenuFrames--)
      throw Qzt::MissingReferenceException("Couldn't find menu in registry: GDPRAgeGatePopup, preferred type: Steam");
  }
  void SetSettingString(const std::string& key, const std::string& value) override {
    Call("SetString " + key + "=" + value);
  }
  bool SavePersistentStorage() override {
    Call("PersistentStorage.Save");
    return true;
  }
  std::function<void(const std::string&)> m_OnLink;
  std::function<void()> m_OnLowMemory;
  VolumeProvider m_Music, m_Sfx;
  float m_MusicLevel = 0.5f;
  // Empty means that the answer has not arrived, which must differ from an answer of false.
  std::optional<bool> m_CrossPlayAnswer;

private:
  void Call(const std::string& what) { m_Calls.push_back(what); }
  // Records the name and passes the object through, so a creating method can do both in one return
  // statement. The object is built before its name is recorded, because it is an argument.
  template <class T>
  T Made(const std::string& what, T made) {
    Call(what);
    return made;
  }

  Calls& m_Calls;
  Setup m_Setup;
  FakeDebugSystem m_Debug;
};

// The game controller as the root hands the match entry points on to it.
class RecordingGameController : public Vesko::GameController {
public:
  RecordingGameController(AppController& app, Calls& calls) : GameController(app), m_Calls(calls) {}
  void CreateGame(Vesko::Data::EGameType, Vesko::Data::EGameMode, const std::string& themeId, int numPlayers,
                  const std::string& difficulty) override {
    // The game type and mode are left out of the text; a test that has to check them must extend
    // it.
    m_Calls.push_back("CreateGame " + themeId + " " + std::to_string(numPlayers) + " " + difficulty);
  }
  bool LoadGame(const Vesko::Data::LoadGameData&, const Vesko::Data::LoadGameOptions&) override {
    m_Calls.push_back("GameController.LoadGame");
    return true;
  }
  void EndGame(bool reconnect) override {
    m_Calls.push_back(std::string("GameController.EndGame ") + (reconnect ? "1" : "0"));
  }
  bool IsPlaying() const override { return m_Playing; }
  bool SaveGameToDisk() override {
    m_Calls.push_back("SaveGameToDisk");
    return true;
  }
  bool SaveDebugDataToDisk() override {
    m_Calls.push_back("SaveDebugDataToDisk");
    return true;
  }

  // Set directly by a test to act as a running match, which decides whether the root writes its
  // diagnostics files.
  bool m_Playing = false;

private:
  Calls& m_Calls;
};

// Holds the call list that the fakes write to and gives access to the latest root's services and
// game controller. A second Create in the same test replaces both of these but keeps the recorded
// calls.
class AppControllerTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    QztLogger::M::Init();
  }
  // Clears the static state that a test may have set. The factory in particular captures this
  // fixture, so leaving it installed would let a later root write through a dangling pointer.
  void TearDown() override {
    Engine::FrameLoop::ResetForTests();
    AppController::SetServicesFactory(nullptr);
    AppController::SetCrossPlayConfigUrlForTests(std::nullopt);
    AppController::SetInstance(nullptr);
  }

  // The root, created as the program creates it: a component on a scene object.
  AppController& Create(FakeServices::Setup setup = {}) {
    // The setup is copied into the factory, so the caller's object may go away. The services
    // pointer is noted before ownership passes to the root, and it is usable only while the root
    // keeps them.
    AppController::SetServicesFactory([this, setup] {
      auto services = std::make_unique<FakeServices>(m_Calls, setup);
      m_Services = services.get();
      return services;
    });
    AppController& app = *Vesko::AppRoot::Create();
    // Replaces the game controller after creation, because the recording one needs the finished
    // root for its constructor. Calls that the root makes to its game controller while being
    // created therefore do not show up in the list.
    m_Games = std::make_shared<RecordingGameController>(app, m_Calls);
    app.m_GameController = m_Games;
    return app;
  }

  Calls m_Calls;
  FakeServices* m_Services = nullptr;
  std::shared_ptr<RecordingGameController> m_Games;
};

TEST_F(AppControllerTest, CreationBuildsEveryServiceInOrder) {
  Testing::LogCapture log;
  FakeServices::Setup adult;
  // A stored 0 marks the user as an adult. Without it the user counts as a minor, and the two
  // analytics calls of step 14 would be missing from the sequence.
  adult.storageInts["gdpr_minor"] = 0;
  AppController& app = Create(adult);
  EXPECT_EQ(AppController::Instance(), &app);
  // The numbers beside the entries are the creation steps. A service that is added, removed or
  // moved in the root's creation has to be changed here too, since the whole sequence is compared.
  // The French entry follows from the default culture of the setup.
  const Calls expected = {
      "CreateVanityController", "CreateCaseFiles", "CreateGameInviteController",
      "CreateDeepLinkController qzt-vesko2://",
      "InitLogger",                                                   // 2
      "LaunchDeepLink", "DeepLinks.Pending qzt-vesko2://launch", "SubscribeDeepLinkActivated",  // 3
      "InitPlatform under the root",                                  // 4
      "TakeDebugSystem", "AppIdentifier",                             // 5
      "SubscribeLowMemory",                                           // 6
      "SetSleepTimeout -1",                                           // 7
      "CreateMultiplayer", "InitNetworking", "SetLocalPlayerProperty VeskoMultiplayerVersion=6",  // 8
      "InstallResourceLoader",                                        // 9
      "SettingsController.Init",                                      // 10
      "InitLocalization", "SetLanguageAndCode French (France)/fr", "InstallLocalizationStorage",  // 11
      "CreateDataStore",                                              // 12
      "AudioSystem.Init on the root",                                 // 13
      "VeskoAnalytics.Init 2", "ConsentGiven",                        // 14
      "CreateAppTaskController",                                      // 15
      "MenuManager.Init", "FrontendController.Init on the root's child",  // 16
      "InputManager off", "InputManager on",                          // 17 (the window keeps the pads)
      "Vanity.DataStore", "CaseFiles.Init",                           // 18
      "Achievements.Init",                                            // 19
      "Instantiate Orbix/OrbixInitialiser orbix_ui global",
      "Instantiate Orbix/OrbixHubViewManagerWrapper orbix_ui global",  // 20
      "FTUEController",                                               // 21
      "RTA.Init",                                                     // 22
      "CreateBootQueue",                                              // 23
  };
  EXPECT_EQ(Joined(m_Calls), Joined(expected));
  EXPECT_NE(app.ScreenController(), nullptr);
  EXPECT_NE(app.AudioSystem(), nullptr);
  // The boot queue is the task controller's first task.
  ASSERT_EQ(app.m_AppTaskController->QueuedTasks().size(), 1u);
  // Step 5's three lines, the build constants among them.
  EXPECT_TRUE(log.Contains("device: test rig"));
  EXPECT_TRUE(log.Contains("BUILD_VERSION: 0.0.34\n"));
  EXPECT_TRUE(log.Contains("App identifier: com.example.test"));
  // The volume providers read the settings each time they are asked.
  m_Services->m_MusicLevel = 0.75f;
  // The level was 0.5 during creation and is 0.75 now, so a provider that had copied the value at
  // creation would fail here.
  EXPECT_FLOAT_EQ(m_Services->m_Music(), 0.75f);
  EXPECT_FLOAT_EQ(m_Services->m_Sfx(), 0.25f);
  // Low memory is one error line; a link received while running replaces the launch link.
  m_Services->m_OnLowMemory();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "RECEIVED LOW MEMORY WARNING"));
  m_Services->m_OnLink("qzt-vesko2://later");
  EXPECT_EQ(app.DeepLinkController()->PendingDeepLink(), "qzt-vesko2://later");
}

// The companion program is the companion from the root's creation on: the
// services it builds already see it, and its touch screen needs no input
// manager; the next root is the main application again once reset.
TEST_F(AppControllerTest, ALaunchAppTypeHoldsFromTheCreationOn) {
  // Must come before Create, since the type is read while the root is being built.
  AppController::SetLaunchAppType(AppController::EAppType::CompanionApp);
  AppController& app = Create();
  // Put back at once, so that later roots are not companions. The check below then also proves
  // that the root kept its own copy of the type.
  AppController::SetLaunchAppType(AppController::EAppType::MainBinary);
  EXPECT_EQ(app.AppType(), AppController::EAppType::CompanionApp);
  const std::string calls = Joined(m_Calls);
  EXPECT_NE(calls.find("InputManager off"), std::string::npos) << calls;
  EXPECT_EQ(calls.find("InputManager on"), std::string::npos) << calls;
}

TEST_F(AppControllerTest, CreationNamesTheDiceLayerThatTheDiceCamerasLeaveOut) {
  // Layer names are shared by the whole process. Without the reset, a root made by an earlier test
  // could have named the layer already, and the check for -1, meaning no such layer, would fail.
  Engine::LayerMask::ResetForTests();
  ASSERT_EQ(Engine::LayerMask::NameToLayer(Vesko::View::IDiceController::LAYER_NAME), -1);
  Create();
  EXPECT_EQ(Engine::LayerMask::NameToLayer(Vesko::View::IDiceController::LAYER_NAME), Vesko::AppRoot::kDiceLayer);
  // Removes the name again so that later tests do not start with it.
  Engine::LayerMask::ResetForTests();
}

TEST_F(AppControllerTest, TickRunsTheServicesInOrder) {
  for (const bool withDebug : {true, false}) {
    SCOPED_TRACE(withDebug);
    FakeServices::Setup setup;
    setup.withDebugSystem = withDebug;
    AppController& app = Create(setup);
    // Drops the creation calls, so that the list holds just the calls of the one tick below.
    m_Calls.clear();
    app.Tick(0.016f);
    Calls expected = {"Platform.Tick 16", "DebugSystem.Update", "AppTaskController.Update", "VeskoMultiplayer.Tick",
                      "GDPRFlow.Update", "Invites.CheckForInvitations", "DeepLinks.CheckForDeepLinks"};
    // The entry at index 1 is the debug system's update. Without that system the call disappears,
    // and the rest must keep its order.
    if (!withDebug) expected.erase(expected.begin() + 1);
    EXPECT_EQ(Joined(m_Calls), Joined(expected));
    Engine::FrameLoop::ResetForTests();
  }
}

// A menu missing from the registry stops what asked for it, not the frame
// loop: the error is logged and the next frame ticks in full.
TEST_F(AppControllerTest, AMenuMissingFromTheRegistryIsLoggedAndTheFramesGoOn) {
  FakeServices::Setup setup;
  setup.missingMenuFrames = 1;
  Create(setup);
  Testing::LogCapture log;
  // The privacy update throws within this step. The test gets past this line only if the exception
  // is caught on the way, and the log check shows where it went.
  Engine::FrameLoop::Step(0.016f);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                           "[AppController] Couldn't find menu in registry: GDPRAgeGatePopup, preferred type: Steam"));
  m_Calls.clear();
  Engine::FrameLoop::Step(0.016f);
  // The deep link check is the last call of a full tick, so finding it shows that the second frame
  // got past the privacy update that threw before.
  EXPECT_NE(std::find(m_Calls.begin(), m_Calls.end(), "DeepLinks.CheckForDeepLinks"), m_Calls.end());
}

// The start routine fetches over frames while the boot goes on; the answer
// it gets is what the controller keeps. Without an address nothing is fetched.
TEST_F(AppControllerTest, StartRoutineFetchesTheCrossPlayConfiguration) {
  AppController::SetCrossPlayConfigUrlForTests("https://example.invalid/crossplay-config.json");
  AppController& app = Create();
  m_Calls.clear();
  Engine::FrameLoop::Step(0.0f);
  // The request is the first call of the first frame, ahead of the services' own updates.
  EXPECT_EQ(m_Calls.front(), "IsCrossPlayEnabled https://example.invalid/crossplay-config.json");
  EXPECT_TRUE(app.IsCrossPlayAllowed());  // still in flight
  // Another frame without an answer: the controller must go on allowing cross-play while it waits.
  Engine::FrameLoop::Step(0.0f);
  EXPECT_TRUE(app.IsCrossPlayAllowed());
  // False is used because it differs from the value held so far; an answer of true could not be
  // told from no answer.
  m_Services->m_CrossPlayAnswer = false;
  Engine::FrameLoop::Step(0.0f);
  EXPECT_FALSE(app.IsCrossPlayAllowed());

  // The loop is reset before the second root is created, so the step further down belongs to that
  // root alone.
  Engine::FrameLoop::ResetForTests();
  AppController::SetCrossPlayConfigUrlForTests("");
  AppController& offline = Create();
  m_Calls.clear();
  Engine::FrameLoop::Step(0.0f);
  for (const std::string& call : m_Calls) EXPECT_EQ(call.find("IsCrossPlayEnabled"), std::string::npos);
  EXPECT_TRUE(offline.IsCrossPlayAllowed());
}

TEST_F(AppControllerTest, AnalyticsStartOnlyWithConsentAndNotForAMinor) {
  struct Case {
    const char* name;
    bool consent;
    // Unset leaves the key out of the storage, so the root's own default decides, and the first
    // row shows that this default counts as a minor.
    std::optional<int> minor;  // "gdpr_minor", unset when empty
    bool started;
    const char* warning;
  };
  // The consent row has an adult user, so that missing consent is the only reason left for
  // skipping. Both skipped reasons must also be told apart by their warning.
  const Case cases[] = {
      {"fresh install", true, std::nullopt, false, "User is a minor, skipping analytics init"},
      {"minor", true, 1, false, "User is a minor, skipping analytics init"},
      {"adult", true, 0, true, nullptr},
      {"no consent", false, 0, false, "HasGDPRConsent == false, skipping analytics init"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Testing::LogCapture log;
    FakeServices::Setup setup;
    setup.consent = c.consent;
    if (c.minor) setup.storageInts["gdpr_minor"] = *c.minor;
    // The list is shared by all the cases; without clearing it, the adult row's start would still
    // be found in the row after it.
    m_Calls.clear();
    Create(setup);
    const bool started = std::find(m_Calls.begin(), m_Calls.end(), "VeskoAnalytics.Init 2") != m_Calls.end();
    EXPECT_EQ(started, c.started);
    // Counts instead of searching, so that giving consent twice fails as well.
    EXPECT_EQ(std::count(m_Calls.begin(), m_Calls.end(), "ConsentGiven"), c.started ? 1 : 0);
    if (c.warning) EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, c.warning));
    Engine::FrameLoop::ResetForTests();
  }
}

TEST_F(AppControllerTest, PrivacyFlowAnswerStartsOrSkipsAnalytics) {
  FakeServices::Setup setup;
  // A minor keeps analytics from starting during creation, and makes the accepted answer below
  // stop at the check for minors.
  setup.storageInts["gdpr_minor"] = 1;
  AppController& app = Create(setup);
  // Begins after the creation, which logs the same warning about a minor; an earlier capture would
  // let the last check pass on that line.
  Testing::LogCapture log;
  m_Calls.clear();
  app.OnFinishGDPRFlow(false);
  EXPECT_TRUE(m_Calls.empty());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "GDPR consent denied: skipping analytics init"));
  // Accepted: the same checks run again (still a minor here).
  app.OnFinishGDPRFlow(true);
  EXPECT_TRUE(m_Calls.empty());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "User is a minor, skipping analytics init"));
}

TEST_F(AppControllerTest, LocalisationPicksTheDefaultAndTheSavedLanguage) {
  struct Case {
    const char* culture;
    std::optional<std::string> saved;
    const char* defaultLanguage;
    // The code is shortened to the language part: the fake's code for French is "fr-FR", while the
    // expected call carries "fr".
    const char* selected;  // the SetLanguageAndCode call, or null for none
  };
  // Canadian English falls back to the United States name. A saved language wins over the culture,
  // as in the row with "English", and is used as it was saved, without a region. German and
  // "Klingon" are not offered by the package, so no language is set, although both are still
  // logged.
  const Case cases[] = {
      {"en-CA", std::nullopt, "English (United States)", "SetLanguageAndCode English (United States)/en"},
      {"en-US", std::nullopt, "English (United States)", "SetLanguageAndCode English (United States)/en"},
      {"fr-FR", std::nullopt, "French (France)", "SetLanguageAndCode French (France)/fr"},
      {"fr-FR", std::string("English"), "French (France)", "SetLanguageAndCode English/en"},
      {"de-DE", std::nullopt, "German (Germany)", nullptr},  // not in the package
      {"fr-FR", std::string("Klingon"), "French (France)", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.culture) + " " + c.saved.value_or("-"));
    Testing::LogCapture log;
    FakeServices::Setup setup;
    setup.culture = c.culture;
    // Left out when nothing was saved; the root's default then comes back from the settings, which
    // is why the "Saved language" line below expects the default language in that case.
    if (c.saved) setup.settings["settings_language"] = *c.saved;
    m_Calls.clear();
    Create(setup);
    EXPECT_TRUE(log.Contains(std::string("Default language ") + c.defaultLanguage));
    EXPECT_TRUE(log.Contains("Saved language " + c.saved.value_or(c.defaultLanguage)));
    const auto set = std::find_if(m_Calls.begin(), m_Calls.end(),
                                  [](const std::string& s) { return s.starts_with("SetLanguageAndCode"); });
    if (c.selected) {
      ASSERT_NE(set, m_Calls.end());
      EXPECT_EQ(*set, c.selected);
      EXPECT_TRUE(log.Contains("Language set "));
    } else {
      EXPECT_EQ(set, m_Calls.end());
      // The success line must be absent as well, so the log does not report a language that was
      // never set.
      EXPECT_FALSE(log.Contains("Language set "));
    }
    Engine::FrameLoop::ResetForTests();
  }
}

TEST_F(AppControllerTest, MatchEntryPointsHandOnInOrder) {
  AppController& app = Create();
  m_Calls.clear();
  app.StartGame(Vesko::Data::EGameType::SinglePlayer, Vesko::Data::EGameMode::Classic, "harrowmere", 4, "Hard");
  // The theme is stored and saved before the game is created, so the last choice is already kept
  // when the match begins.
  EXPECT_EQ(Joined(m_Calls), "SetString last_played_theme=harrowmere | PersistentStorage.Save | CreateGame harrowmere 4 Hard");

  m_Calls.clear();
  // Ending a match brings the front end back: its camera and the objects
  // shown only outside a match.
  Vesko::FrontendController* frontend = app.FrontendController();
  ASSERT_NE(frontend, nullptr);
  ASSERT_NE(frontend->FrontendCamera(), nullptr);
  Engine::SceneObject* menuOnly = Engine::SceneObject::Create("MenuOnly");
  frontend->SetFrontendActiveObjects({menuOnly});
  frontend->SetGoingIngameCamera(nullptr);
  // Hides the front end by hand, as during a match. The check below confirms that state first;
  // otherwise EndGame could appear to restore something that was never hidden.
  frontend->ToggleFrontendActiveObjects(false);
  ASSERT_FALSE(frontend->FrontendCamera()->sceneObject()->activeSelf());
  m_Calls.clear();
  app.EndGame(true);
  EXPECT_EQ(Joined(m_Calls), "GameController.EndGame 1");
  EXPECT_TRUE(frontend->FrontendCamera()->sceneObject()->activeSelf());
  EXPECT_TRUE(menuOnly->activeSelf());

  // Diagnostics files only while a match runs.
  m_Calls.clear();
  // No match is running, so this call must add nothing. The single pair of saves expected below
  // can then only come from the second call.
  app.SaveDiagnosticsFiles();
  m_Games->m_Playing = true;
  EXPECT_TRUE(app.IsPlaying());
  app.SaveDiagnosticsFiles();
  EXPECT_EQ(Joined(m_Calls), "SaveGameToDisk | SaveDebugDataToDisk");

  // The legacy input's event system is the one on after creation; the
  // action-map one with its input manager replaces it, and back.
  ASSERT_NE(app.m_InputSystemEventSystem, nullptr);
  ASSERT_NE(app.m_OldInputManagerEventSystem, nullptr);
  EXPECT_FALSE(app.m_InputSystemEventSystem->activeSelf());
  EXPECT_TRUE(app.m_OldInputManagerEventSystem->activeSelf());
  m_Calls.clear();
  app.SwitchInputSystem(AppController::EInputSystem::InputSystem);
  EXPECT_EQ(Joined(m_Calls), "InputManager on");
  EXPECT_TRUE(app.m_InputSystemEventSystem->activeSelf());
  EXPECT_FALSE(app.m_OldInputManagerEventSystem->activeSelf());
  // Switching back must restore the state found after creation, with exactly one of the two event
  // systems active.
  app.SwitchInputSystem(AppController::EInputSystem::OldInputManager);
  EXPECT_FALSE(app.m_InputSystemEventSystem->activeSelf());
  EXPECT_TRUE(app.m_OldInputManagerEventSystem->activeSelf());
}

// Loading is local exactly for the offline game types.
TEST_F(AppControllerTest, LoadGameSetsTheLocalFlagByGameType) {
  using Vesko::Data::EGameType;
  AppController& app = Create();
  // Only single player and simulation count as local. LocalPlay does not, in spite of its name.
  const std::pair<EGameType, bool> cases[] = {{EGameType::SinglePlayer, true}, {EGameType::Simulation, true},
                                              {EGameType::Online, false},      {EGameType::PlayWithFriends, false},
                                              {EGameType::LocalPlay, false}};
  for (const auto& [type, local] : cases) {
    SCOPED_TRACE(static_cast<int>(type));
    // Starts from the opposite of the expected value, so the check passes only if LoadGame writes
    // the flag; a flag left untouched would fail in every row.
    app.m_Multiplayer->SetLocal(!local);
    auto game = std::make_shared<Vesko::Data::GameData>();
    game->ACTION_SetGameType(type);
    m_Calls.clear();
    app.LoadGame(game, nullptr, nullptr);
    EXPECT_EQ(app.m_Multiplayer->IsLocal(), local);
    EXPECT_EQ(Joined(m_Calls), "GameController.LoadGame");
  }
}

TEST_F(AppControllerTest, DebugHooksReachTheInviteAndDeepLinkControllers) {
  Create();
  m_Calls.clear();
  // A static hook that reaches the controllers through the current instance, so a root must exist
  // first. Polling begins before the code is handed over, as the expected order shows.
  AppController::TestInviteReceipt("ABCD");
  AppController::TestDeepLink("qzt-vesko2://join/ABCD");
  AppController::Instance()->PollDeepLinks(true);
  EXPECT_EQ(Joined(m_Calls),
            "Invites.BeginPolling | Invites.DebugCode ABCD | DeepLinks.Pending qzt-vesko2://join/ABCD | DeepLinks.Enable 1");
}

// The values are written out here, and some recur in other tests: the multiplayer version 6 and
// the build version 0.0.34 in the creation test, and the changelist in the analytics options.
// Changing a build constant means updating those places as well.
TEST(BuildMetadataTest, PrintsEveryConstantInOrder) {
  const std::string text = Vesko::BuildMetadata::Print();
  EXPECT_TRUE(text.starts_with("P4_CHANGELIST: 684564\nRELLIX_GAME_VERSION: 4\nVESKO2_MULTIPLAYER_VERSION: 6\n"
                               "BUILD_BRANCH: EngixUpdate_678002\nBUILD_VERSION: 0.0.34\nSWITCH_APPLICATION_ID: "))
      << text;
  // The text ends with a line break after the last constant, so each one is a complete line.
  EXPECT_TRUE(text.ends_with("VQA_UDP_PORT_OVERRIDE: 0\nPS4_REGION: SIEE\nCROSSPLAY_PLATFORM_NAME: android\n")) << text;
}

}  // namespace
