/*
 * Tests the phone, desktop and editor bindings against a fake avatar manager and fake hubs: the
 * player's identity, the fetching of pictures, the place of the stored files and the handling of
 * cloud saves. Most hub tests hand a hub over with SetHubManager, then fire its events or complete
 * queued downloads by hand, so the test decides the order of the asynchronous steps. The storage
 * tests set the data path before Platform::Init, because Init installs the stores that use it.
 * Platform, the storage handlers and the AppController instance are process-wide and are reset
 * between uses.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AppController.h"
#include "app/AppTestSupport.h"
#include "app/platforms/EditorPlatform.h"
#include "app/platforms/LinuxPlatform.h"
#include "app/platforms/VeskoCloudSaveResolver.h"
#include "app/platforms/VeskoEditorPlatform.h"
#include "app/platforms/VeskoOrbixEditorPlatformResolver.h"
#include "app/platforms/VeskoOrbixPlatform.h"
#include "core/filesystem/Application.h"
#include "core/storage/FilePersistentStorage.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsCustomPersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "core/storage/SaveData.h"
#include "core/storage/savegame/FileSaveGameSystem.h"
#include "game/state/LoadGameData.h"
#include "core/storage/cloud/CloudSaveStorage.h"
#include "engine/async/MainThread.h"
#include "orbix/FakeHubManager.h"
#include "orbix/FakeOrbixCloudServer.h"
#include "orbix/HubManager.h"
#include "orbix/IAvatarManager.h"
#include "orbix/OrbixCloudSaveHandler.h"
#include "progression/CaseFiles.h"
#include "support/TestSupport.h"

namespace {

using Qzt::Hub::HubManager;
using Qzt::Hub::PublicProfile;
using Qzt::Platforms::Platform;
using Qzt::Storage::PersistentStorage;
using Qzt::Storage::CloudSave::CloudSaveStorage;
using Vesko::VeskoEditorPlatform;
using Vesko::VeskoOrbixPlatform;

// Downloads wait until the test completes them, in the order asked.
class FakeAvatarManager : public Qzt::Hub::IAvatarManager {
public:
  struct Request {
    std::string avatarId;
    SpriteCallback onDownloaded;
  };
  std::vector<Request> requests;
  std::vector<CatalogueEntry> catalogue;

  // The error callback is dropped, so this fake cannot report an error; a test plays a download
  // without a picture by completing it with null.
  void RequestAvatarSprite(const std::string& avatarId, SpriteCallback onDownloaded, ErrorCallback) override {
    requests.push_back({avatarId, std::move(onDownloaded)});
  }
  std::vector<CatalogueEntry> GetCatalogue() const override { return catalogue; }

  // Index is the position in requests. Entries stay after completion, so later indexes do not
  // shift and the size counts every ask made so far. An index past the end throws.
  void Complete(std::size_t index, std::shared_ptr<Engine::Sprite> picture) {
    requests.at(index).onDownloaded(requests.at(index).avatarId, std::move(picture));
  }
};

class PlatformBindingsTest : public ::testing::Test {
protected:
  PlatformBindingsTest() {
    // The tests reach the fake through the hub, so a binding needs only the hub to send its
    // picture requests here.
    hub->SetAvatarManager(avatars);
    Platform::ResetForTests();
  }
  ~PlatformBindingsTest() override {
    // The destructor body runs before the members go, so an installed binding is dropped while the
    // hub and the avatar manager still exist.
    Platform::ResetForTests();
    CloudSaveStorage::ResetForTests();
    Qzt::FileSystem::Application::ResetPersistentDataPath();
  }

  std::shared_ptr<HubManager> hub = std::make_shared<HubManager>();
  std::shared_ptr<FakeAvatarManager> avatars = std::make_shared<FakeAvatarManager>();
};

TEST_F(PlatformBindingsTest, ThePhoneBindingKnowsThePlayerOnlyThroughTheHubsProfile) {
  // A local object instead of Platform::Init: the hub features work without the singleton. Before
  // the hand-over the getters answer empty or null.
  VeskoOrbixPlatform platform;
  EXPECT_EQ(platform.GetUserId(), "");
  EXPECT_EQ(platform.GetAvatar("a1"), nullptr);
  EXPECT_FALSE(platform.GetAvatarUrl("a1").has_value());

  platform.SetHubManager(hub);
  EXPECT_EQ(platform.GetUserId(), "") << "no profile yet";
  EXPECT_EQ(platform.GetDisplayName(), "");
  hub->SetPublicProfile(std::make_shared<PublicProfile>(PublicProfile{"tolleran-7", "Ada", "a1"}));
  EXPECT_EQ(platform.GetUserId(), "tolleran-7");
  EXPECT_EQ(platform.GetDisplayName(), "Ada");

  // The hand-over makes the hub's cloud saves the progress record's.
  auto* handler = dynamic_cast<Qzt::Hub::OrbixCloudSaveHandler*>(CloudSaveStorage::GetCloudSaveHandler().get());
  ASSERT_NE(handler, nullptr);
  // The handler has to speak to the very hub handed over, not merely be of the right type.
  EXPECT_EQ(handler->GetHubManager(), hub);

  // The id a1 is listed twice on purpose: the first entry wins.
  avatars->catalogue = {{"a0", "https://cdn.example/a0.png"}, {"a1", "https://cdn.example/a1.png"},
                        {"a1", "https://cdn.example/second.png"}};
  EXPECT_EQ(platform.GetAvatarUrl("a1"), "https://cdn.example/a1.png");
  EXPECT_FALSE(platform.GetAvatarUrl("a9").has_value());
}

TEST_F(PlatformBindingsTest, TheFirstPictureOfAnAvatarStaysAndEveryDownloadIsAnnounced) {
  VeskoOrbixPlatform platform;
  platform.SetHubManager(hub);
  std::vector<std::string> announced;
  platform.OnNewAvatarAvailable.Add([&](const std::string& id) { announced.push_back(id); });

  // An ask for a picture not yet here returns null at once and starts a download; the caller
  // learns of its arrival through OnNewAvatarAvailable.
  EXPECT_EQ(platform.GetAvatar("a1"), nullptr);
  EXPECT_EQ(platform.GetAvatar("a1"), nullptr);
  ASSERT_EQ(avatars->requests.size(), 2u) << "each ask before the picture arrives asks the hub";
  // Two separate sprites, so the pointer check below can tell which download was kept.
  const auto first = AppTesting::SpriteOf(AppTesting::Picture(2, 2));
  const auto second = AppTesting::SpriteOf(AppTesting::Picture(3, 3));
  avatars->Complete(0, first);
  avatars->Complete(1, second);
  // The second download is announced although its picture is thrown away in favour of the first.
  EXPECT_EQ(announced, (std::vector<std::string>{"a1", "a1"}));
  EXPECT_EQ(platform.GetAvatar("a1"), first);
  EXPECT_EQ(avatars->requests.size(), 2u) << "a kept picture is not asked for again";

  // A download with no picture keeps nothing, so the next ask asks again.
  EXPECT_EQ(platform.GetAvatar("a2"), nullptr);
  avatars->Complete(2, nullptr);
  EXPECT_EQ(platform.GetAvatar("a2"), nullptr);
  // Two requests for a1 and two for a2, as the null result was not remembered.
  EXPECT_EQ(avatars->requests.size(), 4u);
}

TEST_F(PlatformBindingsTest, SignInAndProfileChangesFetchThePlayersPicture) {
  VeskoOrbixPlatform platform;
  platform.SetHubManager(hub);
  hub->OnLoginSuccessful.Invoke(PublicProfile{"t1", "Ada", "a1"});
  const PublicProfile summary{"t1", "Ada", "a2"};
  // This event passes a pointer, and null is a legal value for it, as the next call shows.
  hub->OnHubPlayerProfileUpdated.Invoke(&summary);
  hub->OnHubPlayerProfileUpdated.Invoke(nullptr);
  hub->OnLoginSuccessful.Invoke(PublicProfile{"t2", "Grace", ""});
  // Four events give two requests: a1 from the sign-in and a2 from the update. The null profile
  // and the empty avatar id ask for nothing.
  ASSERT_EQ(avatars->requests.size(), 2u);
  EXPECT_EQ(avatars->requests[0].avatarId, "a1");
  EXPECT_EQ(avatars->requests[1].avatarId, "a2");
}

TEST_F(PlatformBindingsTest, ADownloadEndingAfterTheBindingWentChangesNothing) {
  // Held by pointer so that the binding can be destroyed in mid-download. The request in the fake
  // keeps its callback beyond that point.
  auto platform = std::make_unique<VeskoOrbixPlatform>();
  platform->SetHubManager(hub);
  platform->GetAvatar("a1");
  platform.reset();
  avatars->Complete(0, AppTesting::SpriteOf(AppTesting::Picture(2, 2)));
  // The hub outlives the binding, and no longer calls it.
  hub->OnLoginSuccessful.Invoke(PublicProfile{"t1", "Ada", "a1"});
  // The one request is the explicit ask above. A binding still subscribed would have asked for a1
  // again, as no picture had been kept.
  EXPECT_EQ(avatars->requests.size(), 1u);
}

// The desktop binding is the phone binding: the hub is found through the
// typed lookup the platform client uses.
TEST_F(PlatformBindingsTest, TheDesktopBindingTakesTheHubAsThePhoneBinding) {
  Qzt::FileSystem::Application::SetPersistentDataPath(Testing::NewTempSubdir("desktop-hub"));
  Platform::Init<Vesko::Platforms::LinuxPlatform>();
  EXPECT_EQ(Vesko::VeskoOrbixEditorPlatformResolver::GetHubManager(), nullptr);
  // The lookup by the phone type finds the installed LinuxPlatform, because it derives from that
  // type; the editor type is no base of it and gives null.
  auto* phone = Platform::Get<VeskoOrbixPlatform>();
  ASSERT_NE(phone, nullptr);
  EXPECT_EQ(Platform::Get<VeskoEditorPlatform>(), nullptr);
  phone->SetHubManager(hub);
  EXPECT_EQ(Vesko::VeskoOrbixEditorPlatformResolver::GetHubManager(), hub);
}

// Where each binding keeps the key-value store, the progress cache and the
// match saves.
TEST_F(PlatformBindingsTest, EachBindingInstallsItsStorageLayout) {
  using Qzt::Storage::FilePersistentStorage;
  using Qzt::Storage::PlayerPrefsCustomPersistentStorage;
  using Qzt::Storage::SaveData;
  using Qzt::Storage::CloudSave::SyncedSaveData;
  using MatchSaves = Qzt::Storage::SaveGameSystem::FileSaveGameSystem<Vesko::Data::LoadGameData>;
  struct Case {
    const char* name;
    std::function<void()> init;
    const char* storeFile;  // null: the player preferences
    const char* cacheFile;  // null: the preference key
  } cases[] = {
      {"phone", [] { Platform::Init<VeskoOrbixPlatform>(); }, nullptr, nullptr},
      {"editor", [] { Platform::Init<VeskoEditorPlatform>(); }, "EditorSaveData.vz2", "EditorCloudSaveData.vz2"},
      {"desktop", [] { Platform::Init<Vesko::Platforms::LinuxPlatform>(); }, "SaveData.vz2", "CloudSaveData.vz2"},
  };
  for (const Case& c : cases) {
    // Each row starts from cleared singletons, so the handlers checked are the ones its own Init
    // installed.
    Platform::ResetForTests();
    CloudSaveStorage::ResetForTests();
    const std::string folder = Testing::NewTempSubdir(std::string("layout-") + c.name);
    Qzt::FileSystem::Application::SetPersistentDataPath(folder);
    c.init();

    // The cast is null when the store is of another kind, which is how a row tells a file from the
    // player preferences.
    auto* fileStore = dynamic_cast<FilePersistentStorage<SaveData>*>(PersistentStorage::Handler());
    if (c.storeFile) {
      ASSERT_NE(fileStore, nullptr) << c.name;
      EXPECT_EQ(fileStore->TargetLocation(), folder + "/" + c.storeFile) << c.name;
    } else {
      EXPECT_NE(dynamic_cast<Qzt::Storage::PlayerPrefsPersistentStorage*>(PersistentStorage::Handler()), nullptr)
          << c.name;
    }
    auto* cache = CloudSaveStorage::CloudSaveCache().get();
    if (c.cacheFile) {
      // The cache holds SyncedSaveData where the store holds SaveData, so the cast also fails if
      // the two were swapped.
      auto* fileCache = dynamic_cast<FilePersistentStorage<SyncedSaveData>*>(cache);
      ASSERT_NE(fileCache, nullptr) << c.name;
      EXPECT_EQ(fileCache->TargetLocation(), folder + "/" + c.cacheFile) << c.name;
    } else {
      auto* prefsCache = dynamic_cast<PlayerPrefsCustomPersistentStorage<SyncedSaveData>*>(cache);
      ASSERT_NE(prefsCache, nullptr) << c.name;
      EXPECT_EQ(prefsCache->PlayerPrefsKey(), "vz2_cloud_save_cache") << c.name;
    }
    EXPECT_NE(dynamic_cast<Vesko::VeskoCloudSaveResolver*>(CloudSaveStorage::CloudSaveResolver().get()), nullptr)
        << c.name;
    auto* saves = dynamic_cast<MatchSaves*>(MatchSaves::Handler());
    ASSERT_NE(saves, nullptr) << c.name;
    // The resolver above and this save path are the same for the three bindings; only store and
    // cache differ.
    EXPECT_EQ(saves->SavePath("auto_Online"), folder + "/SaveGames/auto_Online.vz2") << c.name;
  }
}

// Case files whose whole progress is one value of the record.
class ProgressCaseFiles : public Vesko::CaseFiles {
public:
  float GetGameProgressionEstimate(Qzt::Storage::PersistentStorage& storage) const override {
    // A record without the key counts as 0, so a new desktop has no progress.
    return storage.ReadFloat("casefiles_progress", 0.0f);
  }
};

// Two desktops of one player: progress made on the first is taken by the
// second, which has none, through the binding's resolver and the hub's
// cloud saves; progress on both leaves the choice to the player.
TEST_F(PlatformBindingsTest, TheDesktopsCloudSavesGoThroughTheHubAndTheCaseFileResolver) {
  Vesko::AppController app;
  app.m_CaseFiles = std::make_shared<ProgressCaseFiles>();
  Vesko::AppController::SetInstance(&app);
  auto server = std::make_shared<Qzt::Hub::FakeOrbixCloudServer>();
  // Work run by one pump may post more, so a single pump might stop halfway through an exchange;
  // twenty rounds let the chain run out.
  auto settle = [] {
    for (int i = 0; i < 20; ++i) Engine::MainThread::Pump();
  };
  // Plays a fresh machine: reset singletons, a new empty folder and a new hub. The server and the
  // player id are what the desktops share, so progress can pass between them only through the
  // cloud. The local hub hides the fixture's member.
  auto startDesktop = [&server](const std::string& folder) {
    Platform::ResetForTests();
    CloudSaveStorage::ResetForTests();
    Qzt::FileSystem::Application::SetPersistentDataPath(Testing::NewTempSubdir(folder));
    auto hub = std::make_shared<Qzt::Hub::FakeHubManager>(server);
    hub->SignIn("player-1");
    Platform::Init<Vesko::Platforms::LinuxPlatform>()->SetHubManager(hub);
  };

  startDesktop("desktop-1");
  CloudSaveStorage::SetFloat("casefiles_progress", 0.25f);
  CloudSaveStorage::Save();
  CloudSaveStorage::Upload();
  settle();
  // The downloads below need this upload on the server, so the test stops without it.
  ASSERT_EQ(server->WriteCount(), 1);

  startDesktop("desktop-2");
  int asked = 0;
  // The callback is called when the player has to choose. Here 0 stands against 0.25, so the cloud
  // record is taken without asking.
  CloudSaveStorage::DownloadCloudSave([&asked] { ++asked; });
  settle();
  // An exact comparison works because 0.25 and 0.5 have exact binary forms.
  EXPECT_EQ(CloudSaveStorage::GetFloat("casefiles_progress"), 0.25f);
  EXPECT_EQ(asked, 0);

  startDesktop("desktop-3");
  CloudSaveStorage::SetFloat("casefiles_progress", 0.5f);
  // Now 0.5 here meets 0.25 in the cloud. Having more progress does not settle it: with some on
  // both sides the player is asked.
  CloudSaveStorage::DownloadCloudSave([&asked] { ++asked; });
  settle();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(CloudSaveStorage::GetFloat("casefiles_progress"), 0.5f) << "nothing replaced before the player chooses";
  // The instance points at a local, so it must not outlive this function.
  Vesko::AppController::SetInstance(nullptr);
}

TEST_F(PlatformBindingsTest, TheEditorHasTenTestFriendsTheFirstFourOnline) {
  const std::string folder = Testing::NewTempSubdir("editor-data");
  Qzt::FileSystem::Application::SetPersistentDataPath(folder);
  VeskoEditorPlatform* editor = Platform::Init<VeskoEditorPlatform>();
  ASSERT_NE(editor, nullptr);

  std::vector<std::string> seen;
  // The list is compared right after this call, so the callback has to run before it returns.
  editor->GetPlatformFriends(
      [&](const std::vector<Platform::FriendPtr>& friends) {
        for (const auto& f : friends) {
          ASSERT_NE(f, nullptr);
          seen.push_back(f->Id + "|" + f->DisplayName + "|" + (f->IsOnline ? "on" : "off") + "|" + f->ExtraData +
                         (f->Avatar ? "|picture" : ""));
        }
      },
      nullptr);
  std::vector<std::string> expected;
  for (int i = 0; i < 10; ++i) {
    // Ids count from 0 and names from 1: i = 4 gives "editor_friend_4|Editor Friend 5|off|". The
    // closing bar stands before an empty ExtraData, and a friend with an avatar would add
    // "|picture".
    expected.push_back("editor_friend_" + std::to_string(i) + "|Editor Friend " + std::to_string(i + 1) + "|" +
                       (i < 4 ? "on" : "off") + "|");
  }
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(editor->GetFriend("editor_friend_10"), nullptr);
  // A friend handed out is the asker's own copy.
  editor->GetFriend("editor_friend_0")->SetExtraData("changed");
  EXPECT_EQ(editor->GetFriend("editor_friend_0")->ExtraData, "");

  // The editor's own files in the data folder.
  PersistentStorage::SetInt("settings_music", 1);
  ASSERT_TRUE(PersistentStorage::Save());
  // No progress was set in this test; the save still has to create the cache file.
  CloudSaveStorage::Save();
  EXPECT_TRUE(std::filesystem::is_regular_file(folder + "/EditorSaveData.vz2"));
  EXPECT_TRUE(std::filesystem::is_regular_file(folder + "/EditorCloudSaveData.vz2"));
  // The folder for match saves is there before a match has been saved.
  EXPECT_TRUE(std::filesystem::is_directory(folder + "/SaveGames"));
}

TEST_F(PlatformBindingsTest, TheEditorsInvitationsAndCrossPlayAreSetByHand) {
  Qzt::FileSystem::Application::SetPersistentDataPath(Testing::NewTempSubdir("editor-invite"));
  VeskoEditorPlatform* editor = Platform::Init<VeskoEditorPlatform>();
  EXPECT_EQ(editor->PopGameParameters(), "");
  editor->DEBUG_SetGameParameters("+lobby 4821");
  EXPECT_EQ(editor->PopGameParameters(), "+lobby 4821");
  EXPECT_EQ(editor->PopGameParameters(), "") << "popped once";

  EXPECT_TRUE(editor->CrossplayEnabled()) << "on by default";
  // The setting is read on each call, so a change in the store shows at once, without a new Init.
  PersistentStorage::SetInt(VeskoEditorPlatform::kCrossPlaySettingKey, 0);
  EXPECT_FALSE(editor->CrossplayEnabled());
  PersistentStorage::SetInt(VeskoEditorPlatform::kCrossPlaySettingKey, 1);
  EXPECT_TRUE(editor->CrossplayEnabled());
}

TEST_F(PlatformBindingsTest, TheEditorsIdentityComesFromTheHubOnceHandedOver) {
  Qzt::FileSystem::Application::SetPersistentDataPath(Testing::NewTempSubdir("editor-hub"));
  VeskoEditorPlatform* editor = Platform::Init<VeskoEditorPlatform>();
  // The profile is there before the hand-over, so the empty id below shows that the editor does
  // not find the hub on its own.
  hub->SetPublicProfile(std::make_shared<PublicProfile>(PublicProfile{"t9", "Grace", "a3"}));
  EXPECT_EQ(editor->GetUserId(), "");
  EXPECT_EQ(editor->GetAvatar("a3"), nullptr);
  EXPECT_TRUE(avatars->requests.empty()) << "no hub, nothing asked";

  editor->SetHubManager(hub);
  EXPECT_EQ(editor->HubManager(), hub);
  EXPECT_EQ(editor->GetUserId(), "t9");
  EXPECT_EQ(editor->GetDisplayName(), "Grace");
  std::vector<std::string> announced;
  // The listener is added to the editor's own event, while the download is made by the binding
  // inside it.
  editor->OnNewAvatarAvailable.Add([&](const std::string& id) { announced.push_back(id); });
  EXPECT_EQ(editor->GetAvatar("a3"), nullptr);
  ASSERT_EQ(avatars->requests.size(), 1u);
  const auto picture = AppTesting::SpriteOf(AppTesting::Picture(2, 2));
  avatars->Complete(0, picture);
  EXPECT_EQ(editor->GetAvatar("a3"), picture);
  EXPECT_EQ(announced, std::vector<std::string>{"a3"}) << "the inner binding's news reach the editor's listeners";
}

}  // namespace
