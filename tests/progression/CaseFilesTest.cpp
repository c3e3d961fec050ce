// The case files over the built content: pages, stored values and their
// keys, the after-match evaluation over headless matches, and progress that
// outlives the process.

#include "progression/CaseFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/filesystem/Application.h"
#include "core/logging/M.h"
#include "core/storage/FilePersistentStorage.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/ReadOnlyPersistentStorage.h"
#include "core/storage/SaveData.h"
#include "core/storage/cloud/CloudSaveStorage.h"
#include "core/storage/cloud/SyncedSaveData.h"
#include "app/platforms/VeskoCloudSaveResolver.h"
#include "core/storage/serializers/JsonSerializer.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "game/actions/ActionTypes.h"
#include "game/ai/AIStrategyManager.h"
#include "game/content/CaseFileTask.h"
#include "game/content/ExtraCaseFile.h"
#include "game/content/FolderContentSource.h"
#include "game/content/Suspect.h"
#include "game/content/Theme.h"
#include "game/content/VanityItem.h"
#include "game/content/VanityPack.h"
#include "game/content/VeskoDataStore.h"
#include "game/simulation/Simulation.h"
#include "game/state/avatar/AvatarTypes.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerCustomisationData.h"
#include "game/state/PlayerData.h"
#include "game/state/StateJson.h"
#include "progression/CaseFileTaskEvaluator.h"
#include "ProgressionTestStores.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using Qzt::Storage::PersistentStorage;
using Qzt::Storage::CloudSave::CloudSaveStorage;
using Vesko::CaseFiles;
using Vesko::SCaseFilePage;
using Vesko::DataStore::CaseFileTask;
using Vesko::DataStore::ECaseFilePage;
using Vesko::DataStore::ExtraCaseFile;
using Vesko::DataStore::VeskoDataStore;
using SyncedStore = Qzt::Storage::ReadOnlyPersistentStorage<Qzt::Storage::CloudSave::SyncedSaveData>;

using ProgressionTesting::OpenStores;

// Tasks are theme-locked unless told otherwise, so their keys contain the case file id.
CaseFileTask Task(const std::string& id, int target, bool themeLocked = true) {
  CaseFileTask task;
  task.UniqueId = id;
  task.Target = target;
  task.ThemeLocked = themeLocked;
  return task;
}

// Shares one loaded content store between all tests of a suite, while each test gets its own
// temporary folder, newly opened stores and a CaseFiles object. Progress lives in process-wide
// storage, not in the fixture, which is why both set-up and tear-down have to handle it.
class CaseFilesTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    s_Store = ProgressionTesting::LoadBuiltContent();
    // A failed load is only recorded here; the assertion in SetUp then fails each test before it
    // can use a null store.
    s_Loaded = s_Store != nullptr;
  }
  static void TearDownTestSuite() { s_Store.reset(); }

  void SetUp() override {
    ASSERT_TRUE(s_Loaded);
    // A new folder per test keeps saved progress of one test from being read by the next. The
    // stores are opened on it before CaseFiles is initialised.
    folder = Testing::NewTempSubdir("case-files");
    OpenStores(folder);
    caseFiles.Init(s_Store);
  }
  void TearDown() override {
    // Both storages are static, so without this their values and the path of this test's folder
    // would carry over into the next test.
    CloudSaveStorage::ResetForTests();
    PersistentStorage::Init(nullptr);
  }

  // Looks through the four regular pages without a theme filter and gives null when no task has
  // the id. Tasks of the PreEvent and PostEvent pages are not searched.
  std::shared_ptr<CaseFileTask> Record(const std::string& id) const {
    for (ECaseFilePage page : {ECaseFilePage::Case, ECaseFilePage::Suspects, ECaseFilePage::Weapons,
                               ECaseFilePage::Rooms})
      for (const auto& task : s_Store->GetCaseFileTasksForPage(page, std::nullopt))
        if (task->UniqueId == id) return task;
    return nullptr;
  }
  // Keeps the order of GetAllThemes. Tests rely on that order being the same in each call when
  // they use the first, second or last theme.
  std::vector<std::string> Themes() const {
    std::vector<std::string> ids;
    for (const auto& theme : s_Store->GetAllThemes()) ids.push_back(theme->UniqueId);
    return ids;
  }

  // Every stored value of every case file, key by key.
  std::map<std::string, int> Snapshot(CaseFiles::Storage* storage = nullptr) const {
    // Entries are keyed by storage key, so a task shared by several case files fills the same
    // entry each time instead of being counted again. A key never written reads as 0, and without
    // a storage argument the live cloud save is read.
    std::map<std::string, int> values;
    for (const std::string& id : caseFiles.GetAllCaseFileIds(CaseFiles::ECaseFileFilter::ALL))
      for (const auto& entry : caseFiles.GetAllTasksForCaseFile(id))
        for (const char* base : {CaseFiles::kProgressBase, CaseFiles::kProgressionBase, CaseFiles::kUncoveredBase}) {
          const std::string key = CaseFiles::TaskKey(base, *entry.TaskData, id, entry.ExtraData);
          values[key] = storage ? storage->ReadInt(key, 0) : CloudSaveStorage::GetInt(key, 0);
        }
    return values;
  }

  // Static because loading happens once per suite; the tests only read from it.
  static std::shared_ptr<VeskoDataStore> s_Store;
  static bool s_Loaded;
  std::string folder;
  CaseFiles caseFiles;
};

std::shared_ptr<VeskoDataStore> CaseFilesTest::s_Store;
bool CaseFilesTest::s_Loaded = false;

TEST(CaseFileKeys, KeysLeaveOutABlankCaseFileAndMarkTheExtraData) {
  struct Row {
    const char* caseFile;
    const char* suffix;
    const char* key;
  };
  // A blank case file, whether empty or only spaces, loses its segment together with the
  // separator. The underscore after the task id stays even with no suffix, so "_S" gives a double
  // underscore: casefile_T1__S.
  for (const Row& r : {Row{"C", "", "casefile_C_T1_"}, Row{"C", "_S", "casefile_C_T1__S"}, Row{"", "", "casefile_T1_"},
                       Row{"  ", "_S", "casefile_T1__S"}})
    EXPECT_EQ(CaseFiles::BuildStorageKey("casefile", r.caseFile, "T1", r.suffix), r.key) << r.key;
  // The two tasks differ only in the lock. It decides whether the case file id goes into the key:
  // the locked task gets "_C_", the shared one leaves it out although "C" is passed.
  const CaseFileTask locked = Task("T1", 3, true);
  const CaseFileTask shared = Task("T1", 3, false);
  // TaskKey puts the underscore before the extra data itself, so callers pass "S" and not "_S".
  EXPECT_EQ(CaseFiles::TaskKey("casefile_progression", locked, "C", "S"), "casefile_progression_C_T1__S");
  EXPECT_EQ(CaseFiles::TaskKey("casefile_uncovered", shared, "C", ""), "casefile_uncovered_T1_");
}

TEST(CaseFileKeys, ProgressIsCappedAtTheTargetAndTheDeltaIsTheChange) {
  struct Row {
    const char* name;
    int stored;
    int target;
    int reported;
    int progress;
    int delta;
  };
  // New progress is the stored value plus the report, with negative reports taken as 0, then
  // capped at the target. 8 + 5 = 13 is cut to 10, a delta of 2; a stored 12 with the target now
  // 10 drops to 10, a delta of -2.
  const Row rows[] = {
      {"capped", 8, 10, 5, 10, 2},
      {"negative adds nothing", 4, 10, -3, 4, 0},
      {"lowered target drops", 12, 10, 1, 10, -2},
      {"plain", 0, 3, 1, 1, 1},
  };
  for (const Row& r : rows) {
    SyncedStore store(std::make_shared<Qzt::Storage::CloudSave::SyncedSaveData>());
    const CaseFileTask task = Task("T1", r.target);
    store.WriteInt("casefile_C_T1_", r.stored);
    // A leftover delta from an earlier match. The increment must overwrite it: if it were added
    // to, the first row would give 79 and not 2.
    store.WriteInt("casefile_progression_C_T1_", 77);
    CaseFiles::IncrementTaskProgress(task, "C", r.reported, "", &store);
    EXPECT_EQ(CaseFiles::GetTaskProgress(task, "C", "", &store), r.progress) << r.name;
    // Reading the delta also sets it to 0, so it can be taken once. The check after it reads with
    // a default of -1, which tells a stored 0 from a removed key.
    EXPECT_EQ(CaseFiles::GetTaskProgressionFromLastGameAndResetIt(task, "C", "", &store), r.delta) << r.name;
    EXPECT_EQ(store.ReadInt("casefile_progression_C_T1_", -1), 0) << r.name << ": read once";
  }
  SyncedStore store(std::make_shared<Qzt::Storage::CloudSave::SyncedSaveData>());
  const CaseFileTask task = Task("T1", 2);
  // The extra data is part of the key, so increment, uncover, reset and both reads must all pass
  // the same "S" to meet the same values.
  CaseFiles::IncrementTaskProgress(task, "C", 2, "S", &store);
  CaseFiles::UncoverTaskViri(task, "C", "S", &store);
  EXPECT_TRUE(CaseFiles::IsTaskViriUncovered(task, "C", "S", &store));
  // A reset clears the uncovered flag as well as the progress; otherwise a task at 0 would still
  // count as uncovered.
  CaseFiles::ResetTaskProgress(task, "C", "S", &store);
  EXPECT_EQ(CaseFiles::GetTaskProgress(task, "C", "S", &store), 0);
  EXPECT_FALSE(CaseFiles::IsTaskViriUncovered(task, "C", "S", &store));
}

TEST_F(CaseFilesTest, AThemesPagesAreCaseThenEachSuspectThenWeaponsAndRooms) {
  for (const std::string& theme : Themes()) {
    const auto suspects = s_Store->GetSuspectIdsForTheme(theme);
    // Only suspect pages carry an id in the second member, one page per suspect in the store's
    // order; the other pages leave it blank.
    std::vector<SCaseFilePage> expected{{ECaseFilePage::Case, ""}};
    for (const auto& s : suspects) expected.push_back({ECaseFilePage::Suspects, s});
    expected.push_back({ECaseFilePage::Weapons, ""});
    expected.push_back({ECaseFilePage::Rooms, ""});
    EXPECT_EQ(caseFiles.GetCaseFilePages(theme), expected) << theme;
  }
  // An unknown, empty or blank id is answered with empty results and no exception, and the
  // estimate is 0 instead of a division by zero tasks.
  for (const char* none : {"NoSuchCaseFile", "", "   "}) {
    EXPECT_TRUE(caseFiles.GetCaseFilePages(none).empty());
    EXPECT_EQ(caseFiles.GetProgressStringForCaseFile(none), "0/0");
    EXPECT_EQ(caseFiles.GetCaseFileProgressionEstimate(none), 0.0f);
  }
}

TEST_F(CaseFilesTest, ThePreviousTaskOfTheFirstWeaponsTaskEndsTheSuspectsChain) {
  const std::string theme = Themes().at(0);
  const auto weapons = s_Store->GetCaseFileTasksForPage(ECaseFilePage::Weapons, theme);
  const auto suspects = s_Store->GetCaseFileTasksForPage(ECaseFilePage::Suspects, theme);
  ASSERT_FALSE(weapons.empty());
  ASSERT_FALSE(suspects.empty());
  Vesko::SCaseFileTask previous;
  // The chain of tasks runs across page borders: before the first Weapons task comes the last
  // Suspects task, not nothing.
  ASSERT_TRUE(caseFiles.GetPreviousTaskById(theme, weapons.front()->UniqueId, "", previous));
  ASSERT_NE(previous.TaskData, nullptr);
  EXPECT_EQ(previous.TaskData->UniqueId, suspects.back()->UniqueId);
  const auto first = s_Store->GetCaseFileTasksForPage(ECaseFilePage::Case, theme).front();
  // The return value says whether the task was found, not whether it has a predecessor. The very
  // first task gives true with a null TaskData, so callers have to check both.
  ASSERT_TRUE(caseFiles.GetPreviousTaskById(theme, first->UniqueId, "", previous));
  EXPECT_EQ(previous.TaskData, nullptr) << "the very first task has none";
  // For an unknown task the call gives false and also clears the output, which still held the
  // result of the call before.
  EXPECT_FALSE(caseFiles.GetPreviousTaskById(theme, "NoSuchTask", "", previous));
  EXPECT_TRUE(previous.CaseFileId.empty());
}

TEST_F(CaseFilesTest, ThemeLockedProgressStaysInItsThemeAndSharedProgressShowsEverywhere) {
  const auto themes = Themes();
  ASSERT_GE(themes.size(), 2u);
  // Works on copies, so switching off the lock does not change the record in the store that all
  // tests share.
  CaseFileTask locked = *Record("Case_1");
  CaseFileTask shared = locked;
  shared.ThemeLocked = false;
  CaseFiles::IncrementTaskProgress(locked, themes[0], 1);
  CaseFiles::IncrementTaskProgress(shared, themes[0], 1);
  // Both increments used the same task id and theme, yet the locked task stands at 1 and not 2,
  // because the shared one is stored under a key without the theme.
  EXPECT_EQ(CaseFiles::GetTaskProgress(locked, themes[0]), 1);
  EXPECT_EQ(CaseFiles::GetTaskProgress(locked, themes[1]), 0);
  EXPECT_EQ(CaseFiles::GetTaskProgress(shared, themes[1]), 1);
}

TEST_F(CaseFilesTest, StatesFollowProgressAndUncovering) {
  const std::string theme = Themes().at(0);
  const auto tasks = s_Store->GetCaseFileTasksForPage(ECaseFilePage::Case, theme);
  ASSERT_GE(tasks.size(), 2u);
  using S = CaseFiles::TaskState;
  EXPECT_EQ(caseFiles.GetStateOfTask(*tasks[0], theme, ""), S::InProgress);
  // The second task is closed only until the first reaches its target. Uncovering is not needed
  // for that: it is already InProgress while the first is still ReadyToUncover.
  EXPECT_EQ(caseFiles.GetStateOfTask(*tasks[1], theme, ""), S::MustCompletePreviousTask);
  CaseFiles::IncrementTaskProgress(*tasks[0], theme, tasks[0]->Target);
  EXPECT_EQ(caseFiles.GetStateOfTask(*tasks[0], theme, ""), S::ReadyToUncover);
  EXPECT_EQ(caseFiles.GetStateOfTask(*tasks[1], theme, ""), S::InProgress);
  // Despite its name this counts tasks that are finished but not yet uncovered: 1 once the target
  // is reached, and 0 again after UncoverTaskViri.
  EXPECT_EQ(caseFiles.GetUncoveredViriCount(theme), 1);
  EXPECT_EQ(caseFiles.GetUncoveredViriCount(theme, ECaseFilePage::Case, 0), 1);
  EXPECT_EQ(caseFiles.GetUncoveredViriCount(theme, ECaseFilePage::Case, 1), 0);
  CaseFiles::UncoverTaskViri(*tasks[0], theme);
  EXPECT_EQ(caseFiles.GetStateOfTask(*tasks[0], theme, ""), S::Uncovered);
  EXPECT_EQ(caseFiles.GetUncoveredViriCount(), 0);
}

TEST_F(CaseFilesTest, AnEndDateOnlyExtraCaseFileIsVisibleAtItsEndButNoLongerWithinItsLimit) {
  ExtraCaseFile record;
  record.CaseFileId = "Event";
  record.Platforms = {Vesko::DataStore::EPlatformType::Mobile};
  // No start date is set, so only the end limits the record.
  record.EndDate = "2026-10-31T12:00";
  const Engine::DateTime end = *ExtraCaseFile::ParseLocalDate(record.EndDate);
  struct Row {
    Engine::DateTime now;
    bool visible;
    bool within;
  };
  // The two checks treat the end itself differently: at exactly 12:00 the record is still visible
  // but no longer within its limit. A day later both are false.
  for (const Row& r : {Row{end.AddDays(-1), true, true}, Row{end, true, false}, Row{end.AddDays(1), false, false}}) {
    // The clock refers to the row instead of copying it, so it is good only for this pass; it is
    // replaced after the loop before the next question is asked.
    caseFiles.SetClock([&] { return r.now; });
    EXPECT_EQ(caseFiles.IsExtraCaseFileVisible(record), r.visible);
    EXPECT_EQ(caseFiles.IsWithinExtraCaseFileTimeLimit(record), r.within);
  }
  ExtraCaseFile elsewhere = record;
  // The platform is weighed before the date: a day before the end, a record for another platform
  // is neither open, visible nor within its limit.
  elsewhere.Platforms = {Vesko::DataStore::EPlatformType::Steam};
  caseFiles.SetClock([&] { return end.AddDays(-1); });
  EXPECT_FALSE(caseFiles.IsExtraCaseFileOpen(elsewhere));
  EXPECT_FALSE(caseFiles.IsExtraCaseFileVisible(elsewhere));
  EXPECT_FALSE(caseFiles.IsWithinExtraCaseFileTimeLimit(elsewhere));
}

TEST_F(CaseFilesTest, MilestonesAreReportedOncePerDeviceAcrossARestart) {
  const std::string theme = Themes().at(0);
  const auto all = caseFiles.GetAllTasksForCaseFile(theme);
  std::vector<int> sent;
  caseFiles.SetMilestoneSink([&](const std::string& name, int threshold, const std::string& id) {
    EXPECT_EQ(name, "CaseFileCompletionThresholdReached");
    EXPECT_EQ(id, theme);
    sent.push_back(threshold);
  });
  // Completes tasks from the front of the list and rounds up: a share of 0.6 of 7 tasks gives 4.2,
  // so indexes 0 to 4, five tasks, are completed.
  auto completeUpTo = [&](double share) {
    for (std::size_t i = 0; i < all.size() && static_cast<double>(i) < share * static_cast<double>(all.size()); ++i)
      CaseFiles::IncrementTaskProgress(*all[i].TaskData, theme, all[i].TaskData->Target, all[i].ExtraData);
  };
  completeUpTo(0.6);
  // One report can pass several thresholds at once and sends the highest first, here 50 and then
  // 25. The second call must add nothing, because each threshold sent is remembered.
  caseFiles.ReportCompletionMilestones(theme);
  caseFiles.ReportCompletionMilestones(theme);
  EXPECT_EQ(sent, (std::vector<int>{50, 25}));
  // Two saves are needed: the marks of milestones already sent are in PersistentStorage, the task
  // progress is in the cloud save.
  EXPECT_TRUE(PersistentStorage::Save());
  CloudSaveStorage::Save();

  // Dropping the cache and opening the same folder again stands in for a restart of the process.
  CloudSaveStorage::ResetForTests();
  OpenStores(folder);
  sent.clear();
  // Starts from the front again. Tasks already finished are capped at their targets, so repeating
  // them does no harm, and only 75 is new; 25 and 50 are still marked as sent.
  completeUpTo(0.75);
  caseFiles.ReportCompletionMilestones(theme);
  EXPECT_EQ(sent, (std::vector<int>{75}));
  EXPECT_EQ(PersistentStorage::GetInt(theme + "case_file_completion_75"), 1);
}

// [SECTION] After matches

class ResolvedMatches : public CaseFilesTest {
protected:
  // Plays one headless four-player match in the given theme, the seed picking which one. The
  // result holds the game data and the local player's notes, the two inputs ResolveTasks takes.
  Vesko::Simulation::Simulation::MatchResult Play(const std::string& theme, int seed) {
    Vesko::Simulation::Simulation::SimulationSettings settings;
    settings.NumPlayers = 4;
    settings.ThemeId = theme;
    Vesko::Simulation::Simulation::RunOptions options;
    options.Seed = seed;
    auto result = Vesko::Simulation::Simulation::Play(settings, s_Store, options);
    // Evaluation needs to know whose progress counts, so the host's seat is filled in when the
    // match names no local player.
    if (!result.Local->LocalPlayerId())
      result.Local->SetLocalPlayerId(Vesko::Simulation::Simulation::kHostPlayerId);
    return result;
  }
};

TEST_F(ResolvedMatches, MatchesAdvanceTasksWithinTheirTargetsAndTheSaveSurvivesARestart) {
  constexpr int kMatchesPerTheme = 500;
  int matches = 0;
  // Holds the values before the coming match; each pass compares against it and then replaces it.
  std::map<std::string, int> before = Snapshot();
  for (const std::string& theme : Themes()) {
    for (int seed = 1; seed <= kMatchesPerTheme; ++seed) {
      auto result = Play(theme, seed);
      caseFiles.ResolveTasks(*result.GameData, result.Local.get(), false);
      ++matches;
      const std::map<std::string, int> after = Snapshot();
      // Checks the tasks of all themes, not only of the one played, because a shared task can also
      // advance in a match of another theme.
      for (const std::string& id : Themes())
        for (const auto& entry : caseFiles.GetAllTasksForCaseFile(id)) {
          const auto& task = *entry.TaskData;
          const std::string progressKey = CaseFiles::TaskKey(CaseFiles::kProgressBase, task, id, entry.ExtraData);
          const std::string deltaKey = CaseFiles::TaskKey(CaseFiles::kProgressionBase, task, id, entry.ExtraData);
          ASSERT_LE(after.at(progressKey), task.Target) << progressKey;
          ASSERT_GE(after.at(progressKey), before.at(progressKey)) << progressKey << ": progress only grows";
          // The delta is that of the last increment; a task not evaluated keeps its progress.
          if (after.at(progressKey) != before.at(progressKey))
            ASSERT_EQ(after.at(deltaKey), after.at(progressKey) - before.at(progressKey)) << deltaKey;
        }
      // The snapshot is taken again after the reset, so that nothing the reset changes is charged
      // to the next match.
      for (const std::string& id : Themes()) caseFiles.ResetProgressLog(id);
      before = Snapshot();
    }
  }
  // Counted once per resolved match, whatever its theme: two themes with 500 matches each would
  // give 1000.
  EXPECT_EQ(CloudSaveStorage::GetInt(CaseFiles::NUM_GAMES_PLAYED_KEY), matches);
  EXPECT_GT(caseFiles.GetGameProgressionEstimate(), 0.0f);
  // The outer loop ended with the last theme, and a later match overwrites the earlier entry.
  EXPECT_EQ(PersistentStorage::GetString(CaseFiles::kLastPlayedThemeKey), Themes().back());
  const std::map<std::string, int> live = Snapshot();

  // A fresh cache over the same folder reads what was saved.
  CloudSaveStorage::ResetForTests();
  // This test never calls Save itself, so the values can only match if resolving the matches has
  // already written them to the folder.
  OpenStores(folder);
  EXPECT_EQ(Snapshot(), live);
  EXPECT_EQ(CloudSaveStorage::GetInt(CaseFiles::NUM_GAMES_PLAYED_KEY), matches);
}

TEST_F(ResolvedMatches, AReplayedMatchGivesEveryEvaluatorTheSameProgress) {
  for (const std::string& theme : Themes()) {
    auto result = Play(theme, 3);
    std::string error;
    // Builds a second game state from the first one's record. A null result means the replay
    // failed, and the error text then says why.
    auto replayed = Vesko::Simulation::Simulation::Replay(*result.GameData, s_Store, &error);
    ASSERT_NE(replayed, nullptr) << error;
    for (const std::string& id : Themes())
      for (const auto& entry : caseFiles.GetAllTasksForCaseFile(id)) {
        const auto* evaluator = caseFiles.GetEvaluator(entry.TaskData->FullMethodName());
        ASSERT_NE(evaluator, nullptr) << entry.TaskData->FullMethodName();
        // The cards already counted are the device's: start both runs from none.
        PersistentStorage::DeleteAll();
        const int live = evaluator->EvaluateProgress(*s_Store, *result.GameData, *result.Local, *entry.TaskData,
                                                     entry.ExtraData);
        PersistentStorage::DeleteAll();
        // Uses the notes of the live match for both runs, so a difference can only come from the
        // replayed game data.
        const int again = evaluator->EvaluateProgress(*s_Store, *replayed, *result.Local, *entry.TaskData,
                                                      entry.ExtraData);
        EXPECT_EQ(again, live) << theme << " " << entry.TaskData->FullMethodName() << " " << entry.ExtraData;
      }
  }
}

TEST_F(ResolvedMatches, AMatchLeftBeforeItsEndByAPlayerStillInItStoresNothing) {
  const std::string theme = Themes().at(0);
  auto result = Play(theme, 2);
  // Takes a finished match back to an unfinished one by editing its JSON. In each flag the four
  // letters of "true" are cut and "false" is put in; a changed flag no longer matches, so the
  // search ends when every player's flag has been replaced.
  std::string json = Vesko::Data::WriteState(*result.GameData);
  // The same match as it stood before its end, the local seat still in it.
  for (const std::string& flag : {std::string("\"m_Ended\":true"), std::string("\"m_Out\":true")})
    for (std::size_t at = json.find(flag); at != std::string::npos; at = json.find(flag))
      json.replace(at, flag.size(), flag.substr(0, flag.size() - 4) + "false");
  Vesko::Data::GameData unfinished;
  ASSERT_TRUE(Vesko::Data::TryReadState(json, unfinished));
  ASSERT_FALSE(unfinished.Ended());
  EXPECT_FALSE(caseFiles.ShouldResolveTasks(unfinished, result.Local.get()));
  const auto before = Snapshot();
  // ResolveTasks has to refuse by itself, without the caller asking ShouldResolveTasks first: no
  // progress, no last theme and no game count may be stored.
  caseFiles.ResolveTasks(unfinished, result.Local.get(), false);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_FALSE(PersistentStorage::HasKey(CaseFiles::kLastPlayedThemeKey));
  EXPECT_EQ(CloudSaveStorage::GetInt(CaseFiles::NUM_GAMES_PLAYED_KEY), 0);

  // Even a finished match is refused without notes or with a player id that is not in the match.
  // The last check, with the real notes, shows that the match itself would be accepted.
  EXPECT_FALSE(caseFiles.ShouldResolveTasks(*result.GameData, nullptr));
  Vesko::LocalGameData stranger;
  stranger.SetLocalPlayerId(std::string("nobody"));
  EXPECT_FALSE(caseFiles.ShouldResolveTasks(*result.GameData, &stranger));
  EXPECT_TRUE(caseFiles.ShouldResolveTasks(*result.GameData, result.Local.get()));
}

}  // namespace

namespace {

TEST_F(ResolvedMatches, ASharedTaskLeadingPagesOfSeveralThemesAdvancesOncePerMatch) {
  const auto themes = Themes();
  ASSERT_GE(themes.size(), 2u);
  const auto chain = s_Store->GetCaseFileTasksForPage(ECaseFilePage::Case, themes[0]);
  std::shared_ptr<CaseFileTask> shared;
  // Walks the first theme's Case page to its first task that is not theme-locked, completing each
  // one before it, since a task becomes active only when its predecessor is done.
  for (const auto& task : chain) {
    if (!task->ThemeLocked) {
      shared = task;
      break;
    }
    // Everything before it done: the shared task leads this theme's page too.
    CaseFiles::IncrementTaskProgress(*task, themes[0], task->Target);
  }
  ASSERT_NE(shared, nullptr) << "the content has a shared task on the Case page";
  int listings = 0;
  // The comparison adds 1 for each entry that is the shared task. With the second argument true
  // the list covers all themes, so one stored task turns up once per theme.
  for (const auto& entry : caseFiles.GetActiveTasksForCaseFile(themes[0], true))
    listings += entry.TaskData->UniqueId == shared->UniqueId;
  EXPECT_EQ(listings, static_cast<int>(themes.size())) << "listed for every theme";

  auto result = Play(themes[0], 4);
  Testing::LogCapture log;
  caseFiles.ResolveTasks(*result.GameData, result.Local.get(), false);
  // The task was listed several times, but one match may add only 1. Without dropping the repeats,
  // each listing would raise the same stored value again.
  EXPECT_EQ(CaseFiles::GetTaskProgress(*shared, themes[0]), 1);
  EXPECT_EQ(CaseFiles::GetTaskProgress(*shared, themes[1]), 1) << "the same value everywhere";
  // Counts the log lines too, because the cap at the target could hide a second increment in the
  // stored value.
  int reports = 0;
  for (const auto& line : log.Lines())
    reports += line.text.find("Task " + shared->DisplayName + "  reported progress: 1") != std::string::npos;
  EXPECT_EQ(reports, 1);
}

TEST_F(ResolvedMatches, AnEveningRunsItsOwnPagesBesideItsThemesCaseFile) {
  // A day of the Lanternfall evening, before the caches are built.
  CaseFiles running;
  // The clock is set before Init, as the evening would otherwise be looked up by the real date.
  running.SetClock([] { return *ExtraCaseFile::ParseLocalDate("2026-10-30T20:00"); });
  running.Init(s_Store);
  const auto visible = running.GetAllVisibleExtraCaseFiles();
  ASSERT_EQ(visible.size(), 1u);
  const std::string evening = visible[0]->CaseFileId;
  const std::string theme = visible[0]->Theme;
  // Compares pointers: each of these lookups hands out the same record, not a copy of it.
  EXPECT_EQ(running.GetCurrentActiveExtraCaseFile(), visible[0]);
  EXPECT_EQ(running.GetActiveTimeLimitedExtraCaseFileForTheme(theme), visible[0]);
  for (const auto& other : Themes())
    if (other != theme) EXPECT_EQ(running.GetActiveTimeLimitedExtraCaseFileForTheme(other), nullptr);
  EXPECT_EQ(running.GetCaseFilePages(evening),
            (std::vector<SCaseFilePage>{{ECaseFilePage::PreEvent, ""}, {ECaseFilePage::PostEvent, ""}}));
  const auto open = running.GetAllCaseFileIds(CaseFiles::ECaseFileFilter::OPEN);
  EXPECT_NE(std::find(open.begin(), open.end(), evening), open.end());
  // Between the evenings it is open (in the content, on this platform) but in no visible list.
  CaseFiles between;
  between.SetClock([] { return *ExtraCaseFile::ParseLocalDate("2026-12-30T12:00"); });
  between.Init(s_Store);
  // Outside the evenings VISIBLE and OPEN both give just the themes, while ALL still lists two
  // more case files, whatever the date.
  EXPECT_TRUE(between.GetAllVisibleExtraCaseFiles().empty());
  EXPECT_EQ(between.GetAllCaseFileIds(CaseFiles::ECaseFileFilter::VISIBLE), Themes());
  EXPECT_EQ(between.GetAllCaseFileIds(CaseFiles::ECaseFileFilter::OPEN), Themes());
  EXPECT_EQ(between.GetAllCaseFileIds(CaseFiles::ECaseFileFilter::ALL).size(), Themes().size() + 2);
  EXPECT_EQ(between.GetCurrentActiveExtraCaseFile(), nullptr);

  // A match of its theme with the evening's dice advances its first tasks.
  auto result = Play(theme, 6);
  auto me = result.GameData->GetPlayerById(*result.Local->LocalPlayerId());
  // The dice are found through the content: the pack that belongs to the evening, then the item in
  // it that is the reward for opening the case file.
  const auto dice = s_Store->GetVanityPackByCaseFileId(evening);
  ASSERT_NE(dice, nullptr);
  std::string diceId;
  for (const auto& item : s_Store->GetItemsInVanityPack(dice->UniqueId))
    if (item->IsRewardForOpeningCaseFile()) diceId = item->UniqueId;
  ASSERT_FALSE(diceId.empty());
  // The dice are put on after the match has been played and before it is resolved. That is enough,
  // because the evaluators read the customisation from the finished game data.
  me->ACTION_SetCustomisationData(
      std::make_shared<Vesko::Data::PlayerCustomisationData>("BaseViriSheet", "BaseCardBack", diceId, nullptr));
  Testing::LogCapture log;
  running.ResolveTasks(*result.GameData, result.Local.get(), false);
  int eveningReports = 0;
  for (const auto& entry : running.GetAllTasksForCaseFile(evening))
    for (const auto& line : log.Lines())
      eveningReports += line.text.find("Task " + entry.TaskData->DisplayName + "  reported progress") != std::string::npos;
  // Each page has one active task, and both are reported. The search text leaves out the value, so
  // a report of 0 counts as well.
  EXPECT_EQ(eveningReports, 2) << "the first task of each of its two pages";
  // Its first task: playing the evening's suspect with its dice.
  const auto first = s_Store->GetCaseFileTasksForPage(ECaseFilePage::PreEvent, evening).front();
  const std::string suspectName = s_Store->GetSuspectById(*me->SuspectId())->Name;
  // The third method parameter holds a suspect's name. The seed decides whom the local player got,
  // so the expected progress is 1 or 0 depending on the match.
  EXPECT_EQ(CaseFiles::GetTaskProgress(*first, evening), suspectName == first->MethodParameters.at(2) ? 1 : 0);
  EXPECT_GT(running.GetGameProgressionEstimate(), 0.0f);
}

}  // namespace

namespace {

// The cloud-save conflict rule weighs each copy by its case-file progress,
// read through a view of the copy that writes nothing back.
TEST_F(CaseFilesTest, TheConflictRuleWeighsEachCopyByItsCaseFileProgress) {
  auto shared = std::make_shared<CaseFiles>();
  shared->Init(s_Store);
  Vesko::VeskoCloudSaveResolver resolver(shared);
  const std::string theme = Themes().at(0);
  const auto task = s_Store->GetCaseFileTasksForPage(ECaseFilePage::Case, theme).front();
  // Makes a save with the given progress on one task. With 0 nothing is written and the save stays
  // empty; the view is only the way in, as the values land in the save it was built on.
  auto copy = [&](int progress) {
    auto save = std::make_shared<Qzt::Storage::CloudSave::SyncedSaveData>();
    SyncedStore view(save);
    if (progress > 0) CaseFiles::IncrementTaskProgress(*task, theme, progress, "", &view);
    return save;
  };
  const auto none = copy(0);
  const auto some = copy(1);
  SyncedStore someView(some);
  EXPECT_GT(shared->GetGameProgressionEstimate(someView), 0.0f);
  // The local save comes first and the cloud copy second. The result is the very object that was
  // passed in, so pointers can be compared.
  EXPECT_EQ(resolver.Resolve(some, none), some) << "a cloud copy without progress keeps the local one";
  EXPECT_EQ(resolver.Resolve(none, some), some) << "the cloud's progress replaces a local save without";
  const auto more = copy(1);
  // This copy has all the progress of the other plus a Weapons task. The temporary store lives
  // until the end of the statement, so its raw pointer stays valid during the call.
  CaseFiles::IncrementTaskProgress(*s_Store->GetCaseFileTasksForPage(ECaseFilePage::Weapons, theme).front(), theme, 1,
                                   "", std::make_unique<SyncedStore>(more).get());
  // Having more progress does not decide it: once both copies have some, the rule gives null and
  // NeedsResolve reports that a choice is open.
  EXPECT_EQ(resolver.Resolve(some, more), nullptr) << "both with progress: the player chooses";
  EXPECT_TRUE(resolver.NeedsResolve());
}

}  // namespace

namespace {

TEST_F(ResolvedMatches, LocalPlayIsResolvedOnTheMainDeviceOnlyForTheSeatItIsGiven) {
  auto result = Play(Themes().at(0), 5);
  // The match is played as usual and only then marked as local play, since the type matters here
  // just for resolving.
  result.GameData->ACTION_SetGameType(Vesko::Data::EGameType::LocalPlay);
  CaseFiles companion;
  companion.SetAppType(Vesko::Host::EAppType::CompanionApp);
  companion.Init(s_Store);
  // The notes and the match are the same as in an accepted case; the app type alone makes the
  // companion refuse, and its ResolveTasks leaves the storage untouched.
  EXPECT_FALSE(companion.ShouldResolveTasks(*result.GameData, result.Local.get()));
  companion.ResolveTasks(*result.GameData, result.Local.get(), false);
  EXPECT_EQ(CloudSaveStorage::GetInt(CaseFiles::NUM_GAMES_PLAYED_KEY), 0);
  EXPECT_FALSE(PersistentStorage::HasKey(CaseFiles::kLastPlayedThemeKey));

  // The main screen resolves for the platform seat's notes: another seat than seat 0.
  const auto seat = result.GameData->GetPlayerByIndex(1);
  ASSERT_NE(seat, nullptr);
  // Notes with nothing but the player id are enough to say whose progress is to be counted.
  Vesko::LocalGameData platformSeat(seat->PlayerId(), nullptr);
  caseFiles.ResolveTasks(*result.GameData, &platformSeat, false);
  EXPECT_EQ(CloudSaveStorage::GetInt(CaseFiles::NUM_GAMES_PLAYED_KEY), 1);
  // The stored suspect is that of seat 1, so the player is taken from the notes passed in and not
  // from a fixed seat. A seat without a suspect would be compared with an empty string.
  EXPECT_EQ(PersistentStorage::GetString(CaseFiles::kLastPlayedSuspectKey), seat->SuspectId().value_or(""));
}

}  // namespace
