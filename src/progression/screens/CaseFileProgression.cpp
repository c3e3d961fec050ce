/*
 * Turns stored case-file progress into the rows the progress screen draws, in two passes. The
 * first walks the theme's tasks, plus those of the extra case file tied to the last dice, takes
 * each task's last-match delta and makes a row where a task moved. The second gives each page
 * still without a row its first active task, or a finished row. The short GetProgression reads the
 * last-played theme, suspect and dice and passes them to the long one. Since the deltas are used
 * up on the way, build the rows once per match and keep them.
 */
#include "progression/screens/CaseFileProgression.h"

#include <algorithm>

#include "core/storage/PersistentStorage.h"
#include "game/content/CaseFileTask.h"
#include "game/content/ExtraCaseFile.h"
#include "game/content/Suspect.h"
#include "game/content/VanityItem.h"
#include "game/content/VeskoDataStore.h"

namespace Vesko::CaseFileScreens {

using DataStore::ECaseFilePage;

// The result points into Rows, so it holds only until a row is added.
const TaskProgression* ProgressionRows::Find(ECaseFilePage page) const {
  for (const auto& [type, row] : Rows)
    if (type == page) return &row;
  return nullptr;
}

std::string CaseFileProgression::DefaultSuspectId(const DataStore::VeskoDataStore& store) {
  const auto suspects = store.GetSuspectsForTheme(store.DefaultThemeId());
  return suspects.empty() || !suspects.front() ? std::string() : suspects.front()->UniqueId;
}

std::string CaseFileProgression::ExtraCaseFileOfDice(const CaseFiles& caseFiles,
                                                     const DataStore::VeskoDataStore& store,
                                                     const std::string& diceId) {
  const auto dice = diceId.empty() ? nullptr : store.GetVanityItem(diceId);
  if (!dice || dice->UnlockedByParameters.empty()) return {};
  const auto extra = caseFiles.GetExtraCaseFile(dice->UnlockedByParameters.front());
  return extra ? extra->CaseFileId : std::string();
}

ProgressionRows CaseFileProgression::GetProgression(const CaseFiles& caseFiles,
                                                    const DataStore::VeskoDataStore& store) {
  using Qzt::Storage::PersistentStorage;
  // Without a storage handler the theme, suspect and dice all fall back to their defaults.
  const bool stored = PersistentStorage::Handler() != nullptr;
  const std::string theme =
      stored ? PersistentStorage::GetString(CaseFiles::kLastPlayedThemeKey, store.DefaultThemeId())
             : store.DefaultThemeId();
  std::string suspect = stored ? PersistentStorage::GetString(CaseFiles::kLastPlayedSuspectKey, "") : "";
  // This also catches a suspect that was stored as empty text.
  if (suspect.empty()) suspect = DefaultSuspectId(store);
  std::string dice = stored ? PersistentStorage::GetString(CaseFiles::kLastPlayedDiceKey, kDefaultDice) : "";
  if (dice.empty()) dice = kDefaultDice;
  return GetProgression(caseFiles, store, theme.empty() ? store.DefaultThemeId() : theme, suspect, dice);
}

ProgressionRows CaseFileProgression::GetProgression(const CaseFiles& caseFiles,
                                                    const DataStore::VeskoDataStore& store,
                                                    const std::string& themeId, const std::string& lastSuspectId,
                                                    const std::string& lastDiceId) {
  ProgressionRows result;
  result.ThemeId = themeId;
  result.LastSuspectId = lastSuspectId;

  std::vector<SCaseFileTask> all = caseFiles.GetAllTasksForCaseFile(themeId);
  std::vector<SCaseFileTask> active = caseFiles.GetActiveTasksForCaseFile(themeId, true);
  bool events = false;
  const std::string extraId = ExtraCaseFileOfDice(caseFiles, store, lastDiceId);
  if (!extraId.empty()) {
    const auto extra = caseFiles.GetExtraCaseFile(extraId);
    // Dice of another theme's extra case file add nothing: events stays false and ExtraCaseFileId
    // stays empty.
    if (extra && extra->Theme == themeId) {
      events = true;
      result.ExtraCaseFileId = extraId;
      for (auto& entry : caseFiles.GetAllTasksForCaseFile(extraId)) all.push_back(std::move(entry));
      for (auto& entry : caseFiles.GetActiveTasksForCaseFile(extraId, true)) active.push_back(std::move(entry));
    }
  }

  auto& rows = result.Rows;
  // Keeps one row per page. A second task that moved on the same page takes over the first one's
  // slot, so the later task wins and the page keeps its place in the order.
  auto put = [&rows](ECaseFilePage page, TaskProgression row) {
    for (auto& [type, existing] : rows)
      if (type == page) {
        existing = std::move(row);
        return;
      }
    rows.emplace_back(page, std::move(row));
  };

  for (const SCaseFileTask& entry : all) {
    if (!entry.TaskData) continue;
    const auto& task = *entry.TaskData;
    // The delta is taken before any check that can skip the task. A task of another suspect is
    // thus reset too, and its progress does not turn up as movement after a later match.
    const int delta = CaseFiles::GetTaskProgressionFromLastGameAndResetIt(task, entry.CaseFileId, entry.ExtraData);
    const int now = CaseFiles::GetTaskProgress(task, entry.CaseFileId, entry.ExtraData);
    if (delta < 1) continue;
    if (task.Page == ECaseFilePage::Suspects && entry.ExtraData != lastSuspectId) continue;
    TaskProgression row;
    row.Task = entry;
    // With a progress of 7 and a delta of 3 the bar runs from 4 to 7; a target of 7 makes the row
    // complete.
    row.ProgressBeforeLastGame = now - delta;
    row.ProgressAfterLastGame = now;
    row.IsNowComplete = now >= task.Target;
    // Walks backwards to find the last active entry with the same case file, page and extra data.
    // The task itself is not compared, so if the moved task is still listed as active, it can be
    // its own NextTask.
    for (auto it = active.rbegin(); it != active.rend(); ++it)
      if (it->TaskData && it->CaseFileId == entry.CaseFileId && it->TaskData->Page == task.Page &&
          it->ExtraData == entry.ExtraData) {
        row.NextTask = *it;
        break;
      }
    put(task.Page, std::move(row));
  }

  // Pages that moved are already in place and the rest are appended in this order. If only Rooms
  // moved and there is no event, the rows are Rooms, Case, Weapons, Suspects.
  for (ECaseFilePage page : {ECaseFilePage::Case, ECaseFilePage::Weapons, ECaseFilePage::Rooms,
                             ECaseFilePage::Suspects, ECaseFilePage::PreEvent, ECaseFilePage::PostEvent}) {
    const bool eventPage = page == ECaseFilePage::PreEvent || page == ECaseFilePage::PostEvent;
    if ((eventPage && !events) || result.Find(page)) continue;
    const auto first = std::find_if(active.begin(), active.end(), [&](const SCaseFileTask& entry) {
      return entry.TaskData && entry.TaskData->Page == page &&
             (page != ECaseFilePage::Suspects || entry.ExtraData == lastSuspectId);
    });
    // A row left as built has no task and IsNowComplete true, which is how a finished page is
    // told.
    TaskProgression row;
    if (first != active.end()) {
      const int progress = CaseFiles::GetTaskProgress(*first->TaskData, first->CaseFileId, first->ExtraData);
      row.Task = *first;
      // Equal values before and after keep Animates() false, so this row stands still.
      row.ProgressBeforeLastGame = row.ProgressAfterLastGame = progress;
      row.IsNowComplete = progress >= first->TaskData->Target;
    }
    put(page, std::move(row));
  }
  return result;
}

}  // namespace Vesko::CaseFileScreens
