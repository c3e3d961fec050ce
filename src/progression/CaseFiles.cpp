#include "progression/CaseFiles.h"

#include "core/storage/PersistentStorage.h"
#include "game/content/ExtraCaseFile.h"

namespace Vesko {

void CaseFiles::Init(std::shared_ptr<const DataStore::VeskoDataStore> dataStore) { m_DataStore = std::move(dataStore); }

void CaseFiles::ResolveTasks(const Data::GameData& /*gameData*/, const LocalGameData* /*localGameData*/,
                             bool /*uploadCloudSave*/) {}

bool CaseFiles::ShouldResolveTasks(const Data::GameData& /*gameData*/, const LocalGameData* /*localGameData*/) const {
  return false;
}

// Without case files there is no progress to log.
void CaseFiles::ResetProgressLog(const std::string& /*themeId*/) {}

float CaseFiles::GetGameProgressionEstimate(Qzt::Storage::PersistentStorage& /*storageHandler*/) const { return 0.0f; }

std::shared_ptr<DataStore::ExtraCaseFile> CaseFiles::GetExtraCaseFile(const std::string& /*id*/) const {
  return nullptr;
}

std::shared_ptr<DataStore::ExtraCaseFile> CaseFiles::GetActiveTimeLimitedExtraCaseFileForTheme(
    const std::string& /*themeId*/) const {
  return nullptr;
}

bool CaseFiles::AllTasksCompletedForCaseFile(const std::string& /*themeId*/) const { return false; }

int CaseFiles::GetUncoveredViriCount() const { return 0; }

void CaseFiles::ReCheckPageAchievements(const std::string& /*themeId*/) {}

}  // namespace Vesko
