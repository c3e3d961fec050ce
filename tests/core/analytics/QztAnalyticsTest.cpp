// The analytics fan-out: a failing handler is logged and left behind, the
// others keep getting every event.

#include "core/analytics/QztAnalytics.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/analytics/AnalyticsEvent.h"
#include "support/TestSupport.h"

namespace {

using namespace Vesko::Analytics;

// Records the events and consents it receives, or throws from Init or LogEvent when the matching
// flag is set.
struct Handler : IAnalyticsHandler {
  bool failStart = false, failEvents = false;
  std::vector<std::string> seen;
  int consents = 0;
  void Init(const AnalyticsOptions&) override {
    if (failStart) throw std::runtime_error("no network");
  }
  void LogEvent(const AnalyticsEvent& e) override {
    // Throws before recording, so a failed event leaves no trace in seen.
    if (failEvents) throw std::runtime_error("queue full");
    seen.push_back(e.Name());
  }
  void ConsentGiven() override { ++consents; }
};

class QztAnalyticsTest : public ::testing::Test {
protected:
  // The handler list is static, and a second Init is refused, so a test that inherited an
  // initialised state could not install its own handlers.
  void SetUp() override { QztAnalytics::ResetForTests(); }
  void TearDown() override { QztAnalytics::ResetForTests(); }
};

TEST_F(QztAnalyticsTest, AFailingHandlerIsLoggedAndTheOthersStillGetEveryEvent) {
  auto failsToStart = std::make_shared<Handler>();
  failsToStart->failStart = true;
  auto failsOnEvents = std::make_shared<Handler>();
  failsOnEvents->failEvents = true;
  auto healthy = std::make_shared<Handler>();
  Testing::LogCapture log;
  EXPECT_FALSE(QztAnalytics::IsInitialized());
  // The healthy handler stands last on purpose: it is reached only if the throwing Init and the
  // null entry before it do not end the loop.
  QztAnalytics::Init({{failsToStart, {}}, {failsOnEvents, {}}, {nullptr, {}}, {healthy, {}}});
  // One failed handler does not keep the whole from counting as initialised.
  EXPECT_TRUE(QztAnalytics::IsInitialized());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no network"));

  QztAnalytics::LogEvent(AnalyticsEvent("A"));
  QztAnalytics::LogEvent(AnalyticsEvent("B"));
  // failsToStart would accept a consent if it were called, so its count of 0 below shows that it
  // was dropped at Init.
  QztAnalytics::ConsentGiven();
  EXPECT_EQ(healthy->seen, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(healthy->consents, 1);
  EXPECT_TRUE(failsToStart->seen.empty()) << "a handler that did not start gets nothing";
  EXPECT_EQ(failsToStart->consents, 0);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "queue full"));
}

TEST_F(QztAnalyticsTest, ASecondInitIsRefused) {
  auto first = std::make_shared<Handler>();
  auto second = std::make_shared<Handler>();
  QztAnalytics::Init({{first, {}}});
  // Capturing starts after the first Init, so the warning can only come from the second.
  Testing::LogCapture log;
  QztAnalytics::Init({{second, {}}});
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "already initialised"));
  // The first list stays in force: its handler gets the event and the second one sees nothing.
  QztAnalytics::LogEvent(AnalyticsEvent("A"));
  EXPECT_EQ(first->seen.size(), 1u);
  EXPECT_TRUE(second->seen.empty());
}

}  // namespace
