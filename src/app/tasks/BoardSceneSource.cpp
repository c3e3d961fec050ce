/*
 * Picks the scene and bundle for a match's board. A custom scene of the theme's active extra case
 * file wins over the theme's own scene. Callers usually pass CurrentCaseFiles(), which prefers
 * case files installed by a test to those of the application.
 */
#include "app/tasks/BoardSceneSource.h"

#include "app/AppController.h"
#include "core/logging/M.h"
#include "game/content/ExtraCaseFile.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "progression/CaseFiles.h"

namespace Vesko {

namespace {
const CaseFiles* g_TestCaseFiles = nullptr;
bool g_TestCaseFilesSet = false;
}  // namespace

const CaseFiles* CurrentCaseFiles() {
  if (g_TestCaseFilesSet) return g_TestCaseFiles;
  AppController* app = AppController::Instance();
  return app ? app->m_CaseFiles.get() : nullptr;
}

// Passing null removes the override, so CurrentCaseFiles asks the application again.
void SetCaseFilesForTests(const CaseFiles* caseFiles) {
  g_TestCaseFiles = caseFiles;
  g_TestCaseFilesSet = caseFiles != nullptr;
}

BoardSceneSource GetBoardSceneSource(const Logic::GameContext& gameContext, const CaseFiles* caseFiles,
                                     const char* logChannel) {
  BoardSceneSource source;
  const Data::GameData* gameData = gameContext.GetGameData();
  if (gameData == nullptr || !gameData->ThemeId() || gameData->ThemeId()->empty()) {
    QztLogger::M::LogError(logChannel, "the match has no theme; there is no board scene");
    return source;
  }
  const std::string& themeId = *gameData->ThemeId();
  if (caseFiles != nullptr) {
    const auto extra = caseFiles->GetActiveTimeLimitedExtraCaseFileForTheme(themeId);
    // An extra case file without a custom scene falls through to the theme.
    if (extra && extra->HasCustomScene()) {
      source.scene = extra->Scene;
      source.bundle = extra->SceneAssetBundle;
      return source;
    }
  }
  source.scene = themeId;
  // Without a store or a matching theme the scene is still named but the bundle stays empty, and
  // BoardSceneLoader::Register refuses such a source.
  if (const DataStore::VeskoDataStore* store = gameContext.GetDataStore()) {
    if (const auto theme = store->GetThemeById(themeId)) source.bundle = theme->AssetBundle;
  }
  return source;
}

}  // namespace Vesko
