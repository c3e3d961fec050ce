// Deep links: a link of the game's own scheme is recorded as opened once
// while the main menu polls, any link is then cleared, and nothing happens
// while polling is off.

#include "app/DeepLinkController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RecordingStorage.h"
#include "app/AppController.h"
#include "app/VeskoAnalytics.h"
#include "core/analytics/AnalyticsEvent.h"
#include "core/analytics/IAnalyticsHandler.h"
#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "engine/core/Prefs.h"
#include "support/TestSupport.h"

namespace {

using Vesko::DeepLinkController;
using Vesko::Analytics::AnalyticsEvent;

// Keeps a copy of each logged event in arrival order, so tests can count events and read their
// parameters afterwards. The options passed to Init are ignored.
struct Recorder : Vesko::Analytics::IAnalyticsHandler {
  std::vector<AnalyticsEvent> events;
  void Init(const Vesko::Analytics::AnalyticsOptions&) override {}
  void LogEvent(const AnalyticsEvent& e) override { events.push_back(e); }
};

class DeepLinkControllerTest : public ::testing::Test {
protected:
  // Preferences, storage and analytics are reached through static calls and would carry over
  // between tests. The recorder is a member initializer, so it already exists when it is
  // registered here.
  void SetUp() override {
    QztLogger::M::Init();
    Engine::Prefs::DeleteAll();
    Qzt::Storage::PersistentStorage::Init(std::make_shared<AppTesting::RecordingStorage>());
    Vesko::VeskoAnalytics::ResetForTests();
    Vesko::VeskoAnalytics::Init({{recorder, {}}});
  }
  void TearDown() override {
    Vesko::VeskoAnalytics::ResetForTests();
    Qzt::Storage::PersistentStorage::Init(nullptr);
    Engine::Prefs::DeleteAll();
  }
  // Each comparison adds 0 or 1, so events with other names leave the count unchanged.
  int Opened() const {
    int n = 0;
    for (const auto& e : recorder->events) n += e.Name() == DeepLinkController::kOpenedEvent;
    return n;
  }

  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  DeepLinkController links{Vesko::AppController::kDeepLinkScheme};
};

TEST_F(DeepLinkControllerTest, ALinkOfTheGamesSchemeIsOpenedOnceThenGone) {
  links.Enable(true);
  links.SetPendingDeepLink("qzt-vesko2://case/7?from=mail");
  Testing::LogCapture log;
  links.CheckForDeepLinks();
  // The second poll must find nothing pending; a link that survived the first would make the count
  // 2.
  links.CheckForDeepLinks();
  ASSERT_EQ(Opened(), 1);
  // This reference points into the recorder's vector and holds only until another event is
  // recorded.
  const AnalyticsEvent& opened = recorder->events.back();
  const AnalyticsEvent::Value* link = opened.Find(DeepLinkController::kLinkParameter);
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(std::get<std::string>(*link), "qzt-vesko2://case/7?from=mail");
  EXPECT_TRUE(links.PendingDeepLink().empty());
  EXPECT_TRUE(log.Contains("Deep link opened: 'qzt-vesko2://case/7?from=mail'"));
}

TEST_F(DeepLinkControllerTest, AHostileLinkIsLoggedAsABoundedExcerptAndReportedWhole) {
  links.Enable(true);
  // A line break followed by text shaped like the controller's own log line, then 100000 more
  // characters, tests line splitting and length together.
  const std::string hostile =
      "qzt-vesko2://x\n[DeepLinkController] Deep link opened: 'forged'" + std::string(100000, 'y');
  Testing::LogCapture log;
  links.OnDeepLinkActivated(hostile);
  links.CheckForDeepLinks();
  // One line comes from the activation and one from the poll, because polling is already on.
  ASSERT_EQ(log.Lines().size(), 2u);
  for (const auto& line : log.Lines()) {
    EXPECT_EQ(line.text.find('\n'), std::string::npos) << "the link started a line of its own";
    EXPECT_LT(line.text.size(), 1024u) << "the whole link was logged";
  }
  ASSERT_EQ(Opened(), 1);
  const AnalyticsEvent::Value* link = recorder->events.back().Find(DeepLinkController::kLinkParameter);
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(std::get<std::string>(*link), hostile) << "the event still names the link as it came";
}

TEST_F(DeepLinkControllerTest, ALinkOfAnotherSchemeIsClearedWithoutATrace) {
  links.Enable(true);
  // Three near misses: the scheme in the middle of a web link, the scheme without its 2, and the
  // scheme in capitals. The match must therefore be at the start, complete and case-sensitive.
  for (const std::string other : {"https://example.org/qzt-vesko2://", "qzt-vesko://old", "QZT-VESKO2://case"}) {
    SCOPED_TRACE(other);
    links.SetPendingDeepLink(other);
    // The capture starts after the link is set, so only lines written by the poll count.
    Testing::LogCapture log;
    links.CheckForDeepLinks();
    EXPECT_TRUE(links.PendingDeepLink().empty());
    EXPECT_TRUE(log.Lines().empty());
  }
  EXPECT_EQ(Opened(), 0);
}

TEST_F(DeepLinkControllerTest, WhilePollingIsOffTheNewestLinkWaits) {
  Testing::LogCapture log;
  links.OnDeepLinkActivated("qzt-vesko2://first");
  links.OnDeepLinkActivated("qzt-vesko2://second");
  links.CheckForDeepLinks();
  EXPECT_EQ(links.PendingDeepLink(), "qzt-vesko2://second");
  EXPECT_EQ(Opened(), 0);
  EXPECT_TRUE(log.Lines().empty());

  links.Enable(true);
  // This link replaces the waiting second one, so three activations lead to a single opened event.
  links.OnDeepLinkActivated("qzt-vesko2://third");
  EXPECT_TRUE(log.Contains("_OnDeepLinkActivated: 'qzt-vesko2://third'"));
  links.CheckForDeepLinks();
  EXPECT_EQ(Opened(), 1);
  // Switching polling off again must leave the fourth link pending, not drop it.
  links.Enable(false);
  links.SetPendingDeepLink("qzt-vesko2://fourth");
  links.CheckForDeepLinks();
  EXPECT_EQ(links.PendingDeepLink(), "qzt-vesko2://fourth");
  EXPECT_EQ(Opened(), 1);
}

}  // namespace
