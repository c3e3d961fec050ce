#pragma once
// The case files as the match code sees them. This is the seam the
// progression subsystem fills with tasks, progress and rewards; until then
// there are no case files and a finished match advances nothing.

#include <memory>
#include <optional>
#include <string>

#include "game/content/ECaseFilePage.h"

namespace Qzt::Storage {
class PersistentStorage;
}
namespace Vesko::Data {
class GameData;
}
namespace Vesko::DataStore {
class ExtraCaseFile;
class VeskoDataStore;
}  // namespace Vesko::DataStore

namespace Vesko {

class LocalGameData;

class CaseFiles {
public:
  virtual ~CaseFiles() = default;

  // The content database the case-file records come from; the application
  // hands it over once at start-up.
  virtual void Init(std::shared_ptr<const DataStore::VeskoDataStore> dataStore);

  // Updates task progress after a match.
  virtual void ResolveTasks(const Data::GameData& gameData, const LocalGameData* localGameData, bool uploadCloudSave);
  // Whether a finished match resolves case-file tasks (none without case files).
  virtual bool ShouldResolveTasks(const Data::GameData& gameData, const LocalGameData* localGameData) const;
  // Starts a new progress log for a match of that theme.
  virtual void ResetProgressLog(const std::string& themeId);
  // The summed progress estimate of every open case file.
  virtual float GetGameProgressionEstimate(Qzt::Storage::PersistentStorage& storageHandler) const;
  // The content's record of that id; null when none.
  virtual std::shared_ptr<DataStore::ExtraCaseFile> GetExtraCaseFile(const std::string& id) const;
  // Available on the running platform, started (or without a start) and not
  // ended (or without an end).
  virtual bool IsExtraCaseFileVisible(DataStore::ExtraCaseFile& extraCaseFile) const;
  // "{completed}/{tasks}" of the whole case file, and of the tasks of one
  // kind of page. Until task progress is kept nothing counts as completed.
  virtual std::string GetProgressStringForCaseFile(const std::string& caseFileId) const;
  virtual std::string GetPageProgressStringForCaseFile(const std::string& caseFileId,
                                                       DataStore::ECaseFilePage page) const;
  virtual std::shared_ptr<DataStore::ExtraCaseFile> GetActiveTimeLimitedExtraCaseFileForTheme(
      const std::string& themeId) const;
  // Whether every task of the theme's case file is done; none is yet.
  virtual bool AllTasksCompletedForCaseFile(const std::string& themeId) const;
  // The viris uncovered by finished tasks and not yet looked at, over every
  // case file; none yet.
  virtual int GetUncoveredViriCount() const;
  // Re-evaluates the achievements of every page of the theme's case file
  // (a page finished elsewhere unlocks its achievement); nothing yet.
  virtual void ReCheckPageAchievements(const std::string& themeId);

protected:
  // The tasks of the case file (a theme's or an extra case file's) on pages
  // of that kind; every page kind without one.
  int _CountTasks(const std::string& caseFileId, std::optional<DataStore::ECaseFilePage> page) const;
  virtual int _CountCompletedTasks(const std::string& caseFileId, std::optional<DataStore::ECaseFilePage> page) const;

  std::shared_ptr<const DataStore::VeskoDataStore> m_DataStore;
};

}  // namespace Vesko
