// The main menu shown by the real menu manager over menu content kept in
// memory: which hub buttons a player sees, the case-file count, the hub's
// events (subscribed once however often the menu shows), the cloud-save
// popup from its trigger and from the hub buttons, a cloud-save conflict
// settled by the case-file estimate with the other copy kept on disk, the
// quit confirmation, the focus steps skipped under an overlay, and the
// name-and-avatar header following what is equipped.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "app/AppController.h"
#include "app/VeskoAnalytics.h"
#include "app/tasks/ShowCaseFileProgressTask.h"
#include "core/datastore/MetadataCollection.h"
#include "core/filesystem/Application.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/time/DateTime.h"
#include "engine/json/EnumInfo.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "frontend/mainmenu/MainMenu.h"
#include "frontend/RTA.h"
#include "frontend/RTA/RTAIntroPopup.h"
#include "frontend/tutorials/FTUEController.h"
#include "frontend/tutorials/FTUEPopup.h"
#include "frontend/popups/CloudSavePopup.h"
#include "frontend/profile/ProfileAvatar.h"
#include "frontend/profile/ProfileServices.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/ui/core/Image.h"
#include "game/state/avatar/AvatarTypes.h"
#include "game/state/avatar/PlatformAvatarProvider.h"
#include "game/state/avatar/VanityItemAvatarProvider.h"
#include "progression/User.h"
#include "ui/widgets/PlayerAvatar.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "orbix/FakeHubManager.h"
#include "orbix/FakeOrbixCloudServer.h"
#include "progression/CaseFiles.h"
#include "support/TestSupport.h"
#include "support/UnlocalisedLabels.h"
#include "tests/views/support/ShippedTexts.h"
#include "core/storage/cloud/CloudSaveTestSupport.h"
#include "engine/async/MainThread.h"
#include "tests/ui/menus/MenuTestSupport.h"
#include "ui/menus/GDPRFlow.h"
#include "ui/menus/settings/SettingsMenu.h"
#include "ui/popups/QuitOptionPopup.h"

namespace {

using Qzt::Hub::FakeHubManager;
using Qzt::Hub::FakeOrbixCloudServer;
using Qzt::Storage::PersistentStorage;
using Vesko::CloudSavePopup;
using Vesko::MainMenu;
using Vesko::UI::MenuSystem::GDPRFlow;
using Vesko::UI::MenuSystem::MenuFactory;
using Vesko::UI::MenuSystem::MenuOptions;
using Vesko::UI::MenuSystem::QuitOptionPopup;

// Case files whose completion and progress the test decides: the estimate
// of a copy is its "casefile_progress" integer.
class TestCaseFiles : public Vesko::CaseFiles {
public:
  bool AllTasksCompletedForCaseFile(const std::string& themeId) const override {
    for (const std::string& done : complete)
      if (done == themeId) return true;
    return false;
  }
  float GetGameProgressionEstimate(Qzt::Storage::PersistentStorage& storage) const override {
    return static_cast<float>(storage.ReadInt("casefile_progress", 0));
  }
  std::vector<std::string> complete;
};

std::shared_ptr<Vesko::DataStore::VeskoDataStore> StoreWithThemes(const std::vector<std::string>& ids) {
  auto themes = std::make_shared<Qzt::DataStore::MetadataCollection>();
  themes->CollectionType = "Theme";
  for (const std::string& id : ids) {
    auto theme = std::make_shared<Vesko::DataStore::Theme>();
    theme->UniqueId = id;
    themes->Collection.push_back(theme);
  }
  // Every other kind of record, none of each.
  Qzt::DataStore::DataStore<Vesko::DataStore::EVeskoDataType>::Collections collections{themes};
  for (const auto& [value, name] : Engine::Json::EnumTableOf<Vesko::DataStore::EVeskoDataType>()->entries) {
    if (name == "Theme") continue;
    auto none = std::make_shared<Qzt::DataStore::MetadataCollection>();
    none->CollectionType = name;
    collections.push_back(none);
  }
  auto store = std::make_shared<Vesko::DataStore::VeskoDataStore>();
  store->Init(collections);
  return store;
}

int CountLines(const Testing::LogCapture& log, const std::string& fragment) {
  int count = 0;
  for (const auto& line : log.Lines())
    if (line.text.find(fragment) != std::string::npos) ++count;
  return count;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool Shown(const Vesko::UI::VeskoButton* button) { return button && button->sceneObject()->activeInHierarchy(); }

class MainMenuTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    Engine::Prefs::DeleteAll();
    PersistentStorage::Init(std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>());
    folder = std::filesystem::temp_directory_path() / ("vesko-mainmenu-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    Qzt::FileSystem::Application::SetPersistentDataPath(folder.string());
    Vesko::AppController::SetInstance(&app);
    app.m_CaseFiles = caseFiles;
    menus = std::make_unique<MenuTesting::MenuTestSystem>(MenuFactory::EMenuType::Steam);
    for (const char* name : {MainMenu::kMenuName, CloudSavePopup::kMenuName, QuitOptionPopup::kMenuName,
                             "ViriSheetAssistantInfoPopup", "CrossplayPopup"})
      menus->AddContent(name);
    MainMenu::Register(menus->factory);
  }
  void TearDown() override {
    menus.reset();
    Engine::FrameLoop::ResetForTests();
    Qzt::Storage::CloudSave::CloudSaveStorage::ResetForTests();
    Vesko::AppController::SetInstance(nullptr);
    Qzt::FileSystem::Application::ResetPersistentDataPath();
    std::filesystem::remove_all(folder);
    Engine::Application::ResetQuitForTests();
    PersistentStorage::Init(nullptr);
  }

  static void Privacy(bool minor, bool consent) {
    PersistentStorage::SetInt(GDPRFlow::KEY_GDPR_MINOR, minor ? 1 : 0);
    PersistentStorage::SetInt(GDPRFlow::KEY_GDPR_CONSENT, consent ? 1 : 0);
  }

  // The menu as the boot's last task shows it, with the given hub (none: the
  // boot's state today), its transition played.
  std::shared_ptr<MainMenu> Show(std::shared_ptr<FakeHubManager> hubManager) {
    auto menu = std::dynamic_pointer_cast<MainMenu>(MenuFactory::CreateInstanceByName(MainMenu::kMenuName, "frontend"));
    EXPECT_NE(menu, nullptr);
    if (!menu) return nullptr;
    menu->SetHubSource([hubManager] { return hubManager; });
    menus->manager.Show(menu);
    menus->Settle();
    return menu;
  }

  std::string ShownMenus() const { return menus->Shown(); }

  std::filesystem::path folder;
  Vesko::AppController app;
  std::shared_ptr<TestCaseFiles> caseFiles = std::make_shared<TestCaseFiles>();
  std::unique_ptr<MenuTesting::MenuTestSystem> menus;
  std::shared_ptr<FakeOrbixCloudServer> server = std::make_shared<FakeOrbixCloudServer>();
  std::shared_ptr<FakeHubManager> hub = std::make_shared<FakeHubManager>(server);
};

// [SECTION] Hub buttons

struct HubCase {
  const char* name;
  bool minor;
  bool consent;
  bool hubExists;
  bool signedIn;
  bool signInShown;
  bool profileShown;
};

class MainMenuHubButtons : public MainMenuTest, public ::testing::WithParamInterface<HubCase> {};

TEST_P(MainMenuHubButtons, ShowOnlyForAnAdultWhoConsentedAndOnlyWithAHub) {
  const HubCase c = GetParam();
  Privacy(c.minor, c.consent);
  if (c.signedIn) hub->SignIn("player-1");
  Testing::LogCapture log;
  auto menu = Show(c.hubExists ? hub : nullptr);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(Shown(menu->OrbixSignInButton()), c.signInShown);
  EXPECT_EQ(Shown(menu->OrbixProfileButton()), c.profileShown);
  if (!c.hubExists) EXPECT_EQ(CountLines(log, "no hub manager: the hub buttons stay hidden"), 1);
  EXPECT_EQ(CountLines(log, MainMenu::kMarker), 1);
  EXPECT_TRUE(MainMenu::Reached());
  // The play button's name is the one the QA commands press.
  EXPECT_EQ(menu->PlayButton()->sceneObject()->name(), "PlayButton");
}

INSTANTIATE_TEST_SUITE_P(
    EveryPlayer, MainMenuHubButtons,
    ::testing::Values(HubCase{"SignedOut", false, true, true, false, true, false},
                      HubCase{"SignedIn", false, true, true, true, false, true},
                      HubCase{"Minor", true, true, true, false, false, false},
                      HubCase{"MinorSignedIn", true, true, true, true, false, false},
                      HubCase{"NoConsent", false, false, true, false, false, false},
                      HubCase{"NoConsentSignedIn", false, false, true, true, false, false},
                      HubCase{"NoHub", false, true, false, false, false, false}),
    [](const ::testing::TestParamInfo<HubCase>& info) { return std::string(info.param.name); });

// Sign-in and sign-out swap the buttons; a lost profile hides both. Shown
// again, the menu still answers each event once, and once unloaded not at
// all (its handlers went with it).
// [SECTION] The header

// The header shows the player's name and the equipped avatar's picture: one
// equipped on the profile shows when the menu has focus again, the hub
// account's picture at the sign-in, the standard one at the sign-out; an
// avatar without a picture shows the loading mark.
TEST_F(MainMenuTest, TheHeaderFollowsTheEquippedAvatarAtFocusAndAtTheHubsSignInAndOut) {
  Vesko::RegisterAvatarTypes();
  Privacy(false, true);
  auto menu = std::dynamic_pointer_cast<MainMenu>(MenuFactory::CreateInstanceByName(MainMenu::kMenuName, "frontend"));
  ASSERT_NE(menu, nullptr);
  menu->SetHubSource([this] { return hub; });
  Vesko::Profile::ProfileServices services;
  services.displayName = [] { return std::string("Detective Quill"); };
  services.avatarPicture = [](const Qzt::Avatar::AvatarProvider& provider) -> std::shared_ptr<Engine::Sprite> {
    if (provider.AvatarId() == "Unpictured") return nullptr;
    const bool platform = dynamic_cast<const Vesko::PlatformAvatarProvider*>(&provider) != nullptr;
    auto sprite = Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(4, 4), Engine::Rect(0, 0, 4, 4));
    sprite->SetName((platform ? "platform:" : "vanity:") + provider.AvatarId());
    return sprite;
  };
  menu->SetProfileServices(services);
  menus->manager.Show(menu);
  menus->Settle();
  Vesko::Profile::ProfileAvatar* header = menu->Avatar();
  ASSERT_NE(header, nullptr);
  auto* image = header->Avatar()->sceneObject()->GetComponent<Engine::UI::Image>();
  auto shown = [image] { return image->sprite() ? image->sprite()->name() : std::string("<none>"); };
  EXPECT_EQ(header->Name(), "Detective Quill");
  EXPECT_EQ(shown(), "vanity:BaseAvatar");
  EXPECT_TRUE(header->IsShowingPicture());

  Vesko::User::SetEquippedAvatarProvider(Vesko::VanityItemAvatarProvider("FoxAvatar"));
  EXPECT_EQ(shown(), "vanity:BaseAvatar") << "nothing changes before the menu is back";
  menu->OnFocusGained();
  EXPECT_EQ(shown(), "vanity:FoxAvatar");

  Vesko::User::SetEquippedAvatarProvider(Vesko::PlatformAvatarProvider("avatar-7"));
  hub->SignIn("player-1");
  hub->OnLoginSuccessful.Invoke(Qzt::Hub::PublicProfile{"player-1", "Ada", "avatar-7"});
  EXPECT_EQ(shown(), "platform:avatar-7");

  Vesko::User::SetEquippedAvatarProvider(Vesko::VanityItemAvatarProvider("Unpictured"));
  hub->SignOut();
  hub->OnLogout.Invoke();
  EXPECT_TRUE(header->IsLoading());
}

TEST_F(MainMenuTest, TheHubsEventsAreHeardOnceHoweverOftenTheMenuShows) {
  Privacy(false, true);
  auto menu = Show(hub);
  ASSERT_NE(menu, nullptr);
  // Shown again (covered and uncovered, as the flows do): its pre-show runs again.
  menu->OnPreShow();
  menu->OnPreShow();
  Testing::LogCapture log;
  hub->SignIn("player-1");
  hub->OnLoginSuccessful.Invoke(Qzt::Hub::PublicProfile{"player-1", "Ada", ""});
  EXPECT_TRUE(Shown(menu->OrbixProfileButton()));
  EXPECT_FALSE(Shown(menu->OrbixSignInButton()));
  EXPECT_EQ(Vesko::VeskoAnalytics::OrbixId(), "player-1");
  const Qzt::Hub::PublicProfile profile{"player-1", "Ada", "avatar"};
  hub->OnHubPlayerProfileUpdated.Invoke(&profile);
  EXPECT_EQ(CountLines(log, "_OnProfileUpdated"), 1);
  ASSERT_NE(menu->LastProfile(), nullptr);
  EXPECT_EQ(menu->LastProfile()->DisplayName, "Ada");
  hub->OnActivityCountUpdated.Invoke(7);
  EXPECT_EQ(menu->ActivityCount(), 7);
  hub->OnHubPlayerProfileUpdated.Invoke(nullptr);
  EXPECT_EQ(CountLines(log, "_OnProfileUpdated error: true"), 1);
  EXPECT_FALSE(Shown(menu->OrbixProfileButton()));
  hub->SignOut();
  hub->OnLogout.Invoke();
  EXPECT_TRUE(Shown(menu->OrbixSignInButton()));

  menus->manager.CloseMenu(menu, false);
  menus->Settle();
  const int heard = CountLines(log, "_OnProfileUpdated");
  hub->OnHubPlayerProfileUpdated.Invoke(&profile);
  EXPECT_EQ(CountLines(log, "_OnProfileUpdated"), heard) << "an unloaded menu still hears the hub";
  Vesko::VeskoAnalytics::ResetForTests();
}

// [SECTION] The case-file count

struct CountCase {
  std::vector<std::string> themes;
  std::vector<std::string> complete;
  const char* shown;
};

class MainMenuCaseFileCount : public MainMenuTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(MainMenuCaseFileCount, CountsTheThemesWhoseCaseFileIsDone) {
  app.m_DataStore = StoreWithThemes(GetParam().themes);
  caseFiles->complete = GetParam().complete;
  auto menu = Show(nullptr);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->CaseFileCountText(), GetParam().shown);
}

void PrintTo(const CountCase& c, std::ostream* out) { *out << c.shown; }

INSTANTIATE_TEST_SUITE_P(Counts, MainMenuCaseFileCount,
                         ::testing::Values(CountCase{{"Harrowmere", "Saltmarsh", "Fenby"}, {"Saltmarsh"}, "1/3"},
                                           CountCase{{}, {}, "0/0"},
                                           CountCase{{"Harrowmere", "Saltmarsh"}, {"Harrowmere", "Saltmarsh"}, "2/2"}));

// [SECTION] The cloud-save popup

// A reward earned signed out sets the trigger: the next focus shows the
// popup once and clears the trigger in the store.
TEST_F(MainMenuTest, TheTriggerShowsTheCloudSavePopupOnceAndIsCleared) {
  Privacy(false, true);
  PersistentStorage::SetInt(MainMenu::KEY_CLOUD_SAVE_TRIGGER, 1);
  auto menu = Show(hub);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(ShownMenus(), "MainMenu[CloudSavePopup]");
  EXPECT_EQ(PersistentStorage::GetInt(MainMenu::KEY_CLOUD_SAVE_TRIGGER, -1), 0);
  auto popup = std::dynamic_pointer_cast<CloudSavePopup>(menus->manager.GetActiveMenu());
  ASSERT_NE(popup, nullptr);
  popup->OnBackPressed();
  menus->Settle();
  EXPECT_EQ(ShownMenus(), "MainMenu");
  // Focus again: nothing more.
  menu->OnFocusLost();
  menu->OnFocusGained();
  menus->Settle();
  EXPECT_EQ(ShownMenus(), "MainMenu");
  EXPECT_EQ(hub->ShowHubCount(), 0);
}

// The first press of a hub button shows the popup; leaving it by the back
// key opens nothing and marks it seen, after which the button opens the
// hub directly on its profile tab. The popup's save button opens it too.
TEST_F(MainMenuTest, AHubButtonShowsThePopupFirstAndTheHubAfterwards) {
  Privacy(false, true);
  auto menu = Show(hub);
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(Shown(menu->OrbixSignInButton()));
  menu->OrbixSignInButton()->InvokeClick();
  menus->Settle();
  EXPECT_EQ(ShownMenus(), "MainMenu[CloudSavePopup]");
  auto popup = std::dynamic_pointer_cast<CloudSavePopup>(menus->manager.GetActiveMenu());
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->HasConfirmCallback());
  popup->OnBackPressed();
  menus->Settle();
  EXPECT_EQ(hub->ShowHubCount(), 0) << "the back key opened the hub";
  EXPECT_EQ(PersistentStorage::GetInt(MainMenu::KEY_CLOUD_SAVE_SHOWN, 0), 1);

  menu->OrbixSignInButton()->InvokeClick();
  menus->Settle();
  EXPECT_EQ(ShownMenus(), "MainMenu");
  EXPECT_EQ(hub->ShowHubCount(), 1);
  EXPECT_EQ(hub->LastHubTab(), Qzt::Hub::HubManager::EHubTab::Profile);
  EXPECT_FALSE(hub->LastHubHadCloseCallback());
}

TEST_F(MainMenuTest, TheCloudSavePopupsSaveButtonClosesItAndOpensTheHub) {
  Privacy(false, true);
  auto menu = Show(hub);
  ASSERT_NE(menu, nullptr);
  menu->OrbixSignInButton()->InvokeClick();
  menus->Settle();
  auto popup = std::dynamic_pointer_cast<CloudSavePopup>(menus->manager.GetActiveMenu());
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->SaveButton()->IsInteractable());
  popup->SaveButton()->InvokeClick();
  menus->Settle();
  EXPECT_EQ(ShownMenus(), "MainMenu");
  EXPECT_EQ(hub->ShowHubCount(), 1);
  EXPECT_EQ(hub->LastHubTab(), Qzt::Hub::HubManager::EHubTab::Profile);
  EXPECT_EQ(PersistentStorage::GetInt(MainMenu::KEY_CLOUD_SAVE_SHOWN, 0), 1);
}

// [SECTION] Cloud-save conflicts

struct ConflictCase {
  const char* name;
  int local;
  int cloud;
  bool keepsLocal;
};

class MainMenuCloudConflict : public MainMenuTest, public ::testing::WithParamInterface<ConflictCase> {};

// Signed in, a download that cannot choose by itself asks the menu: the
// copy with the greater case-file estimate is kept (a tie keeps the local
// one), and the other is written beside the cache.
TEST_P(MainMenuCloudConflict, KeepsTheCopyWithMoreProgressAndWritesTheOtherBesideTheCache) {
  using namespace CloudSaveTesting;
  const ConflictCase c = GetParam();
  Privacy(false, true);
  SyncedSaveData cloud;
  cloud.Version = 3;
  cloud.Ints["casefile_progress"] = c.cloud;
  cloud.Ints["which"] = 2;
  Qzt::Hub::FakeOrbixCloudServer::CloudSave save;
  save.TolleranId = "player-1";
  save.Game = Qzt::Hub::HubManager::HubGame();
  save.Data = std::make_shared<const Engine::Json::Value>(Engine::Json::Parse(Engine::Json::Write(cloud)));
  server->PutSave(save);
  Device device(server);
  // Both copies hold progress and differ: the resolver asks.
  device.Resolver = std::make_shared<TestCloudSaveResolver>();
  device.Install();
  device.Record().Ints["casefile_progress"] = c.local;
  device.Record().Ints["which"] = 1;
  Testing::LogCapture log;
  auto menu = Show(device.Hub);
  ASSERT_NE(menu, nullptr);
  Settle();
  menus->Settle();
  Settle();
  ASSERT_EQ(CountLines(log, "Cloud saves: resolve required - show popup here."), 1) << "the conflict never came";
  EXPECT_EQ(device.Record().Ints["which"], c.keepsLocal ? 1 : 2);
  const std::filesystem::path discarded = folder / MainMenu::kDiscardedCopyFile;
  ASSERT_TRUE(std::filesystem::exists(discarded));
  const std::string text = ReadFile(discarded);
  EXPECT_NE(text.find(c.keepsLocal ? "\"which\":2" : "\"which\":1"), std::string::npos) << text;
  EXPECT_EQ(ShownMenus(), "MainMenu") << "a conflict never asks the player";
}

INSTANTIATE_TEST_SUITE_P(Estimates, MainMenuCloudConflict,
                         ::testing::Values(ConflictCase{"LocalGreater", 5, 2, true},
                                           ConflictCase{"Equal", 3, 3, true},
                                           ConflictCase{"LocalLower", 1, 4, false}),
                         [](const ::testing::TestParamInfo<ConflictCase>& info) { return std::string(info.param.name); });

// [SECTION] Quit and focus

TEST_F(MainMenuTest, BackAsksToQuitAndItsQuitEndsWithCodeZero) {
  auto menu = Show(nullptr);
  ASSERT_NE(menu, nullptr);
  menu->OnBackPressed();
  menus->Settle();
  EXPECT_EQ(ShownMenus(), "MainMenu[QuitOptionPopup]");
  EXPECT_FALSE(Engine::Application::IsQuitting());
  auto popup = menu->QuitPopup();
  ASSERT_NE(popup, nullptr);
  // A second back key while it asks asks nothing more.
  menu->OnQuitButtonPressed();
  menus->Settle();
  EXPECT_EQ(ShownMenus(), "MainMenu[QuitOptionPopup]");
  ASSERT_NE(popup->QuitButton(), nullptr);
  popup->QuitButton()->InvokeClick();
  EXPECT_TRUE(Engine::Application::IsQuitting());
  EXPECT_EQ(Engine::Application::ExitCode(), 0);
}

// With a popup over the menu at focus time the welcome tutorial, the
// rate-the-app start and the focus flag wait for the next focus; the deep
// links and presence do not.
TEST_F(MainMenuTest, AnOverlayAtFocusTimeHoldsTheTutorialAndTheFocusFlag) {
  for (const char* name : {Vesko::FTUEPopup::kMenuName, Vesko::RTAIntroPopup::kMenuName}) menus->AddContent(name);
  Vesko::FTUEController::Init();
  Vesko::RTA::SetEndpoints(std::string("https://store.vesko-games.example/vesko"), std::nullopt);
  Vesko::RTA::Reset(false);
  Vesko::RTA::Init();
  Vesko::RTA::CheckNextRTATrigger(false);  // a correct accusation in the last match
  ASSERT_TRUE(Vesko::RTA::TriggerConditionsMet());
  auto popup = MenuFactory::CreateInstance<CloudSavePopup>("frontend");
  ASSERT_NE(popup, nullptr);
  // The cloud-save popup is over the menu when it first gains focus.
  auto menu = MenuFactory::CreateInstance<MainMenu>("frontend");
  ASSERT_NE(menu, nullptr);
  menu->SetHubSource(nullptr);
  menus->manager.Show(menu);
  menus->manager.Show(popup, MenuOptions::Overlay(menu));
  menus->Settle();
  EXPECT_EQ(ShownMenus(), "MainMenu[CloudSavePopup]");
  EXPECT_FALSE(menu->IsFocused());
  menu->OnFocusGained();
  menus->Settle();
  EXPECT_EQ(ShownMenus(), "MainMenu[CloudSavePopup]") << "neither the tutorial nor the flow over a popup";
  EXPECT_FALSE(Vesko::RTA::Started());
  EXPECT_FALSE(menu->IsFocused());
  EXPECT_TRUE(menu->PlayButton()->IsInteractable());
  popup->OnBackPressed();
  menus->Settle();
  ASSERT_EQ(ShownMenus(), "MainMenu[FTUEPopup]");
  EXPECT_FALSE(Vesko::RTA::Started()) << "one question at a time: the welcome first";
  auto welcome = std::dynamic_pointer_cast<Vesko::FTUEPopup>(menus->manager.GetActiveMenu());
  ASSERT_NE(welcome, nullptr);
  welcome->OnClosePressed();
  menus->Settle();
  EXPECT_EQ(ShownMenus(), "MainMenu[RTAIntroPopup]");
  EXPECT_TRUE(Vesko::RTA::Started());
  Vesko::RTA::Reset(true);
  Vesko::RTA::SetEndpoints(std::nullopt, std::nullopt);
}

// Stands for the settings screen another part of the front end builds.
class FrontEndSettings : public Vesko::UI::MenuSystem::SettingsMenu {
public:
  void SetupInGameMenu(Vesko::Logic::GameContext*) override { ++inGame; }
  void SetupFrontEndMenu() override { ++frontEnd; }
  int inGame = 0;
  int frontEnd = 0;
};

// Settings opens the settings menu by its name in its front-end form and
// Profile the profile menu; a screen the menus cannot make yet (the play
// menu) is logged and leaves the main menu as it was.
TEST_F(MainMenuTest, SettingsAndProfileOpenTheirMenusByName) {
  menus->Register<FrontEndSettings>();
  auto menu = Show(nullptr);
  ASSERT_NE(menu, nullptr);
  Testing::LogCapture log;
  menu->SettingsButton()->InvokeClick();
  menus->Settle();
  auto settings = std::dynamic_pointer_cast<FrontEndSettings>(menus->manager.GetCurrentMenu());
  ASSERT_NE(settings, nullptr) << ShownMenus();
  EXPECT_EQ(settings->frontEnd, 1);
  EXPECT_EQ(settings->inGame, 0);
  menus->manager.CloseMenu(settings, false);
  menus->Settle();
  menu->ProfileButton()->InvokeClick();
  menu->PlayButton()->InvokeClick();
  menus->Settle();
  EXPECT_EQ(ShownMenus(), "MainMenu");
  EXPECT_EQ(CountLines(log, "the ProfileMenu cannot be opened"), 1);
  EXPECT_EQ(CountLines(log, "the PlayMenu cannot be opened"), 1);
}

// Until the case-file screens exist, the way back from a match through the
// case-file progress screen ends on the main menu.
TEST_F(MainMenuTest, TheCaseFileProgressTaskShowsTheMainMenuUntilItsScreenExists) {
  Vesko::ShowCaseFileProgressTask task;
  task.OnStart();
  menus->Settle();
  EXPECT_EQ(ShownMenus(), "MainMenu");
  EXPECT_TRUE(MainMenu::Reached());
}

// The event's button shows only during its dates; without a configured
// link it opens nothing and says so, with one it asks before leaving.
TEST_F(MainMenuTest, TheEventButtonShowsOnlyDuringTheEventAndAsksBeforeLeaving) {
  using Engine::DateTime;
  DateTime::SetFakeUtcNow(DateTime::FromParts(2024, 10, 1, 12, 0, 0, 0, Engine::DateTimeKind::Utc));
  auto before = Show(nullptr);
  ASSERT_NE(before, nullptr);
  EXPECT_FALSE(Shown(before->DiscordEventPromoButton()));
  menus->manager.CloseMenu(before, false);
  menus->Settle();

  DateTime::SetFakeUtcNow(DateTime::FromParts(2024, 12, 1, 12, 0, 0, 0, Engine::DateTimeKind::Utc));
  auto menu = Show(nullptr);
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(Shown(menu->DiscordEventPromoButton()));
  Testing::LogCapture log;
  menu->DiscordEventPromoButton()->InvokeClick();
  menus->Settle();
  EXPECT_EQ(CountLines(log, "the event's invitation link is not configured"), 1);
  EXPECT_EQ(ShownMenus(), "MainMenu");
  MainMenu::SetEventInviteLink("https://events.example/invite");
  menu->DiscordEventPromoButton()->InvokeClick();
  menus->Settle();
  EXPECT_NE(ShownMenus().find("QuitOptionPopup"), std::string::npos) << ShownMenus();
  MainMenu::SetEventInviteLink("");
  DateTime::SetFakeUtcNow(std::nullopt);
}

// Shown in the pseudo-language with both hub buttons' player (signed out),
// every word on the menu and on its quit confirmation comes from the term
// tables but the game's and the player's names.
TEST_F(MainMenuTest, ItsWordsComeFromTheTermTables) {
  ASSERT_TRUE(Testing::UseShippedPseudo({"MainMenu", "Buttons", "Popups"}));
  Privacy(false, true);
  auto menu = Show(hub);
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(Shown(menu->OrbixSignInButton()));
  EXPECT_EQ(Testing::UnlocalisedLabels(*menu->sceneObject(), {"Vesko", MainMenu::kPlayerName}),
            std::vector<std::string>{});
  EXPECT_GT(Testing::PseudoLabelCount(*menu->sceneObject()), 4);
  menu->OnBackPressed();
  menus->Settle();
  auto popup = menu->QuitPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Testing::UnlocalisedLabels(*popup->sceneObject()), std::vector<std::string>{});
  Engine::Localization::Localizer::Reset();
}

}  // namespace
