/*
 * Turns a finished match into stored task progress and answers the case-file screens' questions
 * from those stored numbers. Init has to run first: it takes the content store, builds the
 * evaluators and fills two lists of extra case files, and without a store the page and task
 * queries come back empty. A match then passes through ResolveTasks, which picks the case files of
 * the played theme, asks each active task's evaluator for a gain, writes it and saves. The object
 * keeps no task state of its own: completion, unlocking and counts are worked out again from the
 * stored integers on each query, so a write shows in the next one.
 */
#include "progression/CaseFiles.h"

#include <algorithm>
#include <set>

#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/cloud/CloudSaveStorage.h"
#include "game/content/CaseFileTask.h"
#include "game/content/EVeskoDataType.h"
#include "game/content/ExtraCaseFile.h"
#include "game/content/Suspect.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/state/EGameType.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerCustomisationData.h"
#include "game/state/PlayerData.h"
#include "progression/CaseFileTaskEvaluator.h"
#include "progression/CaseFileTaskEvaluators.h"

namespace Vesko {

using DataStore::CaseFileTask;
using DataStore::ECaseFilePage;
using DataStore::ExtraCaseFile;
using Qzt::Storage::PersistentStorage;
using Qzt::Storage::CloudSave::CloudSaveStorage;
using QztLogger::M;

namespace {

// An empty string counts as blank too, because all_of is true over an empty range. The lambda
// takes unsigned char since isspace is undefined for negative char values, which non-ASCII text
// can produce.
bool Blank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// The default of 0 is what makes an untouched task read as no progress, no gain and not uncovered,
// so no key has to be created in advance.
int ReadInt(CaseFiles::Storage* storage, const std::string& key) {
  return storage ? storage->ReadInt(key, 0) : CloudSaveStorage::GetInt(key, 0);
}

void WriteInt(CaseFiles::Storage* storage, const std::string& key, int value) {
  if (storage) storage->WriteInt(key, value);
  else CloudSaveStorage::SetInt(key, value);
}

std::string Fraction(int completed, int total) { return std::to_string(completed) + "/" + std::to_string(total); }

}  // namespace

CaseFiles::CaseFiles() = default;
// Defined here and not in the header, where CaseFileTaskEvaluator is only declared: destroying the
// map's unique_ptrs needs the complete type.
CaseFiles::~CaseFiles() = default;

// [SECTION] Start-up and match hooks

void CaseFiles::Init(std::shared_ptr<const DataStore::VeskoDataStore> dataStore) {
  // Set before anything else because _CacheExtraCaseFiles reads the member, also on the failure
  // path below.
  m_DataStore = std::move(dataStore);
  // Emptied before the build, so if that throws the map stays empty and holds no evaluators from
  // an earlier store.
  m_CaseFileTaskEvaluators.clear();
  try {
    if (m_DataStore && m_DataStore->HasMetadataOfType(DataStore::EVeskoDataType::CaseFileTask)) {
      m_CaseFileTaskEvaluators = CaseFileTaskEvaluators::FindEvaluatorsWithParameters(
          m_DataStore->GetMetadataCollectionArray<CaseFileTask>(DataStore::EVeskoDataType::CaseFileTask));
    }
  } catch (...) {
    // The case files still list; only their tasks cannot advance.
    _CacheExtraCaseFiles();
    // The caller still learns of the failure, but by now the extra case files are cached and the
    // object can be queried.
    throw;
  }
  _CacheExtraCaseFiles();
}

// Rebuilds both lists from the store. The visible list is a snapshot judged by the clock at this
// moment, so a custom clock has to be set before Init to have an effect on it.
void CaseFiles::_CacheExtraCaseFiles() {
  m_ExtraCaseFilesCache.clear();
  m_VisibleExtraCaseFilesCache.clear();
  if (!m_DataStore || !m_DataStore->HasMetadataOfType(DataStore::EVeskoDataType::ExtraCaseFile)) return;
  auto put = [](auto& cache, const std::shared_ptr<ExtraCaseFile>& record) {
    for (auto& [id, held] : cache) {
      if (id != record->CaseFileId) continue;
      M::LogError(kLogChannel, "Multiple ExtraCaseFiles listed for the same CaseFileId '" + id +
                                   "'. Continuing by overwriting the previous entry. Please verify this is intentional.");
      // Replaces the record in place, so the id keeps the position of its first appearance while
      // the data comes from the last one. With records A, B, A2 (same id as A) the list becomes
      // A2, B.
      held = record;
      return;
    }
    cache.emplace_back(record->CaseFileId, record);
  };
  for (const auto& record :
       m_DataStore->GetMetadataCollectionArray<ExtraCaseFile>(DataStore::EVeskoDataType::ExtraCaseFile)) {
    // Records without an id are dropped: GetExtraCaseFile refuses blank ids, so they could not be
    // looked up.
    if (!record || Blank(record->CaseFileId)) continue;
    if (_ExtraCaseFileIsOpen(*record)) put(m_ExtraCaseFilesCache, record);
    if (_ExtraCaseFileIsVisible(*record)) put(m_VisibleExtraCaseFilesCache, record);
  }
}

// The local player must be part of the match, and either the match has ended or that player is
// already out. The answer stays true from then on and nothing records that a match was resolved,
// so the caller has to resolve each match once or its gains and the game count are added again.
bool CaseFiles::ShouldResolveTasks(const Data::GameData& gameData, const LocalGameData* localGameData) const {
  if (!localGameData || !localGameData->LocalPlayerId()) return false;
  const auto player = gameData.GetPlayerById(*localGameData->LocalPlayerId());
  if (!player) return false;
  if (gameData.GameType() == Data::EGameType::LocalPlay && m_AppType == Host::EAppType::CompanionApp) return false;
  return gameData.Ended() || player->Out();
}

void CaseFiles::ResolveTasks(const Data::GameData& gameData, const LocalGameData* localGameData,
                             bool uploadCloudSave) {
  // This gate also guards the dereferences further down: past it the local data, the local
  // player's id and the player are known to exist.
  if (!m_DataStore || !ShouldResolveTasks(gameData, localGameData)) return;
  const std::string themeId = gameData.ThemeId().value_or("");
  // The theme comes first, then its extra case files. Each one takes its own list of active tasks
  // when its turn comes.
  for (const std::string& caseFileId : _GetCaseFilesForTheme(themeId)) {
    // Taken before anything advances: a task finished now does not let the
    // next one of its page advance in the same match.
    const std::vector<SCaseFileTask> active = GetActiveTasksForCaseFile(caseFileId, true);
    // A shared task leading a plain page of several themes is listed once
    // per theme but advances once per match.
    std::set<std::pair<std::string, std::string>> done;
    for (const SCaseFileTask& entry : active) {
      const CaseFileTask& task = *entry.TaskData;
      // ExtraData is part of the identity because one task sits on each suspect's page with
      // separate progress. The same task for two suspects is evaluated twice, once per suspect.
      if (!done.emplace(task.UniqueId, entry.ExtraData).second) continue;
      const auto evaluator = m_CaseFileTaskEvaluators.find(task.FullMethodName());
      if (evaluator == m_CaseFileTaskEvaluators.end()) {
        M::LogErrorF(kLogChannel, "No evaluator for task {0} ({1})", task.UniqueId, task.FullMethodName());
        // A missing evaluator costs this one task its progress; the others still advance.
        continue;
      }
      const int progress =
          evaluator->second->EvaluateProgress(*m_DataStore, gameData, *localGameData, task, entry.ExtraData);
      M::LogF(kLogChannel, "Task {0} {1} reported progress: {2}", task.DisplayName, entry.ExtraData, progress);
      // The outer caseFileId is passed even when the entry was listed under another theme. Such
      // entries are shared tasks, whose key leaves the case file out, so the same value is
      // reached.
      IncrementTaskProgress(task, caseFileId, progress, entry.ExtraData, nullptr);
      if (IsTaskComplete(task, caseFileId, entry.ExtraData, nullptr))
        M::Log(kLogChannel, "Task " + task.DisplayName + " " + entry.ExtraData + " is now complete!");
    }
  }
  // Without a device store only these last-played values are skipped; the game count and the cloud
  // save below still happen.
  if (PersistentStorage::Handler()) {
    PersistentStorage::SetString(kLastPlayedThemeKey, themeId);
    const auto player = gameData.GetPlayerById(*localGameData->LocalPlayerId());
    const auto& looks = player->Customisation();
    PersistentStorage::SetString(kLastPlayedDiceKey, looks ? looks->DiceId() : std::string());
    PersistentStorage::SetString(kLastPlayedSuspectKey, player->SuspectId().value_or(""));
    // Kept at once: the next menus read them, and a quit before another
    // save would lose them.
    PersistentStorage::Save();
  }
  // Counts each resolved match, including one in which no task advanced. The save follows so that
  // it covers both this count and the task writes above, and the upload comes after the save.
  CloudSaveStorage::SetInt(NUM_GAMES_PLAYED_KEY, CloudSaveStorage::GetInt(NUM_GAMES_PLAYED_KEY, 0) + 1);
  CloudSaveStorage::Save();
  if (uploadCloudSave) CloudSaveStorage::Upload();
}

void CaseFiles::ResetProgressLog(const std::string& caseFileId) {
  for (const SCaseFileTask& entry : GetAllTasksForCaseFile(caseFileId))
    ResetProgressLog(*entry.TaskData, caseFileId, entry.ExtraData, nullptr);
  // One save after the loop, since the writes above only change the cloud-save cache.
  CloudSaveStorage::Save();
}

// [SECTION] One task's stored values

std::string CaseFiles::BuildStorageKey(const std::string& base, const std::string& caseFileId,
                                       const std::string& taskId, const std::string& suffix) {
  // With base "casefile", case file "A", task "t1" and suffix "_s" the key is "casefile_A_t1__s";
  // with a blank case file and suffix it is "casefile_t1_". The doubled and the trailing
  // underscore are part of the saved format, and changing either would leave existing progress
  // under keys no longer read.
  std::string key = base + "_";
  if (!Blank(caseFileId)) key += caseFileId + "_";
  return key + taskId + "_" + suffix;
}

std::string CaseFiles::TaskKey(const std::string& base, const CaseFileTask& task, const std::string& caseFileId,
                               const std::string& extraData) {
  // Drops the case file for a shared task, which is what lets several themes read one value. Extra
  // data stays in the key either way, so a shared suspect task still counts per suspect.
  return BuildStorageKey(base, task.ThemeLocked ? caseFileId : std::string(), task.UniqueId,
                         extraData.empty() ? std::string() : "_" + extraData);
}

int CaseFiles::GetTaskProgress(const CaseFileTask& task, const std::string& caseFileId, const std::string& extraData,
                               Storage* storage) {
  return ReadInt(storage, TaskKey(kProgressBase, task, caseFileId, extraData));
}

bool CaseFiles::IsTaskComplete(const CaseFileTask& task, const std::string& caseFileId, const std::string& extraData,
                               Storage* storage) {
  // At or above, not equal: a task whose Target was lowered below its stored progress is still
  // complete, and one with Target 0 is complete from the start.
  return GetTaskProgress(task, caseFileId, extraData, storage) >= task.Target;
}

void CaseFiles::IncrementTaskProgress(const CaseFileTask& task, const std::string& caseFileId, int value,
                                      const std::string& extraData, Storage* storage) {
  const int old = GetTaskProgress(task, caseFileId, extraData, storage);
  // Negative reports count as 0, so an evaluator cannot take progress away. With 4 stored, Target
  // 5 and a report of 3, next is 5 and the recorded gain is 1, not 3.
  const int next = std::min(old + std::max(value, 0), task.Target);
  WriteInt(storage, TaskKey(kProgressBase, task, caseFileId, extraData), next);
  // Written even when the gain is 0, which replaces the gain left from an earlier match.
  WriteInt(storage, TaskKey(kProgressionBase, task, caseFileId, extraData), next - old);
}

// Reads the gain once and clears it, so a second call returns 0 until the task advances again. The
// cleared value goes through the same store as the read and is not saved here.
int CaseFiles::GetTaskProgressionFromLastGameAndResetIt(const CaseFileTask& task, const std::string& caseFileId,
                                                        const std::string& extraData, Storage* storage) {
  const std::string key = TaskKey(kProgressionBase, task, caseFileId, extraData);
  const int gained = ReadInt(storage, key);
  WriteInt(storage, key, 0);
  return gained;
}

void CaseFiles::ResetProgressLog(const CaseFileTask& task, const std::string& caseFileId, const std::string& extraData,
                                 Storage* storage) {
  WriteInt(storage, TaskKey(kProgressionBase, task, caseFileId, extraData), 0);
}

// Sets the flag without testing completion; GetStateOfTask looks at this flag before the progress,
// so the caller should uncover only tasks that are ready.
void CaseFiles::UncoverTaskViri(const CaseFileTask& task, const std::string& caseFileId, const std::string& extraData,
                                Storage* storage) {
  WriteInt(storage, TaskKey(kUncoveredBase, task, caseFileId, extraData), 1);
}

bool CaseFiles::IsTaskViriUncovered(const CaseFileTask& task, const std::string& caseFileId,
                                    const std::string& extraData, Storage* storage) {
  return ReadInt(storage, TaskKey(kUncoveredBase, task, caseFileId, extraData)) == 1;
}

void CaseFiles::ResetTaskProgress(const CaseFileTask& task, const std::string& caseFileId,
                                  const std::string& extraData, Storage* storage) {
  // All three values go together. If the uncovered flag stayed, GetStateOfTask would still answer
  // Uncovered for a task with no progress.
  for (const char* base : {kProgressBase, kProgressionBase, kUncoveredBase})
    WriteInt(storage, TaskKey(base, task, caseFileId, extraData), 0);
}

// [SECTION] Case files and their tasks

std::vector<std::string> CaseFiles::_ThemeIds() const {
  std::vector<std::string> ids;
  if (!m_DataStore) return ids;
  for (const auto& theme : m_DataStore->GetAllThemes())
    if (theme) ids.push_back(theme->UniqueId);
  return ids;
}

bool CaseFiles::_IsTheme(const std::string& id) const {
  if (Blank(id)) return false;
  const auto ids = _ThemeIds();
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The page order here is the order in which tasks are listed everywhere else. A theme with six
// suspects has nine pages: one case page, six suspect pages, weapons and rooms. An unknown id or a
// missing store gives no pages, which is why callers looping over the result may use m_DataStore
// without testing it.
std::vector<SCaseFilePage> CaseFiles::GetCaseFilePages(const std::string& caseFileId) const {
  std::vector<SCaseFilePage> pages;
  if (!m_DataStore || Blank(caseFileId)) return pages;
  // Themes are tested first, so an id that is both a theme and an extra case file gets the theme's
  // pages.
  if (_IsTheme(caseFileId)) {
    pages.push_back({ECaseFilePage::Case, ""});
    for (const std::string& suspect : m_DataStore->GetSuspectIdsForTheme(caseFileId))
      pages.push_back({ECaseFilePage::Suspects, suspect});
    pages.push_back({ECaseFilePage::Weapons, ""});
    pages.push_back({ECaseFilePage::Rooms, ""});
  } else if (GetExtraCaseFile(caseFileId)) {
    pages.push_back({ECaseFilePage::PreEvent, ""});
    pages.push_back({ECaseFilePage::PostEvent, ""});
  }
  return pages;
}

// The store is asked by page kind and not by suspect, so each suspect page repeats the same tasks
// with its own ExtraData. Three suspect tasks and six suspects give 18 entries, and totals count
// them all.
std::vector<SCaseFileTask> CaseFiles::GetAllTasksForCaseFile(const std::string& caseFileId) const {
  std::vector<SCaseFileTask> tasks;
  for (const SCaseFilePage& page : GetCaseFilePages(caseFileId))
    for (const auto& task : m_DataStore->GetCaseFileTasksForPage(page.Page, caseFileId))
      tasks.push_back({caseFileId, task, page.ExtraData});
  return tasks;
}

// Takes the first incomplete task of each page, in the order the store returns them; a finished
// page adds nothing. Completion is read from the cloud-save cache.
std::vector<SCaseFileTask> CaseFiles::GetActiveTasksForCaseFile(const std::string& caseFileId,
                                                                bool includeNonThemeLockedTasks) const {
  std::vector<SCaseFileTask> active;
  for (const SCaseFilePage& page : GetCaseFilePages(caseFileId)) {
    for (const auto& task : m_DataStore->GetCaseFileTasksForPage(page.Page, caseFileId)) {
      if (IsTaskComplete(*task, caseFileId, page.ExtraData)) continue;
      active.push_back({caseFileId, task, page.ExtraData});
      break;
    }
  }
  if (!includeNonThemeLockedTasks || !_IsTheme(caseFileId)) return active;
  // Shared tasks on the other themes' pages can advance in this match as well, so their first
  // incomplete one is added too.
  for (const std::string& other : _ThemeIds()) {
    if (other == caseFileId) continue;
    for (const SCaseFilePage& page : GetCaseFilePages(other)) {
      for (const auto& task : m_DataStore->GetCaseFileTasksForPage(page.Page, std::nullopt)) {
        // Theme-locked tasks are passed over and do not block: if another theme's page holds a
        // locked task and then an incomplete shared one, the shared one is taken.
        if (task->ThemeLocked || IsTaskComplete(*task, other, page.ExtraData)) continue;
        active.push_back({other, task, page.ExtraData});
        break;
      }
    }
  }
  return active;
}

// The order of the tests matters: an uncovered task is normally complete as well, so the flag has
// to be read before the progress. What is left is in progress if it is currently active, otherwise
// it waits for an earlier task.
CaseFiles::TaskState CaseFiles::GetStateOfTask(const CaseFileTask& task, const std::string& caseFileId,
                                               const std::string& extraData) const {
  if (IsTaskViriUncovered(task, caseFileId, extraData)) return TaskState::Uncovered;
  if (IsTaskComplete(task, caseFileId, extraData)) return TaskState::ReadyToUncover;
  for (const SCaseFileTask& entry : GetActiveTasksForCaseFile(caseFileId, true))
    if (entry.TaskData->UniqueId == task.UniqueId && entry.ExtraData == extraData) return TaskState::InProgress;
  return TaskState::MustCompletePreviousTask;
}

CaseFiles::TaskState CaseFiles::GetStateOfTask(const SCaseFileTask& task, const std::string& caseFileId) const {
  return GetStateOfTask(*task.TaskData, caseFileId, task.ExtraData);
}

// True means the task was found, not that something precedes it: for the very first task listed,
// result.TaskData is null, so callers have to test it before use. When the id is not found, result
// is cleared.
bool CaseFiles::GetPreviousTaskById(const std::string& caseFileId, const std::string& taskId,
                                    const std::string& extraData, SCaseFileTask& result) const {
  std::shared_ptr<const CaseFileTask> previous;
  for (const SCaseFilePage& page : GetCaseFilePages(caseFileId)) {
    for (const auto& task : m_DataStore->GetCaseFileTasksForPage(page.Page, caseFileId)) {
      if (task->UniqueId == taskId) {
        result = {caseFileId, previous, extraData};
        return true;
      }
      previous = task;
    }
  }
  result = {};
  return false;
}

int CaseFiles::GetNumCompletedTasksForCaseFile(const std::string& caseFileId, Storage* storage) const {
  int completed = 0;
  for (const SCaseFileTask& entry : GetAllTasksForCaseFile(caseFileId))
    if (IsTaskComplete(*entry.TaskData, caseFileId, entry.ExtraData, storage)) ++completed;
  return completed;
}

bool CaseFiles::AllTasksCompletedForCaseFile(const std::string& caseFileId) const {
  // A case file without tasks, or an unknown id, compares 0 with 0 and so counts as completed.
  return GetNumCompletedTasksForCaseFile(caseFileId) == static_cast<int>(GetAllTasksForCaseFile(caseFileId).size());
}

std::string CaseFiles::GetProgressStringForCaseFile(const std::string& caseFileId) const {
  return Fraction(GetNumCompletedTasksForCaseFile(caseFileId), static_cast<int>(GetAllTasksForCaseFile(caseFileId).size()));
}

// Matches on the page kind alone, so for six suspects with three tasks each the total is 18, not
// 3.
std::string CaseFiles::GetPageProgressStringForCaseFile(const std::string& caseFileId, ECaseFilePage page) const {
  int completed = 0;
  int total = 0;
  for (const SCaseFileTask& entry : GetAllTasksForCaseFile(caseFileId)) {
    if (entry.TaskData->Page != page) continue;
    ++total;
    if (IsTaskComplete(*entry.TaskData, caseFileId, entry.ExtraData)) ++completed;
  }
  return Fraction(completed, total);
}

// Partial progress counts here, unlike in the completed counts: two tasks at 5 of 10 and 10 of 10
// give (0.5 + 1) / 2 = 0.75, while one of two is complete.
float CaseFiles::GetCaseFileProgressionEstimate(const std::string& caseFileId, Storage* storage) const {
  const auto tasks = GetAllTasksForCaseFile(caseFileId);
  if (tasks.empty()) return 0.0f;
  float sum = 0.0f;
  for (const SCaseFileTask& entry : tasks) {
    const int target = entry.TaskData->Target;
    // A task without a target is done from the start.
    sum += target > 0 ? static_cast<float>(GetTaskProgress(*entry.TaskData, caseFileId, entry.ExtraData, storage)) /
                            static_cast<float>(target)
                      : 1.0f;
  }
  return sum / static_cast<float>(tasks.size());
}

// A sum and not a mean, so it grows with the number of case files: three at 0.5, 1 and 0 give 1.5.
// Two values compare fairly only over the same set of case files.
float CaseFiles::GetGameProgressionEstimate(Storage& storage) const {
  float sum = 0.0f;
  for (const std::string& id : GetAllCaseFileIds(ECaseFileFilter::OPEN)) sum += GetCaseFileProgressionEstimate(id, &storage);
  return sum;
}

float CaseFiles::GetGameProgressionEstimate() const {
  float sum = 0.0f;
  for (const std::string& id : GetAllCaseFileIds(ECaseFileFilter::OPEN)) sum += GetCaseFileProgressionEstimate(id);
  return sum;
}

// A page without tasks, like a missing store, has nothing left to uncover and answers true.
bool CaseFiles::AreAllPageVirisUncovered(const std::string& caseFileId, const SCaseFilePage& page) const {
  if (!m_DataStore) return true;
  for (const auto& task : m_DataStore->GetCaseFileTasksForPage(page.Page, caseFileId))
    if (!IsTaskViriUncovered(*task, caseFileId, page.ExtraData)) return false;
  return true;
}

bool CaseFiles::AreAllCaseFileVirisUncovered(const std::string& caseFileId) const {
  for (const SCaseFilePage& page : GetCaseFilePages(caseFileId))
    if (!AreAllPageVirisUncovered(caseFileId, page)) return false;
  return true;
}

bool CaseFiles::_IsReadyToUncover(const SCaseFileTask& entry, const std::string& caseFileId) {
  // The first two rules of the task state: complete and not uncovered.
  return !IsTaskViriUncovered(*entry.TaskData, caseFileId, entry.ExtraData) &&
         IsTaskComplete(*entry.TaskData, caseFileId, entry.ExtraData);
}

int CaseFiles::GetUncoveredViriCount(const std::string& caseFileId) const {
  int count = 0;
  for (const SCaseFileTask& entry : GetAllTasksForCaseFile(caseFileId))
    if (_IsReadyToUncover(entry, caseFileId)) ++count;
  return count;
}

int CaseFiles::GetUncoveredViriCount(const std::string& caseFileId, ECaseFilePage page) const {
  int count = 0;
  for (const SCaseFileTask& entry : GetAllTasksForCaseFile(caseFileId))
    if (entry.TaskData->Page == page && _IsReadyToUncover(entry, caseFileId)) ++count;
  return count;
}

// The Suspects test alone would count every suspect's page; the ExtraData test narrows it to this
// suspect.
int CaseFiles::GetUncoveredViriCount(const DataStore::Suspect& suspect) const {
  int count = 0;
  for (const SCaseFileTask& entry : GetAllTasksForCaseFile(suspect.ThemeId))
    if (entry.TaskData->Page == ECaseFilePage::Suspects && entry.ExtraData == suspect.UniqueId &&
        _IsReadyToUncover(entry, suspect.ThemeId))
      ++count;
  return count;
}

int CaseFiles::GetUncoveredViriCount(const std::string& caseFileId, ECaseFilePage page, int pageIndex) const {
  std::vector<SCaseFileTask> onPage;
  for (const SCaseFileTask& entry : GetAllTasksForCaseFile(caseFileId))
    if (entry.TaskData->Page == page) onPage.push_back(entry);
  // The slices below depend on level order. A stable sort keeps tasks of equal level in listed
  // order, so they do not move between sub-pages from one call to the next.
  std::stable_sort(onPage.begin(), onPage.end(),
                   [](const SCaseFileTask& a, const SCaseFileTask& b) { return a.TaskData->Level < b.TaskData->Level; });
  int count = 0;
  // Sub-page 1 covers positions 3 to 5. With seven tasks, sub-page 2 holds just the last one and
  // sub-page 3 gives 0; a negative index is read as 0.
  const std::size_t first = static_cast<std::size_t>(std::max(pageIndex, 0)) * kTasksPerSubPage;
  for (std::size_t i = first; i < onPage.size() && i < first + kTasksPerSubPage; ++i)
    if (_IsReadyToUncover(onPage[i], caseFileId)) ++count;
  return count;
}

int CaseFiles::GetUncoveredViriCount() const {
  int count = 0;
  for (const std::string& id : _ThemeIds()) count += GetUncoveredViriCount(id);
  for (const auto& [id, record] : m_VisibleExtraCaseFilesCache) count += GetUncoveredViriCount(id);
  return count;
}

void CaseFiles::ResetAllProgress() {
  for (const std::string& id : GetAllCaseFileIds(ECaseFileFilter::ALL))
    for (const SCaseFileTask& entry : GetAllTasksForCaseFile(id)) ResetTaskProgress(*entry.TaskData, id, entry.ExtraData);
}

namespace {
// A function-local static is built on first use, so a checker can be installed during static
// start-up whatever the initialisation order. It is shared by all CaseFiles objects.
CaseFiles::PageAchievementChecker& Checker() {
  static CaseFiles::PageAchievementChecker checker;
  return checker;
}
}  // namespace

// Replaces the checker held so far; passing an empty function turns the re-check off.
void CaseFiles::SetPageAchievementChecker(PageAchievementChecker checker) { Checker() = std::move(checker); }

void CaseFiles::ReCheckPageAchievements(const std::string& themeId) {
  if (Checker()) Checker()(*this, themeId);
}

// [SECTION] Extra case files

std::shared_ptr<ExtraCaseFile> CaseFiles::GetExtraCaseFile(const std::string& id) const {
  if (Blank(id)) return nullptr;
  for (const auto& [key, record] : m_ExtraCaseFilesCache)
    if (key == id) return record;
  return nullptr;
}

bool CaseFiles::_ExtraCaseFileIsOpen(const ExtraCaseFile& extraCaseFile) const {
  return extraCaseFile.IsAvailableForPlatform(DataStore::kApplicationPlatformType);
}

bool CaseFiles::_ExtraCaseFileIsVisible(ExtraCaseFile& extraCaseFile) const {
  if (!_ExtraCaseFileIsOpen(extraCaseFile)) return false;
  // Read once, so both bounds are judged against the same instant.
  const Engine::DateTime now = Now();
  if (extraCaseFile.HasStartDate() && now < extraCaseFile.StartDateTime()) return false;
  if (extraCaseFile.HasEndDate() && extraCaseFile.EndDateTime() < now) return false;
  return true;
}

bool CaseFiles::IsExtraCaseFileVisible(ExtraCaseFile& extraCaseFile) const { return _ExtraCaseFileIsVisible(extraCaseFile); }

bool CaseFiles::IsExtraCaseFileOpen(const ExtraCaseFile& extraCaseFile) const {
  return _ExtraCaseFileIsOpen(extraCaseFile);
}

bool CaseFiles::IsExtraCaseFileTimeLimited(const ExtraCaseFile& extraCaseFile) {
  return extraCaseFile.HasStartDate() || extraCaseFile.HasEndDate();
}

bool CaseFiles::IsWithinExtraCaseFileTimeLimit(ExtraCaseFile& extraCaseFile) const {
  // A record without dates is refused here although it may be visible: this asks for a running
  // limited event, not for mere availability.
  if (!_ExtraCaseFileIsOpen(extraCaseFile) || !IsExtraCaseFileTimeLimited(extraCaseFile)) return false;
  const Engine::DateTime now = Now();
  if (extraCaseFile.HasStartDate() && now < extraCaseFile.StartDateTime()) return false;
  // The end is exclusive here but inclusive for visibility. For an end at 12:00, at exactly 12:00
  // the record is still visible but no longer active.
  if (extraCaseFile.HasEndDate() && !(now < extraCaseFile.EndDateTime())) return false;
  return true;
}

std::vector<std::shared_ptr<ExtraCaseFile>> CaseFiles::GetAllVisibleExtraCaseFiles() const {
  std::vector<std::shared_ptr<ExtraCaseFile>> records;
  for (const auto& [id, record] : m_VisibleExtraCaseFilesCache) records.push_back(record);
  return records;
}

// Goes on after the first match only to detect a second one, then stops; a third would not be
// reported.
std::shared_ptr<ExtraCaseFile> CaseFiles::GetCurrentActiveExtraCaseFile() const {
  std::shared_ptr<ExtraCaseFile> found;
  for (const auto& [id, record] : m_ExtraCaseFilesCache) {
    if (!IsWithinExtraCaseFileTimeLimit(*record)) continue;
    if (!found) {
      found = record;
      continue;
    }
    M::LogWarning(kLogChannel, "The extra case files '" + found->CaseFileId + "' and '" + id +
                                   "' are both running now; '" + found->CaseFileId + "' is taken");
    break;
  }
  return found;
}

std::vector<std::shared_ptr<ExtraCaseFile>> CaseFiles::GetExtraCaseFilesForTheme(const std::string& themeId,
                                                                                 bool onlyVisible) const {
  std::vector<std::shared_ptr<ExtraCaseFile>> records;
  for (const auto& [id, record] : m_ExtraCaseFilesCache)
    if (record->Theme == themeId && (!onlyVisible || _ExtraCaseFileIsVisible(*record))) records.push_back(record);
  return records;
}

std::shared_ptr<ExtraCaseFile> CaseFiles::GetActiveTimeLimitedExtraCaseFileForTheme(const std::string& themeId) const {
  // Asks for all records, not just visible ones, because the limit test already implies
  // visibility.
  for (const auto& record : GetExtraCaseFilesForTheme(themeId, false))
    if (IsWithinExtraCaseFileTimeLimit(*record)) return record;
  return nullptr;
}

std::vector<std::string> CaseFiles::GetAllCaseFileIds(ECaseFileFilter filter) const {
  std::vector<std::string> ids = _ThemeIds();
  // ALL still means available on this platform, because records for others are not cached at all.
  // VISIBLE and OPEN both start from the visible list as it was cached.
  const auto& cache = filter == ECaseFileFilter::ALL ? m_ExtraCaseFilesCache : m_VisibleExtraCaseFilesCache;
  for (const auto& [id, record] : cache)
    if (filter != ECaseFileFilter::OPEN || _ExtraCaseFileIsOpen(*record)) ids.push_back(id);
  return ids;
}

std::vector<std::string> CaseFiles::_GetCaseFilesForTheme(const std::string& themeId) const {
  // The theme id is put in unchecked; a blank or unknown one has no pages and so adds no tasks.
  std::vector<std::string> ids{themeId};
  for (const auto& [id, record] : m_VisibleExtraCaseFilesCache)
    if (_ExtraCaseFileIsOpen(*record) && record->Theme == themeId) ids.push_back(id);
  return ids;
}

// The map keeps ownership. The pointer becomes invalid when Init runs again, so it should not be
// held across that.
const CaseFileTaskEvaluator* CaseFiles::GetEvaluator(const std::string& fullMethodName) const {
  const auto it = m_CaseFileTaskEvaluators.find(fullMethodName);
  return it == m_CaseFileTaskEvaluators.end() ? nullptr : it->second.get();
}

// [SECTION] Completion milestones

void CaseFiles::ReportCompletionMilestones(const std::string& caseFileId) const {
  if (Blank(caseFileId) || !PersistentStorage::Handler()) return;
  const int total = static_cast<int>(GetAllTasksForCaseFile(caseFileId).size());
  // Avoids dividing by zero, and keeps a case file without tasks from reporting full completion.
  if (total == 0) return;
  const float completion = static_cast<float>(GetNumCompletedTasksForCaseFile(caseFileId)) / static_cast<float>(total);
  // Each threshold has its own flag and the loop does not stop at the first hit. A case file that
  // jumps from 0 to 3 of 4 tasks reports 75, 50 and 25 in one call, highest first. All four values
  // are exact in binary, so 3 / 4 meets 0.75 and the percent loses nothing when cut to an integer.
  for (const float threshold : {1.0f, 0.75f, 0.5f, 0.25f}) {
    if (completion < threshold) continue;
    const int percent = static_cast<int>(threshold * 100);
    // The id and the text are joined without a separator. This is the stored name of the flag, so
    // changing it would report milestones again that were already sent.
    const std::string flag = caseFileId + "case_file_completion_" + std::to_string(percent);
    if (PersistentStorage::GetInt(flag, 0) == 1) continue;
    if (m_MilestoneSink) m_MilestoneSink("CaseFileCompletionThresholdReached", percent, caseFileId);
    M::LogF(kLogChannel, "CaseFileCompletionThresholdReached Threshold={0} CrimeScene={1}", percent, caseFileId);
    // Set even when no sink is installed, so a sink added later does not receive milestones
    // already passed.
    PersistentStorage::SetInt(flag, 1);
  }
}

}  // namespace Vesko
