// Local analytics storage: a store that is set gets the event's name and
// its record as JSON; with no store nothing is written anywhere.

#include "core/analytics/AnalyticsStorageController.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/json/JsonType.h"

namespace {

using namespace Vesko::Analytics;

// The default values are the ones spelled out in the expected JSON, so changing either default
// breaks the comparison in the test.
struct TurnRecord {
  ENGINE_JSON_VALUE_TYPE("TurnRecord")
  std::string TurnId = "t-3";
  int TurnLength = 41;
  void Reflect(Engine::Json::Archive& a) {
    a("TurnId", TurnId);
    a("TurnLength", TurnLength);
  }
};

// Keeps every write in call order as a pair of name and JSON text.
struct RecordingStore : IAnalyticsEventStorage {
  std::vector<std::pair<std::string, std::string>> written;
  void WriteToDatabase(const std::string& name, const std::string& json) override { written.emplace_back(name, json); }
};

TEST(AnalyticsStorageController, TheCurrentStoreGetsTheEventAsJsonAndNoStoreWritesNothing) {
  // The current store is static state that outlives a test, so it is reset here and again at the
  // end.
  AnalyticsStorageController::ResetForTests();
  ASSERT_NE(AnalyticsStorageController::CurrentInstance(), nullptr) << "starts with the store that keeps nothing";
  AnalyticsStorageController::WriteEvent("TurnEnded", TurnRecord{});

  auto store = std::make_shared<RecordingStore>();
  // CurrentInstance gives a reference that can be assigned, which is how a store is set. The test
  // keeps its own shared_ptr and can still read the records once the static one is cleared.
  AnalyticsStorageController::CurrentInstance() = store;
  AnalyticsStorageController::WriteEvent("TurnEnded", TurnRecord{});
  ASSERT_EQ(store->written.size(), 1u);
  EXPECT_EQ(store->written[0].first, "TurnEnded");
  EXPECT_EQ(store->written[0].second, R"({"TurnId":"t-3","TurnLength":41})");

  // With a null store the event is dropped without an error, and the count stays at 1.
  AnalyticsStorageController::CurrentInstance() = nullptr;
  AnalyticsStorageController::WriteEvent("TurnEnded", TurnRecord{});
  EXPECT_EQ(store->written.size(), 1u);
  AnalyticsStorageController::ResetForTests();
}

}  // namespace
