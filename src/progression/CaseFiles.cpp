#include "progression/CaseFiles.h"

#include "core/storage/PersistentStorage.h"
#include "engine/time/DateTime.h"
#include "game/content/CaseFileTask.h"
#include "game/content/EVeskoDataType.h"
#include "game/content/ExtraCaseFile.h"
#include "game/content/VeskoDataStore.h"

namespace Vesko {

namespace {
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}
}  // namespace

void CaseFiles::Init(std::shared_ptr<const DataStore::VeskoDataStore> dataStore) { m_DataStore = std::move(dataStore); }

void CaseFiles::ResolveTasks(const Data::GameData& /*gameData*/, const LocalGameData* /*localGameData*/,
                             bool /*uploadCloudSave*/) {}

bool CaseFiles::ShouldResolveTasks(const Data::GameData& /*gameData*/, const LocalGameData* /*localGameData*/) const {
  return false;
}

// Without case files there is no progress to log.
void CaseFiles::ResetProgressLog(const std::string& /*themeId*/) {}

float CaseFiles::GetGameProgressionEstimate(Qzt::Storage::PersistentStorage& /*storageHandler*/) const { return 0.0f; }

std::shared_ptr<DataStore::ExtraCaseFile> CaseFiles::GetExtraCaseFile(const std::string& id) const {
  using DataStore::EVeskoDataType;
  if (!m_DataStore || id.empty() || !m_DataStore->HasMetadataOfType(EVeskoDataType::ExtraCaseFile)) return nullptr;
  return m_DataStore->GetMetadata<DataStore::ExtraCaseFile>(EVeskoDataType::ExtraCaseFile, id);
}

bool CaseFiles::IsExtraCaseFileVisible(DataStore::ExtraCaseFile& extraCaseFile) const {
  if (!extraCaseFile.IsAvailableForPlatform(DataStore::kApplicationPlatformType)) return false;
  const Engine::DateTime now = Engine::DateTime::Now();
  if (extraCaseFile.HasStartDate() && now < extraCaseFile.StartDateTime()) return false;
  if (extraCaseFile.HasEndDate() && extraCaseFile.EndDateTime() < now) return false;
  return true;
}

int CaseFiles::_CountTasks(const std::string& caseFileId, std::optional<DataStore::ECaseFilePage> page) const {
  using DataStore::ECaseFilePage;
  if (!m_DataStore) return 0;
  const auto extra = GetExtraCaseFile(caseFileId);
  // A theme's own tasks belong to no extra case file.
  const std::string owner = extra ? caseFileId : std::string();
  const std::string themeId = extra ? extra->Theme : caseFileId;
  int count = 0;
  for (ECaseFilePage kind : {ECaseFilePage::Case, ECaseFilePage::Weapons, ECaseFilePage::Rooms, ECaseFilePage::Suspects,
                             ECaseFilePage::PreEvent, ECaseFilePage::PostEvent}) {
    if (page && *page != kind) continue;
    int tasks = 0;
    for (const auto& task : m_DataStore->GetCaseFileTasksForPage(kind, std::nullopt))
      if (Trimmed(task->ExtraCaseFileId) == owner) ++tasks;
    // Every suspect of the theme has a page of its own.
    if (kind == ECaseFilePage::Suspects) tasks *= static_cast<int>(m_DataStore->GetSuspectIdsForTheme(themeId).size());
    count += tasks;
  }
  return count;
}

int CaseFiles::_CountCompletedTasks(const std::string& /*caseFileId*/,
                                    std::optional<DataStore::ECaseFilePage> /*page*/) const {
  return 0;
}

std::string CaseFiles::GetProgressStringForCaseFile(const std::string& caseFileId) const {
  return std::to_string(_CountCompletedTasks(caseFileId, std::nullopt)) + "/" +
         std::to_string(_CountTasks(caseFileId, std::nullopt));
}

std::string CaseFiles::GetPageProgressStringForCaseFile(const std::string& caseFileId,
                                                        DataStore::ECaseFilePage page) const {
  return std::to_string(_CountCompletedTasks(caseFileId, page)) + "/" + std::to_string(_CountTasks(caseFileId, page));
}

std::shared_ptr<DataStore::ExtraCaseFile> CaseFiles::GetActiveTimeLimitedExtraCaseFileForTheme(
    const std::string& /*themeId*/) const {
  return nullptr;
}

bool CaseFiles::AllTasksCompletedForCaseFile(const std::string& /*themeId*/) const { return false; }

int CaseFiles::GetUncoveredViriCount() const { return 0; }

void CaseFiles::ReCheckPageAchievements(const std::string& /*themeId*/) {}

}  // namespace Vesko
