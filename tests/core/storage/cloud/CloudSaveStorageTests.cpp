/*
 * Runs CloudSaveStorage through whole syncs against an in-memory server and checks three places:
 * the device's record, the saves the server stored, and the log. A test creates a Device, installs
 * it, changes values through the storage or the record, and starts a sync. Nothing is answered
 * until the main thread is pumped, so expectations on results come after Settle. An upload reads
 * the cloud copy first and is refused when the local version is lower; an accepted one stores the
 * version plus one. The last tests cover which cache each platform gets and what it holds.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/storage/FilePersistentStorage.h"
#include "core/storage/PlayerPrefsCustomPersistentStorage.h"
#include "core/storage/cloud/CloudSaveTestSupport.h"
#include "engine/async/MainThread.h"
#include "engine/async/TaskTimers.h"
#include "engine/codec/Base64.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/runtime/Time.h"
#include "engine/time/DateTime.h"
#include "orbix/FakeOrbixCloudSaveProvider.h"
#include "support/TestSupport.h"
#include "core/filesystem/Application.h"

using namespace CloudSaveTesting;
using Engine::LogLevel;
using Qzt::Hub::FakeOrbixCloudServer;

namespace {

// Tests append the two versions, as in "3 and cloud was 5", so a match proves which numbers were
// compared.
constexpr const char* kBehind = "[CloudSaveStorage] CloudSaveResolver.CanUpload returned false! Local was ";

// The storage, the main-thread queue, the timers and the clocks are shared by the whole process,
// so they are reset around each test. The server and the log belong to the fixture.
class CloudSaveStorageTest : public ::testing::Test {
protected:
  // Also called by hand in the table test, where each case needs a fresh start within one test
  // body.
  void SetUp() override {
    Engine::MainThread::ResetForTests();
    Engine::TaskTimers::ResetForTests();
    CloudSaveStorage::ResetForTests();
  }
  void TearDown() override {
    CloudSaveStorage::ResetForTests();
    Engine::MainThread::ResetForTests();
    Engine::TaskTimers::ResetForTests();
    // Clock overrides are undone here and not in the tests, so a test that stops at a failed
    // ASSERT still leaves real time behind it.
    Engine::DateTime::SetFakeUtcNow(std::nullopt);
    Engine::Time::UseManualRealtime(false);
  }

  // The Version of each save the server stored, oldest first.
  std::vector<int> StoredVersions() const {
    std::vector<int> versions;
    for (const auto& save : server->StoredSaves()) versions.push_back((*save->Data)["Version"].get<int>());
    return versions;
  }
  // Puts a save on the server as another device would have uploaded it.
  void PutCloud(const SyncedSaveData& record) {
    Qzt::Hub::FakeOrbixCloudServer::CloudSave save;
    // Must match the player a Device signs in as by default, or the device would not find this
    // save.
    save.TolleranId = "player-1";
    save.Game = Qzt::Hub::HubManager::HubGame();
    // Goes through the record's own serializer, so the server holds the same JSON a real upload
    // would give it.
    save.Data = std::make_shared<const Engine::Json::Value>(Engine::Json::Parse(Engine::Json::Write(record)));
    // A save put this way does not count as a write and is not listed in StoredSaves; the tests
    // rely on both.
    server->PutSave(save);
  }

  std::shared_ptr<FakeOrbixCloudServer> server = std::make_shared<FakeOrbixCloudServer>();
  Testing::LogCapture log;
};

TEST_F(CloudSaveStorageTest, FirstRunWithoutCloudCopyUploadsVersionOne) {
  Device device(server);
  device.Install();
  CloudSaveStorage::SetInt("casefile_a", 2);

  CloudSaveStorage::DownloadCloudSave();
  Settle();
  // Finding no cloud copy must neither raise the version nor drop local values; only the upload
  // below makes it 1.
  EXPECT_EQ(device.Record().Version, 0);
  EXPECT_EQ(device.Record().Ints.at("casefile_a"), 2);

  CloudSaveStorage::Upload();
  Settle();
  EXPECT_EQ(StoredVersions(), std::vector<int>{1});
  EXPECT_EQ((*server->StoredSaves()[0]->Data)["Ints"]["casefile_a"], 2);
  EXPECT_EQ(device.Record().Version, 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(CloudSaveStorageTest, DeviceBehindTheCloudIsRefusedUntilItAdoptsTheCloudCopy) {
  Device first(server);
  first.Install();
  CloudSaveStorage::SetInt("casefile_a", 3);
  CloudSaveStorage::Upload();
  Settle();
  ASSERT_EQ(StoredVersions(), std::vector<int>{1});

  Device second(server);
  second.Install();
  // The key lacks "casefile", so this device's progress estimate is 0 and the resolver will later
  // choose the cloud copy.
  CloudSaveStorage::SetInt("vz2_num_games_played", 1);  // no case-file progress yet
  // The second attempt shows that a refusal changes nothing: the local version is still 0 and is
  // refused with the same numbers.
  for (int attempt = 0; attempt < 2; ++attempt) {
    CloudSaveStorage::Upload();
    Settle();
  }
  const std::string refused = std::string(kBehind) + "0 and cloud was 1";
  int refusals = 0;
  for (const auto& line : log.Lines()) refusals += line.level == LogLevel::Error && line.text == refused;
  EXPECT_EQ(refusals, 2);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[CloudSaveStorage] Cloud save failed!"));
  // The one write is the first device's.
  EXPECT_EQ(server->WriteCount(), 1);

  CloudSaveStorage::DownloadCloudSave();
  Settle();
  EXPECT_EQ(second.Record().Version, 1);
  EXPECT_EQ(second.Record().Ints.at("casefile_a"), 3);
  // Drops the two earlier refusals, so the check at the end sees only the next upload.
  log.Clear();
  CloudSaveStorage::Upload();
  Settle();
  // The adopted version 1 lets this upload through as 2.
  EXPECT_EQ(StoredVersions(), (std::vector<int>{1, 2}));
  EXPECT_FALSE(log.Contains(kBehind));
}

TEST_F(CloudSaveStorageTest, LocalBehindCloudSendsNothingAndNamesBothVersions) {
  SyncedSaveData cloud;
  cloud.Version = 5;
  PutCloud(cloud);
  Device device(server);
  device.Install();
  // Set after Install, straight in the cached record, to place the device two versions behind.
  device.Record().Version = 3;

  CloudSaveStorage::Upload();
  Settle();
  EXPECT_TRUE(log.Contains(LogLevel::Error, std::string(kBehind) + "3 and cloud was 5"));
  EXPECT_EQ(server->WriteCount(), 0);
  EXPECT_EQ(device.Record().Version, 3);
}

// Each case starts with local version 2 against cloud version 7. With progress 4 against 0 the
// local data stays but takes version 7, so a later upload is not refused. With 4 against 6 the
// resolver returns null: data and version stay as they were and the callback runs once. The equal
// case also needs DataIsEqual to disregard the differing versions.
TEST_F(CloudSaveStorageTest, DownloadAdoptsTheResolversChoiceWithTheCloudVersion) {
  struct Case {
    const char* name;
    int localProgress, cloudProgress;
    int expectedProgress;  // -1: the conflict stays open
  };
  const Case cases[] = {
      {"equal data", 4, 4, 4},
      {"cloud has no progress", 4, 0, 4},
      {"new device", 0, 6, 6},
      {"both progressed", 4, 6, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // Has to come before PutCloud and the Device, since both use whichever server the fixture
    // holds at that moment.
    server = std::make_shared<FakeOrbixCloudServer>();
    SyncedSaveData cloud;
    cloud.Version = 7;
    // A progress of 0 still creates the key, so the at() lookups below find it.
    cloud.Ints["casefile_x"] = c.cloudProgress;
    PutCloud(cloud);
    Device device(server);
    device.Install();
    device.Record().Ints["casefile_x"] = c.localProgress;
    device.Record().Version = 2;
    int resolveRequired = 0;
    log.Clear();

    CloudSaveStorage::DownloadCloudSave([&] { ++resolveRequired; });
    Settle();
    if (c.expectedProgress >= 0) {
      EXPECT_EQ(device.Record().Ints.at("casefile_x"), c.expectedProgress);
      EXPECT_EQ(device.Record().Version, 7);
      EXPECT_EQ(resolveRequired, 0);
      EXPECT_FALSE(device.Resolver->NeedsResolve());
    } else {
      EXPECT_EQ(device.Record().Ints.at("casefile_x"), c.localProgress);
      EXPECT_EQ(device.Record().Version, 2);
      EXPECT_EQ(resolveRequired, 1);
      EXPECT_TRUE(device.Resolver->NeedsResolve());
      EXPECT_TRUE(log.Contains(LogLevel::Error, "[CloudSaveStorage] Couldn't resolve local vs cloud automatically"));
    }
    // A download only settles the local side; it never writes to the server, whatever the outcome.
    EXPECT_EQ(server->WriteCount(), 0);
  }
}

// Local progress 5 beats the cloud's 2, so the local copy is kept. It is stored as 4 + 1 = 5,
// although the local version was still 0.
TEST_F(CloudSaveStorageTest, ManualResolveUploadsTheKeptCopyWithCloudVersionPlusOne) {
  SyncedSaveData cloud;
  cloud.Version = 4;
  cloud.Ints["casefile_x"] = 2;
  PutCloud(cloud);
  Device device(server);
  device.Install();
  device.Record().Ints["casefile_x"] = 5;

  // The main menu's rule: keep the copy with the greater (or equal) estimate.
  CloudSaveStorage::DownloadCloudSave([&] {
    // Both copies are read from the resolver, which already holds them when the callback runs.
    auto local = device.Resolver->LocalSave();
    auto remote = device.Resolver->CloudSave();
    CloudSaveStorage::ManualResolve(ProgressEstimate(*local) >= ProgressEstimate(*remote) ? local : remote);
  });
  Settle();
  // No Upload call is made here: ManualResolve starts the upload itself, and the same Settle
  // completes it.
  EXPECT_EQ(StoredVersions(), std::vector<int>{5});
  EXPECT_EQ((*server->StoredSaves()[0]->Data)["Ints"]["casefile_x"], 5);
  EXPECT_EQ(device.Record().Version, 5);
  EXPECT_TRUE(device.Resolver->NeedsResolve());  // never cleared
}

TEST_F(CloudSaveStorageTest, SaveStampsTheUtcTimeAndWritesTheCacheWithoutUploading) {
  Device device(server);
  device.Install();
  const auto now = *Engine::DateTime::FromParts(2026, 3, 4, 5, 6, 7, 0, Engine::DateTimeKind::Utc);
  Engine::DateTime::SetFakeUtcNow(now);
  // Zero ticks mark a record that was never stamped, so the later value can only come from Save.
  EXPECT_EQ(device.Record().Timestamp.Ticks(), 0);

  CloudSaveStorage::Save();  // nothing changed: stamped all the same
  Settle();
  EXPECT_EQ(device.Record().Timestamp.Ticks(), now.Ticks());
  EXPECT_EQ(device.Record().Timestamp.Kind(), Engine::DateTimeKind::Utc);
  EXPECT_EQ(device.Cache->Writes, 1);
  // Both counts are zero only if Save never contacted the server.
  EXPECT_EQ(server->WriteCount() + server->ReadCount(), 0);
}

TEST_F(CloudSaveStorageTest, FailedUploadLeavesTheVersionWhereItWas) {
  Device device(server);
  device.Install();
  device.Record().Version = 2;
  // Only writes fail. The read that precedes the upload still succeeds, so the failure falls after
  // the version check.
  server->WriteMode = FakeOrbixCloudServer::EMode::Unreachable;

  CloudSaveStorage::Upload();
  Settle();
  // The server counts the attempt even though it did not get through.
  EXPECT_EQ(server->WriteCount(), 1);
  // A version left at 3 would claim an upload that the cloud never received.
  EXPECT_EQ(device.Record().Version, 2);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[CloudSaveStorage] Cloud save failed!"));
  EXPECT_FALSE(CloudSaveStorage::IsSynchronising());
}

// If a failed read passed for "no cloud copy", the upload would replace version 9 and progress 8
// with this device's older data. Both syncs must fail and leave the two sides untouched.
TEST_F(CloudSaveStorageTest, FailedDownloadIsNotTakenForAnEmptyCloud) {
  SyncedSaveData newer;
  newer.Version = 9;
  newer.Ints["casefile_x"] = 8;
  PutCloud(newer);
  Device device(server);
  device.Install();
  device.Record().Version = 1;
  device.Record().Ints["casefile_x"] = 1;
  server->ReadMode = FakeOrbixCloudServer::EMode::Unreachable;

  CloudSaveStorage::DownloadCloudSave();
  CloudSaveStorage::Upload();
  Settle();
  EXPECT_EQ(server->WriteCount(), 0);
  // Looks at the server's copy directly, because StoredVersions would not show a save placed by
  // PutCloud.
  EXPECT_EQ(server->GetSave("player-1", Qzt::Hub::HubManager::HubGame())->Data->at("Version"), 9);
  EXPECT_EQ(device.Record().Version, 1);
  EXPECT_EQ(device.Record().Ints.at("casefile_x"), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[CloudSaveStorage] Cloud save failed!"));

  server->ReadMode = FakeOrbixCloudServer::EMode::Online;
  CloudSaveStorage::Upload();  // the network is back: still behind, still refused
  Settle();
  EXPECT_TRUE(log.Contains(LogLevel::Error, std::string(kBehind) + "1 and cloud was 9"));
  EXPECT_EQ(server->WriteCount(), 0);
}

TEST_F(CloudSaveStorageTest, ErrorInsidePlatformClientRestoresVersionAndEndsTheSync) {
  Device device(server);
  device.Install();
  device.Record().Version = 3;

  CloudSaveStorage::Upload();
  // The order matters: set before Upload, the flag would hit the read instead of the write.
  device.Hub->CloudSaves().ThrowOnCall = true;  // the download is on its way; the upload will raise
  Settle();
  EXPECT_EQ(device.Record().Version, 3);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[CloudSaveStorage] Cloud save failed!"));
  // A sync still marked as running would leave later uploads waiting in the queue.
  EXPECT_FALSE(CloudSaveStorage::IsSynchronising());

  device.Hub->CloudSaves().ThrowOnCall = false;
  CloudSaveStorage::Upload();
  Settle();
  // 3 + 1 = 4: the failed attempt used up no version number.
  EXPECT_EQ(StoredVersions(), std::vector<int>{4});
}

// Only one sync runs at a time. Uploads requested meanwhile collapse into a single one, which
// takes its data when it starts and not when it was asked for.
TEST_F(CloudSaveStorageTest, OverlappingSyncsRunOneAtATimeAndQueuedUploadsMerge) {
  Device device(server);
  device.Install();

  CloudSaveStorage::DownloadCloudSave();
  CloudSaveStorage::Upload();
  CloudSaveStorage::SetInt("casefile_after_match", 1);
  CloudSaveStorage::Upload();
  CloudSaveStorage::Upload();
  EXPECT_TRUE(CloudSaveStorage::IsSynchronising());
  Settle();

  EXPECT_FALSE(CloudSaveStorage::IsSynchronising());
  // Download, then one merged upload that carries the change made meanwhile.
  EXPECT_EQ(server->ReadCount(), 2);
  EXPECT_EQ(StoredVersions(), std::vector<int>{1});
  EXPECT_EQ((*server->StoredSaves()[0]->Data)["Ints"]["casefile_after_match"], 1);
  EXPECT_EQ(device.Record().Version, 1);

  // One requested while an upload is in flight is queued, not lost.
  CloudSaveStorage::Upload();
  // Exactly one round: a full Settle would finish the upload and leave nothing to overlap with.
  Engine::MainThread::Pump();  // its download answered; the upload is in flight
  CloudSaveStorage::SetInt("casefile_after_match", 2);
  CloudSaveStorage::Upload();
  Settle();
  EXPECT_EQ(StoredVersions(), (std::vector<int>{1, 2, 3}));
  // The third save carries the value set while the second was in flight.
  EXPECT_EQ((*server->StoredSaves()[2]->Data)["Ints"]["casefile_after_match"], 2);
  EXPECT_EQ(device.Record().Version, 3);
}

TEST_F(CloudSaveStorageTest, UnansweredPlatformEndsTheSyncAfterItsTimeoutAndTheQueueMovesOn) {
  // The timeout is measured on this clock, so the test moves it forward instead of waiting.
  Engine::Time::UseManualRealtime(true);
  Device device(server);
  device.Install();
  server->ReadMode = FakeOrbixCloudServer::EMode::Hang;

  CloudSaveStorage::Upload();
  CloudSaveStorage::Upload();  // waits behind the hanging one
  Settle();
  EXPECT_TRUE(CloudSaveStorage::IsSynchronising());
  // Does not release the read already hanging; it lets the queued upload get an answer once the
  // first has timed out.
  server->ReadMode = FakeOrbixCloudServer::EMode::Online;
  Engine::Time::AdvanceRealtime(Qzt::Hub::OrbixCloudSaveHandler::kTimeoutSeconds);
  Settle();

  EXPECT_TRUE(log.Contains(LogLevel::Error, "[CloudSaveStorage] Cloud save failed!"));
  EXPECT_FALSE(CloudSaveStorage::IsSynchronising());
  // The timed-out upload stored nothing, so the queued one still gets version 1.
  EXPECT_EQ(StoredVersions(), std::vector<int>{1});
  EXPECT_EQ(device.Record().Version, 1);
}

TEST_F(CloudSaveStorageTest, WithoutAHandlerOrSignedOutEverySyncStopsWithItsMessage) {
  Device device(server);
  device.Install();
  for (bool installed : {false, true}) {
    SCOPED_TRACE(installed ? "signed out" : "no handler");
    // Without this the second pass could succeed on messages from the first.
    log.Clear();
    if (installed) {
      // Puts a handler back after the first pass removed it, so being signed out is the only
      // obstacle.
      CloudSaveStorage::SetCloudSaveHandler(std::make_shared<Qzt::Hub::OrbixCloudSaveHandler>(device.Hub));
      device.Hub->SignOut();
    } else {
      CloudSaveStorage::SetCloudSaveHandler(nullptr);
    }
    // Reaching the callback fails the test, as there is no cloud copy to conflict with.
    CloudSaveStorage::DownloadCloudSave([] { FAIL() << "no resolve without a cloud"; });
    CloudSaveStorage::Upload();
    Settle();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[CloudSaveStorage] DownloadCloudSave: not logged in?"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "[CloudSaveStorage] Commit: CloudSaveHandler nut available - not saving to cloud"));
    EXPECT_FALSE(CloudSaveStorage::IsSynchronising());
  }
  EXPECT_EQ(server->ReadCount() + server->WriteCount(), 0);
}

// [SECTION] The installed cache

TEST_F(CloudSaveStorageTest, LinuxPlayerKeepsTheCacheInTheDesktopFile) {
  const std::string root = Qzt::FileSystem::Application::persistentDataPath();
  struct Case {
    Engine::RuntimePlatform platform;
    std::string file;  // empty: the preference value
  };
  const Case cases[] = {
      {Engine::RuntimePlatform::LinuxPlayer, root + "/CloudSaveData.vz2"},
      {Engine::RuntimePlatform::WindowsPlayer, root + "/CloudSaveData.vz2"},
      {Engine::RuntimePlatform::LinuxEditor, root + "/EditorCloudSaveData.vz2"},
      {Engine::RuntimePlatform::Android, ""},
      {Engine::RuntimePlatform::WebGLPlayer, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Engine::Application::PlatformName(c.platform));
    auto cache = CloudSaveStorage::CreateCacheStorage(c.platform);
    // The cast tells which storage class was built; the ASSERT guards the pointer used right after
    // it.
    if (c.file.empty()) {
      auto prefs = std::dynamic_pointer_cast<Qzt::Storage::PlayerPrefsCustomPersistentStorage<SyncedSaveData>>(cache);
      ASSERT_TRUE(prefs);
      EXPECT_EQ(prefs->PlayerPrefsKey(), "vz2_cloud_save_cache");
    } else {
      auto file = std::dynamic_pointer_cast<Qzt::Storage::FilePersistentStorage<SyncedSaveData>>(cache);
      ASSERT_TRUE(file);
      EXPECT_EQ(file->TargetLocation(), c.file);
    }
  }

  // The file the Linux player installs survives a restart once saved.
  std::remove((root + "/CloudSaveData.vz2").c_str());
  CloudSaveStorage::Init(CloudSaveStorage::CreateCacheStorage(Engine::Application::Platform()),
                         std::make_shared<TestCloudSaveResolver>());
  CloudSaveStorage::SetInt("casefile_saved", 5);
  CloudSaveStorage::Save();
  // Set after Save, so it exists only in memory.
  CloudSaveStorage::SetInt("casefile_unsaved", 6);
  // A second Init with a new cache stands in for the restart: values must now come from the file.
  CloudSaveStorage::Init(CloudSaveStorage::CreateCacheStorage(Engine::Application::Platform()),
                         std::make_shared<TestCloudSaveResolver>());
  EXPECT_EQ(CloudSaveStorage::GetInt("casefile_saved", -1), 5);
  EXPECT_EQ(CloudSaveStorage::GetInt("casefile_unsaved", -1), -1);
}

TEST_F(CloudSaveStorageTest, PrefsCacheHoldsBase64JsonOfTheRecord) {
  // Removes what an earlier run may have left under the key, since Init would load it.
  Engine::Prefs::DeleteKey("vz2_cloud_save_cache");
  CloudSaveStorage::Init(CloudSaveStorage::CreateCacheStorage(Engine::RuntimePlatform::Android),
                         std::make_shared<TestCloudSaveResolver>());
  Engine::DateTime::SetFakeUtcNow(Engine::DateTime::FromParts(2026, 1, 2, 3, 4, 5, 0, Engine::DateTimeKind::Utc));
  CloudSaveStorage::SetInt("casefile_a", 1);
  CloudSaveStorage::SetFloat("f", 0.5f);
  CloudSaveStorage::SetString("s", "t");
  CloudSaveStorage::CloudSaveCache()->GetSaveData()->Version = 4;
  CloudSaveStorage::Save();

  auto bytes = Engine::Base64::Decode(Engine::Prefs::GetString("vz2_cloud_save_cache"));
  ASSERT_TRUE(bytes);
  const std::string text(bytes->begin(), bytes->end());
  const Engine::Json::Value json = Engine::Json::Parse(text);
  std::vector<std::string> members;
  for (const auto& [key, value] : json.items()) members.push_back(key);
  // The order is not alphabetical, so the JSON value has to keep members in the order they were
  // written.
  EXPECT_EQ(members, (std::vector<std::string>{"Ints", "Floats", "Strings", "Timestamp", "Version"}));
  EXPECT_EQ(json["Ints"]["casefile_a"], 1);
  EXPECT_EQ(json["Strings"]["s"], "t");
  EXPECT_EQ(json["Version"], 4);
  // A search from position 0 tests for a prefix, leaving open what follows the seconds.
  EXPECT_EQ(json["Timestamp"].get<std::string>().rfind("2026-01-02T03:04:05", 0), 0u) << text;
  EXPECT_EQ(text.find('\n'), std::string::npos);

  CloudSaveStorage::Init(CloudSaveStorage::CreateCacheStorage(Engine::RuntimePlatform::Android),
                         std::make_shared<TestCloudSaveResolver>());
  // 0.5 is exact in binary, so plain equality holds after the trip through text.
  EXPECT_EQ(CloudSaveStorage::GetFloat("f"), 0.5f);
  EXPECT_EQ(CloudSaveStorage::CloudSaveCache()->GetSaveData()->Version, 4);
  Engine::Prefs::DeleteKey("vz2_cloud_save_cache");
}

}  // namespace
