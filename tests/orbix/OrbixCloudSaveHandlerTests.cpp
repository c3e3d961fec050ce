/*
 * Tests OrbixCloudSaveHandler on top of an in-memory server and hub, with no network and with a
 * clock the tests move by hand. Uploads and downloads go from the handler through the fake hub to
 * the fake server, and the answers come back as the main thread is pumped. The cases cover a round
 * trip, telling a missing save from a failed read, the 15 second time-out, and errors raised
 * inside the client.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>

#include "core/storage/cloud/SyncedSaveData.h"
#include "engine/async/MainThread.h"
#include "engine/async/TaskTimers.h"
#include "engine/runtime/Time.h"
#include "orbix/FakeHubManager.h"
#include "orbix/FakeOrbixCloudSaveProvider.h"
#include "orbix/FakeOrbixCloudServer.h"
#include "orbix/OrbixCloudSaveHandler.h"
#include "support/TestSupport.h"

using Qzt::Hub::FakeHubManager;
using Qzt::Hub::FakeOrbixCloudServer;
using Qzt::Hub::OrbixCloudSaveHandler;
using Qzt::Storage::CloudSave::CloudDownloadResult;
using Qzt::Storage::CloudSave::SyncedSaveData;
using EStatus = CloudDownloadResult::EStatus;

namespace {

class OrbixCloudSaveHandlerTest : public ::testing::Test {
protected:
  // The main thread queue and the timers are shared by the whole process, so leftovers of an
  // earlier test are cleared before manual time begins. The tests run signed in as player-1, the
  // id PutData also stores under.
  void SetUp() override {
    Engine::MainThread::ResetForTests();
    Engine::TaskTimers::ResetForTests();
    Engine::Time::UseManualRealtime(true);
    hub->SignIn("player-1");
  }
  void TearDown() override {
    Engine::MainThread::ResetForTests();
    Engine::TaskTimers::ResetForTests();
    Engine::Time::UseManualRealtime(false);
  }

  // Returns nothing if no answer came within the five pumps. The clock stands still here, so a
  // call that hangs would not time out; such cases need their own callbacks and AdvanceRealtime.
  std::optional<CloudDownloadResult> Download() {
    std::optional<CloudDownloadResult> got;
    int calls = 0;
    handler.Download([&](const CloudDownloadResult& r) {
      got = r;
      ++calls;
    });
    for (int i = 0; i < 5; ++i) Engine::MainThread::Pump();
    EXPECT_LE(calls, 1);
    return got;
  }
  // Puts a save straight on the server, bypassing Upload, so that data the handler would not write
  // itself can be tested. A JSON null still creates a save, which differs from having none.
  void PutData(const Engine::Json::Value& data) {
    FakeOrbixCloudServer::CloudSave save;
    save.TolleranId = "player-1";
    save.Game = Qzt::Hub::HubManager::HubGame();
    save.Data = std::make_shared<const Engine::Json::Value>(data);
    server->PutSave(save);
  }

  // Declaration order matters: the hub is built from the server and the handler from the hub.
  std::shared_ptr<FakeOrbixCloudServer> server = std::make_shared<FakeOrbixCloudServer>();
  std::shared_ptr<FakeHubManager> hub = std::make_shared<FakeHubManager>(server);
  OrbixCloudSaveHandler handler{hub};
  Testing::LogCapture log;
};

TEST_F(OrbixCloudSaveHandlerTest, UploadedRecordDownloadsUnchanged) {
  SyncedSaveData record;
  record.Ints["casefile_a"] = 3;
  record.Floats["f"] = 1.5f;
  record.Strings["s"] = "x";
  record.Version = 6;
  record.Timestamp = *Engine::DateTime::FromParts(2026, 5, 6, 7, 8, 9, 0, Engine::DateTimeKind::Utc);
  std::optional<bool> uploaded;
  handler.Upload(record, [&](bool ok) { uploaded = ok; });
  for (int i = 0; i < 5; ++i) Engine::MainThread::Pump();
  // Comparing the optional with true also fails when the callback never ran.
  ASSERT_EQ(uploaded, true);

  auto got = Download();
  ASSERT_TRUE(got);
  ASSERT_EQ(got->Status, EStatus::Downloaded);
  // Version and Timestamp get their own checks below, the timestamp by ticks so that no precision
  // is lost unseen.
  EXPECT_TRUE(got->Data->DataIsEqual(record));
  EXPECT_EQ(got->Data->Version, 6);
  EXPECT_EQ(got->Data->Timestamp.Ticks(), record.Timestamp.Ticks());
  // One game, asked with the platform's time-out.
  EXPECT_EQ(hub->CloudSaves().RequestedTimeouts(), std::vector<int>{15});
}

TEST_F(OrbixCloudSaveHandlerTest, DownloadTellsAbsenceFromFailure) {
  struct Case {
    const char* name;
    std::optional<Engine::Json::Value> data;  // nothing: no save on the server
    FakeOrbixCloudServer::EMode mode;
    EStatus expected;
  };
  // A save that is absent or holds null means there is nothing in the cloud, while an unreachable
  // server or data that cannot be read is Failed. The difference matters to a caller, who must not
  // take an unreadable save for a missing one.
  const Case cases[] = {
      {"no save", std::nullopt, FakeOrbixCloudServer::EMode::Online, EStatus::NoCloudSave},
      {"save without data", Engine::Json::Value(nullptr), FakeOrbixCloudServer::EMode::Online, EStatus::NoCloudSave},
      {"server unreachable", std::nullopt, FakeOrbixCloudServer::EMode::Unreachable, EStatus::Failed},
      {"data of the wrong shape", Engine::Json::Value::parse(R"({"Ints":"many","Version":1})"),
       FakeOrbixCloudServer::EMode::Online, EStatus::Failed},
      {"data not an object", Engine::Json::Value::parse("[1,2]"), FakeOrbixCloudServer::EMode::Online,
       EStatus::Failed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh server, so no save carries over. The hub and the handler have to be
    // rebuilt with it, and the new hub signed in again, because SetUp did that for the old one.
    server = std::make_shared<FakeOrbixCloudServer>();
    hub = std::make_shared<FakeHubManager>(server);
    hub->SignIn("player-1");
    handler = OrbixCloudSaveHandler(hub);
    server->ReadMode = c.mode;
    if (c.data) PutData(*c.data);
    auto got = Download();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->Status, c.expected);
    EXPECT_FALSE(got->Data);
  }
}

TEST_F(OrbixCloudSaveHandlerTest, UnansweredCallsFailAfterFifteenSeconds) {
  server->ReadMode = FakeOrbixCloudServer::EMode::Hang;
  server->WriteMode = FakeOrbixCloudServer::EMode::Hang;
  std::optional<CloudDownloadResult> downloaded;
  std::optional<bool> uploaded;
  handler.Download([&](const CloudDownloadResult& r) { downloaded = r; });
  handler.Upload(SyncedSaveData(), [&](bool ok) { uploaded = ok; });

  // 14.9 s is still inside the limit; the further 0.2 s makes 15.1 and takes both calls past it.
  Engine::Time::AdvanceRealtime(14.9);
  Engine::MainThread::Pump();
  EXPECT_FALSE(downloaded);
  EXPECT_FALSE(uploaded);
  Engine::Time::AdvanceRealtime(0.2);
  Engine::MainThread::Pump();
  ASSERT_TRUE(downloaded);
  EXPECT_EQ(downloaded->Status, EStatus::Failed);
  // An upload that times out answers false, so a caller is not left waiting.
  EXPECT_EQ(uploaded, false);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "within 15 s"));
}

TEST_F(OrbixCloudSaveHandlerTest, ErrorsInsideThePlatformClientAnswerOnceAsFailure) {
  // The throwing round has to come first: the second round signs the player out and nothing signs
  // them in again.
  for (bool throws : {true, false}) {
    SCOPED_TRACE(throws ? "the call raises" : "signed out: the task fails");
    // Without this the error logged in the first round would satisfy the log check of the second.
    log.Clear();
    hub->CloudSaves().ThrowOnCall = throws;
    if (!throws) hub->SignOut();
    int downloads = 0, uploads = 0;
    std::optional<CloudDownloadResult> downloaded;
    std::optional<bool> uploaded;
    handler.Download([&](const CloudDownloadResult& r) {
      downloaded = r;
      ++downloads;
    });
    handler.Upload(SyncedSaveData(), [&](bool ok) {
      uploaded = ok;
      ++uploads;
    });
    for (int i = 0; i < 5; ++i) Engine::MainThread::Pump();
    Engine::Time::AdvanceRealtime(20);  // a time-out after the answer changes nothing
    Engine::MainThread::Pump();
    ASSERT_TRUE(downloaded);
    EXPECT_EQ(downloaded->Status, EStatus::Failed);
    EXPECT_EQ(uploaded, false);
    EXPECT_EQ(downloads, 1);
    EXPECT_EQ(uploads, 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[OrbixCloudSaveHandler] Download: "));
    // Availability follows the sign-in, not the last failure: the handler is still available after
    // the call that threw and no longer once signed out.
    EXPECT_EQ(handler.IsAvailable(), throws);
  }
  // Answered calls must leave no time-out timer behind in either round.
  EXPECT_EQ(Engine::TaskTimers::Count(), 0u);
}

}  // namespace
