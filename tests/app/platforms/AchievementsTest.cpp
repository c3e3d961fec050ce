/*
 * Checks the achievements facade, whose static calls go to each installed handler, and the two
 * ways the application feeds it. Init gives the handlers one common set of achievement and
 * statistic records. Incrementing a statistic changes its record and then walks the achievements
 * that count it, reporting milestones and granting those at their maximum. The handlers are static
 * state, so the fixture resets them before and after each test. The last two tests use the built
 * content, once through a match's feedback steps and once through the root's start-up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/DefaultAppServices.h"
#include "app/Platform.h"
#include "app/host/AppPresentationServices.h"
#include "app/platforms/LinuxPlatform.h"
#include "app/platforms/Achievements.h"
#include "core/logging/M.h"
#include "engine/core/Application.h"
#include "game/ai/AIStrategyManager.h"
#include "game/content/FolderContentSource.h"
#include "game/content/VeskoDataStore.h"
#include "game/feedback/ServiceSteps.h"
#include "support/TestSupport.h"

namespace {

using Engine::LogLevel;
using Engine::RuntimePlatform;
using Qzt::Achievements::Achievement;
using Qzt::Achievements::AchievementList;
using Qzt::Achievements::Achievements;
using Qzt::Achievements::AchievementStat;
using Qzt::Achievements::AchievementStatList;

// What a platform's service would be told, in order.
class TestHandler : public Achievements {
public:
  // Holds gains and milestone reports in the order they arrive, so a test can check their sequence
  // across several achievements.
  std::vector<std::string> calls;
  AchievementList Records() const { return m_Achievements; }
  AchievementStatList Stats() const { return m_AchievementStats; }
  const Achievement* Find(const std::string& id) const { return _GetAchievement(id); }
  const Achievement* ForStat(const std::string& id) const { return _GetAchievementForStat(id); }
  // Dereferences the record without a check, so the id must be one that was given to Init.
  bool Available(const std::string& id) const { return _IsAvailableOnPlatform(*_GetAchievement(id)); }

protected:
  // Recorded before the base class looks the id up, so even an unknown id leaves a "gain" entry.
  // The base call is still needed, as it marks the achievement as achieved.
  void _GainAchievement(const std::string& id) override {
    calls.push_back("gain " + id);
    Achievements::_GainAchievement(id);
  }
  void _NotifyAchievementStatProgress(const std::string& id, int progress, int maxProgress) override {
    calls.push_back("progress " + id + " " + std::to_string(progress) + "/" + std::to_string(maxProgress));
  }
};

// Builds an achievement for the Linux player only. An empty stat ties it to no statistic, and a
// step of 0 gives it no milestones.
Achievement Make(const std::string& id, const std::string& stat, int maxValue, int step) {
  return Achievement(id, {RuntimePlatform::LinuxPlayer}, stat, maxValue, step, -1, -1);
}

class AchievementsTest : public ::testing::Test {
protected:
  void SetUp() override {
    QztLogger::M::Init();
    // Leaves the facade without handlers, which the first test relies on.
    Achievements::ResetForTests();
  }
  void TearDown() override {
    Achievements::ResetForTests();
    Vesko::Feedback::IPresentationServices::Install(nullptr);
  }
  // Init replaces the earlier handlers and records, so a test may call this repeatedly and starts
  // from zero progress each time. The returned pointer shares ownership with the facade.
  std::shared_ptr<TestHandler> InitOne(std::vector<Achievement> achievements, std::vector<AchievementStat> stats) {
    auto handler = std::make_shared<TestHandler>();
    Achievements::Init(std::move(achievements), std::move(stats), {handler});
    return handler;
  }
};

TEST_F(AchievementsTest, WithoutAHandlerEveryCallIsAcceptedAndDoesNothing) {
  Achievements::GainAchievement("ACH_WIN");
  Achievements::IncrementAchievementStatProgress("STAT_WINS", 5);
  Achievements::ResetAchievementStatProgress("STAT_WINS");
  EXPECT_EQ(Achievements::GetAchievementMaxValue("ACH_WIN"), 0);
  // A missing list counts as empty.
  Achievements::Init({Make("ACH_WIN", "", 1, 0)}, {}, {nullptr});
  Achievements::GainAchievement("ACH_WIN");
  // The record given to Init has a maximum of 1, yet the answer is 0: the null handler was
  // dropped, and without a handler nobody looks the record up.
  EXPECT_EQ(Achievements::GetAchievementMaxValue("ACH_WIN"), 0);
}

// A milestone is reported when an increment carries the progress into a higher multiple of the
// step. With step 5 and increments 3, 4, 4, 1 the progress runs 3, 7, 11, 12: 7 has passed 5 and
// 11 has passed 10, while 12 passes nothing. The report carries the progress reached, not the
// multiple, so a jump from 0 to 12 gives a single 12/100.
TEST_F(AchievementsTest, MilestonesAreReportedEachTimeTheStatisticPassesAStep) {
  struct Case {
    std::string label;
    int step;
    int maxValue;
    std::vector<int> increments;
    std::vector<std::string> calls;
    int progress;
  };
  const std::vector<Case> cases = {
      {"step 5 from 3", 5, 100, {3, 4, 4, 1}, {"progress ACH 7/100", "progress ACH 11/100"}, 12},
      {"a jump over two steps reports once", 5, 100, {12}, {"progress ACH 12/100"}, 12},
      // The grant repeats on every increment at or above the maximum.
      {"no step, max 10", 0, 10, {9, 1, 1, -1}, {"gain ACH", "gain ACH", "gain ACH"}, 10},
      {"negative increments never report", 5, 100, {6, -2, -3}, {"progress ACH 6/100"}, 1},
      {"a negative step never reports", -5, 100, {20}, {}, 20},
      {"milestone then grant", 5, 10, {10}, {"progress ACH 10/10", "gain ACH"}, 10},
  };
  for (const Case& c : cases) {
    // A fresh handler and fresh records for each case, so neither calls nor progress carry over
    // from the one before.
    auto handler = InitOne({Make("ACH", "STAT", c.maxValue, c.step)}, {AchievementStat("STAT")});
    for (int increment : c.increments) Achievements::IncrementAchievementStatProgress("STAT", increment);
    // In the case without a step the progress runs 9, 10, 11, 10. The last increment is negative
    // but still grants, because 10 is not below the maximum; milestones, by contrast, need a
    // positive increment.
    EXPECT_EQ(handler->calls, c.calls) << c.label;
    EXPECT_EQ(handler->Stats()->front().Progress(), c.progress) << c.label;
  }
}

TEST_F(AchievementsTest, OneIncrementAdvancesEveryAchievementOfItsStatisticInOrder) {
  auto handler = InitOne({Make("ACH_FIVE", "STAT", 5, 0), Make("ACH_OTHER", "OTHER", 1, 0),
                          Make("ACH_THREE", "STAT", 3, 1)},
                         {AchievementStat("OTHER"), AchievementStat("STAT")});
  Achievements::IncrementAchievementStatProgress("STAT", 5);
  // The statistic is raised once, not once per achievement, so ACH_THREE sees 5 and not 10.
  // Progress is not capped at the maximum, hence 5/3, and the milestone comes before the grant of
  // the same achievement.
  EXPECT_EQ(handler->calls, (std::vector<std::string>{"gain ACH_FIVE", "progress ACH_THREE 5/3", "gain ACH_THREE"}));
  EXPECT_TRUE(handler->Find("ACH_FIVE")->Achieved());
  EXPECT_FALSE(handler->Find("ACH_OTHER")->Achieved());
  EXPECT_EQ(handler->ForStat("STAT")->Id(), "ACH_FIVE");  // the first in list order
  Achievements::ResetAchievementStatProgress("STAT");
  // Index 1, because STAT is the second statistic given to Init.
  EXPECT_EQ(handler->Stats()->at(1).Progress(), 0);
}

TEST_F(AchievementsTest, HandlersShareTheRecordsAndUnknownIdsAreLoggedNotThrown) {
  auto first = std::make_shared<TestHandler>();
  auto second = std::make_shared<TestHandler>();
  Achievements::Init({Make("ACH_WIN", "STAT", 7, 0)}, {AchievementStat("STAT")}, {first, second});
  // Compares the list pointers themselves, so it shows that there is one list and not two equal
  // copies.
  EXPECT_EQ(first->Records(), second->Records());
  EXPECT_EQ(Achievements::GetAchievementMaxValue("ACH_WIN"), 7);
  EXPECT_EQ(Achievements::GetAchievementMaxValue("ACH_NONE"), 0);
  Achievements::IncrementAchievementStatProgress("STAT", 2);
  // Both handlers count on the one statistic record.
  EXPECT_EQ(first->Stats()->front().Progress(), 4);

  Testing::LogCapture log;
  Achievements::GainAchievement("ACH_NONE");
  Achievements::IncrementAchievementStatProgress("STAT_NONE", 1);
  Achievements::ResetAchievementStatProgress("STAT_NONE");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Achievement ACH_NONE unknown"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "AchievementStat STAT_NONE unknown"));
  EXPECT_EQ(log.Count(LogLevel::Error), 4);  // each handler once per unknown id; the reset is silent
  // The increments before left no entry, since there is no step and the progress of 4 is below the
  // maximum of 7. The unknown statistic leaves none either, so only the attempted gain remains.
  EXPECT_EQ(first->calls, (std::vector<std::string>{"gain ACH_NONE"}));
}

TEST_F(AchievementsTest, AnAchievementOfAnotherPlatformIsReportedUnavailable) {
  // Fixes the running platform, since availability depends on it. ACH_HERE lists the Linux player
  // through Make, while ACH_CONSOLE lists only PS4 and so draws the warning.
  Engine::Application::SetPlatformForTests(RuntimePlatform::LinuxPlayer);
  auto handler = InitOne({Make("ACH_HERE", "", 1, 0),
                          Achievement("ACH_CONSOLE", {RuntimePlatform::PS4}, "", 1, 0, 12, -1)},
                         {});
  Testing::LogCapture log;
  EXPECT_TRUE(handler->Available("ACH_HERE"));
  EXPECT_FALSE(handler->Available("ACH_CONSOLE"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Achievements: achievement ACH_CONSOLE is not available on platform"));
}

// The content the build made, loaded once.
std::shared_ptr<const Vesko::DataStore::VeskoDataStore> BuiltContent() {
  // Kept for the whole process, so the tests that need the content share one load. They receive it
  // as const and must not change it.
  static std::shared_ptr<Vesko::DataStore::VeskoDataStore> store;
  if (!store) {
    Vesko::AI::AIStrategyManager::ResetForTests();
    store = std::make_shared<Vesko::DataStore::VeskoDataStore>(std::make_shared<Vesko::DataStore::FolderContentSource>(
        Engine::Application::StreamingAssetsPath() + "/pc/datastore"));
    // ADD_FAILURE is used because a fatal ASSERT can only stand in a function that returns void.
    if (!store->TryLoad()) ADD_FAILURE() << "the built content does not load";
    Vesko::AI::AIStrategyManager::ResetForTests();
  }
  return store;
}

TEST_F(AchievementsTest, TheMatchsStepsReachTheFacadeThroughTheApplicationsServices) {
  const auto content = BuiltContent();
  auto handler = InitOne(content->GetAchievements(), content->GetAchievementStats());
  // The statistic's id is the name of its enum value, so the same text finds the record and
  // appears in the log line.
  const std::string stat = Engine::Json::EnumToString(Vesko::DataStore::EAchievementStat::STAT_GAMES_WON);
  const Achievement* counted = handler->ForStat(stat);
  if (counted == nullptr) GTEST_SKIP() << "the built content has no achievement counting " << stat;
  const int maxValue = counted->MaxValue();
  ASSERT_GT(maxValue, 0);
  Vesko::Feedback::IPresentationServices::Install(std::make_shared<Vesko::AppPresentationServices>());

  Testing::LogCapture log;
  // Incrementing by the full maximum from zero reaches the grant in one step, whatever value the
  // content sets. These feedback steps act in their start, unlike the one that opens the lobby.
  Vesko::Feedback::FeedbackIncrementAchievementStatProgress(Vesko::DataStore::EAchievementStat::STAT_GAMES_WON,
                                                             maxValue)
      .OnStart();
  EXPECT_TRUE(handler->Find(counted->Id())->Achieved());
  EXPECT_TRUE(log.Contains(LogLevel::Info, "[Achievements] increment stat: " + stat));

  const std::string granted = Engine::Json::EnumToString(Vesko::DataStore::EAchievement::ACH_GAME_PLAYED);
  Vesko::Feedback::FeedbackGainAchievement(Vesko::DataStore::EAchievement::ACH_GAME_PLAYED).OnStart();
  // Only the last call is checked, because the increment before may have reported milestones or
  // granted other achievements that count the same statistic.
  EXPECT_EQ(handler->calls.back(), "gain " + granted);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "[Achievements] gain achievement: " + granted));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// The root's start-up hands the content's records to the handlers the
// platform binding supplies.
TEST_F(AchievementsTest, TheRootsStartUpHandsTheContentsRecordsToThePlatformsHandlers) {
  // A Linux platform that supplies one recording handler, so the start-up has somewhere to deliver
  // the records.
  class PlatformWithHandler : public Vesko::Platforms::LinuxPlatform {
  public:
    std::shared_ptr<TestHandler> handler = std::make_shared<TestHandler>();
    std::vector<AchievementHandlerPtr> GetAchievementHandlers() override { return {handler}; }
  };
  // The fixture's TearDown does not touch the platform, so this guard resets it when the test
  // ends, also when a failed ASSERT returns early.
  struct Restore {
    ~Restore() { Qzt::Platforms::Platform::ResetForTests(); }
  } restore;
  auto binding = std::make_unique<PlatformWithHandler>();
  // Taken before the binding is moved into Platform, after which the test no longer holds the
  // binding itself.
  const std::shared_ptr<TestHandler> handler = binding->handler;
  Qzt::Platforms::Platform::ResetForTests(std::move(binding));
  const auto content = BuiltContent();
  ASSERT_FALSE(content->GetAchievements().empty());

  // The start-up takes a pointer to non-const content, while BuiltContent hands it out as const,
  // hence the cast.
  Vesko::DefaultAppServices().InitAchievements(std::const_pointer_cast<Vesko::DataStore::VeskoDataStore>(content));
  ASSERT_NE(handler->Records(), nullptr);
  EXPECT_EQ(handler->Records()->size(), content->GetAchievements().size());
  EXPECT_EQ(handler->Stats()->size(), content->GetAchievementStats().size());
  const Achievement first = content->GetAchievements().front();
  // Asks through the facade, which shows that the handler taken from the platform was really
  // installed and answers from the content's records.
  EXPECT_EQ(Achievements::GetAchievementMaxValue(first.Id()), first.MaxValue());
}

}  // namespace
