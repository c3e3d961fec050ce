// The analytics handler table built from the build's key: no usable key or
// no service client means no handler, and no log line ever holds the key.

#include "app/AnalyticsHandlers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/analytics/AnalyticsEvent.h"
#include "support/TestSupport.h"

namespace {

using Vesko::AnalyticsHandlers;

// Keeps the key that the factory was given, so a test can compare it with the one passed to
// Create. The overrides are empty because no test here sends an event.
struct ServiceHandler : Vesko::Analytics::IAnalyticsHandler {
  std::string key;
  void Init(const Vesko::Analytics::AnalyticsOptions&) override {}
  void LogEvent(const Vesko::Analytics::AnalyticsEvent&) override {}
};

constexpr const char* kKey = "0f3a9c2e-7b1d-4e8f-a6c5-2d9e8b7a6f10";

class AnalyticsHandlersTest : public ::testing::Test {
protected:
  // The factory is static and would outlive the test, so it is cleared to keep one test's client
  // out of the next.
  void TearDown() override { AnalyticsHandlers::SetServiceHandlerFactory(nullptr); }
  static void InstallClient() {
    AnalyticsHandlers::SetServiceHandlerFactory([](const std::string& key) {
      auto handler = std::make_shared<ServiceHandler>();
      handler->key = key;
      return handler;
    });
  }
  // Matches the text anywhere inside a line, so a key embedded in a longer message is found too.
  static bool AnyLineHolds(const Testing::LogCapture& log, const std::string& text) {
    for (const auto& line : log.Lines())
      if (line.text.find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(AnalyticsHandlersTest, NoUsableKeyOrNoClientGivesNoHandlerWithAWarningThatOmitsTheKey) {
  struct Case {
    std::string key;
    bool client;
    const char* warning;
  };
  // Each bad key breaks the form in one way: the second is 36 characters long but has no dashes,
  // the third ends in letters that are not hexadecimal, and the fourth stops after 23 characters.
  // The last row has a good key, so only the absent client can empty the table.
  const Case cases[] = {
      {"", true, "no analytics key"},
      {"0f3a9c2e7b1d4e8fa6c52d9e8b7a6f10abcd", true, "not a 36-character id"},  // no dashes
      {"0f3a9c2e-7b1d-4e8f-a6c5-2d9e8b7a6fZZ", true, "not a 36-character id"},
      {"0f3a9c2e-7b1d-4e8f-a6c5", true, "not a 36-character id"},
      {kKey, false, "client is not part of this build"},
  };
  for (const Case& c : cases) {
    // Removes the client installed by the previous row; without this the last row would still find
    // one.
    AnalyticsHandlers::SetServiceHandlerFactory(nullptr);
    if (c.client) InstallClient();
    Testing::LogCapture log;
    EXPECT_TRUE(AnalyticsHandlers::Create(c.key).empty()) << c.key;
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, c.warning)) << c.key;
    // Looks for the first eight characters only, so a shortened key in the log fails as well. The
    // empty key is skipped because an empty search text matches every line.
    if (!c.key.empty()) EXPECT_FALSE(AnyLineHolds(log, c.key.substr(0, 8))) << "the key was logged";
  }
}

TEST_F(AnalyticsHandlersTest, AKeyAndAClientGiveTheServiceHandlerWithItsOptions) {
  InstallClient();
  Testing::LogCapture log;
  const auto table = AnalyticsHandlers::Create(kKey);
  // Stops the test here if the table is empty, since the lines below index its first entry.
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(std::dynamic_pointer_cast<ServiceHandler>(table[0].first)->key, kKey);
  EXPECT_EQ(table[0].second, (Vesko::Analytics::AnalyticsOptions{{"METROVA_CHANGELIST_KEY", "684564"},
                                                                 {"INIT_QZT_STORAGE", "True"}}));
  EXPECT_TRUE(log.Contains("Adding Metrova"));
  EXPECT_FALSE(AnyLineHolds(log, "0f3a9c2e"));
}

}  // namespace
