// The analytics front: sessions are counted only when analytics starts, and
// every event carries the seven common parameters in a fixed order, with the
// match's id first for match events.

#include "app/VeskoAnalytics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "RecordingStorage.h"
#include "core/analytics/QztAnalytics.h"
#include "core/storage/PersistentStorage.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/SystemInfo.h"
#include "game/state/GameData.h"

namespace {

using Qzt::Storage::PersistentStorage;
using Vesko::VeskoAnalytics;
using Vesko::Analytics::AnalyticsEvent;

// Stands in for a real analytics back end and keeps copies of what the front hands it. Options and
// events are stored apart, so a test can tell a handler that was started from one that also
// received events.
struct Recorder : Vesko::Analytics::IAnalyticsHandler {
  std::vector<Vesko::Analytics::AnalyticsOptions> starts;
  std::vector<AnalyticsEvent> events;
  void Init(const Vesko::Analytics::AnalyticsOptions& options) override { starts.push_back(options); }
  void LogEvent(const AnalyticsEvent& e) override { events.push_back(e); }
};

std::vector<std::string> NamesOf(const AnalyticsEvent& e) {
  std::vector<std::string> names;
  for (const auto& [name, value] : e.Parameters()) names.push_back(name);
  return names;
}

// "<absent>" keeps a missing parameter distinct from one present with empty text. The parameter
// must hold a string: std::get throws on any other alternative, so the 64-bit SessionNumber has to
// be read directly.
std::string Text(const AnalyticsEvent& e, const char* name) {
  const AnalyticsEvent::Value* value = e.Find(name);
  return value ? std::get<std::string>(*value) : "<absent>";
}

class VeskoAnalyticsTest : public ::testing::Test {
protected:
  // The fresh storage is installed before any test starts analytics, because the session counter
  // is read back through PersistentStorage. Each test therefore counts from zero.
  void SetUp() override {
    Engine::Prefs::DeleteAll();
    storage = std::make_shared<AppTesting::RecordingStorage>();
    PersistentStorage::Init(storage);
    VeskoAnalytics::ResetForTests();
  }
  void TearDown() override {
    VeskoAnalytics::ResetForTests();
    PersistentStorage::Init(nullptr);
    Engine::Prefs::DeleteAll();
  }
  // One start of the application that gets as far as analytics.
  std::shared_ptr<Recorder> StartWithAnalytics() {
    // The reset makes the next Init count as a new start of the application. Without it a second
    // Init would leave the session number as it was.
    VeskoAnalytics::ResetForTests();
    auto recorder = std::make_shared<Recorder>();
    VeskoAnalytics::Init({{recorder, {{"OPTION", "1"}}}});
    return recorder;
  }

  std::shared_ptr<AppTesting::RecordingStorage> storage;
};

TEST_F(VeskoAnalyticsTest, TheSessionCounterCountsOnlyStartsWithAnalyticsAndIsFlushedAtOnce) {
  StartWithAnalytics();
  StartWithAnalytics();
  // Zeroed after two starts, so the single flush expected below belongs to the third start alone.
  storage->flushes = 0;
  std::shared_ptr<Recorder> third = StartWithAnalytics();
  EXPECT_EQ(PersistentStorage::GetInt(VeskoAnalytics::kSessionNumberKey, 0), 3);
  EXPECT_EQ(storage->flushes, 1);
  EXPECT_EQ(third->starts, (std::vector<Vesko::Analytics::AnalyticsOptions>{{{"OPTION", "1"}}}));
  VeskoAnalytics::LogEvent(AnalyticsEvent("AppEnjoyed"));
  ASSERT_EQ(third->events.size(), 1u);
  EXPECT_EQ(std::get<std::int64_t>(*third->events[0].Find("SessionNumber")), 3);

  // Analytics started twice in one process is still one session.
  VeskoAnalytics::Init({{std::make_shared<Recorder>(), {}}});
  EXPECT_EQ(PersistentStorage::GetInt(VeskoAnalytics::kSessionNumberKey, 0), 3);

  // A start without consent: nothing counted, events dropped.
  VeskoAnalytics::ResetForTests();
  // After the reset the front has no handler, so this event must not reach the recorder of the
  // third start, whose count stays at 1. The stored counter keeps its 3 while SessionNumber()
  // reports 0, as no session is running.
  VeskoAnalytics::LogEvent(AnalyticsEvent("AppEnjoyed"));
  EXPECT_EQ(PersistentStorage::GetInt(VeskoAnalytics::kSessionNumberKey, 0), 3);
  EXPECT_EQ(third->events.size(), 1u);
  EXPECT_EQ(VeskoAnalytics::SessionNumber(), 0);
}

TEST_F(VeskoAnalyticsTest, EventsCarryTheSevenCommonParametersInOrderAndTheSignedInAccount) {
  std::shared_ptr<Recorder> recorder = StartWithAnalytics();
  VeskoAnalytics::LogEvent(AnalyticsEvent("RateApp").AddParameter("Value", std::int64_t{4}));
  VeskoAnalytics::SetOrbixId("tolleran-77");
  VeskoAnalytics::LogEvent(AnalyticsEvent("RateApp"));
  ASSERT_EQ(recorder->events.size(), 2u);

  const AnalyticsEvent& before = recorder->events[0];
  // The event's own parameter comes first and the common ones follow it, so the position of every
  // name matters here, not just its presence.
  EXPECT_EQ(NamesOf(before), (std::vector<std::string>{"Value", "Timestamp", "SessionNumber", "DeviceId", "OrbixId",
                                                       "Changelist", "Version", "Platform"}));
  EXPECT_EQ(Text(before, "OrbixId"), "") << "empty before the sign-in";
  // regex_match has to cover the whole text, so a fraction of a second or a zone suffix would
  // fail.
  EXPECT_TRUE(std::regex_match(Text(before, "Timestamp"), std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d)")))
      << Text(before, "Timestamp");
  EXPECT_EQ(Text(before, "DeviceId"), Engine::SystemInfo::deviceUniqueIdentifier());
  EXPECT_EQ(Text(before, "Changelist"), "684564");
  EXPECT_EQ(Text(before, "Version"), "0.0.34");
  EXPECT_EQ(Text(before, "Platform"), "LinuxPlayer");
  // The account is read when an event is logged: the first event keeps its empty id and only the
  // one logged after SetOrbixId carries the new one.
  EXPECT_EQ(Text(recorder->events[1], "OrbixId"), "tolleran-77");
}

TEST_F(VeskoAnalyticsTest, MatchEventsPutTheGameIdBeforeTheCommonParameters) {
  std::shared_ptr<Recorder> recorder = StartWithAnalytics();
  Vesko::Data::GameData game;
  game.ACTION_SetGameId(std::string("G"));
  VeskoAnalytics::LogGameEvent(AnalyticsEvent("GameEnded"), game);
  ASSERT_EQ(recorder->events.size(), 1u);
  EXPECT_EQ(NamesOf(recorder->events[0]), (std::vector<std::string>{"GameId", "Timestamp", "SessionNumber", "DeviceId",
                                                                    "OrbixId", "Changelist", "Version", "Platform"}));
  EXPECT_EQ(Text(recorder->events[0], "GameId"), "G");
}

TEST_F(VeskoAnalyticsTest, WithoutAnalyticsNoDeviceIdIsMade) {
  const std::filesystem::path idFile = std::filesystem::path(Engine::Application::PersistentDataPath()) / "device_id";
  // A file left by an earlier test would make the absence check below fail, so it is removed
  // first.
  std::filesystem::remove(idFile);
  Engine::SystemInfo::ResetForTests();
  VeskoAnalytics::LogEvent(AnalyticsEvent("AppEnjoyed"));
  VeskoAnalytics::LogGameEvent(AnalyticsEvent("GameEnded"), Vesko::Data::GameData());
  EXPECT_FALSE(std::filesystem::exists(idFile));
  // The counterpart of the check above: the same event, logged with analytics running, leaves the
  // file behind. This shows that the earlier absence came from analytics being off and not from a
  // wrong path.
  StartWithAnalytics();
  VeskoAnalytics::LogEvent(AnalyticsEvent("AppEnjoyed"));
  EXPECT_TRUE(std::filesystem::exists(idFile));
}

}  // namespace
