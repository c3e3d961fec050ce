#pragma once
// The solo progression: every case file (one per board theme, plus the
// content's extra case files) is a row of pages, each page a chain of tasks
// done in level order. After a match the active task of each page is shown
// the match, its evaluator says how far it advanced, and the progress is
// kept in the cloud-synchronised save. A task at its target holds a viri the
// player uncovers on the case-file screens.
//
// Values live under keys built by BuildStorageKey: "casefile" (progress),
// "casefile_progression" (the last match's gain) and "casefile_uncovered".
// A theme-locked task keys by case file, a shared one does not, so its
// progress shows in every theme. Every per-task operation takes a store;
// none means the cloud-save cache, where writes last only after Save.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "game/content/ECaseFilePage.h"
#include "game/host/EAppType.h"

namespace Qzt::Storage {
class PersistentStorage;
}
namespace Vesko::Data {
class GameData;
}
namespace Vesko::DataStore {
class CaseFileTask;
class ExtraCaseFile;
class Suspect;
class VeskoDataStore;
}  // namespace Vesko::DataStore

namespace Vesko {

class CaseFileTaskEvaluator;
class LocalGameData;

struct SCaseFilePage {
  DataStore::ECaseFilePage Page = DataStore::ECaseFilePage::Case;
  // The suspect's id on a suspect's own page, else empty.
  std::string ExtraData;
  friend bool operator==(const SCaseFilePage&, const SCaseFilePage&) = default;
};

struct SCaseFileTask {
  std::string CaseFileId;
  std::shared_ptr<const DataStore::CaseFileTask> TaskData;
  std::string ExtraData;
};

class CaseFiles {
public:
  enum class TaskState { MustCompletePreviousTask = 1, InProgress = 2, ReadyToUncover = 3, Uncovered = 4 };
  enum class ECaseFileFilter { ALL = 0, VISIBLE = 1, OPEN = 2 };

  using Storage = Qzt::Storage::PersistentStorage;
  using Clock = std::function<Engine::DateTime()>;

  static constexpr const char* kLogChannel = "CaseFiles";
  static constexpr const char* NUM_GAMES_PLAYED_KEY = "vz2_num_games_played";
  static constexpr const char* kProgressBase = "casefile";
  static constexpr const char* kProgressionBase = "casefile_progression";
  static constexpr const char* kUncoveredBase = "casefile_uncovered";
  static constexpr const char* kLastPlayedThemeKey = "last_played_theme";
  static constexpr const char* kLastPlayedDiceKey = "last_played_dice";
  static constexpr const char* kLastPlayedSuspectKey = "last_played_suspect";
  // The sub-pages of the screens hold three viris each.
  static constexpr int kTasksPerSubPage = 3;

  CaseFiles();
  virtual ~CaseFiles();
  CaseFiles(const CaseFiles&) = delete;
  CaseFiles& operator=(const CaseFiles&) = delete;

  // [SECTION] Start-up and match hooks
  // Builds one evaluator per distinct method of the content's tasks and the
  // extra-case-file caches. Throws std::runtime_error naming the task record
  // whose method cannot be built.
  virtual void Init(std::shared_ptr<const DataStore::VeskoDataStore> dataStore);
  // Local clock ("now" of the time limits); the device's by default.
  void SetClock(Clock clock) { m_Clock = std::move(clock); }
  Engine::DateTime Now() const { return m_Clock ? m_Clock() : Engine::DateTime::Now(); }
  // Which application runs: the companion never resolves local play.
  void SetAppType(Host::EAppType appType) { m_AppType = appType; }
  Host::EAppType AppType() const { return m_AppType; }

  virtual bool ShouldResolveTasks(const Data::GameData& gameData, const LocalGameData* localGameData) const;
  virtual void ResolveTasks(const Data::GameData& gameData, const LocalGameData* localGameData, bool uploadCloudSave);
  // Zeroes the last-match gains of every task of the case file, then saves.
  virtual void ResetProgressLog(const std::string& caseFileId);

  // [SECTION] One task's stored values (storage null: the cloud-save cache)
  static int GetTaskProgress(const DataStore::CaseFileTask& task, const std::string& caseFileId,
                             const std::string& extraData = "", Storage* storage = nullptr);
  static bool IsTaskComplete(const DataStore::CaseFileTask& task, const std::string& caseFileId,
                             const std::string& extraData = "", Storage* storage = nullptr);
  // Adds max(value, 0), capped at Target, and records the change as the
  // last match's gain (negative when a lowered Target cut the progress).
  static void IncrementTaskProgress(const DataStore::CaseFileTask& task, const std::string& caseFileId, int value,
                                    const std::string& extraData = "", Storage* storage = nullptr);
  static int GetTaskProgressionFromLastGameAndResetIt(const DataStore::CaseFileTask& task,
                                                      const std::string& caseFileId,
                                                      const std::string& extraData = "", Storage* storage = nullptr);
  static void ResetProgressLog(const DataStore::CaseFileTask& task, const std::string& caseFileId,
                               const std::string& extraData = "", Storage* storage = nullptr);
  static void UncoverTaskViri(const DataStore::CaseFileTask& task, const std::string& caseFileId,
                              const std::string& extraData = "", Storage* storage = nullptr);
  static bool IsTaskViriUncovered(const DataStore::CaseFileTask& task, const std::string& caseFileId,
                                  const std::string& extraData = "", Storage* storage = nullptr);
  static void ResetTaskProgress(const DataStore::CaseFileTask& task, const std::string& caseFileId,
                                const std::string& extraData = "", Storage* storage = nullptr);
  // base_[caseFileId_]taskId_suffix; a blank case-file id is left out.
  static std::string BuildStorageKey(const std::string& base, const std::string& caseFileId, const std::string& taskId,
                                     const std::string& suffix);
  // The key of one of the three values of a task listed in a case file.
  static std::string TaskKey(const std::string& base, const DataStore::CaseFileTask& task,
                             const std::string& caseFileId, const std::string& extraData);

  // [SECTION] Case files and their tasks
  std::vector<SCaseFilePage> GetCaseFilePages(const std::string& caseFileId) const;
  std::vector<SCaseFileTask> GetAllTasksForCaseFile(const std::string& caseFileId) const;
  std::vector<SCaseFileTask> GetActiveTasksForCaseFile(const std::string& caseFileId,
                                                       bool includeNonThemeLockedTasks) const;
  TaskState GetStateOfTask(const DataStore::CaseFileTask& task, const std::string& caseFileId,
                           const std::string& extraData) const;
  TaskState GetStateOfTask(const SCaseFileTask& task, const std::string& caseFileId) const;
  bool GetPreviousTaskById(const std::string& caseFileId, const std::string& taskId, const std::string& extraData,
                           SCaseFileTask& result) const;
  int GetNumCompletedTasksForCaseFile(const std::string& caseFileId, Storage* storage = nullptr) const;
  virtual bool AllTasksCompletedForCaseFile(const std::string& caseFileId) const;
  // "{completed}/{tasks}" of the whole case file, and over every page of one
  // kind (all suspects' pages for Suspects).
  virtual std::string GetProgressStringForCaseFile(const std::string& caseFileId) const;
  virtual std::string GetPageProgressStringForCaseFile(const std::string& caseFileId,
                                                       DataStore::ECaseFilePage page) const;
  // The mean of progress / Target over the case file's tasks; 0 without tasks.
  float GetCaseFileProgressionEstimate(const std::string& caseFileId, Storage* storage = nullptr) const;
  // The sum over every open case file, read from that store (the conflict
  // rule passes a read-only view of another copy).
  virtual float GetGameProgressionEstimate(Storage& storage) const;
  float GetGameProgressionEstimate() const;
  bool AreAllPageVirisUncovered(const std::string& caseFileId, const SCaseFilePage& page) const;
  bool AreAllCaseFileVirisUncovered(const std::string& caseFileId) const;
  // The viris ready to be uncovered (complete, not uncovered yet).
  int GetUncoveredViriCount(const std::string& caseFileId) const;
  int GetUncoveredViriCount(const std::string& caseFileId, DataStore::ECaseFilePage page) const;
  int GetUncoveredViriCount(const DataStore::Suspect& suspect) const;
  int GetUncoveredViriCount(const std::string& caseFileId, DataStore::ECaseFilePage page, int pageIndex) const;
  // Over every theme, then every visible extra case file.
  virtual int GetUncoveredViriCount() const;
  // Every task of every case file back to nothing (not saved).
  void ResetAllProgress();
  // The page achievements arrive with the case-file screens, which unlock
  // them as pages are uncovered; until then there is nothing to re-check.
  // Grants again the achievements of every finished page of the theme, through
  // the checker the screens install (nothing without one).
  virtual void ReCheckPageAchievements(const std::string& themeId);
  using PageAchievementChecker = std::function<void(const CaseFiles&, const std::string& themeId)>;
  static void SetPageAchievementChecker(PageAchievementChecker checker);

  // [SECTION] Extra case files
  virtual std::shared_ptr<DataStore::ExtraCaseFile> GetExtraCaseFile(const std::string& id) const;
  // Available here, started (or without a start) and not past its end
  // (still visible at the exact end instant).
  virtual bool IsExtraCaseFileVisible(DataStore::ExtraCaseFile& extraCaseFile) const;
  bool IsExtraCaseFileOpen(const DataStore::ExtraCaseFile& extraCaseFile) const;
  static bool IsExtraCaseFileTimeLimited(const DataStore::ExtraCaseFile& extraCaseFile);
  // Available, time-limited, start <= now < end (each bound when present).
  bool IsWithinExtraCaseFileTimeLimit(DataStore::ExtraCaseFile& extraCaseFile) const;
  std::vector<std::shared_ptr<DataStore::ExtraCaseFile>> GetAllVisibleExtraCaseFiles() const;
  // The first (content order) within its limit; two at once is a content
  // fault, warned about.
  std::shared_ptr<DataStore::ExtraCaseFile> GetCurrentActiveExtraCaseFile() const;
  std::vector<std::shared_ptr<DataStore::ExtraCaseFile>> GetExtraCaseFilesForTheme(const std::string& themeId,
                                                                                   bool onlyVisible) const;
  virtual std::shared_ptr<DataStore::ExtraCaseFile> GetActiveTimeLimitedExtraCaseFileForTheme(
      const std::string& themeId) const;
  std::vector<std::string> GetAllCaseFileIds(ECaseFileFilter filter) const;

  // [SECTION] Completion milestones
  // The analytics of each quarter of a case file reached, once per device;
  // the sink gets the event name, the percent and the case-file id.
  using MilestoneSink = std::function<void(const std::string& eventName, int threshold, const std::string& caseFileId)>;
  void SetMilestoneSink(MilestoneSink sink) { m_MilestoneSink = std::move(sink); }
  void ReportCompletionMilestones(const std::string& caseFileId) const;

  const std::shared_ptr<const DataStore::VeskoDataStore>& DataStore() const { return m_DataStore; }
  // The evaluator of a task's full method name; null when none was built.
  const CaseFileTaskEvaluator* GetEvaluator(const std::string& fullMethodName) const;
  std::size_t EvaluatorCount() const { return m_CaseFileTaskEvaluators.size(); }

protected:
  void _CacheExtraCaseFiles();
  bool _ExtraCaseFileIsVisible(DataStore::ExtraCaseFile& extraCaseFile) const;
  bool _ExtraCaseFileIsOpen(const DataStore::ExtraCaseFile& extraCaseFile) const;
  std::vector<std::string> _GetAllCaseFiles(ECaseFileFilter filter) const { return GetAllCaseFileIds(filter); }
  // The match's theme, then the visible open extra case files of it.
  std::vector<std::string> _GetCaseFilesForTheme(const std::string& themeId) const;
  bool _IsTheme(const std::string& id) const;
  static bool _IsReadyToUncover(const SCaseFileTask& entry, const std::string& caseFileId);
  std::vector<std::string> _ThemeIds() const;

  std::shared_ptr<const DataStore::VeskoDataStore> m_DataStore;
  std::map<std::string, std::unique_ptr<CaseFileTaskEvaluator>> m_CaseFileTaskEvaluators;
  // Insertion order is content order.
  std::vector<std::pair<std::string, std::shared_ptr<DataStore::ExtraCaseFile>>> m_ExtraCaseFilesCache;
  std::vector<std::pair<std::string, std::shared_ptr<DataStore::ExtraCaseFile>>> m_VisibleExtraCaseFilesCache;
  Clock m_Clock;
  Host::EAppType m_AppType = Host::EAppType::MainBinary;
  MilestoneSink m_MilestoneSink;
};

}  // namespace Vesko
