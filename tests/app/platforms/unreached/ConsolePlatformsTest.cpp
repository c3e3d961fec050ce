// The console bindings and the add-on catalogue as plain classes: their
// placeholder answers, their storage fallbacks and the match saves' folder.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/platforms/unreached/PS4Platform.h"
#include "app/platforms/unreached/VeskoSwitchDownloadableContentCatalog.h"
#include "app/platforms/unreached/VeskoSwitchPlatform.h"
#include "core/filesystem/Application.h"
#include "core/resources/ModuleClassRegistry.h"
#include "core/resources/ResourceSystemSettings.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "core/storage/savegame/FileSaveGameSystem.h"
#include "engine/async/RoutineScheduler.h"
#include "game/content/ContentTestSupport.h"
#include "game/state/LoadGameData.h"
#include "support/TestSupport.h"

namespace {

using Engine::LogLevel;
using Qzt::Platforms::Platform;
using Qzt::Platforms::PS4Platform;
using Qzt::Storage::PersistentStorage;
using Qzt::Storage::PlayerPrefsPersistentStorage;
using Vesko::VeskoSwitchDownloadableContentCatalog;
using Vesko::VeskoSwitchPlatform;
using MatchSaves = Qzt::Storage::SaveGameSystem::FileSaveGameSystem<Vesko::Data::LoadGameData>;

// A game binding for the home console, recording what the base asks of it.
class TestPS4Binding final : public PS4Platform {
public:
  // Expected to be exactly 1 after Platform::Init, so a start-up that skips the save setup or runs
  // it twice is noticed.
  int saveSystemInits = 0;
  bool storageInstalledFirst = false;

  void _HandleServerErrorLobbyFull() override {}
  void _HandleServerErrorRoomFull() override {}
  bool _IsSingleUserGame() override { return true; }
  bool _IsMultiplayerGame() override { return false; }
  bool _IsMultiplayerHandlerValid() override { return false; }
  bool IsMultiplayerHandlerConnected() override { return false; }
  bool _IsRealtimeMultiplayerUsageNotifyRequired() override { return false; }
  void _HandleSignedOutDuringValidMultiplayerGame() override {}
  // Looks at the storage handler during the call itself. Once Init has returned both steps are
  // done and their order can no longer be seen, so the flag has to be taken here; a null handler
  // at this moment leaves it false.
  void _InitSaveSystem() override {
    ++saveSystemInits;
    storageInstalledFirst = PersistentStorage::Handler() != nullptr;
  }
  bool _OnlineServicesHaveInternetConnection() override { return false; }
  bool IsCrossplayOn() override { return true; }
  Qzt::PS4::ERegion GetRegion() override { return Qzt::PS4::ERegion::Regionless; }
  std::string _GetLocalization(Qzt::PS4::ELocalizationKey, const std::string&) override { return {}; }
};

// The installed platform and the persistent data path are process-wide, so both are put into a
// known state around each test. A binding left over from an earlier test would matter most,
// because Platform::Init keeps the first binding and refuses a second.
class ConsolePlatformsTest : public ::testing::Test {
protected:
  // The data path is set before a test creates its binding, so save paths are built from this
  // temporary folder and not from the user's own data.
  ConsolePlatformsTest() {
    Platform::ResetForTests();
    folder = Testing::NewTempSubdir("console-platforms");
    Qzt::FileSystem::Application::SetPersistentDataPath(folder);
  }
  // The path has to be put back as well as the platform: the handheld storage test leaves it at
  // "Vz2Save:/", which later tests could not use as a folder.
  ~ConsolePlatformsTest() override {
    Platform::ResetForTests();
    Qzt::FileSystem::Application::ResetPersistentDataPath();
  }

  // The answers a platform without its services gives; the name differs.
  static void ExpectPlaceholderIdentity(Platform& binding, const std::string& displayName) {
    EXPECT_EQ(binding.GetUserId(), "");
    EXPECT_EQ(binding.GetDisplayName(), displayName);
    EXPECT_TRUE(binding.GetFriendIds().empty());
    EXPECT_EQ(binding.GetFriend("friend"), nullptr);
    EXPECT_EQ(binding.GetAvatar("user"), nullptr);
    EXPECT_EQ(binding.PopGameParameters(), "");
    EXPECT_TRUE(binding.GetAchievementHandlers().empty());
    // Nothing is asserted about the invitation. The line passes when the call returns without the
    // console's services behind it.
    binding.InviteFriend("friend", "+lobby 1234");
  }

  std::string folder;
};

TEST_F(ConsolePlatformsTest, TheHandheldBindingAnswersWithPlaceholdersAndKeepsMatchSavesInItsFolder) {
  // Init installs the binding as the process-wide one, so the pointer is borrowed and the
  // fixture's reset ends its life. The match saves below are reached through their own static
  // Handler(), which shows that start-up registered them.
  VeskoSwitchPlatform* binding = Platform::Init<VeskoSwitchPlatform>();
  ExpectPlaceholderIdentity(*binding, "<SwitchNameHere>");
  EXPECT_EQ(binding->GetAvatarUrl("user"), std::nullopt) << "none until the console gives one";

  std::vector<std::string> filtered;
  // The callback holds a reference to the local vector, and the check follows with no frame or
  // pump between, so an answer delivered later would fail the test.
  binding->ProfanityFilterAsync("some text", Platform::EFilterTextContext::Chat, "player",
                                [&](const std::string& text) { filtered.push_back(text); });
  EXPECT_EQ(filtered, (std::vector<std::string>{"some text"})) << "at once, unchanged";
  // No frame is stepped after Start, so a handle that is already not running means the routine
  // ended in its first run without waiting for anything.
  EXPECT_FALSE(Engine::RoutineScheduler::IsRunning(Engine::RoutineScheduler::Start(binding->CacheAvatarUrl())));

  // Handler() gives the general save interface. The cast proves that the file-based kind was
  // installed and gives access to SavePath; the assertion after it stops the test before a null
  // pointer is used.
  auto* saves = dynamic_cast<MatchSaves*>(Qzt::Storage::SaveGameSystem::SaveGameSystem<Vesko::Data::LoadGameData>::Handler());
  ASSERT_NE(saves, nullptr);
  // A save's bare name is placed between the data path and the extension: "generated" becomes
  // <folder>/SaveGames/generated.vz2.
  EXPECT_EQ(saves->SavePath("generated"), folder + "/SaveGames/generated.vz2");
  // STREQ compares the characters of the constants; EXPECT_EQ on C strings would compare their
  // addresses. The mount name returns in the storage test as the root "Vz2Save:/".
  EXPECT_STREQ(VeskoSwitchPlatform::MOUNT_NAME, "Vz2Save");
  EXPECT_STREQ(VeskoSwitchPlatform::PERSISTENT_STORAGE_FILENAME, "Vz2SaveData");
  EXPECT_STREQ(VeskoSwitchPlatform::CLOUD_SAVE_FILENAME, "Vz2CloudSaveData");
}

TEST_F(ConsolePlatformsTest, TheHandheldStorageFallsBackToPlayerPreferencesWithAnError) {
  // A plain local object, not installed through Init, so the storage step runs alone and the count
  // of errors below belongs to it.
  VeskoSwitchPlatform binding;
  Testing::LogCapture log;
  const std::shared_ptr<PersistentStorage> storage = binding._CreatePersistentStorageHandler();
  EXPECT_NE(dynamic_cast<PlayerPrefsPersistentStorage*>(storage.get()), nullptr);
  // The call moves the process-wide data path to the mount even though the storage it returns is
  // the fallback. The fixture had set a temporary folder, so the new value can come only from this
  // call.
  EXPECT_EQ(Qzt::FileSystem::Application::persistentDataPath(), "Vz2Save:/");
  // One error in total, so the two text checks below look at two parts of the same entry: its tag
  // and the storage it names.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[ZambroSwitchPlatform] "));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "PlayerPrefsPersistentStorage"));
}

TEST_F(ConsolePlatformsTest, TheHomeConsoleBindingFallsBackToPlayerPreferencesThenInitsItsSaves) {
  // The capture has to exist before Init, since the fallback message is logged while the binding
  // starts up.
  Testing::LogCapture log;
  TestPS4Binding* binding = Platform::Init<TestPS4Binding>();
  EXPECT_TRUE(log.Contains(LogLevel::Info, "[PS4Platform] Falling back to using PlayerPrefsPersistentStorage as "
                                           "we're in the editor or not on PS4"));
  EXPECT_NE(dynamic_cast<PlayerPrefsPersistentStorage*>(PersistentStorage::Handler()), nullptr);
  EXPECT_EQ(binding->saveSystemInits, 1);
  EXPECT_TRUE(binding->storageInstalledFirst);

  ExpectPlaceholderIdentity(*binding, "PS4Placeholder");
  EXPECT_EQ(binding->GetAccountId(), "");
  // The numeric id has no empty value to match the empty account id, so -1 stands for "no user".
  EXPECT_EQ(binding->GetUserIdInt(), -1);
  EXPECT_FALSE(binding->IsPSAvailable());
  EXPECT_FALSE(binding->IsNetworkConnected());
  EXPECT_EQ(binding->ProfanityFilter("words", Platform::EFilterTextContext::Name, "p"), "words");

  bool calledBack = false;
  // Success and failure callbacks set the same flag, so an answer of either sort fails the check.
  // The generic parameter spares the test from naming the friend list's type.
  binding->GetPlatformFriends([&](const auto&) { calledBack = true; }, [&](const std::string&) { calledBack = true; });
  binding->DisplayPlatformUserProfile({}, [&](bool) { calledBack = true; });
  EXPECT_FALSE(calledBack) << "the console would answer; without it nothing does";

  // Two different steps tell a running sum from the last step: 0.25 + 0.5 gives 0.75, while a
  // clock that kept just the latest delta would read 0.5.
  binding->Tick(0.25f);
  binding->Tick(0.5f);
  EXPECT_FLOAT_EQ(binding->Time(), 0.75f);

  // Both codes have the top bit of a 32-bit word set, so as signed integers they are negative, and
  // the two lie one apart. A swap of the two would turn a full room into a full lobby.
  EXPECT_EQ(PS4Platform::SCE_NP_MATCHING2_SERVER_ERROR_LOBBY_FULL, -2141909736);
  EXPECT_EQ(PS4Platform::SCE_NP_MATCHING2_SERVER_ERROR_ROOM_FULL, -2141909735);
  EXPECT_FLOAT_EQ(PS4Platform::REALTIME_MULTIPLAYER_USAGE_NOTIFY_INTERVAL, 1.5f);
}

class SwitchCatalogueTest : public ContentTesting::ContentTest {};

TEST_F(SwitchCatalogueTest, AnswersFromTheContentDatabaseOnlyOnceItHasOne) {
  // Without a data store the catalogue still has to answer: no bundle exists, the identifier is 0
  // and the list is empty.
  VeskoSwitchDownloadableContentCatalog catalogue;
  EXPECT_FALSE(catalogue.AssetBundleExistsInCatalog("ui_brackwater"));
  // 0 is the answer for an unknown bundle and also the index of content shipped with the game, so
  // it never marks something to be looked up as an add-on.
  EXPECT_EQ(catalogue.GetAssetBundleCatalogIdentifier("ui_brackwater"), 0);
  EXPECT_TRUE(catalogue.GetCatalog().empty());

  catalogue.SetDataStore(LoadFromFolder());
  EXPECT_TRUE(catalogue.AssetBundleExistsInCatalog("ui_brackwater"));
  EXPECT_TRUE(catalogue.AssetBundleExistsInCatalog("theme_brackwater"));
  EXPECT_EQ(catalogue.GetAssetBundleCatalogIdentifier("ui_brackwater"), 2);
  EXPECT_FALSE(catalogue.AssetBundleExistsInCatalog("datastore")) << "index 0: shipped with the game";
  EXPECT_FALSE(catalogue.AssetBundleExistsInCatalog("no_such_bundle"));
  // Asked twice because a first call could leave something behind that changes the second; the
  // list stays empty even with a data store set.
  for (int call = 0; call < 2; ++call) EXPECT_TRUE(catalogue.GetCatalog().empty()) << "call " << call;
}

TEST_F(SwitchCatalogueTest, TheResourceSettingsCreateItByName) {
  // The class has to be in the registry before the settings are asked for it, since they are given
  // just a module name and a class name, both as text.
  VeskoSwitchDownloadableContentCatalog::Register();
  Qzt::ResourceSystem::ResourceSystemSettings settings;
  settings.SetProjectScriptAssemblyNames({VeskoSwitchDownloadableContentCatalog::kModule});
  settings.SetSwitchDownloadableContentCatalogProviderType(VeskoSwitchDownloadableContentCatalog::kClassName);
  auto created = settings.GetSwitchDownloadableContentCatalog();
  EXPECT_NE(dynamic_cast<VeskoSwitchDownloadableContentCatalog*>(created.get()), nullptr);
  // The registry outlives the test, so the entry is taken out again. The check above is an EXPECT
  // and not an ASSERT, so this line runs even when the cast fails.
  Qzt::ResourceSystem::ModuleClassRegistry::Unregister(VeskoSwitchDownloadableContentCatalog::kModule,
                                                       VeskoSwitchDownloadableContentCatalog::kClassName);
}

}  // namespace
