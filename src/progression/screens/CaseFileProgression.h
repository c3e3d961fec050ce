#pragma once
// The rows of the post-game progress screen: per case-file page, the task
// that moved in the last match (the later one when several moved) with its
// progress before and after it, or the page's current task, or a finished
// page. Building the rows consumes every listed task's last-match delta, so
// the same progress is never shown moving twice.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/content/ECaseFilePage.h"
#include "progression/CaseFiles.h"

namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko::CaseFileScreens {

struct TaskProgression {
  std::optional<SCaseFileTask> Task;  // none: the page has no task left
  int ProgressBeforeLastGame = 0;
  int ProgressAfterLastGame = 0;
  bool IsNowComplete = true;
  std::optional<SCaseFileTask> NextTask;
  // A row that moves (its bar fills from before to after).
  bool Animates() const { return Task && ProgressBeforeLastGame != ProgressAfterLastGame; }
};

struct ProgressionRows {
  std::string ThemeId;
  std::string LastSuspectId;
  // The extra case file of the theme the last match's dice took part in; empty when none.
  std::string ExtraCaseFileId;
  // In the order the page types were first inserted.
  std::vector<std::pair<DataStore::ECaseFilePage, TaskProgression>> Rows;
  const TaskProgression* Find(DataStore::ECaseFilePage page) const;
};

class CaseFileProgression {
public:
  static constexpr const char* kLogChannel = "CaseFileProgressMenu";
  static constexpr const char* kDefaultDice = "BaseDice";

  // The suspect taken when "last_played_suspect" was never written: the first
  // suspect of the default theme in content order.
  static std::string DefaultSuspectId(const DataStore::VeskoDataStore& store);
  // The extra case file the dice's first unlock parameter names; empty when none.
  static std::string ExtraCaseFileOfDice(const CaseFiles& caseFiles, const DataStore::VeskoDataStore& store,
                                         const std::string& diceId);

  // Reads the last-played keys of the local store and consumes the deltas.
  static ProgressionRows GetProgression(const CaseFiles& caseFiles, const DataStore::VeskoDataStore& store);
  static ProgressionRows GetProgression(const CaseFiles& caseFiles, const DataStore::VeskoDataStore& store,
                                        const std::string& themeId, const std::string& lastSuspectId,
                                        const std::string& lastDiceId);
};

}  // namespace Vesko::CaseFileScreens
